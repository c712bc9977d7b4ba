"""Small drawing kit for Vellumink colouring pages (Python 3 standard library only).

A picture is a list of filled regions in drawing order (later on top) and line art that
traces every visible region boundary. Regions are flattened to polygons so that the line
art can be computed exactly: in a tiling picture every distinct edge is drawn once; in a
layered picture each region's outline is clipped by the regions drawn above it.
"""

import math
import os

TAU = 2 * math.pi


def num(v):
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def key(p):
    return (round(p[0], 1), round(p[1], 1))


# ---------------------------------------------------------------- geometry helpers

def rot(p, a, c=(0.0, 0.0)):
    ca, sa = math.cos(a), math.sin(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * ca - y * sa, c[1] + x * sa + y * ca)


def rotate(pts, a, c=(0.0, 0.0)):
    return [rot(p, a, c) for p in pts]


def move(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def scale(pts, sx, sy=None, c=(0.0, 0.0)):
    sy = sx if sy is None else sy
    return [(c[0] + (x - c[0]) * sx, c[1] + (y - c[1]) * sy) for x, y in pts]


def mirror_x(pts, cx):
    return [(2 * cx - x, y) for x, y in reversed(pts)]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def polar(c, r, a):
    return (c[0] + r * math.cos(a), c[1] + r * math.sin(a))


def ellipse_pts(cx, cy, rx, ry, a=0.0, n=None):
    if n is None:
        n = max(16, min(96, int(math.sqrt(max(rx, ry)) * 5)))
    pts = [(cx + rx * math.cos(TAU * i / n), cy + ry * math.sin(TAU * i / n)) for i in range(n)]
    return rotate(pts, a, (cx, cy)) if a else pts


def circle_pts(cx, cy, r, n=None):
    return ellipse_pts(cx, cy, r, r, 0.0, n)


def arc(c, r, a0, a1, n=None):
    """Points on an arc from angle a0 to a1 (inclusive)."""
    if n is None:
        n = max(2, int(abs(a1 - a0) * max(r, 1) / 10) + 1)
    return [polar(c, r, a0 + (a1 - a0) * i / n) for i in range(n + 1)]


def spline(ctrl, closed=True, steps=8):
    """Catmull-Rom spline through the control points, flattened."""
    n = len(ctrl)
    out = []
    seg = n if closed else n - 1
    for i in range(seg):
        p0 = ctrl[(i - 1) % n] if closed or i > 0 else ctrl[0]
        p1 = ctrl[i]
        p2 = ctrl[(i + 1) % n]
        p3 = ctrl[(i + 2) % n] if closed or i + 2 < n else ctrl[-1]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t
                                    + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    if not closed:
        out.append(ctrl[-1])
    return out


def bezier(p0, p1, p2, p3, steps=12):
    out = []
    for s in range(steps + 1):
        t = s / steps
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def quad(p0, p1, p2, steps=10):
    out = []
    for s in range(steps + 1):
        t = s / steps
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def petal(base, tip, width, bulge=0.45, steps=10):
    """Pointed petal (a lens) from base to tip, widest at `bulge` of its length."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln * width / 2, dx / ln * width / 2
    m = (bx + dx * bulge, by + dy * bulge)
    left = quad(base, (m[0] + nx * 2, m[1] + ny * 2), tip, steps)
    right = quad(tip, (m[0] - nx * 2, m[1] - ny * 2), base, steps)
    return left[:-1] + right[:-1]


def round_petal(base, tip, width, steps=8):
    """Rounded petal: narrow at the base, round at the tip."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    ln = math.hypot(dx, dy) or 1
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    w = width / 2
    ctrl = [base,
            (bx + dx * 0.35 + nx * w * 0.8, by + dy * 0.35 + ny * w * 0.8),
            (bx + dx * 0.75 + nx * w, by + dy * 0.75 + ny * w),
            (tx - ux * w * 0.15 + nx * w * 0.45, ty - uy * w * 0.15 + ny * w * 0.45),
            (tx, ty),
            (tx - ux * w * 0.15 - nx * w * 0.45, ty - uy * w * 0.15 - ny * w * 0.45),
            (bx + dx * 0.75 - nx * w, by + dy * 0.75 - ny * w),
            (bx + dx * 0.35 - nx * w * 0.8, by + dy * 0.35 - ny * w * 0.8)]
    return spline(ctrl, True, steps)


def star_pts(cx, cy, r_out, r_in, n, a0=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        pts.append(polar((cx, cy), r, a0 + math.pi * i / n))
    return pts


def area(pts):
    s = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        s += x0 * y1 - x1 * y0
    return s / 2


def clip_halfplane(poly, a, b, c):
    """Keep the part of the polygon where a*x + b*y <= c."""
    out = []
    n = len(poly)
    for i in range(n):
        p = poly[i]
        q = poly[(i + 1) % n]
        dp = a * p[0] + b * p[1] - c
        dq = a * q[0] + b * q[1] - c
        if dp <= 0:
            out.append(p)
        if (dp < 0 < dq) or (dq < 0 < dp):
            t = dp / (dp - dq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def clip_convex(poly, clip):
    """Clip a polygon by a convex counter-clockwise (in math sense: positive area) polygon."""
    if area(clip) < 0:
        clip = list(reversed(clip))
    out = poly
    for i in range(len(clip)):
        p = clip[i]
        q = clip[(i + 1) % len(clip)]
        # inside: cross(q - p, x - p) > 0
        a, b = (q[1] - p[1]), -(q[0] - p[0])
        out = clip_halfplane(out, a, b, a * p[0] + b * p[1])
        if not out:
            break
    return out


class Rng:
    """A small deterministic random generator (so every build gives the same pictures)."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def next(self):
        x = self.s
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.s = x & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def choice(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]


# ---------------------------------------------------------------- colours

def hsl(h, s, l):
    h = (h % 360) / 360.0
    def f(n):
        k = (n + h * 12) % 12
        a = s * min(l, 1 - l)
        return l - a * max(-1, min(k - 3, 9 - k, 1))
    return "#%02x%02x%02x" % tuple(int(round(255 * f(n))) for n in (0, 8, 4))


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# ---------------------------------------------------------------- the picture

class Region:
    __slots__ = ("pts", "color", "elem", "bb")

    def __init__(self, pts, color, elem=None):
        # drop repeated points
        clean = []
        for p in pts:
            if not clean or abs(p[0] - clean[-1][0]) > 0.05 or abs(p[1] - clean[-1][1]) > 0.05:
                clean.append(p)
        while len(clean) > 2 and abs(clean[0][0] - clean[-1][0]) <= 0.05 and abs(clean[0][1] - clean[-1][1]) <= 0.05:
            clean.pop()
        self.pts = clean
        self.color = color
        self.elem = elem
        xs = [p[0] for p in clean]
        ys = [p[1] for p in clean]
        self.bb = (min(xs), min(ys), max(xs), max(ys))


def _bb_overlap(a, b, eps=0.5):
    return a[0] <= b[2] + eps and b[0] <= a[2] + eps and a[1] <= b[3] + eps and b[1] <= a[3] + eps


def _seg_t(a, b, c, d):
    """Parameter t on a->b where it crosses c->d (strictly inside both), or None."""
    rx, ry = b[0] - a[0], b[1] - a[1]
    sx, sy = d[0] - c[0], d[1] - c[1]
    den = rx * sy - ry * sx
    if abs(den) < 1e-12:
        return None
    qx, qy = c[0] - a[0], c[1] - a[1]
    t = (qx * sy - qy * sx) / den
    u = (qx * ry - qy * rx) / den
    if 0 < t < 1 and -1e-9 <= u <= 1 + 1e-9:
        return t
    return None


def _inside(p, poly):
    x, y = p
    ins = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y):
            if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                ins = not ins
        j = i
    return ins


# The importer takes SVG user units as picture (world) units. The app's label sizes, tap
# tolerances and camera limits are made for pictures about ten units wide, so the SVGs are
# written at 100 design pixels to the unit, centred on the origin: a 1024 grid becomes the
# viewBox -5.12 -5.12 10.24 10.24.
WORLD_SCALE = 0.01
WORLD_DECIMALS = 3


class Picture:
    def __init__(self, w=1024, h=1024, line="#2b2b2b", lw=None, tiling=False, out_scale=WORLD_SCALE, out_origin=None,
                 decimals=WORLD_DECIMALS):
        self.w, self.h = w, h
        # drawn on a grid of design pixels (y down); written in output units:
        # (design - out_origin) * out_scale, by default world units centred on the canvas
        self.k = out_scale
        self.o = out_origin if out_origin is not None else (w / 2, h / 2)
        self.dec = decimals
        self.line = line
        self.lw = lw if lw is not None else round(0.006 * max(w, h), 1)
        self.tiling = tiling
        self.regions = []
        self.extra_lines = []  # open polylines of decoration (drawn as line art only)

    # regions
    def poly(self, pts, color):
        if len(pts) >= 3 and abs(area(pts)) > 2:
            self.regions.append(Region(pts, color))
        return pts

    def circle(self, cx, cy, r, color):
        pts = circle_pts(cx, cy, r)
        self.regions.append(Region(pts, color, ("circle", cx, cy, r)))
        return pts

    def ellipse(self, cx, cy, rx, ry, color, a=0.0):
        pts = ellipse_pts(cx, cy, rx, ry, a)
        if a:
            self.regions.append(Region(pts, color))
        else:
            self.regions.append(Region(pts, color, ("ellipse", cx, cy, rx, ry)))
        return pts

    def rect(self, x, y, w, h, color):
        pts = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
        self.regions.append(Region(pts, color, ("rect", x, y, w, h)))
        return pts

    def smooth(self, ctrl, color, steps=8):
        return self.poly(spline(ctrl, True, steps), color)

    def background(self, color):
        return self.rect(0, 0, self.w, self.h, color)

    def line_only(self, pts):
        """A decorative open stroke (no region)."""
        self.extra_lines.append((list(pts), len(self.regions)))

    # ---------------------------------------------------------- line art
    def _edges_tiling(self):
        seen = set()
        edges = []
        for r in self.regions:
            pts = r.pts
            n = len(pts)
            for i in range(n):
                a, b = key(pts[i]), key(pts[(i + 1) % n])
                if a == b:
                    continue
                k = (a, b) if a < b else (b, a)
                if k in seen:
                    continue
                seen.add(k)
                edges.append((a, b))
        return edges

    def _clip(self, pts, closed, start, edges):
        """Append the parts of the polyline's edges not covered by regions from `start` on."""
        regs = self.regions
        xs = [q[0] for q in pts]
        ys = [q[1] for q in pts]
        pbb = (min(xs), min(ys), max(xs), max(ys))
        uppers = [regs[j] for j in range(start, len(regs)) if _bb_overlap(pbb, regs[j].bb)]
        m = len(pts)
        for e in range(m if closed else m - 1):
            a = pts[e]
            b = pts[(e + 1) % m]
            eb = (min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1]))
            cand = [u for u in uppers if _bb_overlap(eb, u.bb)]
            if not cand:
                edges.append((a, b))
                continue
            ts = [0.0, 1.0]
            for u in cand:
                up = u.pts
                for q in range(len(up)):
                    c = up[q - 1]
                    d = up[q]
                    if max(c[0], d[0]) < eb[0] or min(c[0], d[0]) > eb[2] or max(c[1], d[1]) < eb[1] or min(c[1], d[1]) > eb[3]:
                        continue
                    t = _seg_t(a, b, c, d)
                    if t is not None:
                        ts.append(t)
            ts.sort()
            for q in range(len(ts) - 1):
                t0, t1 = ts[q], ts[q + 1]
                if t1 - t0 < 1e-6:
                    continue
                mid = lerp(a, b, (t0 + t1) / 2)
                hidden = False
                for u in cand:
                    bb = u.bb
                    if bb[0] <= mid[0] <= bb[2] and bb[1] <= mid[1] <= bb[3] and _inside(mid, u.pts):
                        hidden = True
                        break
                if not hidden:
                    edges.append((lerp(a, b, t0), lerp(a, b, t1)))

    def _edges_layered(self):
        edges = []
        for i, r in enumerate(self.regions):
            self._clip(r.pts, True, i + 1, edges)
        for pts, start in self.extra_lines:
            self._clip(pts, False, start, edges)
        seen = set()
        out = []
        for a, b in edges:
            ka, kb = key(a), key(b)
            if ka == kb:
                continue
            k = (ka, kb) if ka < kb else (kb, ka)
            if k in seen:
                continue
            seen.add(k)
            out.append((ka, kb))
        return out

    def _on_border(self, a, b):
        for v in (0.0, float(self.w)):
            if abs(a[0] - v) < 0.2 and abs(b[0] - v) < 0.2:
                return True
        for v in (0.0, float(self.h)):
            if abs(a[1] - v) < 0.2 and abs(b[1] - v) < 0.2:
                return True
        return False

    def line_paths(self):
        edges = self._edges_tiling() if self.tiling else self._edges_layered()
        edges = [e for e in edges if not self._on_border(*e)]
        adj = {}
        for idx, (a, b) in enumerate(edges):
            adj.setdefault(a, []).append((b, idx))
            adj.setdefault(b, []).append((a, idx))
        used = [False] * len(edges)
        chains = []

        def walk(start):
            chain = [start]
            cur = start
            while True:
                nxt = None
                for p, idx in adj[cur]:
                    if not used[idx]:
                        used[idx] = True
                        nxt = p
                        break
                if nxt is None:
                    break
                chain.append(nxt)
                cur = nxt
            return chain

        for p in adj:
            if len(adj[p]) != 2:
                while any(not used[idx] for _, idx in adj[p]):
                    chains.append(walk(p))
        for idx, (a, b) in enumerate(edges):
            if not used[idx]:
                chains.append(walk(a))
        chains = [simplify(c) for c in chains if len(c) > 1]
        if self.tiling:
            for pl, _ in self.extra_lines:
                chains.append(simplify([key(p) for p in pl]))
        return chains

    # ---------------------------------------------------------- output
    def _n(self, v):
        s = f"{v:.{self.dec}f}"
        if "." in s:
            s = s.rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s

    def _pt(self, x, y):
        return f"{self._n((x - self.o[0]) * self.k)} {self._n((y - self.o[1]) * self.k)}"

    def svg(self):
        n, k, o = self._n, self.k, self.o
        vb = f"{n(-o[0] * k)} {n(-o[1] * k)} {n(self.w * k)} {n(self.h * k)}"
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}" width="{self.w}" height="{self.h}">',
               '<g id="regions">']
        for r in self.regions:
            e = r.elem
            if e and e[0] == "circle":
                out.append(f'<circle cx="{n((e[1] - o[0]) * k)}" cy="{n((e[2] - o[1]) * k)}" r="{n(e[3] * k)}" fill="{r.color}"/>')
            elif e and e[0] == "ellipse":
                out.append(f'<ellipse cx="{n((e[1] - o[0]) * k)}" cy="{n((e[2] - o[1]) * k)}" rx="{n(e[3] * k)}" '
                           f'ry="{n(e[4] * k)}" fill="{r.color}"/>')
            elif e and e[0] == "rect":
                out.append(f'<rect x="{n((e[1] - o[0]) * k)}" y="{n((e[2] - o[1]) * k)}" width="{n(e[3] * k)}" '
                           f'height="{n(e[4] * k)}" fill="{r.color}"/>')
            else:
                d = "M" + "L".join(self._pt(x, y) for x, y in r.pts) + "Z"
                out.append(f'<path d="{d}" fill="{r.color}"/>')
        out.append('</g>')
        lw = n(self.lw * k)
        out.append(f'<g id="lines" fill="none" stroke="{self.line}" stroke-width="{lw}" '
                   'stroke-linecap="round" stroke-linejoin="round">')
        chains = self.line_paths()
        chunk = 150
        for i in range(0, len(chains), chunk):
            d = "".join("M" + "L".join(self._pt(x, y) for x, y in c) for c in chains[i:i + chunk])
            out.append(f'<path d="{d}" fill="none" stroke="{self.line}" stroke-width="{lw}" '
                       'stroke-linecap="round" stroke-linejoin="round"/>')
        out.append('</g>')
        out.append('</svg>')
        return "\n".join(out) + "\n"

    def save(self, path, prune=True):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.svg())
        if prune and not self.tiling:
            # drop regions that later ones hide (or leave as a sliver nobody could tap), then
            # draw the line art again without them
            import check_visibility
            _, _, bad = check_visibility.check(path, 40)
            if bad:
                drop = {i for i, _ in bad}
                self.regions = [r for i, r in enumerate(self.regions) if i not in drop]
                self.extra_lines = [(pts, start - sum(1 for i in drop if i < start)) for pts, start in self.extra_lines]
                with open(path, "w") as f:
                    f.write(self.svg())
                print(f"{path}: dropped {len(drop)} hidden regions")
        colors = []
        for r in self.regions:
            if r.color not in colors:
                colors.append(r.color)
        print(f"{path}: {len(self.regions)} regions, {len(colors)} colours, {os.path.getsize(path) // 1024} KB")
        return colors


def simplify(chain, tol=0.25):
    """Drop points that lie on the straight line between their neighbours."""
    if len(chain) < 3:
        return chain
    out = [chain[0]]
    for i in range(1, len(chain) - 1):
        a = out[-1]
        b = chain[i]
        c = chain[i + 1]
        dx, dy = c[0] - a[0], c[1] - a[1]
        ln = math.hypot(dx, dy)
        if ln > 0 and abs((b[0] - a[0]) * dy - (b[1] - a[1]) * dx) / ln < tol and \
                0 <= (b[0] - a[0]) * dx + (b[1] - a[1]) * dy <= ln * ln:
            continue
        out.append(b)
    out.append(chain[-1])
    return out


HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.dirname(HERE)
SERVER = os.path.join(os.path.dirname(PICTURES), "server-pictures")


def out_path(collection, name, online=False):
    root = SERVER if online else PICTURES
    return os.path.join(root, str(collection), name + ".svg")


def thick(pts, w0, w1=None):
    """A closed outline around an open polyline, width tapering from w0 to w1."""
    w1 = w0 if w1 is None else w1
    n = len(pts)
    left, right = [], []
    for i in range(n):
        a = pts[max(0, i - 1)]
        b = pts[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        w = (w0 + (w1 - w0) * i / max(1, n - 1)) / 2
        nx, ny = -dy / ln * w, dx / ln * w
        left.append((pts[i][0] + nx, pts[i][1] + ny))
        right.append((pts[i][0] - nx, pts[i][1] - ny))
    return left + list(reversed(right))


def wavy_band(x0, x1, y, amp, waves, phase=0.0, n=64):
    """Points along a wavy line from x0 to x1."""
    return [(x0 + (x1 - x0) * i / n, y + amp * math.sin(phase + TAU * waves * i / n)) for i in range(n + 1)]


def serrated(pts, depth, every=2):
    """Push every `every`-th point outward from the centroid to give a toothed edge."""
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    out = []
    for i, (x, y) in enumerate(pts):
        if i % every == 0:
            dx, dy = x - cx, y - cy
            ln = math.hypot(dx, dy) or 1
            out.append((x + dx / ln * depth, y + dy / ln * depth))
        else:
            out.append((x, y))
    return out
