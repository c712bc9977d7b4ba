"""Building blocks for the scene pictures (Scenes, Ocean): smooth cubic outlines, a picture
that keeps every region inside its frame, light and shade split along curves, and the
usual furniture of a landscape or a sea floor."""

import math
import os

import vkart as K
from vkart import TAU


# ---------------------------------------------------------------- curves

def _flat(p0, c1, c2, p3):
    return K.bezier(p0, c1, c2, p3)[:-1]


def subject(fn):
    """Draws what fn draws as one object: a heavier outline, lighter lines inside."""
    def drawn(p, *args, **kw):
        if p._group is not None:
            return fn(p, *args, **kw)
        with p.obj():
            return fn(p, *args, **kw)
    drawn.__name__ = fn.__name__
    drawn.__doc__ = fn.__doc__
    return drawn


def curve(anchors, closed=True, tension=1.0):
    """A smooth cubic Bézier outline through the anchors (x, y); an anchor (x, y, 0) is a
    sharp corner."""
    pts = [(a[0], a[1]) for a in anchors]
    sharp = [len(a) > 2 and a[2] == 0 for a in anchors]
    n = len(pts)
    out = []
    segs = n if closed else n - 1
    k = tension / 6
    for i in range(segs):
        p0, p1 = pts[i], pts[(i + 1) % n]
        pm = pts[(i - 1) % n] if closed or i > 0 else p0
        pn = pts[(i + 2) % n] if closed or i + 2 < n else p1
        c1 = p0 if sharp[i] else (p0[0] + (p1[0] - pm[0]) * k, p0[1] + (p1[1] - pm[1]) * k)
        c2 = p1 if sharp[(i + 1) % n] else (p1[0] - (pn[0] - p0[0]) * k, p1[1] - (pn[1] - p0[1]) * k)
        out += _flat(p0, c1, c2, p1)
    if not closed:
        out.append(pts[-1])
    return out


def cubic(start, *segs):
    """An outline of explicit cubic segments: each seg is (c1, c2, end)."""
    out = []
    cur = start
    for c1, c2, end in segs:
        out += _flat(cur, c1, c2, end)
        cur = end
    return out


def densify(poly, step=6.0):
    out = []
    n = len(poly)
    for i in range(n):
        a, b = poly[i], poly[(i + 1) % n]
        m = max(1, int(math.dist(a, b) / step))
        for s in range(m):
            out.append(K.lerp(a, b, s / m))
    return out


def cut(poly, side, along, step=6.0):
    """The part of a shape where side(p) >= 0; where the outline leaves that part and comes
    back, the cut follows the boundary curve `along(p, q)` (points from p to q)."""
    pts = densify(poly, step)
    n = len(pts)
    out = []
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        sa, sb = side(a), side(b)
        if sa >= 0:
            out.append((a, False))
        if (sa >= 0) != (sb >= 0):
            lo, hi = 0.0, 1.0
            for _ in range(20):
                m = (lo + hi) / 2
                if (side(K.lerp(a, b, m)) >= 0) == (sa >= 0):
                    lo = m
                else:
                    hi = m
            out.append((K.lerp(a, b, (lo + hi) / 2), sa >= 0))  # True: leaving
    res = []
    for i, (q, leaving) in enumerate(out):
        res.append(q)
        nxt = out[(i + 1) % len(out)] if out else None
        if leaving and nxt is not None:
            res += along(q, nxt[0])
    return res


def below(poly, f):
    """The part of a shape under the curve y = f(x) (y grows downwards)."""
    def along(p, q):
        m = max(1, int(abs(q[0] - p[0]) / 6))
        return [(p[0] + (q[0] - p[0]) * i / m, f(p[0] + (q[0] - p[0]) * i / m)) for i in range(1, m)]
    return cut(poly, lambda q: q[1] - f(q[0]), along)


def above(poly, f):
    def along(p, q):
        m = max(1, int(abs(q[0] - p[0]) / 6))
        return [(p[0] + (q[0] - p[0]) * i / m, f(p[0] + (q[0] - p[0]) * i / m)) for i in range(1, m)]
    return cut(poly, lambda q: f(q[0]) - q[1], along)


def right_of(poly, g):
    """The part of a shape right of the curve x = g(y)."""
    def along(p, q):
        m = max(1, int(abs(q[1] - p[1]) / 6))
        return [(g(p[1] + (q[1] - p[1]) * i / m), p[1] + (q[1] - p[1]) * i / m) for i in range(1, m)]
    return cut(poly, lambda q: q[0] - g(q[1]), along)


def left_of(poly, g):
    def along(p, q):
        m = max(1, int(abs(q[1] - p[1]) / 6))
        return [(g(p[1] + (q[1] - p[1]) * i / m), p[1] + (q[1] - p[1]) * i / m) for i in range(1, m)]
    return cut(poly, lambda q: g(q[1]) - q[0], along)


def tube(path, w0, w1=None, closed_ends=True):
    """A tapered band around a smooth open path (anchors), with round ends."""
    pts = curve(path, closed=False)
    w1 = w0 if w1 is None else w1
    return K.thick(pts, w0, w1)


def lens(a, b, w, bend=0.0):
    """A leaf shape from a to b, w wide, bent sideways by `bend` of its length."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln
    m = ((a[0] + b[0]) / 2 + nx * bend * ln, (a[1] + b[1]) / 2 + ny * bend * ln)
    l = (m[0] + nx * w / 2, m[1] + ny * w / 2)
    r = (m[0] - nx * w / 2, m[1] - ny * w / 2)
    return curve([(a[0], a[1], 0), l, (b[0], b[1], 0), r])


def bumps(cx, cy, rx, ry, n, depth, phase=0.0):
    """A round outline with n soft bumps (a bush, a cloud, a canopy)."""
    pts = []
    for i in range(n * 2):
        a = phase + TAU * i / (n * 2)
        r = 1 + (depth if i % 2 == 0 else -depth * 0.3)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return curve(pts)


# ---------------------------------------------------------------- the picture

class Scene(K.Picture):
    """A layered picture whose regions are cut cleanly by the frame."""

    def __init__(self, w=1024, h=1024, **kw):
        super().__init__(w, h, **kw)
        self.frame = [(0, 0), (w, 0), (w, h), (0, h)]

    def _inside(self, pts):
        return all(0 <= x <= self.w and 0 <= y <= self.h for x, y in pts)

    def poly(self, pts, color):
        if not self._inside(pts):
            pts = K.clip_convex(pts, self.frame)
            if len(pts) < 3 or abs(K.area(pts)) < 400:
                return pts  # a sliver left at the frame's edge
        return super().poly(pts, color)

    def circle(self, cx, cy, r, color):
        if r < cx < self.w - r and r < cy < self.h - r:
            return super().circle(cx, cy, r, color)
        return self.poly(K.circle_pts(cx, cy, r), color)

    def ellipse(self, cx, cy, rx, ry, color, a=0.0):
        if not a and rx < cx < self.w - rx and ry < cy < self.h - ry:
            return super().ellipse(cx, cy, rx, ry, color)
        return self.poly(K.ellipse_pts(cx, cy, rx, ry, a), color)

    MAX_COLOURS = 28

    # the half width of the heaviest line art, in design pixels at 1024: a region no wider
    # has no room for its number
    MIN_INNER = 5.2

    def save(self, path, prune=True):
        self.limit_palette(self.MAX_COLOURS)
        self.drop_thin(path)
        return super().save(path, prune)

    def drop_thin(self, path):
        import check_visibility
        if not hasattr(check_visibility, "inner_widths"):
            return
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.svg())
        _, _, bad = check_visibility.check(path, 40, thin_px=self.MIN_INNER)
        drop = {i for i, _ in bad}
        if drop:
            self.regions = [r for i, r in enumerate(self.regions) if i not in drop]
            self.extra_lines = [(pts, start - sum(1 for i in drop if i < start)) for pts, start in self.extra_lines]

    def limit_palette(self, most):
        """Folds the least used of the two closest colours into the other until at most
        `most` are left, so a busy scene keeps a palette one can work through."""
        def rgb(c):
            return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))

        while True:
            uses = {}
            for r in self.regions:
                uses[r.color] = uses.get(r.color, 0) + 1
            if len(uses) <= most:
                return
            cols = sorted(uses)
            best = None
            for i, a in enumerate(cols):
                for b in cols[i + 1:]:
                    d = sum((x - y) ** 2 for x, y in zip(rgb(a), rgb(b)))
                    if best is None or d < best[0]:
                        best = (d, a, b)
            _, a, b = best
            keep, drop = (a, b) if uses[a] >= uses[b] else (b, a)
            for r in self.regions:
                if r.color == drop:
                    r.color = keep

    def shape(self, anchors, color, tension=1.0):
        return self.poly(curve(anchors, True, tension), color)

    def lit(self, pts, light, shade, f):
        """A shape in its light colour with its shade below the curve y = f(x)."""
        self.poly(pts, light)
        self.poly(below(pts, f), shade)

    def lit_side(self, pts, light, shade, g):
        """A shape in its light colour with its shade right of the curve x = g(y)."""
        self.poly(pts, light)
        self.poly(right_of(pts, g), shade)

    def stroke(self, anchors):
        self.line_only(curve(anchors, closed=False))


# ---------------------------------------------------------------- sky and land

def sky(p, cols, y1, wave=10, waves=1.5, phase=0.0):
    """Horizontal bands from the top of the frame to y1, first colour on top."""
    p.background(cols[0])
    n = len(cols)
    for i in range(1, n):
        y = y1 * i / n
        edge = [(x, y + wave * math.sin(phase + i + TAU * waves * x / p.w)) for x in range(0, p.w + 1, 32)]
        p.poly(edge + [(p.w, p.h), (0, p.h)], cols[i])


def ridge(p, y, amp, col, waves=1.5, phase=0.0, shade=None, down=None):
    """A smooth hill line across the frame, filled down to the bottom (or to y + down)."""
    anchors = [(x, y - amp * (0.5 + 0.5 * math.sin(phase + TAU * waves * x / p.w))) for x in range(-64, p.w + 65, 64)]
    top = curve(anchors, closed=False)
    bottom = p.h + 10 if down is None else y + down
    pts = top + [(p.w + 64, bottom), (-64, bottom)]
    p.poly(pts, col)
    if shade:
        p.poly(below(K.clip_convex(pts, p.frame), lambda x: ridge_y(y, amp, waves, phase, x) + amp * 0.35 + 18), shade)
    return lambda x: ridge_y(y, amp, waves, phase, x)


def ridge_y(y, amp, waves, phase, x):
    return y - amp * (0.5 + 0.5 * math.sin(phase + TAU * waves * x / 1024))


def sun(p, x, y, r, col, glow=()):
    for i, g in enumerate(glow):
        p.circle(x, y, r * (1 + 0.35 * (len(glow) - i)), g)
    p.circle(x, y, r, col)


def cloud(p, cx, cy, w, col, shade):
    h = w * 0.42
    anchors = [(cx + w * 0.5, cy + h * 0.3), (cx - w * 0.5, cy + h * 0.3), (cx - w * 0.45, cy - h * 0.05),
               (cx - w * 0.25, cy - h * 0.35), (cx - w * 0.05, cy - h * 0.75), (cx + w * 0.2, cy - h * 0.5),
               (cx + w * 0.38, cy - h * 0.3), (cx + w * 0.52, cy)]
    pts = curve(anchors)
    p.lit(pts, col, shade, lambda x: cy + h * 0.05 + h * 0.08 * math.sin(x / w * 9))


@subject
def tree(p, x, gy, h, leaf, shade, trunk, trunk_shade=None, seed=1):
    w = max(h * 0.36, 70)
    p.poly(curve([(x - w * 0.13, gy, 0), (x - w * 0.08, gy - h * 0.3), (x - w * 0.1, gy - h * 0.55, 0),
                  (x + w * 0.1, gy - h * 0.55, 0), (x + w * 0.08, gy - h * 0.3), (x + w * 0.13, gy, 0)]), trunk)
    if trunk_shade:
        p.poly(curve([(x + w * 0.02, gy, 0), (x + w * 0.03, gy - h * 0.45, 0), (x + w * 0.1, gy - h * 0.5, 0),
                      (x + w * 0.09, gy - h * 0.3), (x + w * 0.13, gy, 0)]), trunk_shade)
    cy = gy - h * 0.62
    crown = bumps(x, cy, w, h * 0.36, 6, 0.12, seed * 0.7)
    p.lit(crown, leaf, shade, lambda t: cy + h * 0.05 - (t - x) * 0.35 + 10 * math.sin(t / 25))


@subject
def pine(p, x, gy, h, col, shade, trunk, tiers=3):
    p.rect(x - h * 0.04, gy - h * 0.2, h * 0.08, h * 0.2, trunk)
    for k in range(tiers):
        top = gy - h + k * h * 0.22
        bot = gy - h * 0.16 - (tiers - 1 - k) * h * 0.2
        half = h * (0.16 + 0.1 * k)
        tier = curve([(x, top, 0), (x - half * 0.45, (top + bot) / 2), (x - half, bot, 0), (x - half * 0.3, bot - h * 0.04),
                      (x + half * 0.3, bot - h * 0.04), (x + half, bot, 0), (x + half * 0.45, (top + bot) / 2)])
        if shade:
            p.lit_side(tier, col, shade, lambda y: x + 3 * math.sin(y / 20))
        else:
            p.poly(tier, col)


@subject
def bush(p, x, y, w, col, shade, seed=0):
    pts = bumps(x, y, w, w * 0.6, 4, 0.14, seed)
    pts = [(px, min(py, y + w * 0.35)) for px, py in pts]
    if shade and w >= 40:
        p.lit(pts, col, shade, lambda t: y + w * 0.1 + (t - x) * -0.2)
    else:
        p.poly(pts, col)


def tuft(p, x, y, s, col):
    """Three curved blades of grass from one root."""
    pts = curve([(x - s * 0.35, y, 0), (x - s * 0.55, y - s * 0.5), (x - s * 0.8, y - s * 0.9, 0), (x - s * 0.25, y - s * 0.45),
                 (x, y - s * 1.25, 0), (x + s * 0.2, y - s * 0.45), (x + s * 0.8, y - s * 0.95, 0), (x + s * 0.5, y - s * 0.45),
                 (x + s * 0.35, y, 0)], True, 0.8)
    p.poly(pts, col)


@subject
def flower(p, x, y, r, col, centre, n=5, a0=0.0):
    for i in range(n):
        a = a0 + TAU * i / n
        p.poly(lens((x, y), K.polar((x, y), r, a), r * 0.75), col)
    p.circle(x, y, r * 0.3, centre)


@subject
def rock(p, x, y, w, h, col, shade, seed=0):
    pts = curve([(x - w / 2, y, 0), (x - w * 0.45, y - h * 0.5), (x - w * 0.15, y - h), (x + w * 0.25, y - h * 0.9),
                 (x + w * 0.5, y - h * 0.3), (x + w / 2, y, 0)])
    p.lit_side(pts, col, shade, lambda t: x + w * 0.08 + w * 0.1 * math.sin(t / h * 3 + seed))


def window(p, x, y, w, h, frame, glass, panes=2, arch=False, shine=None):
    if w < 50:
        panes = 1
    p.rect(x - 6, y - 6, w + 12, h + 12, frame)
    if arch:
        p.poly(curve([(x, y + h, 0), (x, y + w * 0.4), (x + w / 2, y - w * 0.1), (x + w, y + w * 0.4), (x + w, y + h, 0)]), glass)
    else:
        pw = (w - 6 * (panes - 1)) / panes
        for i in range(panes):
            for j in range(2):
                p.rect(x + i * (pw + 6), y + j * (h / 2 + 3), pw, h / 2 - 3, glass if (i + j) % 2 == 0 or not shine else shine)


@subject
def house(p, x, gy, w, h, wall, wall_shade, roof, roof_shade, glass, frame, door, chimney=True, windows=2, rows=1,
          side=0.25):
    """A gabled house seen a little from the left: a front with windows and a door, a side in
    shade, a roof in two tones."""
    sw = w * side
    top = gy - h
    ridge_h = w * 0.42
    # side wall
    p.poly([(x + w, gy), (x + w, top), (x + w + sw, top - sw * 0.25), (x + w + sw, gy - sw * 0.1)], wall_shade)
    # front wall and its gable
    p.poly([(x, gy), (x, top), (x + w / 2, top - ridge_h), (x + w, top), (x + w, gy)], wall)
    # roof over the side
    p.poly([(x + w / 2, top - ridge_h - 8), (x + w / 2 + sw, top - ridge_h - 8 - sw * 0.25),
            (x + w + sw + 14, top - sw * 0.25 + 6), (x + w + 14, top + 6)], roof)
    p.poly([(x + w / 2 + sw * 0.5, top - ridge_h - 8 - sw * 0.12), (x + w / 2 + sw, top - ridge_h - 8 - sw * 0.25),
            (x + w + sw + 14, top - sw * 0.25 + 6), (x + w + sw * 0.5 + 14, top - sw * 0.12 + 6)], roof_shade)
    # barge board on the front
    p.poly(K.thick([(x - 14, top + 6), (x + w / 2, top - ridge_h - 8), (x + w + 14, top + 6)], 16), roof_shade)
    if chimney:
        cx = x + w * 0.72
        p.poly([(cx, top - ridge_h * 0.42), (cx, top - ridge_h - 30), (cx + w * 0.12, top - ridge_h - 30),
                (cx + w * 0.12, top - ridge_h * 0.2)], wall_shade)
    dw = max(w * 0.2, 30)
    dx = x + w * 0.4 if windows != 2 else x + w / 2 - dw / 2
    p.poly(curve([(dx, gy, 0), (dx, gy - h * 0.45), (dx + dw / 2, gy - h * 0.45 - dw * 0.45), (dx + dw, gy - h * 0.45),
                  (dx + dw, gy, 0)]), door)
    p.line_only(K.circle_pts(dx + dw * 0.78, gy - h * 0.22, max(5, w * 0.018)) + [K.circle_pts(dx + dw * 0.78, gy - h * 0.22, max(5, w * 0.018))[0]])
    ww = w * 0.22
    for r in range(rows):
        wy = gy - h * 0.42 - r * h * 0.45 - ww
        xs = [x + w * 0.08, x + w * 0.7] if windows == 2 else [x + w * 0.1]
        if r > 0:
            xs = [x + w * 0.08, x + w / 2 - ww / 2, x + w * 0.7]
        for wx in xs:
            window(p, wx, wy, ww, ww * 1.05, frame, glass)
    # round window in the gable
    p.circle(x + w / 2, top - ridge_h * 0.42, w * 0.07, frame)
    p.circle(x + w / 2, top - ridge_h * 0.42, w * 0.045, glass)


def fence(p, x0, x1, gy, h, col, shade):
    n = int((x1 - x0) / (h * 0.45))
    p.rect(x0, gy - h * 0.7, x1 - x0, h * 0.13, shade)
    p.rect(x0, gy - h * 0.32, x1 - x0, h * 0.13, shade)
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pw = h * 0.2
        p.poly([(x - pw / 2, gy), (x - pw / 2, gy - h * 0.85), (x, gy - h, ), (x + pw / 2, gy - h * 0.85), (x + pw / 2, gy)],
               col)


# ---------------------------------------------------------------- water

def water(p, y0, y1, cols, amp=8, waves=3.0, phase=0.0):
    n = len(cols)
    for i, c in enumerate(cols):
        y = y0 + (y1 - y0) * i / n
        edge = [(x, y + amp * math.sin(phase + i * 1.7 + TAU * waves * x / p.w)) for x in range(0, p.w + 1, 16)]
        p.poly(edge + [(p.w, p.h), (0, p.h)], c)


def ripple(p, x, y, w, col):
    p.poly(curve([(x - w / 2, y, 0), (x, y - w * 0.08), (x + w / 2, y, 0), (x, y + w * 0.05)]), col)


@subject
def fish(p, x, y, s, body, fin, stripe=None, facing=1, eye="#263238", belly=None):
    f = facing
    tail = curve([(x - f * s * 0.8, y, 0), (x - f * s * 1.45, y - s * 0.55), (x - f * s * 1.25, y, 0),
                  (x - f * s * 1.45, y + s * 0.55)], True, 0.8)
    p.poly(tail, fin)
    if s >= 45:
        p.poly(curve([(x - f * s * 0.2, y - s * 0.4), (x + f * s * 0.1, y - s * 0.85), (x + f * s * 0.35, y - s * 0.4, 0)]), fin)
    bodyp = curve([(x + f * s, y, 0), (x + f * s * 0.4, y - s * 0.5), (x - f * s * 0.5, y - s * 0.42), (x - f * s * 0.9, y, 0),
                   (x - f * s * 0.5, y + s * 0.38), (x + f * s * 0.4, y + s * 0.45)])
    p.poly(bodyp, body)
    if belly:
        p.poly(below(bodyp, lambda t: y + s * 0.12), belly)
    if stripe:
        p.poly(curve([(x + f * s * 0.1, y - s * 0.45), (x + f * s * 0.22, y), (x + f * s * 0.1, y + s * 0.42),
                      (x - f * s * 0.08, y + s * 0.4), (x + f * s * 0.02, y), (x - f * s * 0.08, y - s * 0.42)]), stripe)
    if s >= 45:
        p.circle(x + f * s * 0.58, y - s * 0.1, s * 0.13, "#ffffff")
        p.circle(x + f * s * 0.6, y - s * 0.1, s * 0.07, eye)
    else:
        p.circle(x + f * s * 0.55, y - s * 0.08, max(8.5, s * 0.16), eye)


def bubbles(p, spots, col):
    for x, y, r in spots:
        p.circle(x, y, r, col)


@subject
def kelp(p, x, y, h, col, shade, sway=1.0, leaves=5, w=26):
    path = [(x + sway * 30 * math.sin(i * 0.9), y - h * i / 6) for i in range(7)]
    p.poly(tube(path, w, w * 0.45), col)
    for k in range(leaves):
        t = (k + 1) / (leaves + 1)
        i = t * 6
        bx = x + sway * 30 * math.sin(i * 0.9)
        by = y - h * t
        s = 1 if k % 2 == 0 else -1
        p.poly(lens((bx, by), (bx + s * h * 0.16, by - h * 0.12), h * 0.06, 0.1 * s), shade)


@subject
def coral(p, x, y, h, col, shade=None, seed=1, spread=1.0):
    """A branching coral of smooth tapered tubes."""
    rng = K.Rng(seed)
    branches = [(-0.55, 0.75), (-0.2, 1.0), (0.25, 0.9), (0.6, 0.7)]
    for i, (a, ln) in enumerate(branches):
        tip = (x + math.sin(a * spread) * h * ln, y - math.cos(a * spread) * h * ln)
        mid = (x + (tip[0] - x) * 0.45 + rng.uniform(-20, 20), y - h * ln * 0.5)
        c = shade if (shade and i % 2) else col
        p.poly(tube([(x, y + 10), mid, tip], h * 0.16, h * 0.07), c)
        if h * 0.05 >= 12:
            p.circle(tip[0], tip[1], h * 0.05, c)


def sand(p, y, col, shade, amp=20, ripples=()):
    pts = curve([(-40, y + amp * 0.3), (260, y - amp * 0.5), (600, y + amp * 0.4), (900, y - amp * 0.6), (1100, y)], False)
    p.poly(pts + [(1100, p.h + 20), (-40, p.h + 20)], col)
    for x, yy, w in ripples:
        ripple(p, x, yy, w, shade)


@subject
def starfish(p, x, y, r, col, shade):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + TAU * i / 10
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)) if i % 2 else (x + rr * math.cos(a), y + rr * math.sin(a), 0))
    star = curve(pts, True, 0.9)
    p.lit_side(star, col, shade, lambda t: x + 2)


@subject
def shell(p, x, y, s, col, shade):
    fan = curve([(x, y, 0), (x - s, y - s * 0.5), (x - s * 0.6, y - s * 1.1), (x, y - s * 1.25), (x + s * 0.6, y - s * 1.1),
                 (x + s, y - s * 0.5)])
    p.poly(fan, col)
    for k in (-1, 1):
        p.poly(lens((x, y), (x + k * s * 0.5, y - s * 1.1), s * 0.28), shade)


def mountain(p, x, base, w, h, col, shade, snow=None, snow_shade=None, seed=0):
    """A peak with its shaded flank right of a crooked ridge line, and a snow cap."""
    peak = (x + w * 0.05, base - h)
    pts = curve([(x - w / 2, base, 0), (x - w * 0.25, base - h * 0.45), (x - w * 0.08, base - h * 0.85), peak,
                 (x + w * 0.2, base - h * 0.7), (x + w * 0.35, base - h * 0.35), (x + w / 2, base, 0)], True, 0.6)

    def flank(y):
        t = (base - y) / h
        return peak[0] + (1 - t) * w * 0.12 + 10 * math.sin(y / 23 + seed)

    p.lit_side(pts, col, shade, flank)
    if snow:
        cap_y = base - h * 0.68

        def edge(t):
            return cap_y + 18 * math.sin((t - x) / 22 + seed)

        cap = above(pts, edge)
        p.poly(cap, snow)
        p.poly(right_of(cap, flank), snow_shade or snow)


def roof_tiles(p, quad_pts, rows, cols, col, shade):
    """Rows of scalloped tiles clipped to a convex roof."""
    xs = [q[0] for q in quad_pts]
    ys = [q[1] for q in quad_pts]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    th = (y1 - y0) / rows
    tw = (x1 - x0) / cols
    for r in range(rows):
        for c in range(-1, cols + 1):
            cx = x0 + (c + (0.5 if r % 2 else 0)) * tw
            ty = y0 + r * th
            tile = curve([(cx, ty, 0), (cx + tw, ty, 0), (cx + tw, ty + th * 0.7), (cx + tw / 2, ty + th * 1.15),
                          (cx, ty + th * 0.7)], True, 0.8)
            part = K.clip_convex(tile, quad_pts)
            if part and abs(K.area(part)) > 150:
                p.poly(part, col if (r + c) % 3 else shade)


@subject
def boat(p, x, wl, s, hull, stripe, cabin=None, glass=None, facing=1):
    """A small fishing boat on the water line wl."""
    f = facing
    hullp = curve([(x - f * s, wl - s * 0.35, 0), (x + f * s * 1.1, wl - s * 0.45, 0), (x + f * s * 0.8, wl + s * 0.1),
                   (x - f * s * 0.85, wl + s * 0.08)])
    if cabin:
        p.rect(x - s * 0.35, wl - s * 0.85, s * 0.6, s * 0.55, cabin)
        p.rect(x - s * 0.25, wl - s * 0.75, s * 0.4, s * 0.22, glass)
        p.rect(x - s * 0.45, wl - s * 1.0, s * 0.8, max(18, s * 0.16), stripe)
    p.poly(hullp, hull)
    p.poly(below(hullp, lambda t: wl - s * 0.12), stripe)


@subject
def gull(p, x, y, s, col):
    p.poly(curve([(x - s, y, 0), (x - s * 0.45, y - s * 0.35), (x, y + s * 0.05, 0), (x + s * 0.45, y - s * 0.35), (x + s, y, 0),
                  (x + s * 0.45, y - s * 0.15), (x, y + s * 0.25, 0), (x - s * 0.45, y - s * 0.15)]), col)


def cobbles(p, x0, y0, x1, y1, rows, col, shade, seed=3):
    """Rounded paving stones in staggered rows."""
    rng = K.Rng(seed)
    rh = (y1 - y0) / rows
    for r in range(rows):
        w = rh * (1.6 + 0.5 * r / rows)
        x = x0 - (w / 2 if r % 2 else 0)
        while x < x1:
            ww = w * rng.uniform(0.8, 1.15)
            stone = curve([(x + 4, y0 + r * rh + 4), (x + ww - 4, y0 + r * rh + 4), (x + ww - 4, y0 + (r + 1) * rh - 4),
                           (x + 4, y0 + (r + 1) * rh - 4)], True, 0.5)
            p.poly(stone, col if rng.next() < 0.6 else shade)
            x += ww


def pebbles(p, x0, x1, y0, y1, n, cols, seed=1):
    rng = K.Rng(seed)
    for i in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        r = rng.uniform(9, 18)
        p.ellipse(x, y, r * 1.4, r, cols[i % len(cols)])


def school(p, cx, cy, cols, rows, s, body, fin, stripe, facing=1, seed=1, dx=None, dy=None):
    rng = K.Rng(seed)
    dx = dx or s * 2.9
    dy = dy or s * 1.9
    for r in range(rows):
        for c in range(cols):
            fish(p, cx + (c - (cols - 1) / 2) * dx + (dx / 2 if r % 2 else 0) + rng.uniform(-s * 0.3, s * 0.3),
                 cy + (r - (rows - 1) / 2) * dy + rng.uniform(-s * 0.3, s * 0.3), s, body, fin, stripe, facing)


@subject
def sponge(p, x, y, h, col, rim, n=3):
    for k in range(n):
        tx = x + (k - (n - 1) / 2) * h * 0.32
        th = h * (0.7 + 0.3 * ((k * 7) % 3) / 2)
        w = h * 0.24
        p.poly(curve([(tx - w / 2, y, 0), (tx - w * 0.55, y - th * 0.6), (tx - w / 2, y - th, 0), (tx + w / 2, y - th, 0),
                      (tx + w * 0.55, y - th * 0.6), (tx + w / 2, y, 0)]), col)
        p.ellipse(tx, y - th, w / 2, w * 0.2, rim)
