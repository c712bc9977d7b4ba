"""Pieces of settings for scene pictures: sky, sun, clouds, hills, trees, pines, bushes,
houses, fences, small flowers. Each piece is one object (a heavier outline) with its light
and shade as separate regions; colours come from the caller's per-scene palette."""

import math

import vkart as K
from vkart import TAU, polar


def sky(p, top, low, horizon):
    p.background(top)
    p.bez((0, horizon * 0.55), [((340, horizon * 0.5), (680, horizon * 0.6), (1024, horizon * 0.52)),
                                (1024, horizon), (0, horizon)], low)


def sun(p, x, y, r, col, glow):
    with p.obj():
        p.circle(x, y, r * 1.35, glow)
        p.circle(x, y, r, col)


def cloud(p, x, y, s, light="#ffffff", shade="#e3eaf2"):
    """A cloud of puffs, its underside in shade."""
    ctrl = [(x - 1.0 * s, y + 0.25 * s), (x - 0.95 * s, y - 0.15 * s), (x - 0.55 * s, y - 0.35 * s),
            (x - 0.2 * s, y - 0.75 * s), (x + 0.3 * s, y - 0.65 * s), (x + 0.55 * s, y - 0.3 * s),
            (x + 0.95 * s, y - 0.2 * s), (x + 1.05 * s, y + 0.2 * s), (x + 0.6 * s, y + 0.38 * s),
            (x - 0.5 * s, y + 0.38 * s)]
    out = K.spline(ctrl)
    with p.obj():
        p.poly(out, light)
        low = K.clip_halfplane(out, 0, -1, -(y + 0.12 * s))
        if len(low) > 2:
            p.poly(low, shade)


def hill(p, y, amp, col, shade=None, phase=0.0, bottom=1024):
    """A rolling hill across the picture with its far slope in shade."""
    pts = [(-60 + i * 1144 / 8, y + amp * math.sin(phase + i * 1.1)) for i in range(9)]
    top = K.spline(pts, closed=False)
    region = top + [(1084, bottom + 60), (-60, bottom + 60)]
    p.poly(region, col)
    if shade:
        band = [(x, yy + 26 + 10 * math.sin(x / 90 + phase)) for x, yy in top]
        p.poly(band + [(1084, bottom + 60), (-60, bottom + 60)], shade)


def tree(p, x, base, h, leaf, light, dark, trunk="#8d6e63", trunk_shade="#6d4c41"):
    """A round-headed tree: trunk, crown, a lit patch and a shaded underside."""
    w = h * 0.12
    with p.obj():
        p.bez((x - w, base), [((x - w * 0.6, base - h * 0.3), (x - w * 0.5, base - h * 0.5), (x - w * 0.4, base - h * 0.62)),
                              (x + w * 0.4, base - h * 0.62),
                              ((x + w * 0.5, base - h * 0.5), (x + w * 0.6, base - h * 0.3), (x + w, base))], trunk)
        p.poly([(x + w * 0.05, base), (x + w * 0.1, base - h * 0.6), (x + w * 0.4, base - h * 0.62), (x + w, base)],
               trunk_shade)
        r = h * 0.36
        cy = base - h * 0.66
        ctrl = [polar((x, cy), r * (1.0 if k % 2 else 0.86), TAU * k / 10 - math.pi / 2) for k in range(10)]
        crown = K.spline(ctrl)
        p.poly(crown, leaf)
        under = K.clip_halfplane(crown, 0, -1, -(cy + r * 0.35))
        if len(under) > 2:
            p.poly(under, dark)
        p.poly(K.spline([(x - r * 0.55, cy - r * 0.2), (x - r * 0.3, cy - r * 0.62), (x + r * 0.05, cy - r * 0.55),
                         (x - r * 0.2, cy - r * 0.2)]), light)


def pine(p, x, base, h, light, dark, trunk="#6d4c41", snow=None):
    """A fir of three tiers, each lit on the left and shaded on the right (snow on top)."""
    with p.obj():
        p.rect(x - h * 0.05, base - h * 0.14, h * 0.1, h * 0.14, trunk)
        for k in range(3):
            w = h * (0.42 - k * 0.1)
            yb = base - h * (0.12 + k * 0.26)
            yt = yb - h * 0.42
            left = [(x, yt)] + K.quad((x - w, yb), (x - w * 0.5, yb + h * 0.06), (x, yb + h * 0.04))
            right = [(x, yt), (x, yb + h * 0.04)] + K.quad((x, yb + h * 0.04), (x + w * 0.5, yb + h * 0.06), (x + w, yb))[1:]
            p.poly(left, light)
            p.poly(right, dark)
            if snow:
                p.poly([(x, yt), (x - w * 0.32, yt + h * 0.15), (x - w * 0.1, yt + h * 0.12), (x, yt + h * 0.17),
                        (x + w * 0.12, yt + h * 0.12), (x + w * 0.32, yt + h * 0.15)], snow)


def bush(p, x, y, w, col, shade):
    with p.obj():
        ctrl = [(x - w, y), (x - w * 0.9, y - w * 0.45), (x - w * 0.4, y - w * 0.7), (x + w * 0.1, y - w * 0.62),
                (x + w * 0.6, y - w * 0.72), (x + w * 0.95, y - w * 0.35), (x + w, y)]
        out = K.spline(ctrl)
        p.poly(out, col)
        low = K.clip_halfplane(out, 0, -1, -(y - w * 0.22))
        if len(low) > 2:
            p.poly(low, shade)


def flower(p, x, y, r, col, centre="#ffd54f", n=5, a0=0.0):
    with p.obj():
        for i in range(n):
            p.poly(K.round_petal((x, y), polar((x, y), r, TAU * i / n + a0 - math.pi / 2), r * 0.85), col)
        p.circle(x, y, r * 0.32, centre)


def stem_flower(p, x, y, h, r, col, stem="#558b2f", centre="#ffd54f", n=5):
    p.poly(K.thick(K.quad((x, y), (x + h * 0.1, y - h * 0.5), (x, y - h)), 20, 16), stem)
    flower(p, x, y - h, r, col, centre, n, x * 0.01)


def fence(p, y, x0, x1, col, shade, step=64, h=120):
    with p.obj():
        p.rect(x0, y - h * 0.75, x1 - x0, 18, shade)
        p.rect(x0, y - h * 0.3, x1 - x0, 18, shade)
        x = x0 + 6
        while x + step * 0.6 <= x1 + 1:
            w = step * 0.6
            p.poly([(x, y), (x, y - h), (x + w / 2, y - h - w * 0.5), (x + w, y - h), (x + w, y)], col)
            x += step


def house(p, x, base, w, h, wall, wall_shade, roof, roof_shade, window="#fff59d", frame="#ffffff", door="#8d6e63",
          snow=None, box=None):
    """A house front with a pitched roof, chimney, windows of four panes and a door; `box`
    (a list of colours) puts flowers in window boxes."""
    top = base - h
    rh = w * 0.45
    with p.obj():
        p.rect(x + w * 0.68, top - rh * 0.9, w * 0.12, rh * 0.7, wall_shade)
        p.rect(x, top, w, h, wall)
        p.poly([(x + w * 0.82, top), (x + w, top), (x + w, base), (x + w * 0.82, base)], wall_shade)
        p.poly([(x - w * 0.08, top + 4), (x + w / 2, top - rh), (x + w / 2, top + 4)], roof)
        p.poly([(x + w / 2, top - rh), (x + w * 1.08, top + 4), (x + w / 2, top + 4)], roof_shade)
        if snow:
            p.poly([(x - w * 0.08, top + 4), (x + w / 2, top - rh), (x + w * 1.08, top + 4), (x + w * 0.9, top - 8),
                    (x + w / 2, top - rh + 22), (x + w * 0.1, top - 8)], snow)
        dw, dh = w * 0.22, h * 0.42
        p.bez((x + w * 0.39, base), [(x + w * 0.39, base - dh + dw / 2),
                                     ((x + w * 0.39, base - dh - dw * 0.1), (x + w * 0.61, base - dh - dw * 0.1),
                                      (x + w * 0.61, base - dh + dw / 2)), (x + w * 0.61, base)], door)
        p.circle(x + w * 0.56, base - dh * 0.45, 6, "#ffca28")
        for wx in (x + w * 0.1, x + w * 0.7):
            ww = w * 0.2
            wy = top + h * 0.18
            p.rect(wx - 5, wy - 5, ww + 10, ww + 10, frame)
            for i in range(2):
                for j in range(2):
                    p.rect(wx + i * (ww / 2 + 2), wy + j * (ww / 2 + 2), ww / 2 - 2, ww / 2 - 2, window)
            if box:
                p.rect(wx - 8, wy + ww + 4, ww + 16, 20, "#8d6e63")
                for k in range(3):
                    p.circle(wx + ww * (0.15 + 0.35 * k), wy + ww + 2, 11, box[k % len(box)])


def snowflake(p, x, y, r, col):
    p.poly(K.star_pts(x, y, r, r * 0.45, 6), col)


def grass_tufts(p, y0, y1, col, seed, n=14):
    """Tufts of three blades scattered over a meadow."""
    rng = K.Rng(seed)
    for _ in range(n):
        x = rng.uniform(40, 984)
        y = rng.uniform(y0, y1)
        s = rng.uniform(22, 34)
        p.poly([(x - s, y), (x - s * 0.5, y - s * 1.6), (x - s * 0.2, y - s * 0.4), (x, y - s * 2), (x + s * 0.2, y - s * 0.4),
                (x + s * 0.5, y - s * 1.6), (x + s, y)], col)
