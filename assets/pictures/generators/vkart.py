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


# Curves are flattened finely (no chord further than FLAT_TOL design pixels from its curve)
# so that the line art can be clipped exactly; the writer fits cubic Béziers to the points
# again, so the files stay smooth and small.
FLAT_TOL = 0.12
_LEGACY = [False]


class legacy_output:
    """The kit as it was before curves: coarse flattening, polygons written, one line
    weight. Kept for the pictures tests depend on byte for byte."""

    def __enter__(self):
        _LEGACY[0] = True

    def __exit__(self, *exc):
        _LEGACY[0] = False


def _steps(length, legacy, minimum=4):
    """Chords for a curve of this length whose bend is moderate."""
    if _LEGACY[0]:
        return legacy
    return max(minimum, min(256, int(math.ceil(length / 3.0))))


def ellipse_pts(cx, cy, rx, ry, a=0.0, n=None):
    if n is None:
        if _LEGACY[0]:
            n = max(16, min(96, int(math.sqrt(max(rx, ry)) * 5)))
        else:
            r = max(rx, ry, 1.0)
            n = max(16, min(400, int(math.ceil(math.pi / math.acos(max(-1.0, 1 - FLAT_TOL / r))))))
    pts = [(cx + rx * math.cos(TAU * i / n), cy + ry * math.sin(TAU * i / n)) for i in range(n)]
    return rotate(pts, a, (cx, cy)) if a else pts


def circle_pts(cx, cy, r, n=None):
    return ellipse_pts(cx, cy, r, r, 0.0, n)


def arc(c, r, a0, a1, n=None):
    """Points on an arc from angle a0 to a1 (inclusive)."""
    if n is None:
        if _LEGACY[0]:
            n = max(2, int(abs(a1 - a0) * max(r, 1) / 10) + 1)
        else:
            per = 2 * math.acos(max(-1.0, 1 - FLAT_TOL / max(r, 1.0)))
            n = max(2, int(math.ceil(abs(a1 - a0) / per)))
    return [polar(c, r, a0 + (a1 - a0) * i / n) for i in range(n + 1)]


def _dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


def spline(ctrl, closed=True, steps=None):
    """Catmull-Rom spline through the control points, flattened."""
    n = len(ctrl)
    out = []
    seg = n if closed else n - 1
    for i in range(seg):
        p0 = ctrl[(i - 1) % n] if closed or i > 0 else ctrl[0]
        p1 = ctrl[i]
        p2 = ctrl[(i + 1) % n]
        p3 = ctrl[(i + 2) % n] if closed or i + 2 < n else ctrl[-1]
        k = steps or _steps(_dist(p1, p2) * 1.3, 8)
        for s in range(k):
            t = s / k
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    if not closed:
        out.append(ctrl[-1])
    return out


def bezier(p0, p1, p2, p3, steps=None):
    """A cubic Bézier from p0 to p3 with control points p1, p2, flattened (both ends kept)."""
    if steps is None:
        steps = _steps(_dist(p0, p1) + _dist(p1, p2) + _dist(p2, p3), 12)
    out = []
    for s in range(steps + 1):
        t = s / steps
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def curve(start, segments, closed=True):
    """A path of cubic Béziers, flattened: from `start` through each (c1, c2, end); a segment
    given as a single point is a straight line. Closed paths drop the repeated end point."""
    out = [start]
    cur = start
    for seg in segments:
        if len(seg) == 2 and not isinstance(seg[0], (tuple, list)):
            out.append(seg)
            cur = seg
            continue
        c1, c2, end = seg
        out.extend(bezier(cur, c1, c2, end)[1:])
        cur = end
    if closed and len(out) > 1 and _dist(out[0], out[-1]) < 0.05:
        out.pop()
    return out


def quad(p0, p1, p2, steps=None):
    if steps is None:
        steps = _steps(_dist(p0, p1) + _dist(p1, p2), 10)
    out = []
    for s in range(steps + 1):
        t = s / steps
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def petal(base, tip, width, bulge=0.45, steps=None):
    """Pointed petal (a lens) from base to tip, widest at `bulge` of its length."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln * width / 2, dx / ln * width / 2
    m = (bx + dx * bulge, by + dy * bulge)
    if steps is None:
        steps = _steps(ln * 1.2, 10)
    left = quad(base, (m[0] + nx * 2, m[1] + ny * 2), tip, steps)
    right = quad(tip, (m[0] - nx * 2, m[1] - ny * 2), base, steps)
    return left[:-1] + right[:-1]


def leaf_halves(base, tip, width, bulge=0.45):
    """A pointed leaf split along its midrib into two halves (light and shade), so the vein
    is a boundary between regions rather than a stroke across one."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln * width, dx / ln * width
    m = (bx + dx * bulge, by + dy * bulge)
    left = quad(base, (m[0] + nx, m[1] + ny), tip)
    right = quad(tip, (m[0] - nx, m[1] - ny), base)
    return left, right


def round_petal(base, tip, width, steps=None):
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
    return spline(ctrl, True, steps or (8 if _LEGACY[0] else None))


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
    __slots__ = ("pts", "color", "elem", "bb", "group")

    def __init__(self, pts, color, elem=None, group=None):
        self.group = group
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


class _Object:
    def __init__(self, pic):
        self.pic = pic

    def __enter__(self):
        self.prev = self.pic._group
        self.pic._groups += 1
        self.pic._group = self.pic._groups
        return self

    def __exit__(self, *exc):
        self.pic._group = self.prev


class Picture:
    # line weights, as multiples of `lw`: an object's outline, lines between things that are
    # not objects (the setting), and the detail inside an object
    HEAVY, NORMAL, LIGHT = 1.45, 1.0, 0.6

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
        self._group = None
        self._groups = 0
        self._legacy = _LEGACY[0]
        self._idmap = None  # (scale, rows, table, regions) from the visibility render

    def _add(self, region):
        region.group = self._group
        self.regions.append(region)

    # regions
    def poly(self, pts, color):
        if len(pts) >= 3 and abs(area(pts)) > 2:
            self._add(Region(pts, color))
        return pts

    def circle(self, cx, cy, r, color):
        pts = circle_pts(cx, cy, r)
        self._add(Region(pts, color, ("circle", cx, cy, r)))
        return pts

    def ellipse(self, cx, cy, rx, ry, color, a=0.0):
        pts = ellipse_pts(cx, cy, rx, ry, a)
        if a:
            self._add(Region(pts, color))
        else:
            self._add(Region(pts, color, ("ellipse", cx, cy, rx, ry)))
        return pts

    def rect(self, x, y, w, h, color):
        pts = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
        self._add(Region(pts, color, ("rect", x, y, w, h)))
        return pts

    def smooth(self, ctrl, color, steps=None):
        return self.poly(spline(ctrl, True, steps or (8 if _LEGACY[0] else None)), color)

    def bez(self, start, segments, color):
        """A region outlined by cubic Béziers (see `curve`)."""
        return self.poly(curve(start, segments), color)

    def place(self, src, start, s, dx, dy):
        """Copies the regions of picture `src` from index `start` on (its subject), scaled by
        s about the origin and moved by (dx, dy), as one object."""
        with self.obj():
            for r in src.regions[start:]:
                self.poly([(x * s + dx, y * s + dy) for x, y in r.pts], r.color)
            for pts, at in src.extra_lines:
                if at >= start:
                    self.extra_lines.append(([(x * s + dx, y * s + dy) for x, y in pts],
                                             len(self.regions) - (len(src.regions) - at)))

    def obj(self):
        """Regions added inside `with p.obj():` make one object: its outline against other
        things is drawn heavier, the lines between its own parts lighter."""
        return _Object(self)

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
        """Visible boundary pieces, each with the weight its two sides call for."""
        edges = []
        for i, r in enumerate(self.regions):
            start = len(edges)
            self._clip(r.pts, True, i + 1, edges)
            for k in range(start, len(edges)):
                edges[k] = (edges[k][0], edges[k][1], self._weight(edges[k][0], edges[k][1]))
        for pts, start_region in self.extra_lines:
            start = len(edges)
            self._clip(pts, False, start_region, edges)
            for k in range(start, len(edges)):
                edges[k] = (edges[k][0], edges[k][1], self.LIGHT if not self._legacy else self.NORMAL)
        seen = set()
        out = []
        for a, b, w in edges:
            ka, kb = key(a), key(b)
            if ka == kb:
                continue
            k = (ka, kb) if ka < kb else (kb, ka)
            if k in seen:
                continue
            seen.add(k)
            out.append((ka, kb, w))
        return out

    def _group_at(self, p):
        """The object of the topmost region at design point p (None outside objects), from
        the region-id render of the visibility check; False off the render."""
        _, rows, table, regions = self._idmap
        scale = 1024 / max(self.w, self.h)
        x, y = int(p[0] * scale), int(p[1] * scale)
        if y < 0 or y >= len(rows) or x < 0 or 3 * x + 2 >= len(rows[y]):
            return False
        row = rows[y]
        i = table.get((row[3 * x] << 16) | (row[3 * x + 1] << 8) | row[3 * x + 2])
        return regions[i].group if i is not None else False

    def _weight(self, a, b):
        if self._legacy or self._idmap is None:
            return self.NORMAL
        ln = _dist(a, b)
        if ln < 1e-9:
            return self.NORMAL
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        nx, ny = -(b[1] - a[1]) / ln * 2.5, (b[0] - a[0]) / ln * 2.5
        g1 = self._group_at((m[0] + nx, m[1] + ny))
        g2 = self._group_at((m[0] - nx, m[1] - ny))
        if g1 is not None and g1 is not False and g1 == g2:
            return self.LIGHT
        if g1 or g2:
            return self.HEAVY
        return self.NORMAL

    def _on_border(self, a, b):
        for v in (0.0, float(self.w)):
            if abs(a[0] - v) < 0.2 and abs(b[0] - v) < 0.2:
                return True
        for v in (0.0, float(self.h)):
            if abs(a[1] - v) < 0.2 and abs(b[1] - v) < 0.2:
                return True
        return False

    @staticmethod
    def _chains(edges):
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
        return chains

    def line_weights(self):
        """{weight: [chain of points]}: the line art, one set of chains per line weight."""
        if self.tiling:
            edges = [(a, b, self.NORMAL) for a, b in self._edges_tiling()]
        else:
            edges = self._edges_layered()
        by_weight = {}
        for a, b, w in edges:
            if not self._on_border(a, b):
                by_weight.setdefault(w, []).append((a, b))
        out = {}
        for w, es in sorted(by_weight.items()):
            chains = [c for c in self._chains(es) if len(c) > 1]
            out[w] = [simplify(c, 0.25 if self._legacy else 0.05) for c in chains]
        if self.tiling:
            out.setdefault(self.NORMAL, []).extend(simplify([key(p) for p in pl]) for pl, _ in self.extra_lines)
        return out

    def line_paths(self):
        return [c for chains in self.line_weights().values() for c in chains]

    # ---------------------------------------------------------- output
    def _n(self, v):
        s = f"{v:.{self.dec}f}"
        if "." in s:
            s = s.rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s

    def _pt(self, x, y):
        return f"{self._n((x - self.o[0]) * self.k)} {self._n((y - self.o[1]) * self.k)}"

    def _in_frame(self, p):
        return (min(max(p[0], 0.0), float(self.w)), min(max(p[1], 0.0), float(self.h)))

    def _d(self, pts, closed):
        """Path data for a polyline: as it is (tilings, where neighbours must meet vertex to
        vertex) or as fitted cubic Béziers."""
        if self._legacy or self.tiling:
            return "M" + "L".join(self._pt(x, y) for x, y in pts) + ("Z" if closed else "")
        start, cmds = fit_path(pts, closed)
        out = ["M" + self._pt(*start)]
        for c in cmds:
            if c[0] == "L":
                out.append("L" + self._pt(*c[1]))
            else:
                # a control point past the edge would draw the curve past it: keep it inside
                c1, c2 = (self._in_frame(c[1]), self._in_frame(c[2]))
                out.append("C" + self._pt(*c1) + " " + self._pt(*c2) + " " + self._pt(*c[3]))
        if closed:
            if cmds and cmds[-1][0] == "L" and _dist(cmds[-1][1], start) < 1e-6:
                out.pop()
            out.append("Z")
        return "".join(out)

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
                out.append(f'<path d="{self._d(r.pts, True)}" fill="{r.color}"/>')
        out.append('</g>')
        out.append(f'<g id="lines" fill="none" stroke="{self.line}" stroke-width="{n(self.lw * k)}" '
                   'stroke-linecap="round" stroke-linejoin="round">')
        chunk = 150
        for w, chains in sorted(self.line_weights().items(), reverse=True):
            lw = n(self.lw * w * k)
            for i in range(0, len(chains), chunk):
                d = "".join(self._d(c, False) for c in chains[i:i + chunk])
                out.append(f'<path d="{d}" fill="none" stroke="{self.line}" stroke-width="{lw}" '
                           'stroke-linecap="round" stroke-linejoin="round"/>')
        out.append('</g>')
        out.append('</svg>')
        return "\n".join(out) + "\n"

    def clip_to_frame(self):
        """Cut everything drawn past the picture's edge cleanly along it."""
        frame = [(0, 0), (self.w, 0), (self.w, self.h), (0, self.h)]
        kept = []
        for r in self.regions:
            x0, y0, x1, y1 = r.bb
            if x0 >= -0.01 and y0 >= -0.01 and x1 <= self.w + 0.01 and y1 <= self.h + 0.01:
                kept.append(r)
                continue
            part = clip_convex(r.pts, frame)
            if len(part) < 3:
                continue
            xs, ys = [q[0] for q in part], [q[1] for q in part]
            # a sliver left along the edge could never be tapped
            if abs(area(part)) > 600 and min(max(xs) - min(xs), max(ys) - min(ys)) > 14:
                nr = Region(part, r.color)
                nr.group = r.group
                kept.append(nr)
        lines = []
        for pts, start in self.extra_lines:
            start -= sum(1 for r in self.regions[:start] if r not in kept)
            run = []
            for a, b in zip(pts, pts[1:]):
                seg = _clip_segment(a, b, self.w, self.h)
                if seg is None:
                    if len(run) > 1:
                        lines.append((run, start))
                    run = []
                    continue
                if not run or _dist(run[-1], seg[0]) > 1e-6:
                    if len(run) > 1:
                        lines.append((run, start))
                    run = [seg[0]]
                run.append(seg[1])
            if len(run) > 1:
                lines.append((run, start))
        self.regions = kept
        self.extra_lines = lines

    def save(self, path, prune=True):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if not self._legacy:
            self.clip_to_frame()
        with open(path, "w") as f:
            f.write(self.svg())
        if not self.tiling and (prune or not self._legacy):
            # drop regions that later ones hide (or leave as a sliver nobody could tap), then
            # draw the line art again without them, weighted by what lies on either side
            import check_visibility
            # a region narrower than the line art around it could hold no number either
            thin = 0 if self._legacy else 3.2 * 1024 / max(self.w, self.h)
            _, _, bad, idmap = check_visibility.check(path, 40, with_map=True, thin_px=thin)
            drop = {i for i, _ in bad} if prune else set()
            if not self._legacy:
                self._idmap = idmap + (list(self.regions),)
            if drop:
                self.regions = [r for i, r in enumerate(self.regions) if i not in drop]
                self.extra_lines = [(pts, start - sum(1 for i in drop if i < start)) for pts, start in self.extra_lines]
                print(f"{path}: dropped {len(drop)} hidden regions")
            if drop or self._idmap:
                with open(path, "w") as f:
                    f.write(self.svg())
            self._idmap = None
        colors = []
        for r in self.regions:
            if r.color not in colors:
                colors.append(r.color)
        print(f"{path}: {len(self.regions)} regions, {len(colors)} colours, {os.path.getsize(path) // 1024} KB")
        return colors


def _clip_segment(a, b, w, h):
    """The part of segment a-b inside the rectangle 0..w x 0..h (Liang-Barsky), or None."""
    t0, t1 = 0.0, 1.0
    dx, dy = b[0] - a[0], b[1] - a[1]
    for p, q in ((-dx, a[0]), (dx, w - a[0]), (-dy, a[1]), (dy, h - a[1])):
        if abs(p) < 1e-12:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (a[0] + dx * t0, a[1] + dy * t0), (a[0] + dx * t1, a[1] + dy * t1)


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


# ---------------------------------------------------------------- cubic fitting (writer)

FIT_TOL = 0.2  # design pixels between the written curve and the flattened points
CORNER = math.radians(32)


def _unit(v):
    ln = math.hypot(v[0], v[1])
    return (v[0] / ln, v[1] / ln) if ln > 1e-12 else (0.0, 0.0)


def _bez_pt(b, t):
    u = 1 - t
    return (u * u * u * b[0][0] + 3 * u * u * t * b[1][0] + 3 * u * t * t * b[2][0] + t * t * t * b[3][0],
            u * u * u * b[0][1] + 3 * u * u * t * b[1][1] + 3 * u * t * t * b[2][1] + t * t * t * b[3][1])


def _fit_one(pts, u, t0, t1):
    """Least-squares cubic through pts (parameters u) with end tangents t0, t1."""
    p0, p3 = pts[0], pts[-1]
    c00 = c01 = c11 = x0 = x1 = 0.0
    for p, t in zip(pts, u):
        s = 1 - t
        b0, b1, b2, b3 = s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t
        a0 = (t0[0] * b1, t0[1] * b1)
        a1 = (t1[0] * b2, t1[1] * b2)
        c00 += a0[0] * a0[0] + a0[1] * a0[1]
        c01 += a0[0] * a1[0] + a0[1] * a1[1]
        c11 += a1[0] * a1[0] + a1[1] * a1[1]
        rx = p[0] - (p0[0] * (b0 + b1) + p3[0] * (b2 + b3))
        ry = p[1] - (p0[1] * (b0 + b1) + p3[1] * (b2 + b3))
        x0 += a0[0] * rx + a0[1] * ry
        x1 += a1[0] * rx + a1[1] * ry
    det = c00 * c11 - c01 * c01
    seg = _dist(p0, p3)
    al = ar = seg / 3
    if abs(det) > 1e-12:
        al = (x0 * c11 - x1 * c01) / det
        ar = (c00 * x1 - c01 * x0) / det
    if al < seg * 1e-3 or ar < seg * 1e-3 or al > seg * 2 or ar > seg * 2:
        al = ar = seg / 3
    return (p0, (p0[0] + t0[0] * al, p0[1] + t0[1] * al), (p3[0] + t1[0] * ar, p3[1] + t1[1] * ar), p3)


def _newton(b, p, t):
    """One Newton step towards the parameter of the curve point nearest p."""
    q = _bez_pt(b, t)
    s = 1 - t
    d1 = [(3 * s * s * (b[1][k] - b[0][k]) + 6 * s * t * (b[2][k] - b[1][k]) + 3 * t * t * (b[3][k] - b[2][k]))
          for k in range(2)]
    d2 = [(6 * s * (b[2][k] - 2 * b[1][k] + b[0][k]) + 6 * t * (b[3][k] - 2 * b[2][k] + b[1][k])) for k in range(2)]
    num_ = (q[0] - p[0]) * d1[0] + (q[1] - p[1]) * d1[1]
    den = d1[0] ** 2 + d1[1] ** 2 + (q[0] - p[0]) * d2[0] + (q[1] - p[1]) * d2[1]
    if abs(den) < 1e-12:
        return t
    return min(1.0, max(0.0, t - num_ / den))


def _end_tangent(run, at_start):
    """The direction a run leaves its first point (or enters backwards from its last),
    from a parabola through three points: the first chord alone leans inwards."""
    if at_start:
        a, b, c = run[0], run[1], run[2] if len(run) > 2 else run[1]
    else:
        a, b, c = run[-1], run[-2], run[-3] if len(run) > 2 else run[-2]
    if len(run) > 2 and _dist(a, b) > 0 and _dist(b, c) > 0:
        r = _dist(a, b) / (_dist(a, b) + _dist(b, c))
        # derivative at a of the parabola through a, b, c with chord parameters 0, r, 1
        v = ((b[0] - a[0]) / (r * (1 - r)) - (c[0] - a[0]) * r / (1 - r),
             (b[1] - a[1]) / (r * (1 - r)) - (c[1] - a[1]) * r / (1 - r))
        t = _unit(v)
        if t != (0.0, 0.0):
            return t
    return _unit((b[0] - a[0], b[1] - a[1]))


def _fit_run(pts, t0, t1, tol, out):
    n = len(pts)
    a, b = pts[0], pts[-1]
    if n <= 2:
        out.append(("L", b))
        return
    ln = _dist(a, b)
    if ln > 1e-9:
        dx, dy = (b[0] - a[0]) / ln, (b[1] - a[1]) / ln
        if all(abs((p[0] - a[0]) * dy - (p[1] - a[1]) * dx) <= tol and
               -tol <= (p[0] - a[0]) * dx + (p[1] - a[1]) * dy <= ln + tol for p in pts):
            out.append(("L", b))
            return
    u = [0.0]
    for i in range(1, n):
        u.append(u[-1] + _dist(pts[i - 1], pts[i]))
    total = u[-1] or 1.0
    u = [v / total for v in u]
    for it in range(4):
        bz = _fit_one(pts, u, t0, t1)
        worst, at = 0.0, n // 2
        for i in range(1, n - 1):
            q = _bez_pt(bz, u[i])
            d = _dist(q, pts[i])
            if d > worst:
                worst, at = d, i
        if worst <= tol or worst > 8 * tol or it == 3:
            break
        u = [_newton(bz, p, t) for p, t in zip(pts, u)]
    if worst <= tol:
        out.append(("C", bz[1], bz[2], bz[3]))
        return
    at = max(1, min(n - 2, at))
    tc = _unit((pts[at + 1][0] - pts[at - 1][0], pts[at + 1][1] - pts[at - 1][1]))
    _fit_run(pts[:at + 1], t0, (-tc[0], -tc[1]), tol, out)
    _fit_run(pts[at:], tc, t1, tol, out)


def fit_path(pts, closed, tol=FIT_TOL):
    """Cubic Béziers (and lines, at corners and straight runs) through a finely flattened
    polyline: [("L", p) | ("C", c1, c2, p)], starting at the returned point."""
    clean = [pts[0]]
    for p in pts[1:]:
        if _dist(p, clean[-1]) > 1e-6:
            clean.append(p)
    if closed:
        while len(clean) > 2 and _dist(clean[0], clean[-1]) <= 1e-6:
            clean.pop()
    pts = clean
    n = len(pts)
    if n < 3:
        return pts[0], [("L", p) for p in (pts[1:] + ([pts[0]] if closed else []))]

    def turn(i):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % n]
        d1 = (b[0] - a[0], b[1] - a[1])
        d2 = (c[0] - b[0], c[1] - b[1])
        cr = d1[0] * d2[1] - d1[1] * d2[0]
        dt = d1[0] * d2[0] + d1[1] * d2[1]
        return abs(math.atan2(cr, dt))

    idx = range(n) if closed else range(1, n - 1)
    corners = [i for i in idx if turn(i) > CORNER]
    if closed:
        if corners:
            s = corners[0]
            pts = pts[s:] + pts[:s] + [pts[s]]
            corners = [(c - s) % n for c in corners] + [n]
            smooth_seam = False
        else:
            pts = pts + [pts[0]]
            corners = [n]
            smooth_seam = True
        corners = sorted(set([0] + corners))
    else:
        corners = [0] + corners + [n - 1]
        smooth_seam = False
    out = []
    m = len(pts)
    for k in range(len(corners) - 1):
        i0, i1 = corners[k], corners[k + 1]
        run = pts[i0:i1 + 1]
        if len(run) < 2:
            continue
        if smooth_seam:
            ts = _unit((pts[1][0] - pts[m - 2][0], pts[1][1] - pts[m - 2][1]))
            t0, t1 = ts, (-ts[0], -ts[1])
        else:
            t0 = _end_tangent(run, True)
            t1 = _end_tangent(run, False)
        # inner points of a run are smooth: tangents there come from both neighbours
        _fit_run(run, t0, t1, tol, out)
    return pts[0], out
