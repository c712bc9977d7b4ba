"""Symbols (collection 5): hearts, stars, suns and moons, yin and yang and friends."""

import math

import vkart as K
from vkart import TAU, polar, petal, round_petal, thick, spline


def heart_pts(cx, cy, s, n=72):
    pts = []
    for i in range(n):
        t = TAU * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s / 16, cy - y * s / 16))
    return pts


def sun_rays(p, c, r0, r1, n, c1, c2):
    for i in range(n):
        a = TAU * i / n
        p.poly([polar(c, r0, a - math.pi / n), polar(c, r1, a), polar(c, r0, a + math.pi / n)], c1 if i % 2 else c2)


def crescent(cx, cy, r, dx, r2, n=60):
    """Points of the lit part of a circle minus a second circle shifted by dx."""
    out = []
    # outer arc where outside the inner circle, then the inner arc back
    d = dx
    x = (d * d + r * r - r2 * r2) / (2 * d)
    ang = math.acos(max(-1, min(1, x / r)))
    a0, a1 = ang, TAU - ang
    out += [polar((cx, cy), r, a0 + (a1 - a0) * i / n) for i in range(n + 1)]
    ang2 = math.atan2(math.sqrt(max(0, r * r - x * x)), x - d)
    b0, b1 = TAU - ang2, ang2
    out += [polar((cx + d, cy), r2, b0 + (b1 - b0 + (TAU if b1 < b0 else 0) - TAU) * i / n) for i in range(1, n)]
    return out


def rays_background(p, c, n, c1, c2):
    for i in range(n):
        a0 = TAU * i / n
        a1 = TAU * (i + 1) / n
        p.poly([c, polar(c, 1500, a0), polar(c, 1500, a1)], c1 if i % 2 else c2)


def hearts():
    p = K.Picture()
    p.background("#fce4ec")
    small = ["#f8bbd0", "#f48fb1", "#ffcdd2", "#e1bee7"]
    for i in range(7):
        for j in range(7):
            x, y = 70 + i * 147, 70 + j * 147
            if math.hypot(x - 512, y - 480) > 470:
                p.poly(heart_pts(x, y, 40 + 10 * ((i + j) % 2)), small[(i * 3 + j) % 4])
    cols = ["#c2185b", "#e91e63", "#f06292", "#f8bbd0", "#ec407a", "#ad1457"]
    for k, s in enumerate((420, 340, 260, 180, 100)):
        p.poly(heart_pts(512, 520 - k * 12, s), cols[k])
    for a in range(8):
        p.circle(*polar((512, 460), 40, TAU * a / 8), 10, "#fff59d" if a % 2 else "#ffab91")
    return p


def star():
    p = K.Picture()
    c = (512, 530)
    rays_background(p, c, 24, "#1a237e", "#283593")
    outer = K.star_pts(c[0], c[1], 440, 180, 5)
    for i in range(5):
        tip = outer[2 * i]
        l = outer[2 * i - 1]
        r = outer[2 * i + 1]
        p.poly([c, l, tip], "#fdd835")
        p.poly([c, tip, r], "#fbc02d")
    inner = K.star_pts(c[0], c[1], 220, 90, 5)
    for i in range(5):
        p.poly([c, inner[2 * i - 1], inner[2 * i]], "#ffee58")
        p.poly([c, inner[2 * i], inner[2 * i + 1]], "#ffb300")
    for x, y, r in [(120, 140, 30), (900, 160, 36), (140, 880, 28), (880, 860, 32), (512, 60, 20)]:
        p.poly(K.star_pts(x, y, r, r * 0.42, 5), "#fff9c4" if r % 4 else "#ff8a65")
    return p


def sun():
    p = K.Picture()
    p.background("#e1f5fe")
    c = (512, 512)
    sun_rays(p, c, 250, 470, 16, "#ff9800", "#ffb300")
    for i in range(16):
        a = TAU * (i + 0.5) / 16
        p.poly(petal(polar(c, 240, a), polar(c, 360, a), 50), "#ffe082")
    p.circle(512, 512, 270, "#ffca28")
    p.circle(512, 512, 230, "#ffd54f")
    for s in (-1, 1):
        p.poly(thick(K.arc((512 + s * 80, 470), 36, math.pi * 1.15, math.pi * 1.85, 10), 14), "#5d4037")
        p.circle(512 + s * 130, 560, 36, "#ffab91")
    p.poly(K.arc((512, 540), 90, 0.2, math.pi - 0.2, 16), "#e65100")
    for x, y in [(150, 150), (870, 870), (150, 870), (870, 150)]:
        for dx, r in ((-40, 34), (0, 50), (45, 38)):
            p.circle(x + dx, y, r, "#ffffff")
    return p


def moon():
    p = K.Picture()
    p.background("#1a237e")
    for x, y, r in [(800, 180, 40), (880, 420, 26), (700, 380, 18), (840, 640, 34), (150, 880, 22), (700, 860, 30),
                    (120, 140, 16), (420, 90, 20)]:
        p.poly(K.star_pts(x, y, r, r * 0.4, 5), "#fff59d" if r % 4 else "#ffffff")
    cr = crescent(440, 500, 340, 150, 300)
    p.poly(cr, "#ffee58")
    for x, y, r in [(250, 420, 40), (200, 600, 30), (300, 720, 22), (330, 300, 25)]:
        p.circle(x, y, r, "#fdd835")
    for x, y in [(700, 760), (560, 930)]:
        for dx, r in ((-60, 45), (0, 65), (65, 50), (120, 35)):
            p.circle(x + dx, y, r, "#c5cae9" if dx % 2 else "#9fa8da")
    p.circle(560, 380, 18, "#fff9c4")
    return p


def yin_yang():
    p = K.Picture()
    c = (512, 512)
    cols = ["#b2dfdb", "#80cbc4", "#e0f2f1", "#4db6ac"]
    for i in range(8):
        a0 = TAU * i / 8 + math.pi / 8
        a1 = TAU * (i + 1) / 8 + math.pi / 8
        p.poly([polar(c, 1500, a0), polar(c, 1500, a1), polar(c, 470, a1), polar(c, 470, a0)], cols[i % 4])
    p.circle(512, 512, 470, "#e0f2f1")
    # trigram bars between the rings
    for i in range(8):
        a = TAU * i / 8
        for k in range(3):
            r = 390 + k * 26
            p.poly(K.arc(c, r + 9, a - 0.25, a + 0.25, 8) + list(reversed(K.arc(c, r - 9, a - 0.25, a + 0.25, 8))),
                   "#37474f" if k != 1 else "#546e7a")
    R = 330
    # dark half: right semicircle plus the lower small bulge minus the upper one
    right = K.arc(c, R, -math.pi / 2, math.pi / 2, 48)
    lower = K.arc((512, 512 + R / 2), R / 2, math.pi / 2, 3 * math.pi / 2, 24)
    upper = K.arc((512, 512 - R / 2), R / 2, math.pi / 2, -math.pi / 2, 24)
    dark = right + lower[1:] + upper[1:-1]
    left = K.arc(c, R, math.pi / 2, 3 * math.pi / 2, 48)
    light = left + list(reversed(upper))[1:] + list(reversed(lower))[1:-1]
    p.poly(light, "#fafafa")
    p.poly(dark, "#263238")
    p.circle(512, 512 - R / 2, R / 6, "#263238")
    p.circle(512, 512 + R / 2, R / 6, "#fafafa")
    return p


def compass():
    p = K.Picture()
    p.background("#efebe9")
    c = (512, 512)
    p.circle(512, 512, 470, "#d7ccc8")
    p.circle(512, 512, 430, "#efebe9")
    for i in range(32):
        a0 = TAU * i / 32
        a1 = TAU * (i + 1) / 32
        p.poly(K.arc(c, 470, a0, a1, 3) + list(reversed(K.arc(c, 430, a0, a1, 3))), "#a1887f" if i % 2 else "#d7ccc8")
    for n, r_out, r_in, c1, c2, a0 in [(8, 380, 170, "#8d6e63", "#5d4037", -math.pi / 2 + math.pi / 8),
                                       (4, 420, 90, "#e53935", "#b71c1c", -math.pi / 2)]:
        pts = K.star_pts(c[0], c[1], r_out, r_in, n, a0)
        for i in range(n):
            p.poly([c, pts[2 * i - 1], pts[2 * i]], c1)
            p.poly([c, pts[2 * i], pts[2 * i + 1]], c2)
    p.circle(512, 512, 40, "#ffca28")
    p.circle(512, 512, 16, "#6d4c41")
    return p


def rainbow():
    p = K.Picture()
    p.background("#e3f2fd")
    c = (512, 800)
    cols = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#5e35b1"]
    for i, col in enumerate(cols):
        r0, r1 = 440 - i * 50, 390 - i * 50
        p.poly(K.arc(c, r0, math.pi, TAU, 48) + list(reversed(K.arc(c, r1, math.pi, TAU, 48))), col)
    for x, y, s in [(200, 790, 1.0), (824, 790, 1.0), (512, 220, 0.6)]:
        for dx, dy, r in ((-110, 20, 70), (-40, -30, 95), (50, -10, 85), (120, 25, 65), (0, 40, 80)):
            p.circle(x + dx * s, y + dy * s, r * s, "#ffffff")
    for x, y in [(120, 120), (900, 150), (350, 100)]:
        p.poly(K.star_pts(x, y, 30, 12, 4), "#ffd54f")
    for i in range(10):
        x = 200 + (i % 5) * 150 + (i // 5) * 60
        y = 930 + (i // 5) * 50
        p.poly(spline([(x, y - 25), (x + 14, y), (x, y + 18), (x - 14, y)]), "#90caf9")
    return p


def gem():
    p = K.Picture()
    p.background("#ede7f6")
    rays_background(p, (512, 512), 20, "#ede7f6", "#e1d5f0")
    top_y, mid_y, bot_y = 250, 420, 860
    xs = [180, 300, 420, 512, 604, 724, 844]
    cols = ["#7e57c2", "#9575cd", "#b39ddb", "#673ab7", "#d1c4e9", "#5e35b1"]
    # crown: triangles between the girdle and the table
    p.poly([(180, mid_y), (300, top_y), (300, mid_y)], "#9575cd")
    p.poly([(300, top_y), (420, mid_y), (300, mid_y)], "#b39ddb")
    p.poly([(300, top_y), (512, top_y), (420, mid_y)], "#d1c4e9")
    p.poly([(512, top_y), (604, mid_y), (420, mid_y)], "#7e57c2")
    p.poly([(512, top_y), (724, top_y), (604, mid_y)], "#d1c4e9")
    p.poly([(724, top_y), (724, mid_y), (604, mid_y)], "#b39ddb")
    p.poly([(724, top_y), (844, mid_y), (724, mid_y)], "#9575cd")
    # pavilion: facets down to the point
    tip = (512, bot_y)
    for i in range(6):
        a = (xs[i], mid_y)
        b = (xs[i + 1], mid_y)
        p.poly([a, b, tip], cols[(i * 2 + 1) % 6])
    for x, y, r in [(200, 160, 40), (860, 200, 30), (150, 700, 26), (880, 760, 36)]:
        p.poly(K.star_pts(x, y, r, r * 0.3, 4), "#fff59d")
    return p


def crown():
    p = K.Picture()
    rays_background(p, (512, 560), 28, "#fff3e0", "#ffe0b2")
    base_y, top_y = 760, 330
    pts = [(220, base_y), (200, 380), (330, 520), (400, 300), (512, 480), (624, 300), (694, 520), (824, 380),
           (804, base_y)]
    p.poly(pts, "#fdd835")
    p.poly([(230, 640), (794, 640), (804, base_y), (220, base_y)], "#ffb300")
    p.rect(200, 760, 624, 70, "#f9a825")
    for k, (x, y) in enumerate([(200, 380), (400, 300), (624, 300), (824, 380)]):
        p.circle(x, y - 30, 34, "#e53935" if k % 2 else "#1e88e5")
    p.circle(512, 450, 40, "#43a047")
    for k in range(5):
        x = 300 + k * 106
        p.poly([(x, 700), (x + 28, 665), (x + 56, 700), (x + 28, 735)], ["#e53935", "#1e88e5", "#43a047"][k % 3])
    for k in range(9):
        p.circle(230 + k * 70, 795, 16, "#fff59d")
    for x, y, r in [(150, 150, 34), (880, 160, 28), (120, 900, 26), (900, 900, 32)]:
        p.poly(K.star_pts(x, y, r, r * 0.35, 4), "#ffca28")
    return p


def night_town():
    """A crescent moon and stars over a sleeping town, one window still lit."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#1a237e", "#283593", 640)
    p.poly(crescent(760, 220, 130, 60, 100), "#fff59d")
    rng = K.Rng(2)
    for _ in range(16):
        x, y = rng.uniform(40, 980), rng.uniform(40, 500)
        if math.hypot(x - 760, y - 220) > 170:
            p.poly(K.star_pts(x, y, rng.uniform(14, 24), 7, 5), "#fff176" if x % 2 > 1 else "#ffffff")
    S.hill(p, 640, 20, "#3949ab", "#303f9f", 0.5)
    for k, (x, w, h) in enumerate(((20, 200, 190), (250, 230, 240), (520, 200, 200), (760, 240, 220))):
        lit = "#ffd54f" if k == 1 else "#5c6bc0"
        S.house(p, x, 860, w, h, "#7986cb", "#5c6bc0", "#3f51b5", "#283593", window=lit, frame="#9fa8da", door="#303f9f")
    p.rect(0, 860, 1024, 164, "#1a237e")
    for x in range(40, 1000, 140):
        p.rect(x, 920, 80, 20, "#3949ab")
    return p


PICTURES = [("night_town", night_town), ("hearts", hearts), ("crown", crown), ("star", star), ("sun", sun), ("moon", moon), ("yin_yang", yin_yang),
            ("compass", compass), ("rainbow", rainbow), ("gem", gem)]


def main():
    for name, fn in PICTURES:
        fn().save(K.out_path(5, name))


if __name__ == "__main__":
    main()
