"""Flowers (collection 1), drawn by code."""

import math

import vkart as K
from vkart import TAU, polar, petal, round_petal, thick, spline


def leaf(p, base, tip, width, color, vein=None):
    if vein:
        # the midrib splits the leaf into a lit half and a shaded one
        a, b = K.leaf_halves(base, tip, width)
        p.poly(a, color)
        p.poly(b, K.mix(color, "#1b3a1b", 0.25))
    else:
        p.poly(petal(base, tip, width, 0.45), color)


def sunflower():
    p = K.Picture()
    p.background("#bfe6f7")
    p.circle(880, 140, 70, "#fff3b0")
    p.smooth([(-40, 820), (200, 740), (520, 790), (800, 720), (1080, 780), (1080, 1080), (-40, 1080)], "#9ccc65")
    p.smooth([(-40, 930), (300, 860), (640, 910), (1080, 850), (1080, 1080), (-40, 1080)], "#7cb342")
    p.poly(thick(K.quad((500, 1030), (540, 760), (512, 470)), 34, 26), "#558b2f")
    leaf(p, (520, 800), (300, 650), 120, "#689f38")
    leaf(p, (522, 700), (760, 600), 110, "#7cb342")
    leaf(p, (515, 900), (720, 860), 90, "#689f38")
    c = (512, 400)
    for i in range(22):
        a = TAU * i / 22
        p.poly(round_petal(polar(c, 120, a), polar(c, 290, a), 70), "#f9a825")
    for i in range(22):
        a = TAU * (i + 0.5) / 22
        p.poly(round_petal(polar(c, 120, a), polar(c, 255, a), 62), "#fdd835")
    p.circle(c[0], c[1], 140, "#6d4c41")
    # seed head: rings of cells
    for ring, (r0, r1, n) in enumerate([(100, 140, 28), (64, 100, 20), (30, 64, 12)]):
        for k in range(n):
            a0 = TAU * (k + 0.5 * (ring % 2)) / n
            a1 = TAU * (k + 1 + 0.5 * (ring % 2)) / n
            pts = K.arc(c, r1, a0, a1) + list(reversed(K.arc(c, r0, a0, a1)))
            p.poly(pts, "#4e342e" if (k + ring) % 2 else "#795548")
    p.circle(c[0], c[1], 30, "#3e2723")
    return p


def tulip(p, x, y, h, colors, lean=0.0):
    cup, dark, stem = colors
    top = (x + lean * h, y - h)
    p.poly(thick(K.quad((x, y), (x - lean * h * 0.2, y - h * 0.5), top), 18, 14), stem)
    leaf(p, (x, y), (x - 130, y - h * 0.55), 70, "#66bb6a")
    leaf(p, (x + 2, y - 10), (x + 120, y - h * 0.45), 60, "#43a047")
    cx, cy = top
    p.poly(round_petal((cx, cy + 40), (cx, cy - 150), 110), dark)
    p.poly(round_petal((cx + 5, cy + 45), (cx - 70, cy - 110), 95), cup)
    p.poly(round_petal((cx - 5, cy + 45), (cx + 70, cy - 110), 95), cup)
    p.poly(petal((cx, cy + 48), (cx, cy - 70), 60, 0.5, 10), dark)


def tulips():
    p = K.Picture()
    p.background("#fff8e1")
    p.circle(170, 170, 90, "#ffe082")
    for i in range(8):
        a = TAU * i / 8
        p.poly(petal(polar((170, 170), 105, a), polar((170, 170), 160, a), 26), "#ffca28")
    p.smooth([(-40, 860), (260, 800), (560, 850), (820, 790), (1080, 840), (1080, 1080), (-40, 1080)], "#a1887f")
    tulip(p, 300, 900, 420, ("#ef5350", "#c62828", "#2e7d32"), -0.1)
    tulip(p, 720, 900, 460, ("#ffd54f", "#ffa000", "#388e3c"), 0.08)
    tulip(p, 510, 940, 560, ("#f48fb1", "#d81b60", "#2e7d32"), 0.0)
    for i in range(9):
        x = 40 + i * 120
        p.poly([(x, 1030), (x + 30, 900 + (i % 3) * 25), (x + 60, 1030)], "#9ccc65" if i % 2 else "#7cb342")
    return p


def rose():
    p = K.Picture()
    p.background("#fce4ec")
    for i in range(12):
        a = TAU * i / 12
        p.circle(*polar((512, 430), 430, a), 26, "#f8bbd0")
    p.poly(thick(K.quad((512, 1030), (470, 820), (512, 600)), 30, 22), "#33691e")
    for base, tip, w, c in [((500, 840), (300, 720), 120, "#558b2f"), ((505, 760), (720, 650), 120, "#689f38"),
                            ((490, 930), (330, 960), 90, "#689f38")]:
        p.poly(K.serrated(petal(base, tip, w, 0.45, 14), 7, 2), c)
        p.line_only([base, K.lerp(base, tip, 0.8)])
    c = (512, 430)
    shades = ["#b71c1c", "#c62828", "#d32f2f", "#e53935", "#c62828", "#e53935", "#b71c1c"]
    for layer, (r0, r1, w, n) in enumerate([(40, 300, 250, 5), (30, 240, 200, 5), (25, 190, 170, 5), (20, 145, 130, 4)]):
        for i in range(n):
            a = TAU * i / n + layer * 0.6 - math.pi / 2
            p.poly(round_petal(polar(c, r0, a), polar(c, r1, a), w), shades[(layer + i) % 3 + layer % 2])
    # the bud's centre: a spiral band wound into a disc
    p.circle(c[0], c[1] + 10, 100, "#e53935")
    spiral = [(c[0] + (8 + 85 * t) * math.cos(t * 2.6 * TAU), c[1] + 10 + (8 + 85 * t) * math.sin(t * 2.6 * TAU))
              for t in [i / 120 for i in range(121)]]
    p.poly(thick(spiral, 8, 26), "#b71c1c")
    return p


def daisy(p, cx, cy, r, petal_c, center_c, n=16):
    for i in range(n):
        a = TAU * i / n
        p.poly(round_petal(polar((cx, cy), r * 0.25, a), polar((cx, cy), r, a), r * 0.36), petal_c)
    p.circle(cx, cy, r * 0.3, center_c)
    p.circle(cx - r * 0.08, cy - r * 0.08, r * 0.12, "#ffb300")


def daisies():
    p = K.Picture()
    p.background("#b3e5fc")
    p.smooth([(-40, 640), (300, 560), (650, 620), (1080, 540), (1080, 1080), (-40, 1080)], "#aed581")
    for x, y, r in [(230, 700, 150), (700, 440, 170), (520, 780, 130), (860, 760, 120), (300, 330, 110)]:
        p.poly(thick([(x, y), (x + 10, y + 250), (x, 1060)], 16), "#558b2f")
    for i, (x, y, r) in enumerate([(300, 330, 110), (700, 440, 170), (230, 700, 150), (520, 780, 130), (860, 760, 120)]):
        daisy(p, x, y, r, ["#ffffff", "#f8bbd0", "#fff9c4", "#e1bee7", "#ffffff"][i], "#fbc02d")
    for i in range(14):
        x = -20 + i * 80
        p.poly([(x, 1030), (x + 35, 860 + (i * 37) % 90), (x + 70, 1030)], "#7cb342" if i % 2 else "#689f38")
    return p


def lotus():
    p = K.Picture()
    p.background("#ffe0b2")
    p.circle(512, 330, 200, "#ffcc80")
    bands = ["#4fc3f7", "#29b6f6", "#03a9f4", "#039be5", "#0288d1"]
    for i, col in enumerate(bands):
        y = 560 + i * 95
        top = K.wavy_band(-10, 1034, y, 10, 4, i * 1.3)
        p.poly(top + [(1034, 1040), (-10, 1040)], col)
    for x, y, r in [(170, 800, 110), (860, 860, 130), (760, 690, 70)]:
        pts = [polar((x, y), r if abs(((t / 60) % 1) - 0.04) > 0.04 else r * 0.2, TAU * t / 60) for t in range(60)]
        pts = [polar((x, y), r, TAU * t / 60) for t in range(4, 60)] + [(x, y)]
        p.poly(K.scale(pts, 1, 0.45, (x, y)), "#66bb6a")
    c = (512, 640)
    for a, ln, col in [(-1.9, 300, "#f8bbd0"), (-1.24, 300, "#f8bbd0"), (-2.35, 250, "#f48fb1"), (-0.79, 250, "#f48fb1"),
                       (-2.8, 200, "#f06292"), (-0.34, 200, "#f06292")]:
        p.poly(petal(c, polar(c, ln, a), 120, 0.5, 12), col)
    p.poly(petal(c, polar(c, 330, -math.pi / 2), 150, 0.5, 12), "#fce4ec")
    for a, col in [(-2.0, "#f06292"), (-1.14, "#f06292")]:
        p.poly(petal((c[0], c[1] + 10), polar(c, 230, a), 110, 0.5, 12), col)
    p.poly(petal((c[0], c[1] + 20), polar(c, 180, -math.pi / 2), 100, 0.5, 12), "#ec407a")
    p.ellipse(512, 665, 150, 26, "#81c784")
    # a dragonfly and two buds
    for s in (-1, 1):
        p.poly(round_petal((820, 330), (820 + s * 120, 300), 36), "#b3e5fc")
        p.poly(round_petal((820, 345), (820 + s * 105, 370), 32), "#e1f5fe")
    p.poly(thick([(820, 310), (820, 450)], 14, 8), "#5c6bc0")
    p.circle(820, 305, 14, "#3949ab")
    for x, y in ((250, 640), (780, 640)):
        p.poly(thick([(x, y + 160), (x + 5, y)], 12), "#558b2f")
        p.poly(petal((x + 5, y + 10), (x + 5, y - 80), 60, 0.4), "#f48fb1")
    return p


def poppy(p, cx, cy, r, col, dark):
    for i in range(4):
        a = TAU * i / 4 + 0.4
        p.poly(round_petal(polar((cx, cy), r * 0.1, a), polar((cx, cy), r, a), r * 1.05), dark if i % 2 else col)
    for i in range(4):
        a = TAU * (i + 0.5) / 4 + 0.4
        p.poly(round_petal(polar((cx, cy), r * 0.1, a), polar((cx, cy), r * 0.8, a), r * 0.8), col)
    p.circle(cx, cy, r * 0.26, "#212121")
    p.poly(K.star_pts(cx, cy, r * 0.2, r * 0.08, 7), "#7cb342")


def poppies():
    p = K.Picture()
    p.background("#fff9c4")
    p.smooth([(-40, 700), (500, 640), (1080, 690), (1080, 1080), (-40, 1080)], "#dce775")
    for (x, y), (bx, by) in [((260, 380), (200, 1040)), ((700, 300), (620, 1040)), ((540, 650), (520, 1040)),
                             ((850, 600), (880, 1040))]:
        p.poly(thick(K.quad((bx, by), ((x + bx) / 2 + 40, (y + by) / 2), (x, y)), 16, 12), "#689f38")
    p.poly(thick(K.quad((360, 1040), (420, 800), (380, 640)), 14, 10), "#689f38")
    p.ellipse(380, 620, 34, 50, "#8bc34a", 0.3)
    p.poly(petal((380, 600), (372, 560), 30), "#e53935")
    poppy(p, 260, 380, 180, "#ef5350", "#e53935")
    poppy(p, 700, 300, 200, "#ff7043", "#f4511e")
    poppy(p, 540, 650, 150, "#e53935", "#c62828")
    poppy(p, 850, 600, 120, "#ef5350", "#d32f2f")
    for i in range(16):
        x = -20 + i * 68
        p.poly([(x, 1030), (x + 30, 900 + (i * 53) % 80), (x + 60, 1030)], "#9ccc65" if i % 2 else "#7cb342")
    return p


def cactus():
    p = K.Picture()
    p.background("#e3f2fd")
    p.rect(0, 780, 1024, 244, "#d7ccc8")
    p.rect(120, 80, 784, 560, "#bbdefb")
    p.rect(140, 100, 362, 520, "#e1f5fe")
    p.rect(522, 100, 362, 520, "#e1f5fe")
    p.rect(80, 760, 864, 40, "#a1887f")
    # cactus body and arms
    p.poly(thick([(512, 660), (512, 300)], 170), "#66bb6a")
    p.circle(512, 300, 85, "#66bb6a")
    p.poly(thick([(440, 520), (330, 520), (330, 380)], 80), "#81c784")
    p.circle(330, 380, 40, "#81c784")
    p.poly(thick([(584, 460), (700, 460), (700, 330)], 80), "#81c784")
    p.circle(700, 330, 40, "#81c784")
    for x in (470, 512, 554):
        p.poly(thick([(x, 640), (x, 290)], 24), "#43a047")
    for cx, cy, r in [(512, 215, 60), (330, 335, 40), (700, 285, 45)]:
        for i in range(6):
            a = TAU * i / 6 - math.pi / 2
            p.poly(round_petal((cx, cy), polar((cx, cy), r, a), r * 0.75), "#f06292" if i % 2 else "#ec407a")
        p.circle(cx, cy, r * 0.25, "#fff176")
    # pot
    p.poly([(330, 640), (694, 640), (650, 900), (374, 900)], "#ff8a65")
    p.rect(300, 610, 424, 80, "#f4511e")
    for i in range(5):
        x = 390 + i * 60
        p.poly([(x, 730), (x + 25, 780), (x, 830), (x - 25, 780)], "#ffccbc")
    return p


def hibiscus():
    p = K.Picture()
    p.background("#e0f7fa")
    for base, tip, w, c in [((512, 512), (120, 160), 260, "#388e3c"), ((512, 512), (930, 200), 250, "#43a047"),
                            ((512, 512), (900, 900), 250, "#2e7d32"), ((512, 512), (130, 880), 240, "#43a047")]:
        la, lb = K.leaf_halves(base, tip, w / 2, 0.5)
        p.poly(la, c)
        p.poly(lb, K.mix(c, "#1b3a1b", 0.3))
    c = (512, 512)
    for i in range(5):
        a = TAU * i / 5 - math.pi / 2
        p.poly(round_petal(c, polar(c, 400, a), 400, 10), "#ff5252" if i % 2 else "#ff1744")
    for i in range(5):
        a = TAU * i / 5 - math.pi / 2
        p.poly(round_petal(c, polar(c, 160, a), 130), "#b71c1c")
    p.poly(thick([c, (560, 400), (600, 250)], 22, 12), "#ffca28")
    for i in range(7):
        a = -math.pi / 2 + (i - 3) * 0.35 + 0.4
        p.circle(*polar((600, 250), 40, a), 14, "#ffeb3b")
    p.circle(600, 250, 22, "#e53935")
    for x, y in [(90, 520), (940, 540), (512, 960), (512, 70)]:
        p.poly(petal((x, y + 40), (x, y - 40), 50, 0.45), "#ff8a80")
        p.poly(K.star_pts(x, y + 40, 22, 10, 5, math.pi / 2), "#66bb6a")
    return p


def vase():
    p = K.Picture()
    p.background("#fdf6e3")
    p.rect(0, 0, 1024, 640, "#e0f2f1")
    for k in range(8):
        p.rect(k * 128 + 54, 0, 20, 640, "#b2dfdb")
    p.rect(0, 820, 1024, 204, "#bcaaa4")
    p.rect(0, 800, 1024, 40, "#8d6e63")
    stems = [(512, 640, 512, 250), (512, 640, 360, 300), (512, 640, 680, 290), (512, 640, 280, 460),
             (512, 640, 760, 450), (512, 640, 430, 160), (512, 640, 600, 170)]
    for x0, y0, x1, y1 in stems:
        p.poly(thick(K.quad((x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2 + 40), (x1, y1)), 12, 8), "#558b2f")
    for x, y, a in [(330, 520, 2.6), (700, 520, 0.5), (250, 380, 3.3)]:
        p.poly(petal((x + 60 * math.cos(a + math.pi), y), polar((x, y), 110, a), 60), "#7cb342")
    cols = ["#ef5350", "#ffca28", "#ab47bc", "#42a5f5", "#ff7043", "#ec407a", "#fff176"]
    for k, (x0, y0, x1, y1) in enumerate(stems):
        r = 70 if k < 5 else 60
        n = 6 + k % 3
        for i in range(n):
            p.poly(round_petal((x1, y1), polar((x1, y1), r, TAU * i / n + k), r * 0.85), cols[k])
        p.circle(x1, y1, r * 0.3, "#6d4c41" if k % 2 else "#ffeb3b")
    # the vase: a round belly under a narrow neck, lit on the left, a band of diamonds
    with p.obj():
        p.bez((440, 600), [((440, 650), (470, 670), (420, 720)), ((340, 800), (380, 900), (512, 900)),
                           ((644, 900), (684, 800), (604, 720)), ((554, 670), (584, 650), (584, 600))], "#5c6bc0")
        p.bez((512, 600), [(584, 600), ((584, 650), (554, 670), (604, 720)), ((684, 800), (644, 900), (512, 900))],
              "#3f51b5")
        p.bez((404, 760), [((470, 780), (554, 780), (620, 760)), ((630, 790), (630, 810), (624, 830)),
                           ((554, 850), (470, 850), (400, 830)), ((394, 810), (394, 790), (404, 760))], "#c5cae9")
        for k in range(5):
            x = 432 + k * 40
            p.poly([(x, 795), (x + 20, 775), (x + 40, 795), (x + 20, 815)], "#ffca28" if k % 2 else "#ef5350")
        p.bez((420, 580), [(604, 580), (604, 612), ((560, 622), (464, 622), (420, 612))], "#283593")
    return p


def cottage_garden():
    """A cottage behind its picket fence, the garden in front full of flowers."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#b3e5fc", "#e1f5fe", 560)
    S.sun(p, 870, 130, 60, "#ffee58", "#fff9c4")
    S.cloud(p, 200, 150, 90)
    S.cloud(p, 560, 110, 70)
    S.hill(p, 520, 30, "#c5e1a5", "#aed581", 0.4)
    S.tree(p, 120, 600, 380, "#66bb6a", "#a5d6a7", "#388e3c")
    S.tree(p, 900, 610, 340, "#66bb6a", "#a5d6a7", "#388e3c")
    S.house(p, 330, 640, 360, 240, "#ffe0b2", "#ffcc80", "#e57373", "#c62828", box=["#f06292", "#ffeb3b", "#ba68c8"])
    p.rect(0, 640, 1024, 384, "#9ccc65")
    p.poly([(470, 640), (554, 640), (640, 1024), (384, 1024)], "#d7ccc8")
    S.fence(p, 720, 0, 440, "#fafafa", "#e0e0e0")
    S.fence(p, 720, 584, 1024, "#fafafa", "#e0e0e0")
    rng = K.Rng(21)
    cols = ["#f06292", "#ffeb3b", "#ba68c8", "#ff8a65", "#4fc3f7", "#ffffff"]
    for row, (y, r, h) in enumerate([(800, 26, 70), (870, 30, 90), (940, 34, 100), (1015, 38, 100)]):
        # heads of each row fall between the stems of the row behind
        x = 30 + (row % 2) * 45
        while x < 1010:
            if not 360 < x < 660:
                S.stem_flower(p, x, y, h, r, cols[int(rng.uniform(0, 6))], centre="#ffeb3b" if row % 2 else "#ffb300")
            x += 90
    return p


def flower_meadow():
    """A meadow of wild flowers under rolling hills."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#e1f5fe", "#f1f8fd", 480)
    S.sun(p, 160, 150, 70, "#ffd54f", "#ffecb3")
    S.cloud(p, 760, 160, 100)
    S.hill(p, 470, 40, "#aed581", "#9ccc65", 1.2)
    S.hill(p, 620, 30, "#8bc34a", "#7cb342", 2.6)
    S.tree(p, 820, 560, 260, "#689f38", "#aed581", "#33691e")
    S.grass_tufts(p, 700, 1000, "#689f38", 3, 10)
    cols = ["#e53935", "#fdd835", "#ab47bc", "#ffffff", "#fb8c00"]
    rng = K.Rng(8)
    for k in range(11):
        x = 70 + k * 88 + rng.uniform(-20, 20)
        y = 900 + rng.uniform(-60, 80)
        S.stem_flower(p, x, y, rng.uniform(140, 220), rng.uniform(38, 52), cols[k % 5], n=5 + k % 3)
    return p


def tulip_cup(p, x, y, r, col, shade):
    """A tulip head: a cup of three petals, the middle one lit."""
    with p.obj():
        p.bez((x - r, y - r * 0.2), [((x - r, y + r * 0.9), (x + r, y + r * 0.9), (x + r, y - r * 0.2)),
                                     (x + r * 0.5, y - r * 1.1), (x, y - r * 0.3), (x - r * 0.5, y - r * 1.1)], col)
        p.bez((x - r * 0.3, y - r * 0.4), [(x, y - r * 1.2), (x + r * 0.3, y - r * 0.4),
                                           ((x + r * 0.3, y + r * 0.4), (x - r * 0.3, y + r * 0.4), (x - r * 0.3, y - r * 0.4))],
              shade)


def tulip_rows():
    """Stripes of tulips running to a farmhouse and its trees on the horizon."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#bbdefb", "#e3f2fd", 420)
    S.cloud(p, 220, 130, 90)
    S.cloud(p, 760, 180, 70)
    S.house(p, 420, 430, 200, 130, "#fff8e1", "#ffecb3", "#c62828", "#8e0000")
    S.tree(p, 330, 440, 200, "#66bb6a", "#a5d6a7", "#388e3c")
    S.tree(p, 700, 440, 220, "#66bb6a", "#a5d6a7", "#388e3c")
    p.rect(0, 430, 1024, 594, "#8bc34a")
    stripes = [("#e53935", "#ef9a9a"), ("#fdd835", "#fff59d"), ("#ab47bc", "#ce93d8"), ("#fb8c00", "#ffcc80"),
               ("#ec407a", "#f8bbd0")]
    for row in range(5):
        y = 490 + row * row * 14 + row * 70
        r = 20 + row * 9
        step = r * 2.7
        col, shade = stripes[row % len(stripes)]
        x = (row % 2) * step / 2 - 10
        while x < 1034:
            p.poly(K.thick([(x, y + r * 2.2), (x, y + r * 0.3)], max(8, r * 0.35)), "#558b2f")
            tulip_cup(p, x, y, r, col, shade)
            x += step
    return p


def poppy_field():
    """Red poppies nodding over a field of wheat-coloured grass, hills beyond."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#fff3e0", "#fff7ec", 470)
    S.sun(p, 820, 150, 70, "#ffcc80", "#ffe0b2")
    S.hill(p, 460, 26, "#c5e1a5", "#aed581", 0.3)
    S.hill(p, 600, 22, "#dce775", "#cddc39", 1.9)
    rng = K.Rng(5)
    for k in range(10):
        x = 60 + k * 100 + rng.uniform(-20, 20)
        y = 700 + rng.uniform(0, 220)
        h = rng.uniform(160, 260)
        p.poly(K.thick(K.quad((x, 1030), (x + 20, y + 100), (x, y)), 14, 12), "#689f38")
        with p.obj():
            r = rng.uniform(50, 70)
            for i in range(4):
                a = TAU * i / 4 + k
                p.poly(round_petal((x, y), polar((x, y), r, a), r * 1.1), "#e53935" if i % 2 else "#d32f2f")
            p.circle(x, y, r * 0.3, "#212121")
            p.circle(x, y, r * 0.14, "#827717")
    S.grass_tufts(p, 900, 1010, "#9e9d24", 7, 10)
    return p


PICTURES = [("tulip_rows", tulip_rows), ("poppy_field", poppy_field), ("cottage_garden", cottage_garden), ("flower_meadow", flower_meadow), ("sunflower", sunflower), ("vase", vase), ("tulips", tulips), ("rose", rose), ("daisies", daisies), ("lotus", lotus),
            ("poppies", poppies), ("cactus_flower", cactus), ("hibiscus", hibiscus)]


def main():
    for name, fn in PICTURES:
        fn().save(K.out_path(1, name))


if __name__ == "__main__":
    main()
