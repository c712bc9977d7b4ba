"""Geometry (collection 4): tilings, Voronoi mosaics, Penrose rhombs and kaleidoscopes."""

import math

import vkart as K
from vkart import TAU, polar

CANVAS = [(0, 0), (1024, 0), (1024, 1024), (0, 1024)]


def add_clipped(p, poly, color, clip=CANVAS, min_area=40):
    part = K.clip_convex(poly, clip)
    if len(part) >= 3 and abs(K.area(part)) > min_area:
        p.poly(part, color)


def honeycomb():
    p = K.Picture(tiling=True)
    r = 70
    cols = ["#ffca28", "#ffb300", "#ffa000", "#ffe082", "#ff8f00", "#fff8e1", "#ffd54f", "#f57f17"]
    h = r * math.sqrt(3)
    for q in range(-1, 11):
        for s in range(-1, 11):
            x = q * r * 1.5
            y = s * h + (q % 2) * h / 2
            hexa = [polar((x, y), r, TAU * k / 6) for k in range(6)]
            d = math.hypot(x - 512, y - 512)
            add_clipped(p, hexa, cols[int(d / 110 + (q * 7 + s * 3) % 2) % len(cols)])
    return p


def tumbling_blocks():
    p = K.Picture(tiling=True)
    r = 80
    h = r * math.sqrt(3)
    sets = [("#5c6bc0", "#9fa8da", "#283593"), ("#26a69a", "#80cbc4", "#00695c"), ("#ef5350", "#ef9a9a", "#b71c1c")]
    for q in range(-1, 10):
        for s in range(-1, 10):
            cx = q * h + (s % 2) * h / 2
            cy = s * r * 1.5
            c = (cx, cy)
            v = [polar(c, r, -math.pi / 2 + TAU * k / 6) for k in range(6)]
            top, left, right = sets[(q + s * 2) % 3]
            add_clipped(p, [c, v[5], v[0], v[1]], left)
            add_clipped(p, [c, v[1], v[2], v[3]], right)
            add_clipped(p, [c, v[3], v[4], v[5]], top)
    return p


def voronoi_cells(points, clip):
    cells = []
    for i, (x, y) in enumerate(points):
        cell = list(clip)
        for j, (u, v) in enumerate(points):
            if i == j or abs(u - x) > 400 or abs(v - y) > 400:
                continue
            a, b = u - x, v - y
            c = (u * u + v * v - x * x - y * y) / 2
            cell = K.clip_halfplane(cell, a, b, c)
            if not cell:
                break
        cells.append(cell)
    return cells


def relaxed_points(n, seed, rounds=3):
    rng = K.Rng(seed)
    pts = [(rng.uniform(0, 1024), rng.uniform(0, 1024)) for _ in range(n)]
    for _ in range(rounds):
        cells = voronoi_cells(pts, CANVAS)
        pts = []
        for cell in cells:
            if not cell:
                continue
            pts.append((sum(q[0] for q in cell) / len(cell), sum(q[1] for q in cell) / len(cell)))
    return pts


def voronoi_mosaic():
    p = K.Picture(tiling=True)
    pts = relaxed_points(140, 7)
    cols = ["#e57373", "#f06292", "#ba68c8", "#9575cd", "#7986cb", "#64b5f6", "#4dd0e1", "#4db6ac", "#81c784",
            "#dce775", "#fff176", "#ffb74d", "#ff8a65", "#a1887f"]
    for (x, y), cell in zip(pts, voronoi_cells(pts, CANVAS)):
        if len(cell) >= 3:
            a = math.atan2(y - 512, x - 512)
            d = math.hypot(x - 512, y - 512)
            p.poly(cell, cols[int((a / TAU + 0.5) * len(cols) + d / 300) % len(cols)])
    return p


def stained_glass():
    p = K.Picture(tiling=True)
    rng = K.Rng(12)
    pts = []
    for ring, n in ((0, 1), (90, 7), (190, 13), (300, 19), (420, 25), (560, 31), (700, 37)):
        for k in range(n):
            a = TAU * (k + rng.uniform(-0.2, 0.2)) / n
            pts.append(polar((512, 512), ring + rng.uniform(-20, 20) * (ring > 0), a))
    cols = ["#1565c0", "#42a5f5", "#fdd835", "#e53935", "#43a047", "#8e24aa", "#fb8c00", "#00acc1"]
    for i, cell in enumerate(voronoi_cells(pts, CANVAS)):
        if len(cell) >= 3:
            p.poly(cell, cols[(i * 5) % len(cols)])
    return p


def penrose():
    p = K.Picture(tiling=True)
    phi = (1 + math.sqrt(5)) / 2
    tris = []
    c = complex(512, 512)
    for i in range(10):
        b = c + 900 * complex(math.cos((2 * i - 1) * math.pi / 10), math.sin((2 * i - 1) * math.pi / 10))
        d = c + 900 * complex(math.cos((2 * i + 1) * math.pi / 10), math.sin((2 * i + 1) * math.pi / 10))
        if i % 2 == 0:
            b, d = d, b
        tris.append((0, c, b, d))
    for _ in range(5):
        nxt = []
        for col, a, b, d in tris:
            if col == 0:
                pp = a + (b - a) / phi
                nxt += [(0, d, pp, b), (1, pp, d, a)]
            else:
                q = b + (a - b) / phi
                r = b + (d - b) / phi
                nxt += [(1, r, d, a), (1, q, r, b), (0, r, q, a)]
        tris = nxt
    halves = {}
    for col, a, b, d in tris:
        k = tuple(sorted([(round(b.real, 1), round(b.imag, 1)), (round(d.real, 1), round(d.imag, 1))]))
        halves.setdefault(k, []).append((col, a, b, d))
    cols = [("#ffb74d", "#ff8a65", "#ffe082", "#f06292"), ("#4db6ac", "#4fc3f7", "#9575cd", "#aed581")]
    for k, pair in halves.items():
        col, a, b, d = pair[0]
        if len(pair) == 2:
            a2 = pair[1][1]
            poly = [(a.real, a.imag), (b.real, b.imag), (a2.real, a2.imag), (d.real, d.imag)]
        else:
            poly = [(a.real, a.imag), (b.real, b.imag), (d.real, d.imag)]
        cx = sum(q[0] for q in poly) / len(poly)
        cy = sum(q[1] for q in poly) / len(poly)
        shade = int(math.hypot(cx - 512, cy - 512) / 140) % 4
        add_clipped(p, poly, cols[col][shade], min_area=60)
    return p


def kaleidoscope():
    p = K.Picture(tiling=True)
    rng = K.Rng(5)
    seeds = []
    while len(seeds) < 16:
        r = rng.uniform(40, 700)
        a = rng.uniform(0.03, math.pi / 6 - 0.03)
        seeds.append((r, a))
    pts = []
    for k in range(6):
        for r, a in seeds:
            pts.append(polar((512, 512), r, k * math.pi / 3 + a))
            pts.append(polar((512, 512), r, k * math.pi / 3 - a))
    cols = ["#d81b60", "#8e24aa", "#3949ab", "#039be5", "#00897b", "#7cb342", "#fdd835", "#fb8c00", "#f4511e",
            "#6d4c41", "#f8bbd0", "#b3e5fc"]
    for i, cell in enumerate(voronoi_cells(pts, CANVAS)):
        if len(cell) >= 3:
            p.poly(cell, cols[(i // 2) % len(seeds) % len(cols)])
    return p


def whirl():
    p = K.Picture()
    cols = ["#283593", "#3949ab", "#5c6bc0", "#7986cb", "#9fa8da", "#c5cae9", "#e8eaf6", "#1a237e"]
    for qx in (0, 512):
        for qy in (0, 512):
            sq = [(qx, qy), (qx + 512, qy), (qx + 512, qy + 512), (qx, qy + 512)]
            spin = 0.16 if (qx + qy) % 1024 == 0 else 0.84
            for k in range(9):
                p.poly(sq, cols[k % len(cols)] if (qx == qy) else cols[(k + 3) % len(cols)])
                sq = [K.lerp(sq[i], sq[(i + 1) % 4], spin) for i in range(4)]
    return p


def triangle_grid(p, s, colour):
    """A grid of equilateral triangles of side s; colour(cx, cy, t) picks each one's fill
    from its centre and whether it points up (0) or down (1)."""
    h = s * math.sqrt(3) / 2
    for row in range(-1, int(1024 / h) + 2):
        y0 = row * h
        off = (row % 2) * s / 2
        for i in range(-1, int(1024 / s) + 2):
            x = i * s + off
            up = [(x, y0 + h), (x + s / 2, y0), (x + s, y0 + h)]
            dn = [(x + s / 2, y0), (x + s * 1.5, y0), (x + s, y0 + h)]
            for tri, t in ((up, 0), (dn, 1)):
                cx = sum(q[0] for q in tri) / 3
                cy = sum(q[1] for q in tri) / 3
                add_clipped(p, tri, colour(cx, cy, t))


def triangles():
    p = K.Picture(tiling=True)
    cols = ["#ffcdd2", "#f8bbd0", "#e1bee7", "#d1c4e9", "#c5cae9", "#bbdefb", "#b2ebf2", "#b2dfdb", "#c8e6c9",
            "#fff9c4", "#ffe0b2"]
    triangle_grid(p, 128, lambda cx, cy, t: cols[int((cx + cy) / 190 + t * 0.5) % len(cols)])
    return p


def octagons():
    p = K.Picture(tiling=True)
    a = 128  # cell size
    e = a / (1 + math.sqrt(2))  # octagon edge
    c = (a - e) / 2
    for i in range(-1, 10):
        for j in range(-1, 10):
            x, y = i * a, j * a
            octa = [(x + c, y), (x + c + e, y), (x + a, y + c), (x + a, y + c + e), (x + c + e, y + a), (x + c, y + a),
                    (x, y + c + e), (x, y + c)]
            ring = max(abs(i - 3.5), abs(j - 3.5))
            add_clipped(p, octa, ["#26a69a", "#4db6ac", "#80cbc4", "#b2dfdb", "#e0f2f1", "#00897b", "#00695c"][int(ring) % 7])
            sq = [(x + a - c, y + a), (x + a, y + a - c), (x + a + c, y + a), (x + a, y + a + c)]
            add_clipped(p, sq, ["#ff7043", "#ffca28", "#ffab91", "#f4511e"][(i + 2 * j) % 4])
    return p


def golden_spiral():
    """Fibonacci squares, each cut by a quarter circle: the golden spiral (a wide picture)."""
    p = K.Picture(1448, 895, tiling=True)
    fib = [1, 1, 2, 3, 5, 8, 13, 21, 34, 55]
    s = 1448 / 89
    # grow the rectangle square by square: right, down, left, up …
    x0, y0, x1, y1 = 0.0, 0.0, 1.0, 1.0
    squares = [(0.0, 0.0, 1.0, 0)]
    for i, f in enumerate(fib[1:], start=1):
        d = i % 4
        if d == 1:
            sq = (x1, y0, f, d); x1 += f
        elif d == 2:
            sq = (x0, y1, f, d); y1 += f
        elif d == 3:
            sq = (x0 - f, y0, f, d); x0 -= f
        else:
            sq = (x0, y0 - f, f, d); y0 -= f
        squares.append(sq)
    pal = ["#f94144", "#f3722c", "#f8961e", "#f9c74f", "#90be6d", "#43aa8b", "#577590", "#277da1", "#9b5de5", "#f15bb5"]
    boxes = []
    for x, y, f, d in squares:
        X, Y, F = (x - x0) * s, (y - y0) * s, f * s
        boxes.append([(round(X, 3), round(Y, 3)), (round(X + F, 3), round(Y, 3)), (round(X + F, 3), round(Y + F, 3)),
                      (round(X, 3), round(Y + F, 3))])

    def chain(start):
        """Centre corners so that each quarter circle starts where the last one ended."""
        picks = [start]
        free = boxes[0][(start + 1) % 4]
        for k, b in enumerate(boxes[1:], start=1):
            inner = [q for box in boxes[:k] for q in box]
            mx = sum(q[0] for q in inner) / len(inner)
            my = sum(q[1] for q in inner) / len(inner)
            options = [c for c in range(4) if free in (b[(c + 1) % 4], b[(c + 3) % 4])]
            if not options:
                return None
            # the centre is the corner that touches the smaller squares, so the curve winds inwards
            c = min(options, key=lambda c: math.hypot(b[c][0] - mx, b[c][1] - my))
            ends = (b[(c + 1) % 4], b[(c + 3) % 4])
            picks.append(c)
            free = ends[1] if ends[0] == free else ends[0]
        return picks

    picks = next(ch for ch in (chain(c) for c in range(4)) if ch)
    for k, (b, c) in enumerate(zip(boxes, picks)):
        centre = b[c]
        F = b[1][0] - b[0][0]
        a_start = math.atan2(b[(c + 1) % 4][1] - centre[1], b[(c + 1) % 4][0] - centre[0])
        arc_pts = K.arc(centre, F, a_start, a_start + math.pi / 2, max(4, int(F / 12)))
        if K.key(arc_pts[-1]) != K.key(b[(c + 3) % 4]):
            arc_pts = K.arc(centre, F, a_start, a_start - math.pi / 2, max(4, int(F / 12)))
        if k < 2:
            # the two smallest squares stay whole: their quarter pieces could not be tapped
            p.poly(b, pal[k % len(pal)])
            continue
        p.poly([centre] + arc_pts, pal[k % len(pal)])
        p.poly(arc_pts[::-1] + [b[(c + 2) % 4]], K.mix(pal[k % len(pal)], "#ffffff", 0.55))
    return p


def mosaic_flower():
    """A fine mosaic whose tiles draw a big flower: petals, a heart and a ground (detailed)."""
    p = K.Picture(tiling=True)
    pts = relaxed_points(380, 19)
    c = (512, 512)
    for (x, y), cell in zip(pts, voronoi_cells(pts, CANVAS)):
        if len(cell) < 3:
            continue
        a = math.atan2(y - c[1], x - c[0])
        d = math.hypot(x - c[0], y - c[1])
        petal_r = 300 + 130 * math.cos(6 * a)
        if d < 110:
            col = ["#f9a825", "#fbc02d", "#ffd54f"][int(x + y) % 3]
        elif d < petal_r:
            col = ["#e91e63", "#f06292", "#ec407a", "#f8bbd0"][int(d / 60 + (a * 6 / TAU) % 2) % 4]
        else:
            col = ["#b3e5fc", "#81d4fa", "#e1f5fe", "#4fc3f7"][int(x / 97 + y / 131) % 4]
        p.poly(cell, col)
    return p


def triangle_waves():
    """Small triangles banded in waves of colour (detailed)."""
    p = K.Picture(tiling=True)
    cols = ["#0d47a1", "#1565c0", "#1e88e5", "#42a5f5", "#90caf9", "#e3f2fd", "#fff9c4", "#ffe082", "#ffb74d",
            "#ff8a65", "#f06292", "#ba68c8"]
    triangle_grid(p, 86, lambda cx, cy, t: cols[int((cy + 90 * math.sin(cx / 160)) / 80 + t * 0.5) % len(cols)])
    return p


def diamond_quilt():
    """A quilt of squares, each cut into four triangles round a diamond (detailed)."""
    p = K.Picture(tiling=True)
    n = 8
    s = 1024 / n
    pal = [("#c62828", "#ef9a9a", "#ffebee"), ("#1565c0", "#90caf9", "#e3f2fd"), ("#2e7d32", "#a5d6a7", "#e8f5e9"),
           ("#f9a825", "#fff59d", "#fffde7")]
    for i in range(n):
        for j in range(n):
            x, y = i * s, j * s
            dark, mid, light = pal[(i + j) % 4] if (i // 2 + j // 2) % 2 else pal[(i + 2 * j + 1) % 4]
            c = (x + s / 2, y + s / 2)
            top, right, bottom, left = (x + s / 2, y), (x + s, y + s / 2), (x + s / 2, y + s), (x, y + s / 2)
            p.poly([(x, y), top, left], dark)
            p.poly([top, (x + s, y), right], mid)
            p.poly([right, (x + s, y + s), bottom], dark)
            p.poly([bottom, (x, y + s), left], mid)
            p.poly([top, right, c], light)
            p.poly([right, bottom, c], mid)
            p.poly([bottom, left, c], light)
            p.poly([left, top, c], mid)
    return p


PICTURES = [("diamond_quilt", diamond_quilt), ("mosaic_flower", mosaic_flower), ("triangle_waves", triangle_waves), ("honeycomb", honeycomb), ("golden_spiral", golden_spiral), ("tumbling_blocks", tumbling_blocks), ("voronoi_mosaic", voronoi_mosaic),
            ("stained_glass", stained_glass), ("penrose", penrose), ("kaleidoscope", kaleidoscope), ("whirl", whirl),
            ("triangles", triangles), ("octagons", octagons)]


def main():
    for name, fn in PICTURES:
        fn().save(K.out_path(4, name))


if __name__ == "__main__":
    main()
