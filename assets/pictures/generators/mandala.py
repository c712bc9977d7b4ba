"""Mandalas for the Classic collection: rings of cells in polar space, each cell cut by a
motif (petals, arches, lattices, zigzags, kites). Pieces of neighbouring cells that meet
are merged, so every ring tiles without overlap and every edge is drawn once."""

import math

import vkart as K

GRID = 240  # arcs are subdivided at these global angles, so rings meet vertex to vertex


def _petal_side(t, w=0.46, e=0.75):
    return w * math.sin(math.pi * t) ** e


def motif(name):
    """Pieces of one cell in (u, v); u in cell widths (may reach into the next cell), v 0..1."""
    S = 7
    ts = [i / S for i in range(S + 1)]
    if name == "plain":
        return [("a", [(0, 0), (1, 0), (1, 1), (0, 1)])]
    if name == "split":
        return [("a", [(0, 0), (0.5, 0), (0.5, 1), (0, 1)]), ("b", [(0.5, 0), (1, 0), (1, 1), (0.5, 1)])]
    if name == "bands":
        return [("a", [(0, 0), (1, 0), (1, 0.5), (0, 0.5)]), ("b", [(0, 0.5), (1, 0.5), (1, 1), (0, 1)])]
    if name == "diamond":
        return [("a", [(0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5)]),
                ("b", [(0.5, 0), (1.5, 0), (1, 0.5)]),
                ("c", [(0.5, 1), (1, 0.5), (1.5, 1)])]
    if name == "kite":
        return [("a", [(0, 0), (1, 0), (0.5, 0.5)]), ("b", [(0, 1), (0.5, 0.5), (1, 1)]),
                ("c", [(0.5, 0.5), (1, 0), (1.5, 0.5), (1, 1)])]
    if name == "zigzag":
        return [("a", [(0, 0), (1, 0), (0.5, 1)]), ("b", [(0.5, 1), (1, 0), (1.5, 1)])]
    if name in ("petal", "petal2", "petalw"):
        w = 0.5 if name == "petalw" else 0.46
        left = [(0.5 - _petal_side(t, w), t) for t in ts]
        right = [(0.5 + _petal_side(t, w), t) for t in ts]
        gap = [(0.5, 0), (1.5, 0)] + [(1.5 - _petal_side(t, w), t) for t in ts[1:]] + \
              [(0.5 + _petal_side(t, w), t) for t in reversed(ts[1:])]
        if name != "petal2":
            return [("a", left + list(reversed(right[1:-1]))), ("b", gap)]
        inner_t = [0.22 + 0.6 * t for t in ts]
        il = [(0.5 - 0.5 * _petal_side((t - 0.22) / 0.6, w), t) for t in inner_t]
        ir = [(0.5 + 0.5 * _petal_side((t - 0.22) / 0.6, w), t) for t in inner_t]
        lhalf = left + list(reversed(il))
        rhalf = right + list(reversed(ir))
        return [("a", lhalf), ("a2", rhalf), ("c", il + list(reversed(ir[1:-1]))), ("b", gap)]
    if name in ("arch", "arch2"):
        h = 0.55
        top = [(0.5 - 0.5 * math.cos(math.pi * t), h + 0.4 * math.sin(math.pi * t)) for t in ts]
        pieces = [("b", [(0, h)] + top[1:-1] + [(1, h), (1, 1), (0, 1)])]
        if name == "arch":
            pieces.insert(0, ("a", [(0, 0), (1, 0), (1, h)] + list(reversed(top[1:-1])) + [(0, h)]))
        else:
            inner = [(0.5 - 0.3 * math.cos(math.pi * t), 0.35 + 0.3 * math.sin(math.pi * t)) for t in ts]
            pieces.insert(0, ("a", [(0, 0), (0.2, 0), (0.2, 0.35)] + inner[1:-1] + [(0.8, 0.35), (0.8, 0), (1, 0), (1, h)]
                              + list(reversed(top[1:-1])) + [(0, h)]))
            pieces.insert(1, ("c", [(0.2, 0), (0.8, 0), (0.8, 0.35)] + list(reversed(inner[1:-1])) + [(0.2, 0.35)]))
        return pieces
    if name == "scale":  # upside-down arches hanging from the outer edge
        h = 0.45
        bot = [(0.5 - 0.5 * math.cos(math.pi * t), h - 0.4 * math.sin(math.pi * t)) for t in ts]
        return [("a", [(0, 1), (0, h)] + bot[1:-1] + [(1, h), (1, 1)]),
                ("b", [(0, 0), (1, 0), (1, h)] + list(reversed(bot[1:-1])) + [(0, h)])]
    raise ValueError(name)


class Mandala:
    def __init__(self, seed, palette, center=(512, 512)):
        self.pic = K.Picture(1024, 1024, tiling=True)
        self.c = center
        self.rng = K.Rng(seed)
        self.palette = palette
        self.last = set()
        self.dots = []

    def _map(self, k, n, u, v, r0, r1, phase):
        a = ((k + u) % n) * K.TAU / n + phase
        r = r0 + v * (r1 - r0)
        return (self.c[0] + r * math.cos(a), self.c[1] + r * math.sin(a))

    def _dense(self, poly, k, n, r0, r1, phase):
        out = []
        m = len(poly)
        for i in range(m):
            (u0, v0), (u1, v1) = poly[i], poly[(i + 1) % m]
            out.append(self._map(k, n, u0, v0, r0, r1, phase))
            if abs(v0 - v1) < 1e-9 and abs(u0 - u1) > 1e-9 and r0 + v0 * (r1 - r0) > 0:
                # arc: insert global grid angles strictly between
                a0 = (k + u0) * GRID / n + phase * GRID / K.TAU
                a1 = (k + u1) * GRID / n + phase * GRID / K.TAU
                step = 1 if a1 > a0 else -1
                g = math.floor(a0) + 1 if step > 0 else math.ceil(a0) - 1
                while (g < a1 - 1e-6) if step > 0 else (g > a1 + 1e-6):
                    uu = (g - phase * GRID / K.TAU) * n / GRID - k
                    out.append(self._map(k, n, uu, v0, r0, r1, phase))
                    g += step
        return out

    def pick(self, avoid=()):
        for _ in range(20):
            c = self.rng.choice(self.palette)
            if c not in avoid and c not in self.last:
                return c
        return self.rng.choice(self.palette)

    def disc(self, r, color):
        pts = [K.polar(self.c, r, K.TAU * g / GRID) for g in range(GRID)]
        self.pic.poly(pts, color)
        self.last = {color}

    def ring(self, r0, r1, n, name, period=1, phase_half=False, dots=None):
        phase = (math.pi / n if phase_half else 0.0) - math.pi / 2
        pieces = motif(name)
        kinds = sorted(set(p[0] for p in pieces))
        colors = {}
        used = set()
        for kind in kinds:
            for q in range(period):
                if kind == "a2":
                    colors[(kind, q)] = colors[("a", q)]
                    continue
                c = self.pick(used)
                colors[(kind, q)] = c
                used.add(c)
        for k in range(n):
            for kind, poly in pieces:
                self.pic.poly(self._dense(poly, k, n, r0, r1, phase), colors[(kind, k % period)])
        self.last = used
        if dots:
            du, dv, dr = dots
            dc = self.pick(used)
            for k in range(n):
                x, y = self._map(k, n, du, dv, r0, r1, phase)
                self.dots.append((x, y, dr, dc))

    def corners(self, r, color):
        """The four corners of the canvas outside the outermost ring."""
        c = self.c
        box = [(1024, 1024), (0, 1024), (0, 0), (1024, 0)]
        mids = [(1024, c[1]), (c[0], 1024), (0, c[1]), (c[0], 0), (1024, c[1])]
        for q in range(4):
            arc_pts = [K.polar(c, r, K.TAU * g / GRID) for g in range(q * GRID // 4, (q + 1) * GRID // 4 + 1)]
            self.pic.poly([mids[q]] + arc_pts + [mids[q + 1], box[q]], color)

    def save(self, name, online=False):
        for x, y, r, c in self.dots:
            self.pic.circle(x, y, r, c)
        # dense mandalas get a finer line so the preview does not turn dark
        n = len(self.pic.regions)
        self.pic.lw = 6 if n < 500 else (5 if n < 1200 else 4.2)
        return self.pic.save(K.out_path(0, name, online))


PALETTES = [
    ["#f4a259", "#f25c54", "#f7b267", "#ffe8a3", "#5b8e7d", "#bc4b51", "#8cb369", "#f4e285", "#3d5a80", "#98c1d9"],
    ["#264653", "#2a9d8f", "#e9c46a", "#f4a261", "#e76f51", "#8ab17d", "#efd3a8", "#b5838d", "#6d597a"],
    ["#ffadad", "#ffd6a5", "#fdffb6", "#caffbf", "#9bf6ff", "#a0c4ff", "#bdb2ff", "#ffc6ff", "#f0efeb", "#e29578"],
    ["#03045e", "#0077b6", "#00b4d8", "#90e0ef", "#caf0f8", "#ffb703", "#fb8500", "#e9d8a6", "#94d2bd"],
    ["#5f0f40", "#9a031e", "#fb8b24", "#e36414", "#0f4c5c", "#f6bd60", "#f7ede2", "#84a59d", "#f28482", "#d4a373"],
    ["#386641", "#6a994e", "#a7c957", "#f2e8cf", "#bc4749", "#dda15e", "#fefae0", "#606c38", "#e9c46a"],
    ["#7400b8", "#6930c3", "#5e60ce", "#5390d9", "#4ea8de", "#48bfe3", "#56cfe1", "#64dfdf", "#72efdd", "#80ffdb", "#ffd6ff"],
    ["#ef476f", "#ffd166", "#06d6a0", "#118ab2", "#073b4c", "#f78c6b", "#fcefb4", "#c9e4de", "#b388eb"],
    ["#590d22", "#800f2f", "#a4133c", "#c9184a", "#ff4d6d", "#ff758f", "#ff8fa3", "#ffb3c1", "#ffccd5", "#fff0f3", "#ffd166", "#2d6a4f"],
    ["#fec5bb", "#fcd5ce", "#fae1dd", "#f8edeb", "#e8e8e4", "#d8e2dc", "#ece4db", "#ffe5d9", "#ffd7ba", "#fec89a", "#9d8189", "#6d6875", "#b5838d"],
    ["#0b132b", "#1c2541", "#3a506b", "#5bc0be", "#6fffe9", "#f2cc8f", "#e07a5f", "#81b29a", "#f4f1de", "#c44536"],
    ["#582f0e", "#7f4f24", "#936639", "#a68a64", "#b6ad90", "#c2c5aa", "#a4ac86", "#656d4a", "#414833", "#f6bd60", "#e07a5f", "#f2e8cf"],
]

CORNERS = ["#fdf0d5", "#f1faee", "#fefae0", "#edf6f9", "#f7ede2", "#fefae0", "#e8e8fa", "#f8f9fa",
           "#fff0f3", "#faf7f5", "#f4f1de", "#f2e8cf"]

# (name, seed, palette, rings): each ring is (r0, r1, n, motif[, period, half, dots])
DESIGNS = [
    ("mandala_lotus", 1, 0, [(0, 60, 8, "petal"), (60, 130, 8, "petal2", 2), (130, 170, 16, "arch"),
                             (170, 260, 16, "petal2", 2, True), (260, 300, 32, "diamond"), (300, 400, 16, "petal", 2),
                             (400, 440, 32, "zigzag"), (440, 505, 32, "arch2", 2)]),
    ("mandala_star", 2, 1, [(0, 50, 6, "kite"), (50, 110, 12, "petal"), (110, 150, 24, "bands"),
                            (150, 240, 12, "petal2", 2, True), (240, 280, 24, "diamond"), (280, 360, 24, "scale", 2),
                            (360, 420, 48, "zigzag", 2), (420, 505, 24, "petal2", 1, True)]),
    ("mandala_sun", 3, 3, [(0, 40, 6, "petal"), (40, 90, 12, "kite"), (90, 170, 18, "petal", 2), (170, 210, 36, "arch"),
                           (210, 300, 18, "petal2", 1, True), (300, 340, 36, "diamond", 2), (340, 430, 36, "petal", 3),
                           (430, 505, 72, "zigzag", 2)]),
    ("mandala_garden", 4, 5, [(0, 70, 10, "petalw"), (70, 120, 20, "arch", 2), (120, 200, 10, "petal2", 1, True),
                              (200, 240, 40, "kite"), (240, 330, 20, "petal2", 2), (330, 370, 40, "bands", 2),
                              (370, 450, 40, "arch2", 2, False, (0.5, 0.8, 6)), (450, 505, 80, "zigzag")]),
    ("mandala_simple", 5, 2, [(0, 90, 8, "petal"), (90, 200, 8, "petal2", 1, True), (200, 260, 16, "arch"),
                              (260, 380, 16, "petal", 2, True), (380, 505, 16, "arch2")]),
    ("mandala_snow", 6, 6, [(0, 50, 6, "petal"), (50, 120, 12, "kite", 2), (120, 200, 12, "petal2", 1, True),
                            (200, 250, 24, "diamond"), (250, 320, 24, "scale", 2), (320, 360, 48, "kite"),
                            (360, 450, 24, "petal2", 2, True), (450, 505, 48, "arch")]),
    ("mandala_wheel", 7, 7, [(0, 40, 8, "plain", 2), (40, 100, 16, "petal"), (100, 140, 32, "split"),
                             (140, 220, 16, "petal2", 2, True), (220, 260, 32, "kite"), (260, 330, 32, "petal", 2),
                             (330, 370, 64, "zigzag", 2), (370, 450, 32, "petal2", 1, True), (450, 505, 64, "arch", 2)]),
    ("mandala_rose", 8, 8, [(0, 60, 5, "petalw"), (60, 140, 10, "petal2"), (140, 180, 20, "arch", 2),
                            (180, 280, 10, "petal2", 2, True), (280, 320, 40, "zigzag"), (320, 420, 20, "petal2", 1, True),
                            (420, 505, 40, "scale", 2, False, (0.5, 0.22, 5))]),
    ("mandala_dream", 9, 9, [(0, 50, 12, "petal"), (50, 90, 24, "bands"), (90, 160, 12, "petal2", 1, True),
                             (160, 200, 48, "kite"), (200, 280, 24, "petal2", 2), (280, 320, 48, "diamond"),
                             (320, 380, 48, "arch2", 2), (380, 420, 96, "zigzag", 2), (420, 505, 48, "petal2", 1, True)]),
    ("mandala_night", 10, 10, [(0, 30, 6, "kite"), (30, 80, 12, "petal", 2), (80, 120, 24, "kite"), (120, 180, 24, "petal2", 2, True),
                               (180, 210, 24, "split", 2), (210, 270, 48, "petal2", 1, True), (270, 300, 48, "zigzag"),
                               (300, 350, 48, "arch2", 2), (350, 380, 24, "kite", 2), (380, 440, 48, "petal2", 1, True),
                               (440, 470, 48, "diamond"), (470, 505, 48, "scale", 2)]),
    ("mandala_earth", 11, 11, [(0, 70, 7, "petalw"), (70, 140, 14, "petal2", 1, True), (140, 180, 28, "kite"),
                               (180, 260, 14, "petal2", 2), (260, 300, 28, "diamond", 2), (300, 380, 28, "petal", 2, True),
                               (380, 420, 56, "zigzag"), (420, 505, 28, "arch2", 2, False, (0.5, 0.85, 5))]),
    ("mandala_tiny", 12, 4, [(0, 120, 6, "petal"), (120, 260, 12, "petal2", 2, True), (260, 360, 12, "arch2", 1, False, (0.5, 0.12, 7)),
                             (360, 505, 12, "petal2", 1, True)]),
    ("mandala_grand", 13, 1, [(0, 30, 8, "petal"), (30, 60, 16, "kite"), (60, 110, 16, "petal2", 2, True),
                              (110, 140, 32, "diamond"), (140, 190, 32, "petal2", 1), (190, 215, 32, "zigzag", 2),
                              (215, 265, 32, "arch2", 2, True), (265, 290, 32, "kite"), (290, 345, 32, "petal2", 2, True),
                              (345, 370, 48, "zigzag"), (370, 420, 32, "scale", 2), (420, 445, 32, "diamond", 2),
                              (445, 475, 32, "kite", 2), (475, 505, 32, "arch2", 2)]),
]


# served only by the content server (catalogue: online)
ONLINE = [
    ("mandala_ocean", 21, 3, [(0, 60, 9, "petalw"), (60, 130, 18, "petal2", 1, True), (130, 170, 36, "kite"),
                              (170, 250, 18, "petal2", 2), (250, 290, 36, "arch", 2), (290, 380, 36, "petal2", 1, True),
                              (380, 420, 72, "diamond"), (420, 505, 36, "scale", 2, False, (0.5, 0.2, 5))]),
    ("mandala_flame", 22, 4, [(0, 50, 10, "petal"), (50, 120, 10, "petal2", 1, True), (120, 160, 20, "zigzag", 2),
                              (160, 250, 20, "petal2", 2), (250, 290, 40, "kite"), (290, 380, 20, "petal2", 1, True),
                              (380, 430, 40, "arch2", 2), (430, 505, 80, "zigzag", 2)]),
    ("mandala_meadow", 23, 5, [(0, 80, 6, "petalw"), (80, 170, 12, "petal2", 2, True), (170, 220, 24, "arch"),
                               (220, 320, 24, "petal", 2, True), (320, 370, 48, "kite"), (370, 505, 24, "petal2", 1)]),
]


def main():
    for (name, seed, pal, rings), online in [(d, False) for d in DESIGNS] + [(d, True) for d in ONLINE]:
        m = Mandala(seed, PALETTES[pal])
        for ring in rings:
            r0, r1, n, mot = ring[:4]
            period = ring[4] if len(ring) > 4 else 1
            half = ring[5] if len(ring) > 5 else False
            dots = ring[6] if len(ring) > 6 else None
            m.ring(r0, r1, n, mot, period, half, dots)
        m.corners(rings[-1][1], CORNERS[pal])
        m.save(name, online)


if __name__ == "__main__":
    main()
