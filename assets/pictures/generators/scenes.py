"""Scenes (collection 9): a subject in its setting, from easy to detailed."""

import math

import vkart as K
import scenery as S
from scenery import curve, lens

COLLECTION = 9


@S.subject
def balloon_shape(p, x, y, r, cols, basket, rope, shade=None, k=7):
    """A hot-air balloon: gores of alternating colours, a skirt, ropes and a basket."""
    top = y - r
    bot = y + r * 1.05
    env = curve([(x, bot, 0), (x - r * 0.55, y + r * 0.55), (x - r, y - r * 0.1), (x - r * 0.7, top + r * 0.2), (x, top),
                 (x + r * 0.7, top + r * 0.2), (x + r, y - r * 0.1), (x + r * 0.55, y + r * 0.55)])
    p.poly(env, cols[0])
    n = len(cols)
    for i in range(1, k, 2):
        # a gore between two meridians
        a, b = i / k, (i + 1) / k
        left = [(x + (-1 + 2 * a) * w, yy) for w, yy in _widths(x, y, r, top, bot)]
        right = [(x + (-1 + 2 * b) * w, yy) for w, yy in _widths(x, y, r, top, bot)]
        p.poly(curve(left, False) + list(reversed(curve(right, False))), cols[1 + (i // 2) % (n - 1)])
    if shade:
        p.poly(S.right_of(env, lambda yy: x + r * 0.55 + (yy - y) ** 2 / (r * 4)), shade)
    p.poly([(x - r * 0.22, bot - 6), (x + r * 0.22, bot - 6), (x + r * 0.18, bot + r * 0.12), (x - r * 0.18, bot + r * 0.12)],
           cols[-1])
    for s in (-1, 1):
        p.line_only([(x + s * r * 0.18, bot + r * 0.12), (x + s * r * 0.15, bot + r * 0.38)])
    p.poly(curve([(x - r * 0.2, bot + r * 0.38, 0), (x + r * 0.2, bot + r * 0.38, 0), (x + r * 0.17, bot + r * 0.62, 0),
                  (x - r * 0.17, bot + r * 0.62, 0)]), basket)
    return env


def _widths(x, y, r, top, bot):
    """Half widths of the envelope at a few heights (for the gores' meridians)."""
    out = []
    for s in range(9):
        t = s / 8
        yy = top + (bot - top) * t
        w = r * math.sin(math.pi * min(1, t * 1.15)) ** 0.7 * (1 - 0.75 * max(0, t - 0.55) / 0.45)
        out.append((max(2, w), yy))
    return out


def balloon():
    p = S.Scene()
    S.sky(p, ["#9fd3f0", "#b5def4", "#cde9f7"], 700)
    S.sun(p, 840, 170, 70, "#ffe082", ["#fff3c4"])
    S.cloud(p, 220, 200, 230, "#ffffff", "#e3f0f8")
    S.cloud(p, 700, 420, 170, "#ffffff", "#e3f0f8")
    S.ridge(p, 760, 70, "#a5d6a7", 1.2, 0.5)
    S.ridge(p, 840, 50, "#81c784", 0.8, 2.0)
    S.ridge(p, 930, 30, "#66bb6a", 1.0, 4.0)
    balloon_shape(p, 470, 420, 220, ["#ef5350", "#ffca28", "#ffca28"], "#a1887f", "#6d4c41", "#c62828")
    return p


@S.subject
def lighthouse_tower(p, x, base, h, w, white, red, shade, lamp, roof, rail):
    top = base - h
    half_b, half_t = w / 2, w * 0.34
    tower = [(x - half_b, base), (x - half_t, top), (x + half_t, top), (x + half_b, base)]
    p.poly(tower, white)
    bands = 5
    for k in range(1, bands, 2):
        y0 = base - h * k / bands
        y1 = base - h * (k + 1) / bands
        def hw(yy):
            return half_b + (half_t - half_b) * (base - yy) / h
        p.poly([(x - hw(y0), y0), (x - hw(y1), y1), (x + hw(y1), y1), (x + hw(y0), y0)], red)
    p.poly(S.right_of(tower, lambda yy: x + (half_b + (half_t - half_b) * (base - yy) / h) * 0.35), shade)
    p.rect(x - half_t - 20, top - 16, 2 * half_t + 40, 20, rail)
    p.rect(x - half_t + 6, top - 90, 2 * half_t - 12, 74, lamp)
    for k in (-1, 1):
        p.rect(x + k * (half_t * 0.5) - 5, top - 90, 10, 74, rail)
    p.poly(curve([(x - half_t - 12, top - 88, 0), (x - half_t * 0.4, top - 130), (x, top - 165, 0), (x + half_t * 0.4, top - 130),
                  (x + half_t + 12, top - 88, 0)]), roof)
    p.circle(x, top - 172, 12, roof)
    p.poly(curve([(x - 26, base, 0), (x - 26, base - 60), (x, base - 86), (x + 26, base - 60), (x + 26, base, 0)]), rail)
    return top


def lighthouse():
    p = S.Scene()
    S.sky(p, ["#ffe0b2", "#ffccbc", "#f8bbd0"], 620)
    S.sun(p, 230, 520, 80, "#fff176", ["#ffecb3"])
    S.water(p, 600, 1024, ["#4fc3f7", "#29b6f6", "#039be5"], 6, 2.5)
    S.rock(p, 640, 900, 640, 230, "#8d6e63", "#6d4c41", 1)
    S.rock(p, 900, 930, 300, 140, "#a1887f", "#795548", 2)
    lighthouse_tower(p, 640, 720, 480, 170, "#fafafa", "#e53935", "#bdbdbd", "#fff59d", "#b71c1c", "#37474f")
    for x, y in ((300, 260), (360, 210)):
        S.gull(p, x, y, 40, "#37474f")
    return p


def cottage():
    p = S.Scene()
    S.sky(p, ["#bbdefb", "#d0e8fb", "#e3f2fd"], 640)
    S.sun(p, 150, 150, 64, "#ffd54f", ["#ffecb3"])
    S.cloud(p, 720, 170, 220, "#ffffff", "#e1eef9")
    S.ridge(p, 690, 80, "#c5e1a5", 0.7, 1.0)
    S.house(p, 300, 760, 300, 190, "#fff3e0", "#ffcc80", "#e57373", "#c62828", "#b3e5fc", "#ffffff", "#8d6e63")
    S.tree(p, 820, 780, 360, "#66bb6a", "#388e3c", "#8d6e63")
    S.ridge(p, 800, 26, "#9ccc65", 0.6, 3.0)
    p.poly(curve([(420, 1024, 0), (440, 900), (470, 800), (485, 766, 0), (505, 766, 0), (540, 820), (600, 920), (640, 1024, 0)]),
           "#ffe0b2")
    for x, y, c in ((150, 900, "#f48fb1"), (230, 960, "#fff176"), (800, 920, "#ce93d8"), (900, 980, "#f48fb1")):
        S.flower(p, x, y, 30, c, "#ffb300")
    return p


def windmill():
    p = S.Scene()
    S.sky(p, ["#b3e5fc", "#c8ecfb", "#e1f5fe"], 620)
    S.cloud(p, 200, 200, 200, "#ffffff", "#e1f0f8")
    S.ridge(p, 700, 60, "#dce775", 1.0, 0.3)
    S.ridge(p, 800, 40, "#aed581", 1.3, 2.0, "#9ccc65")
    with p.obj():
        x, base = 560, 780
        body = curve([(x - 110, base, 0), (x - 80, base - 260), (x - 60, base - 380, 0), (x + 60, base - 380, 0), (x + 80, base - 260),
                      (x + 110, base, 0)])
        p.lit_side(body, "#fff8e1", "#ffe0b2", lambda y: x + 20)
        p.poly(curve([(x - 90, base - 370, 0), (x - 40, base - 450), (x, base - 480, 0), (x + 40, base - 450), (x + 90, base - 370, 0)]),
               "#8d6e63")
        p.poly(curve([(x - 30, base, 0), (x - 30, base - 80), (x, base - 110), (x + 30, base - 80), (x + 30, base, 0)]), "#6d4c41")
        p.circle(x, base - 220, 30, "#b3e5fc")
        hub = (x, base - 400)
        for i in range(4):
            a = math.pi / 4 + i * math.pi / 2
            tip = K.polar(hub, 330, a)
            near = K.polar(hub, 60, a)
            side = K.polar(near, 70, a + math.pi / 2)
            tip2 = K.polar(tip, 70, a + math.pi / 2)
            p.poly([near, tip, tip2, side], "#d7ccc8")
            p.poly(K.thick([hub, tip], 16), "#795548")
        p.circle(hub[0], hub[1], 24, "#5d4037")
    S.ridge(p, 930, 24, "#8bc34a", 0.8, 1.0)
    for x0 in (120, 260, 780, 920):
        S.tuft(p, x0, 990, 40, "#689f38")
    return p


def tent():
    p = S.Scene()
    S.sky(p, ["#1a237e", "#283593", "#3949ab", "#5c6bc0"], 700)
    p.poly(curve([(820, 120), (880, 160), (900, 230), (860, 290), (880, 220), (850, 160)]), "#fff9c4")
    for x, y, r in ((120, 120, 14), (300, 80, 10), (460, 170, 12), (620, 90, 9), (200, 320, 9), (720, 260, 11),
                    (960, 380, 10), (80, 460, 9)):
        p.poly(K.star_pts(x, y, r * 1.8, r * 0.7, 5), "#fff59d")
    S.pine(p, 120, 760, 420, "#2e7d32", "#1b5e20", "#4e342e")
    S.pine(p, 930, 760, 360, "#388e3c", "#1b5e20", "#4e342e")
    S.ridge(p, 760, 30, "#33691e", 1.0, 1.0)
    with p.obj():
        x, base = 500, 850
        p.poly([(x - 260, base), (x - 20, base - 380), (x + 260, base)], "#ff7043")
        p.poly([(x - 20, base - 380), (x + 260, base), (x + 340, base - 30), (x + 110, base - 390)], "#e64a19")
        p.poly(curve([(x - 120, base, 0), (x - 60, base - 140), (x - 20, base - 300, 0), (x + 20, base - 140), (x + 90, base, 0)]),
               "#ffcc80")
    # camp fire
    with p.obj():
        fx = 200
        for s in (-1, 1):
            p.poly(K.thick([(fx - 60 * s, 940), (fx + 60 * s, 900)], 22), "#6d4c41")
        p.poly(curve([(fx - 45, 920, 0), (fx - 40, 860), (fx - 10, 800, 0), (fx + 10, 850), (fx + 25, 790, 0), (fx + 45, 870),
                      (fx + 45, 920, 0)]), "#ff9800")
        p.poly(curve([(fx - 20, 920, 0), (fx - 15, 880), (fx + 5, 850, 0), (fx + 22, 890), (fx + 20, 920, 0)]), "#ffeb3b")
    return p


@S.subject
def fox_shape(p, x, gy, s, fur, shade, white, dark, facing=1):
    """A fox sitting in profile, facing right (facing=-1: left); (x, gy) under its body."""
    f = facing

    def P(a, b, sharp=None):
        return (x + f * a * s, gy + b * s) if sharp is None else (x + f * a * s, gy + b * s, 0)

    tail = curve([P(-0.45, -0.05), P(-0.85, -0.2), P(-1.1, -0.55), P(-1.12, -0.95), P(-0.95, -1.2, 0), P(-0.88, -0.9),
                  P(-0.78, -0.55), P(-0.5, -0.35)])
    p.poly(tail, fur)
    p.poly(S.above(tail, lambda t: gy - 0.92 * s + 0.04 * s * math.sin(t / 30)), white)
    body = curve([P(0.35, -1.2), P(0.48, -0.8), P(0.42, -0.3), P(0.35, 0, 0), P(-0.45, 0, 0), P(-0.68, -0.3), P(-0.55, -0.8),
                  P(-0.15, -1.15), P(0.08, -1.32)])
    p.poly(body, fur)
    back = lambda t: x - f * (0.2 * s + 0.25 * s * ((t - gy) / s + 0.6) ** 2)
    p.poly(S.left_of(body, back) if f > 0 else S.right_of(body, back), shade)
    p.poly(curve([P(0.2, -1.25), P(0.46, -0.85), P(0.4, -0.45), P(0.25, -0.28), P(0.14, -0.7)]), white)
    for lx in (0.22, 0.38):
        p.poly(S.tube([P(lx, -0.55), P(lx + 0.01, -0.25), P(lx, -0.02)], 0.1 * s, 0.09 * s), fur)
        p.poly(curve([P(lx - 0.055, -0.16, 0), P(lx + 0.055, -0.16, 0), P(lx + 0.08, 0.01), P(lx - 0.06, 0.01)]), dark)
    p.ellipse(x - f * 0.3 * s, gy - 0.04 * s, 0.2 * s, 0.06 * s, shade)
    for e0, e1, e2 in ((P(0.06, -1.62), P(0.04, -2.0, 0), P(0.28, -1.7)), (P(0.26, -1.7), P(0.36, -2.02, 0), P(0.46, -1.62))):
        p.poly(curve([(e0[0], e0[1], 0), e1, (e2[0], e2[1], 0), ((e0[0] + e2[0]) / 2, (e0[1] + e2[1]) / 2 + 0.04 * s)]), fur)
        m = ((e0[0] + e2[0]) / 2, (e0[1] + e2[1]) / 2)
        p.poly(lens(m, K.lerp(m, e1[:2], 0.75), 0.09 * s), dark)
    head = curve([P(0.02, -1.48), P(0.1, -1.68), P(0.38, -1.72), P(0.56, -1.55), P(0.8, -1.4, 0), P(0.55, -1.3),
                  P(0.28, -1.2), P(0.06, -1.3)])
    p.poly(head, fur)
    p.poly(S.below(head, lambda t: gy - 1.43 * s + f * (t - x) * 0.15), white)
    p.circle(x + f * 0.78 * s, gy - 1.405 * s, 0.045 * s, dark)
    p.poly(lens(P(0.36, -1.52), P(0.5, -1.52), 0.055 * s), dark)


def fox_clearing():
    p = S.Scene()
    S.sky(p, ["#fff3e0", "#ffe0b2", "#ffecb3"], 560)
    S.sun(p, 780, 200, 70, "#fff59d", ["#fff8e1"])
    for i, x in enumerate(range(230, 800, 95)):
        S.pine(p, x, 600 + (i % 2) * 15, 260 + (i * 37) % 90, "#80cbc4" if i % 2 else "#4db6ac", None, "#6d8f88", 2)
    S.ridge(p, 610, 20, "#c5e1a5", 1.0, 0.0)
    for x, h in ((90, 560), (950, 520)):
        S.tree(p, x, 760, h, "#9ccc65", "#689f38", "#795548", "#5d4037", x)
    S.ridge(p, 720, 30, "#aed581", 0.8, 2.5, "#9ccc65")
    p.ellipse(520, 880, 430, 110, "#dcedc8")
    # a fallen log
    p.poly(curve([(640, 840, 0), (660, 790), (900, 760), (960, 770, 0), (965, 835, 0), (700, 860)]), "#8d6e63")
    p.ellipse(950, 802, 30, 34, "#d7ccc8")
    p.ellipse(950, 802, 16, 19, "#bcaaa4")
    for x, y, r in ((760, 760, 40), (830, 752, 30)):
        p.poly(curve([(x - r, y, 0), (x - r * 0.8, y - r * 0.6), (x, y - r * 0.9), (x + r * 0.8, y - r * 0.6), (x + r, y, 0)]),
               "#e53935")
        p.rect(x - r * 0.25, y, r * 0.5, r * 0.7, "#fff8e1")
        p.circle(x - r * 0.35, y - r * 0.45, r * 0.14, "#ffffff")
        p.circle(x + r * 0.3, y - r * 0.5, r * 0.12, "#ffffff")
    fox_shape(p, 430, 900, 300, "#ff7043", "#e64a19", "#fff8e1", "#4e342e")
    for x, y, c in ((120, 930, "#f48fb1"), (230, 990, "#fff59d"), (860, 950, "#ce93d8"), (960, 990, "#f48fb1"),
                    (700, 990, "#ffffff")):
        S.flower(p, x, y, 28, c, "#ffb300")
    for x, y in ((60, 1000), (330, 1010), (600, 1000), (800, 1010), (160, 860), (900, 880)):
        S.tuft(p, x, y, 36, "#7cb342")
    return p


@S.subject
def plant_pot(p, x, y, w, h, pot, rim, soil=None):
    p.poly(curve([(x - w / 2, y - h, 0), (x + w / 2, y - h, 0), (x + w * 0.36, y, 0), (x - w * 0.36, y, 0)]), pot)
    p.rect(x - w * 0.55, y - h - h * 0.2, w * 1.1, h * 0.22, rim)


def cat_window():
    p = S.Scene()
    p.background("#f3e5f5")
    # the view through the window
    wx0, wy0, wx1, wy1 = 170, 120, 854, 700
    p.rect(wx0, wy0, wx1 - wx0, wy1 - wy0, "#b3e5fc")
    S.cloud(p, 330, 230, 180, "#ffffff", "#e1f5fe")
    S.cloud(p, 720, 300, 140, "#ffffff", "#e1f5fe")
    for x, w, h, c, r in ((200, 150, 220, "#ffe0b2", "#8d6e63"), (380, 130, 280, "#fff9c4", "#8d6e63"),
                          (540, 170, 200, "#fff9c4", "#795548"), (730, 130, 250, "#ffe0b2", "#795548")):
        p.rect(x, wy1 - h, w, h, c)
        p.poly([(x - 10, wy1 - h), (x + w / 2, wy1 - h - 70), (x + w + 10, wy1 - h)], r)
        for k in range(2):
            p.rect(x + 22 + k * (w / 2 - 6), wy1 - h + 40, w / 2 - 40, 50, "#e1f5fe")
    # frame and bars
    p.rect(wx0 - 30, wy0 - 30, wx1 - wx0 + 60, 30, "#fafafa")
    p.rect(wx0 - 30, wy0, 30, wy1 - wy0, "#fafafa")
    p.rect(wx1, wy0, 30, wy1 - wy0, "#fafafa")
    p.rect(wx0, (wy0 + wy1) / 2 - 10, wx1 - wx0, 20, "#fafafa")
    p.rect((wx0 + wx1) / 2 - 10, wy0, 20, wy1 - wy0, "#fafafa")
    # curtains
    for side in (-1, 1):
        x0 = 0 if side < 0 else 1024
        xi = 250 if side < 0 else 774
        pts = curve([(x0, 40, 0), (xi, 40, 0), (xi - side * 40, 300), (xi - side * 110, 520), (x0 + side * -0 + (xi - x0) * 0.3, 760),
                     (x0, 760, 0)])
        p.poly(pts, "#f48fb1")
        for k in range(2):
            fx = x0 + (xi - x0) * (0.3 + 0.3 * k)
            p.poly(S.tube([(fx, 50), (fx - side * 20, 350), (x0 + (fx - x0) * 0.6, 740)], 34, 20), "#ec407a")
        p.rect(min(x0, xi) - 10 if side < 0 else xi - 10, 28, abs(xi - x0) + 20, 24, "#ad1457")
    # sill and wall below
    p.rect(0, 780, 1024, 244, "#e1bee7")
    p.rect(100, 730, 824, 60, "#fafafa")
    p.rect(100, 790, 824, 20, "#e1bee7")
    # cat sitting on the sill, from behind, looking out
    with p.obj():
        cx, cy = 520, 735
        p.poly(S.tube([(cx + 90, cy - 20), (cx + 190, cy - 30), (cx + 230, cy - 110), (cx + 200, cy - 170)], 44, 30), "#616161")
        body = curve([(cx - 130, cy, 0), (cx - 140, cy - 120), (cx - 90, cy - 260), (cx, cy - 300), (cx + 90, cy - 260),
                      (cx + 140, cy - 120), (cx + 130, cy, 0)])
        p.lit_side(body, "#757575", "#616161", lambda y: cx + 50 + (y - cy) * -0.1)
        head = curve([(cx - 100, cy - 330), (cx - 60, cy - 410), (cx + 60, cy - 410), (cx + 100, cy - 330), (cx + 60, cy - 280),
                      (cx - 60, cy - 280)])
        for s in (-1, 1):
            p.poly([(cx + s * 95, cy - 345), (cx + s * 85, cy - 460), (cx + s * 25, cy - 400)], "#757575")
            p.poly([(cx + s * 82, cy - 360), (cx + s * 78, cy - 430), (cx + s * 42, cy - 395)], "#f8bbd0")
        p.poly(head, "#757575")
        for k in range(3):
            p.poly(lens((cx - 40 + k * 40, cy - 405), (cx - 30 + k * 30, cy - 345), 18), "#616161")
    # plants
    plant_pot(p, 230, 730, 120, 110, "#ff8a65", "#f4511e")
    for a in (-0.9, -0.45, 0, 0.45, 0.9):
        p.poly(lens((230, 600), (230 + math.sin(a) * 150, 600 - math.cos(a) * 170), 60, 0.1), "#66bb6a" if a % 0.9 else "#43a047")
    plant_pot(p, 800, 730, 110, 100, "#ff8a65", "#f4511e")
    p.poly(curve([(770, 610, 0), (760, 520), (790, 420), (830, 520), (830, 610, 0)]), "#81c784")
    p.poly(S.right_of(curve([(770, 610, 0), (760, 520), (790, 420), (830, 520), (830, 610, 0)]), lambda y: 800), "#66bb6a")
    p.poly(curve([(770, 540, 0), (720, 520), (730, 460), (745, 500), (768, 505, 0)]), "#81c784")
    for x, y in ((790, 415), (735, 455)):
        S.flower(p, x, y, 22, "#f06292", "#fff176")
    # a hanging plant at the top right
    plant_pot(p, 930, 200, 90, 80, "#ff8a65", "#f4511e")
    for k in range(5):
        vx = 890 + k * 20
        path = [(vx, 190), (vx - 10 + k * 4, 300 + k * 30), (vx + 8, 400 + k * 40)]
        p.poly(S.tube(path, 16, 12), "#558b2f")
        for j in range(3):
            q = curve(path, False)[int(len(curve(path, False)) * (j + 1) / 4)]
            p.poly(lens(q, (q[0] + (-1) ** (j + k) * 44, q[1] + 20), 26), "#7cb342")
    return p


@S.subject
def log_cabin(p, x, gy, w, h, log, log_shade, roof, roof_shade, glass, frame, door):
    top = gy - h
    rh = w * 0.38
    p.poly([(x - 20, top + 10), (x + w / 2, top - rh), (x + w + 20, top + 10)], roof)
    p.poly([(x + w / 2, top - rh), (x + w + 20, top + 10), (x + w / 2 + 30, top + 10)], roof_shade)
    p.rect(x, top, w, h, log)
    n = 6
    for k in range(n):
        y = top + h * k / n
        p.poly(curve([(x - 12, y + 4), (x + w / 2, y + 1), (x + w + 12, y + 4), (x + w + 12, y + h / n - 2), (x + w / 2, y + h / n),
                      (x - 12, y + h / n - 2)], True, 0.5), log if k % 2 else log_shade)
    for s in (0, 1):
        cx = x - 8 if s == 0 else x + w + 8
        for k in range(n):
            p.circle(cx, top + h * (k + 0.5) / n, h / n * 0.42, roof_shade)
    S.window(p, x + w * 0.1, top + h * 0.25, w * 0.26, h * 0.36, frame, glass)
    p.poly(curve([(x + w * 0.55, gy, 0), (x + w * 0.55, top + h * 0.3), (x + w * 0.7, top + h * 0.2), (x + w * 0.85, top + h * 0.3),
                  (x + w * 0.85, gy, 0)]), door)
    p.rect(x + w * 0.62, top - rh * 0.8, w * 0.12, rh * 0.6, frame)


def lake_cabin():
    p = S.Scene()
    S.sky(p, ["#81d4fa", "#b3e5fc", "#e1f5fe"], 420)
    S.cloud(p, 780, 130, 200, "#ffffff", "#e1f5fe")
    S.mountain(p, 250, 520, 620, 400, "#90a4ae", "#607d8b", "#ffffff", "#cfd8dc", 1)
    S.mountain(p, 700, 520, 700, 460, "#a1b0b9", "#78909c", "#ffffff", "#cfd8dc", 2)
    for i, x in enumerate(range(-30, 1080, 82)):
        S.pine(p, x, 560 + (i % 3) * 8, 200 + (i * 53) % 70, "#2e7d32" if i % 2 else "#388e3c", "#1b5e20", "#4e342e", 2)
    S.water(p, 560, 1024, ["#4fc3f7", "#29b6f6", "#03a9f4"], 5, 2.5)
    for x, y, w in ((200, 640, 160), (520, 700, 220), (850, 650, 140), (330, 820, 200), (80, 720, 100), (620, 620, 120),
                    (140, 960, 160), (600, 990, 140), (420, 600, 90)):
        S.ripple(p, x, y, w, "#b3e5fc")
    # the far shore on the left, a nearer row of pines on a spit of land
    p.poly(curve([(0, 590, 0), (200, 600), (380, 640), (420, 660, 0), (0, 680, 0)]), "#7cb342")
    for i, x in enumerate(range(10, 400, 44)):
        S.pine(p, x, 650 - i * 5, 150 + (i * 29) % 60, "#43a047" if i % 2 else "#2e7d32", "#1b5e20", "#4e342e", 3)
    for x, y, w in ((60, 690, 80), (180, 680, 60), (330, 670, 70)):
        S.rock(p, x, y, w, w * 0.5, "#90a4ae", "#607d8b", x)
    # the near shore with the cabin
    p.poly(curve([(560, 760, 0), (640, 700), (800, 680), (1024, 690, 0), (1024, 900, 0), (700, 880)]), "#9ccc65")
    p.poly(S.below(curve([(560, 760, 0), (640, 700), (800, 680), (1024, 690, 0), (1024, 900, 0), (700, 880)]),
                   lambda x: 770 + (x - 560) * 0.05), "#7cb342")
    log_cabin(p, 700, 760, 240, 160, "#a1887f", "#8d6e63", "#6d4c41", "#4e342e", "#fff59d", "#fafafa", "#5d4037")
    S.pine(p, 990, 760, 340, "#2e7d32", "#1b5e20", "#4e342e")
    # dock and canoe
    p.rect(420, 790, 260, 26, "#bcaaa4")
    for x in (440, 520, 600, 660):
        p.rect(x - 8, 816, 16, 70, "#8d6e63")
    with p.obj():
        canoe = curve([(180, 880, 0), (300, 905), (460, 905), (560, 870, 0), (460, 935), (300, 935)])
        p.lit(canoe, "#ef5350", "#c62828", lambda x: 912)
        p.poly(S.tube([(280, 860), (360, 900), (440, 960)], 12, 12), "#ffcc80")
        p.ellipse(450, 965, 26, 14, "#ffcc80")
    return p


def street():
    p = S.Scene()
    S.sky(p, ["#b3e5fc", "#d1effc", "#e1f5fe"], 500)
    S.sun(p, 900, 120, 60, "#fff59d", ["#fff9c4"])
    S.cloud(p, 240, 140, 200, "#ffffff", "#e3f2fd")
    houses = [(20, 250, 300, "#ffcdd2", "#ef9a9a", "#8d6e63", "#6d4c41"),
              (270, 200, 360, "#fff9c4", "#fff176", "#e57373", "#c62828"),
              (470, 230, 280, "#c5e1a5", "#aed581", "#5d4037", "#3e2723"),
              (700, 250, 330, "#bbdefb", "#90caf9", "#ef6c00", "#bf360c")]
    gy = 780
    for x, w, h, wall, shade, roof, roof_shade in houses:
        S.house(p, x, gy, w * 0.82, h, wall, shade, roof, roof_shade, "#e1f5fe", "#fafafa", roof_shade, True,
                2, 2 if h > 320 else 1, 0.2)
    p.rect(0, gy, 1024, 60, "#e0e0e0")
    p.rect(0, gy + 60, 1024, 184, "#90a4ae")
    p.rect(0, gy + 56, 1024, 10, "#fafafa")
    for x in range(40, 1024, 200):
        p.rect(x, gy + 140, 100, 18, "#fafafa")
    for x in (240, 660):
        p.rect(x - 8, gy - 300, 16, 300, "#37474f")
        p.poly(curve([(x - 34, gy - 300, 0), (x - 20, gy - 340), (x, gy - 350), (x + 20, gy - 340), (x + 34, gy - 300, 0)]),
               "#37474f")
        p.rect(x - 22, gy - 300, 44, 36, "#fff59d")
    S.tree(p, 960, gy + 10, 380, "#81c784", "#4caf50", "#6d4c41")
    S.bush(p, 120, gy - 20, 70, "#81c784", "#4caf50", 1)
    S.bush(p, 560, gy - 20, 60, "#81c784", "#4caf50", 2)
    return p


def awning(p, x, y, w, h, col, stripe, n=6):
    sw = w / n
    for k in range(n):
        p.poly([(x + k * sw, y), (x + (k + 1) * sw, y), (x + (k + 1) * sw + 8, y + h), (x + k * sw + 8, y + h)],
               col if k % 2 else stripe)
        p.poly(curve([(x + k * sw + 8, y + h - 2, 0), (x + (k + 1) * sw + 8, y + h - 2, 0), (x + (k + 0.5) * sw + 8, y + h + sw * 0.4)]),
               col if k % 2 else stripe)


def harbour():
    p = S.Scene()
    S.sky(p, ["#b3e5fc", "#c9ecfc", "#e1f5fe"], 470)
    S.sun(p, 140, 110, 56, "#fff59d")
    S.cloud(p, 520, 110, 220, "#ffffff", "#e1f5fe")
    S.cloud(p, 860, 190, 160, "#ffffff", "#e1f5fe")
    for x, y, s in ((330, 200, 26), (390, 170, 20), (700, 290, 22)):
        S.gull(p, x, y, s, "#37474f")
    S.ridge(p, 430, 60, "#a5d6a7", 1.2, 0.8, None)
    walls = [("#ffcc80", "#ffb74d"), ("#ef9a9a", "#e57373"), ("#fff59d", "#fff176"), ("#b3e5fc", "#81d4fa"), ("#c5e1a5", "#aed581")]
    roofs = [("#e57373", "#c62828"), ("#5d4037", "#3e2723"), ("#607d8b", "#455a64")]
    gy = 560
    rows = [(0, 150, 230, 0, 0), (150, 130, 270, 1, 1), (280, 150, 210, 2, 2), (430, 130, 250, 3, 0), (560, 150, 230, 4, 1),
            (710, 140, 280, 0, 2), (850, 174, 220, 1, 0)]
    for k, (x, w, h, wi, ri) in enumerate(rows):
        wall, shade = walls[wi]
        roof, roof_shade = roofs[ri]
        top = gy - h
        p.rect(x + w * 0.62, top - w * 0.5, 22, 60, shade)
        p.rect(x, top, w, h, wall)
        p.poly([(x - 6, top + 4), (x + w / 2, top - w * 0.45), (x + w + 6, top + 4)], roof)
        p.poly([(x + w / 2, top - w * 0.45), (x + w + 6, top + 4), (x + w * 0.75, top + 4)], roof_shade)
        p.rect(x + w - 16, top, 16, h, shade)
        nrow = int(h // 85)
        if k % 2 == 0:
            nrow -= 1
            awning(p, x + 6, gy - 120, w - 30, 40, "#fafafa", roof if roof != "#5d4037" else "#e57373")
        for r in range(nrow):
            for c in range(2):
                ww = (w - 36) / 2 - 26
                wx = x + 30 + c * (w - 36) / 2
                wy = top + 24 + r * 80
                p.rect(wx - 14, wy, 14, 52, roof_shade)
                p.rect(wx + ww, wy, 14, 52, roof_shade)
                p.rect(wx, wy, ww, 52, "#fafafa")
                p.rect(wx + 11, wy + 11, ww - 22, 30, "#4fc3f7")
        p.poly(curve([(x + w / 2 - 18, gy, 0), (x + w / 2 - 18, gy - 50), (x + w / 2, gy - 64), (x + w / 2 + 18, gy - 50),
                      (x + w / 2 + 18, gy, 0)]), roof_shade)
    # quay wall of stones
    p.rect(0, gy, 1024, 110, "#8d6e63")
    S.cobbles(p, 0, gy + 6, 1024, gy + 104, 4, "#bcaaa4", "#a1887f", 5)
    p.rect(0, gy - 12, 1024, 18, "#d7ccc8")
    for x in (120, 420, 760):
        p.poly(curve([(x - 18, gy - 10, 0), (x - 18, gy - 40), (x, gy - 52), (x + 18, gy - 40), (x + 18, gy - 10, 0)]), "#37474f")
    for x in (60, 300, 930):
        p.rect(x - 30, gy - 72, 60, 60, "#a1887f")
        p.rect(x - 30, gy - 48, 60, 12, "#8d6e63")
    # water
    S.water(p, gy + 110, 1024, ["#4fc3f7", "#29b6f6", "#039be5", "#0288d1"], 6, 2.5)
    for x, y, w in ((100, 720, 120), (380, 760, 160), (660, 710, 110), (880, 790, 130), (230, 900, 150), (560, 960, 180),
                    (900, 940, 120)):
        S.ripple(p, x, y, w, "#b3e5fc")
    # boats at their moorings
    S.boat(p, 230, 740, 110, "#c62828", "#fafafa", "#fafafa", "#b3e5fc")
    S.boat(p, 600, 770, 90, "#fff176", "#0288d1", "#fafafa", "#b3e5fc", -1)
    import ocean
    ocean.sailboat_shape(p, 840, 860, 120, "#0288d1", "#455a64", "#fafafa", "#e1f5fe", "#5d4037", "#c62828")
    S.boat(p, 330, 930, 120, "#aed581", "#fafafa", "#fafafa", "#b3e5fc")
    return p


def patchwork(p, y0, cols, seed=2, width=(160, 300), hedges=None):
    """Fields in rows of curved strips down to the bottom of the frame, the near ones bigger."""
    rng = K.Rng(seed)
    y = y0
    row = 0
    while y < p.h:
        h = 40 + row * 28
        x = -40
        while x < p.w:
            w = rng.uniform(*width) * (1 + row * 0.2)
            top = y + 8 * math.sin(x / 90 + row)
            p.poly(curve([(x, top, 0), (x + w, top + 6, 0), (x + w + 12, top + h + 8, 0), (x - 12, top + h, 0)], True, 0.6),
                   cols[int(rng.next() * len(cols)) % len(cols)])
            if hedges and row > 0 and x + w < p.w - 20:
                S.bush(p, x + w + 4, top + 6, 16 + row * 5, hedges[0], hedges[1], x)
            x += w
        y += h
        row += 1


def balloon_festival():
    p = S.Scene()
    S.sky(p, ["#81d4fa", "#b3e5fc", "#e1f5fe"], 620)
    S.sun(p, 900, 110, 56, "#fff59d", ["#fffde7"])
    for x, y, w in ((160, 120, 200), (560, 90, 170), (800, 300, 150), (300, 420, 180)):
        S.cloud(p, x, y, w, "#ffffff", "#e1f5fe")
    S.ridge(p, 640, 70, "#a5d6a7", 1.4, 0.3)
    patchwork(p, 640, ["#c5e1a5", "#aed581", "#dce775", "#fff59d", "#9ccc65", "#ffe082"], 4, (110, 200),
              ("#66bb6a", "#388e3c"))
    for x, gy, h in ((80, 700, 170), (180, 710, 140), (880, 705, 160), (960, 700, 130), (560, 690, 120), (420, 700, 110)):
        S.tree(p, x, gy, h, "#66bb6a", "#388e3c", "#6d4c41", None, x)
    for x, w in ((650, 110), (300, 90)):
        S.house(p, x, 720, w, w * 0.64, "#fff8e1", "#ffe0b2", "#e57373", "#c62828", "#b3e5fc", "#ffffff", "#8d6e63", False, 2,
                1, 0.3)
    balloon_shape(p, 300, 280, 150, ["#ef5350", "#fff176", "#ffffff"], "#a1887f", "#6d4c41", "#c62828", 11)
    balloon_shape(p, 700, 420, 110, ["#42a5f5", "#fff176", "#e3f2fd"], "#a1887f", "#6d4c41", "#1e88e5", 9)
    balloon_shape(p, 560, 170, 80, ["#ab47bc", "#ffb74d", "#ffffff"], "#a1887f", "#6d4c41", "#8e24aa", 9)
    balloon_shape(p, 880, 560, 70, ["#66bb6a", "#fff176", "#ffffff"], "#a1887f", "#6d4c41", "#43a047")
    balloon_shape(p, 110, 520, 60, ["#ff7043", "#4fc3f7", "#ffffff"], "#a1887f", "#6d4c41", "#e64a19")
    balloon_shape(p, 950, 360, 46, ["#ef5350", "#ffffff", "#ffffff"], "#a1887f", "#6d4c41", "#c62828", 5)
    balloon_shape(p, 470, 520, 40, ["#ffb74d", "#ab47bc", "#ffffff"], "#a1887f", "#6d4c41", "#fb8c00", 5)
    for x, y, s in ((420, 440, 18), (450, 420, 14), (780, 200, 16)):
        S.gull(p, x, y, s, "#455a64")
    return p


def village():
    p = S.Scene()
    S.sky(p, ["#ffe0b2", "#ffecb3", "#fff8e1"], 420)
    S.sun(p, 820, 150, 70, "#ffca28", ["#ffe082"])
    S.cloud(p, 250, 110, 200, "#ffffff", "#ffecb3")
    S.ridge(p, 420, 80, "#c5e1a5", 1.0, 0.7)
    S.ridge(p, 470, 50, "#aed581", 1.6, 2.0)
    # a church on the hill
    with p.obj():
        cx, cy = 760, 430
        p.rect(cx - 60, cy - 120, 120, 120, "#fff8e1")
        p.rect(cx - 30, cy - 250, 60, 140, "#ffe0b2")
        p.poly([(cx - 40, cy - 250), (cx, cy - 330), (cx + 40, cy - 250)], "#5d4037")
        p.poly([(cx - 70, cy - 120), (cx, cy - 170), (cx + 70, cy - 120)], "#8d6e63")
        p.poly(curve([(cx - 12, cy - 170, 0), (cx - 12, cy - 205), (cx, cy - 218), (cx + 12, cy - 205), (cx + 12, cy - 170, 0)]),
               "#4fc3f7")
        p.poly(curve([(cx - 20, cy, 0), (cx - 20, cy - 50), (cx, cy - 66), (cx + 20, cy - 50), (cx + 20, cy, 0)]), "#6d4c41")
    gy = 700
    specs = [(10, 220, 210, "#ffccbc", "#ffab91", "#8d6e63", "#5d4037"), (250, 200, 250, "#fff9c4", "#fff176", "#e57373", "#c62828"),
             (470, 210, 200, "#dcedc8", "#c5e1a5", "#8d6e63", "#5d4037"), (700, 240, 240, "#e1f5fe", "#b3e5fc", "#e57373", "#c62828")]
    for x, w, h, wall, shade, roof, roof_shade in specs:
        S.house(p, x, gy, w * 0.8, h, wall, shade, roof, roof_shade, "#4fc3f7", "#fafafa", roof_shade, True, 2,
                2 if h > 220 else 1, 0.22)
        top = gy - h
        rw = w * 0.8
        S.roof_tiles(p, [(x + rw / 2 + 6, top - rw * 0.42 + 6), (x + rw + 8, top - 2), (x + rw + rw * 0.22 + 8, top - rw * 0.055 - 2),
                         (x + rw / 2 + rw * 0.22 + 6, top - rw * 0.42 - rw * 0.055 + 6)], 3, 2, roof, roof_shade)
    # the street in cobbles, a fountain and flower pots
    p.rect(0, gy, 1024, 324, "#bcaaa4")
    S.cobbles(p, 0, gy + 6, 1024, 1024, 8, "#d7ccc8", "#a1887f", 11)
    with p.obj():
        fx, fy = 512, 900
        p.ellipse(fx, fy, 170, 50, "#90a4ae")
        p.ellipse(fx, fy - 10, 140, 34, "#4fc3f7")
        p.rect(fx - 22, fy - 130, 44, 110, "#b0bec5")
        p.ellipse(fx, fy - 130, 80, 22, "#90a4ae")
        for s in (-1, 1):
            p.poly(S.tube([(fx, fy - 150), (fx + s * 60, fy - 190), (fx + s * 110, fy - 40)], 16, 8), "#b3e5fc")
    for x in (150, 860):
        plant_pot(p, x, 990, 110, 90, "#ff8a65", "#f4511e")
        S.bush(p, x, 880, 80, "#81c784", "#4caf50", x)
        for k in range(3):
            S.flower(p, x - 40 + k * 40, 870 - (k % 2) * 30, 20, "#f06292", "#fff176")
    S.tree(p, 990, gy + 20, 300, "#81c784", "#4caf50", "#6d4c41")
    # bunting across the street
    for y0, x0, x1 in ((470, 0, 1024),):
        pts = curve([(x0, y0 - 40), ((x0 + x1) / 2, y0 + 20), (x1, y0 - 40)], False)
        p.line_only(pts)
        for k in range(1, 16):
            q = pts[int(len(pts) * k / 16)]
            p.poly([(q[0] - 20, q[1]), (q[0] + 20, q[1]), (q[0], q[1] + 46)], ["#e57373", "#fff176", "#4fc3f7"][k % 3])
    return p


def lighthouse_coast():
    p = S.Scene()
    S.sky(p, ["#4a148c", "#6a1b9a", "#ad1457", "#ef6c00", "#ffb74d"], 600)
    S.sun(p, 260, 580, 90, "#fff176", ["#ffe082"])
    for x, y, w in ((160, 160, 220), (620, 120, 180), (880, 280, 160)):
        S.cloud(p, x, y, w, "#f8bbd0", "#f48fb1")
    for x, y, s in ((420, 260, 22), (470, 230, 18), (520, 270, 16)):
        S.gull(p, x, y, s, "#311b92")
    S.water(p, 590, 1024, ["#5c6bc0", "#3f51b5", "#3949ab", "#303f9f", "#283593"], 6, 2.5)
    for x, y, w in ((260, 640, 200), (260, 690, 150), (260, 740, 110), (120, 820, 140), (480, 880, 160), (200, 960, 180)):
        S.ripple(p, x, y, w, "#ffb74d")
    # cliffs in layers of rock
    for x, y, w, h, c, sh, sd in ((820, 1024, 600, 420, "#8d6e63", "#6d4c41", 1), (600, 1024, 300, 180, "#a1887f", "#795548", 2),
                                  (960, 1024, 260, 520, "#795548", "#5d4037", 3)):
        S.rock(p, x, y, w, h, c, sh, sd)
    p.poly(curve([(560, 650, 0), (640, 610), (800, 596), (980, 600, 0), (1024, 620, 0), (1024, 660, 0), (700, 660)]), "#7cb342")
    lighthouse_tower(p, 800, 620, 380, 130, "#fafafa", "#e53935", "#bdbdbd", "#fff59d", "#b71c1c", "#37474f")
    # the keeper's house
    S.house(p, 600, 650, 130, 90, "#fff8e1", "#ffe0b2", "#e53935", "#b71c1c", "#fff59d", "#fafafa", "#6d4c41", True, 1, 1, 0.3)
    # beams of light
    p.poly([(760, 200), (380, 130), (380, 230)], "#fff9c4")
    p.poly([(840, 200), (1024, 150), (1024, 240)], "#fff9c4")
    ocean_mod = __import__("ocean")
    ocean_mod.sailboat_shape(p, 380, 790, 80, "#6d4c41", "#4e342e", "#fff8e1", "#ffe0b2", "#4e342e", "#e53935")
    for x in range(600, 1024, 60):
        S.tuft(p, x, 660, 30, "#558b2f")
    return p


def farm():
    p = S.Scene()
    S.sky(p, ["#b3e5fc", "#c9ecfb", "#e1f5fe"], 520)
    S.sun(p, 140, 130, 60, "#fff59d", ["#fffde7"])
    S.cloud(p, 620, 140, 220, "#ffffff", "#e1f5fe")
    S.ridge(p, 560, 60, "#c5e1a5", 1.1, 0.5)
    patchwork(p, 560, ["#dce775", "#c5e1a5", "#fff59d"], 6)
    with p.obj():
        bx, gy = 420, 760
        p.poly([(bx, gy), (bx, gy - 220), (bx + 160, gy - 330), (bx + 320, gy - 220), (bx + 320, gy)], "#e53935")
        p.poly([(bx - 14, gy - 214), (bx + 160, gy - 344), (bx + 334, gy - 214), (bx + 320, gy - 200), (bx + 160, gy - 318),
                (bx, gy - 200)], "#fafafa")
        p.rect(bx + 100, gy - 150, 120, 150, "#c62828")
        for s in (0, 1):
            p.poly([(bx + 100 + s * 60, gy - 150), (bx + 160 + s * 60, gy - 150), (bx + 160 + s * 60, gy)] if s == 0 else
                   [(bx + 160, gy - 150), (bx + 220, gy - 150), (bx + 160, gy)], "#fafafa")
        p.rect(bx + 130, gy - 270, 60, 50, "#fff59d")
        p.rect(bx + 340, gy - 300, 110, 300, "#b0bec5")
        p.poly(curve([(bx + 340, gy - 300, 0), (bx + 360, gy - 350), (bx + 395, gy - 365), (bx + 430, gy - 350), (bx + 450, gy - 300, 0)]),
               "#78909c")
        for k in range(4):
            p.rect(bx + 340, gy - 270 + k * 70, 110, 14, "#90a4ae")
    S.fence(p, 0, 1024, 860, 90, "#fff8e1", "#d7ccc8")
    S.tree(p, 150, 780, 380, "#66bb6a", "#388e3c", "#6d4c41", "#4e342e", 1)
    # a sheep in the meadow
    with p.obj():
        sx, sy = 760, 960
        for dx in (-50, -20, 30, 60):
            p.rect(sx + dx - 8, sy - 20, 16, 50, "#424242")
        p.poly(S.bumps(sx, sy - 50, 110, 60, 7, 0.12), "#fafafa")
        p.ellipse(sx - 120, sy - 70, 36, 42, "#424242")
        p.circle(sx - 130, sy - 78, 7, "#ffffff")
    for x, y, c in ((80, 970, "#f48fb1"), (320, 990, "#fff59d"), (480, 960, "#ce93d8"), (950, 990, "#f48fb1")):
        S.flower(p, x, y, 26, c, "#ffb300")
    return p


@S.subject
def butterfly(p, x, y, s, wing, spot, body="#4e342e"):
    for side in (-1, 1):
        p.poly(curve([(x, y, 0), (x + side * s * 0.9, y - s * 0.9), (x + side * s * 1.1, y - s * 0.2), (x + side * s * 0.2, y + s * 0.1)]),
               wing)
        p.poly(curve([(x, y + s * 0.05, 0), (x + side * s * 0.8, y + s * 0.3), (x + side * s * 0.5, y + s * 0.8), (x + side * s * 0.1, y + s * 0.4)]),
               wing)
        p.circle(x + side * s * 0.55, y - s * 0.45, s * 0.18, spot)
    p.ellipse(x, y + s * 0.1, s * 0.1, s * 0.45, body)


def garden():
    p = S.Scene()
    S.sky(p, ["#b3e5fc", "#d1eefc", "#e1f5fe"], 420)
    S.sun(p, 880, 110, 56, "#fff59d", ["#fffde7"])
    S.cloud(p, 260, 110, 210, "#ffffff", "#e1f5fe")
    S.ridge(p, 430, 60, "#c5e1a5", 1.2, 0.4)
    S.tree(p, 110, 520, 380, "#81c784", "#4caf50", "#6d4c41", "#4e342e", 2)
    S.house(p, 380, 560, 300, 200, "#fff8e1", "#ffe0b2", "#e57373", "#c62828", "#b3e5fc", "#ffffff", "#8d6e63", True, 2, 1, 0.25)
    S.tree(p, 930, 540, 320, "#81c784", "#4caf50", "#6d4c41", "#4e342e", 5)
    p.rect(0, 540, 1024, 484, "#aed581")
    S.fence(p, 0, 1024, 620, 90, "#fafafa", "#e0e0e0")
    p.poly(curve([(440, 1024, 0), (470, 800), (505, 640, 0), (565, 640, 0), (610, 800), (660, 1024, 0)]), "#ffe0b2")
    for k in range(7):
        y = 660 + k * 52
        w = 60 + k * 18
        p.poly(curve([(535 - w / 2, y, 0), (535 + w / 2, y, 0), (535 + w / 2 - 6, y + 30), (535 - w / 2 + 6, y + 30)], True, 0.4), "#d7ccc8")
    rng = K.Rng(21)
    cols = [("#f06292", "#fff176"), ("#ffb74d", "#8d6e63"), ("#ba68c8", "#fff176"), ("#fff176", "#ff8a65"), ("#ef5350", "#fff59d")]
    for side in (-1, 1):
        for r in range(4):
            for c in range(4):
                x = 535 + side * (140 + c * 95 + (r % 2) * 45) + rng.uniform(-15, 15)
                y = 720 + r * 80 + rng.uniform(-10, 10)
                if x < 20 or x > 1004:
                    continue
                col, cen = cols[(r + c * 2 + (side > 0)) % len(cols)]
                p.poly(S.tube([(x, y + 70), (x + rng.uniform(-10, 10), y + 35), (x, y)], 16, 14), "#558b2f")
                p.poly(lens((x, y + 50), (x + side * 40, y + 30), 18), "#7cb342")
                S.flower(p, x, y, 30 + r * 3, col, cen, 5 + (r % 2), rng.uniform(0, 1))
    butterfly(p, 300, 300, 40, "#ffb74d", "#fff59d")
    butterfly(p, 760, 420, 34, "#ce93d8", "#f8bbd0")
    return p


PICTURES_MEDIUM = [("fox_clearing", fox_clearing), ("cat_window", cat_window), ("lake_cabin", lake_cabin),
                   ("street", street), ("farm", farm)]
PICTURES_DETAILED = [("harbour", harbour), ("balloon_festival", balloon_festival), ("village", village),
                     ("lighthouse_coast", lighthouse_coast), ("garden", garden)]


PICTURES = [("balloon", balloon), ("lighthouse", lighthouse), ("cottage", cottage), ("windmill", windmill), ("tent", tent)] + PICTURES_MEDIUM + PICTURES_DETAILED


def main():
    for name, fn in PICTURES:
        fn().save(K.out_path(COLLECTION, name))


if __name__ == "__main__":
    main()
