"""Event pictures: Christmas (collection 6), Valentine's Day (7) and St Patrick's Day (8)."""

import math

import vkart as K
from vkart import TAU, polar, petal, round_petal, thick, spline
from symbols import heart_pts, crescent
from animals import sym, eye


def snowflakes(p, spots, color="#ffffff"):
    for x, y, r in spots:
        p.poly(K.star_pts(x, y, r, r * 0.35, 6), color)


def christmas_tree():
    p = K.Picture(1024, 1448)
    p.background("#1a237e")
    snowflakes(p, [(120, 140, 30), (880, 200, 36), (200, 420, 22), (860, 520, 26), (100, 700, 28), (930, 820, 22),
                   (300, 80, 18), (700, 90, 20)])
    p.smooth([(-40, 1180), (300, 1130), (700, 1160), (1080, 1110), (1080, 1500), (-40, 1500)], "#e3f2fd")
    p.rect(452, 1080, 120, 150, "#6d4c41")
    greens = ["#2e7d32", "#388e3c", "#43a047"]
    tiers = [(260, 560, 300), (420, 780, 380), (600, 1000, 440), (780, 1180, 470)]
    for k, (top, bot, half) in enumerate(reversed(tiers)):
        y0 = top - 140 if k < 3 else 170
        pts = [(512, y0)] + [(512 + half * (i / 6) * (1 if i % 2 == 0 else 0.92), bot - (i % 2) * 30) for i in range(6, -1, -1)][:0]
        edge = []
        for i in range(9):
            t = i / 8
            edge.append((512 - half + 2 * half * t, bot + (18 if i % 2 else 0)))
        p.poly([(512, y0)] + edge, greens[k % 3])
    # garland and baubles
    for y, w in [(470, 200), (700, 300), (930, 390)]:
        p.poly(thick(K.quad((512 - w, y - 40), (512, y + 50), (512 + w, y - 60)), 18), "#fdd835")
    cols = ["#e53935", "#1e88e5", "#fb8c00", "#8e24aa", "#e91e63"]
    for i, (x, y) in enumerate([(420, 560), (610, 600), (340, 800), (560, 840), (700, 780), (300, 1030), (480, 1060),
                                (650, 1040), (790, 1010), (460, 380)]):
        p.circle(x, y, 30, cols[i % 5])
        p.rect(x - 9, y - 40, 18, 12, "#bdbdbd")
    p.poly(K.star_pts(512, 170, 90, 38, 5), "#ffd54f")
    # presents
    for x, w, h, c1, c2 in [(220, 200, 150, "#e53935", "#fdd835"), (640, 170, 130, "#1e88e5", "#ffffff"),
                            (780, 150, 170, "#8e24aa", "#fdd835")]:
        y = 1330 - h
        p.rect(x, y, w, h, c1)
        p.rect(x + w / 2 - 14, y, 28, h, c2)
        p.rect(x, y + h / 2 - 12, w, 24, c2)
        p.poly(petal((x + w / 2, y), (x + w / 2 - 60, y - 40), 40), c2)
        p.poly(petal((x + w / 2, y), (x + w / 2 + 60, y - 40), 40), c2)
    return p


def snowman():
    p = K.Picture()
    p.background("#b3e5fc")
    snowflakes(p, [(100, 120, 24), (300, 200, 18), (880, 120, 28), (760, 300, 20), (140, 420, 20), (920, 480, 24)])
    p.smooth([(-40, 800), (400, 740), (1080, 780), (1080, 1080), (-40, 1080)], "#fafafa")
    for x, h in ((130, 360), (900, 300)):
        p.rect(x - 14, 800 - 80, 28, 90, "#6d4c41")
        for k in range(3):
            w = 120 - k * 30
            y = 760 - k * 90
            p.poly([(x - w, y), (x + w, y), (x, y - 150)], "#2e7d32" if k % 2 else "#388e3c")
    p.circle(512, 740, 200, "#ffffff")
    p.circle(512, 470, 150, "#fafafa")
    p.circle(512, 260, 110, "#ffffff")
    for s in (-1, 1):
        p.poly(thick([(512 + s * 140, 450), (512 + s * 260, 360), (512 + s * 300, 330)], 16, 10), "#6d4c41")
    p.poly(thick(K.quad((410, 340), (512, 380), (614, 340)), 44), "#e53935")
    p.poly([(560, 350), (610, 350), (630, 500), (575, 490)], "#e53935")
    p.poly([(595, 400), (620, 400), (630, 500), (606, 497)], "#fdd835")
    p.rect(420, 130, 184, 40, "#263238")
    p.rect(450, 20, 124, 120, "#37474f")
    p.rect(450, 100, 124, 26, "#c62828")
    for s in (-1, 1):
        p.circle(512 + s * 40, 240, 14, "#212121")
    p.poly([(512, 265), (512, 290), (620, 285)], "#ff7043")
    for k in range(5):
        a = math.pi * (0.25 + 0.125 * k)
        p.circle(*polar((512, 255), 60, a), 7, "#424242")
    for y in (430, 500, 580, 700, 790):
        p.circle(512, y, 14, "#37474f")
    return p


def bauble():
    p = K.Picture()
    p.background("#c62828")
    snowflakes(p, [(120, 140, 40), (880, 860, 46), (140, 860, 34), (900, 180, 30), (300, 940, 20), (760, 80, 22)],
               "#ef9a9a")
    p.poly(thick([(512, -10), (512, 170)], 8), "#fdd835")
    p.rect(452, 160, 120, 70, "#ffd54f")
    for k in range(4):
        p.rect(452 + k * 30, 160, 15, 70, "#ffb300")
    c = (512, 560)
    R = 340
    ball = K.circle_pts(512, 560, R, 96)
    p.poly(ball, "#1565c0")
    bands = [(330, 420, "#fdd835"), (420, 520, "#42a5f5"), (600, 700, "#42a5f5"), (700, 790, "#fdd835")]
    for y0, y1, col in bands:
        p.poly(K.clip_convex([(0, y0), (1024, y0), (1024, y1), (0, y1)], ball), col)
    # a row of stars across the middle band
    for k in range(5):
        x = 280 + k * 116
        p.poly(K.star_pts(x, 560, 44, 18, 5), "#ffffff")
    for k in range(8):
        x = 250 + k * 75
        p.poly([(x, 420), (x + 37, 470), (x + 75, 420)], "#ffee58") if 250 + k * 75 + 75 <= 800 else None
    for k in range(6):
        x = 300 + k * 70
        p.circle(x + 35, 745, 14, "#e53935")
    p.poly(spline([(340, 380), (400, 300), (470, 280), (420, 340)]), "#90caf9")
    return p


def stocking():
    p = K.Picture()
    p.background("#e8f5e9")
    p.poly(thick([(0, 150), (1024, 150)], 16), "#8d6e63")
    for x in range(40, 1024, 140):
        p.poly(petal((x, 150), (x + 70, 190), 50), "#2e7d32")
        p.circle(x + 70, 160, 14, "#e53935")
    body = spline([(380, 300), (660, 300), (660, 640), (720, 720), (760, 820), (700, 900), (540, 900), (380, 780),
                   (360, 640)])
    p.poly(body, "#d32f2f")
    for i in range(5):
        for j in range(6):
            x, y = 410 + i * 62 + (j % 2) * 31, 380 + j * 75
            if K._inside((x, y), body) and 520 > y - 0 or (K._inside((x, y), body) and x < 600):
                if all(K._inside(q, body) for q in K.circle_pts(x, y, 26, 12)):
                    p.circle(x, y, 18, "#fff9c4" if (i + j) % 2 else "#ffffff")
    p.poly(spline([(640, 800), (760, 820), (720, 900), (600, 895)]), "#ffffff")
    p.poly(spline([(385, 690), (470, 760), (420, 840), (370, 760)]), "#ffffff")
    p.rect(340, 220, 360, 110, "#fafafa")
    for k in range(6):
        p.circle(370 + k * 60, 275, 16, "#e0e0e0")
    # a candy cane and a gift peeking out
    p.rect(410, 160, 130, 70, "#7b1fa2")
    p.rect(462, 160, 26, 70, "#fdd835")
    p.poly(petal((475, 160), (430, 120), 30), "#fdd835")
    p.poly(petal((475, 160), (520, 120), 30), "#fdd835")
    return p


def balloons():
    p = K.Picture(1024, 1448)
    p.background("#fff0f5")
    for x, y in [(150, 1300), (350, 1360), (600, 1330), (880, 1290)]:
        for dx, r in ((-60, 50), (0, 70), (70, 55)):
            p.circle(x + dx, y, r, "#ffffff")
    cols = ["#e91e63", "#f06292", "#ec407a", "#ff80ab", "#d81b60", "#f48fb1", "#c2185b"]
    spots = [(512, 330, 170), (280, 480, 140), (750, 470, 150), (420, 650, 130), (640, 700, 120), (200, 760, 100),
             (820, 780, 110)]
    for (x, y, s), c in zip(spots, cols):
        p.line_only(K.quad((x, y + s * 0.9), (x + (512 - x) * 0.3 + 30, y + s + 200), (512, 1180)))
    for (x, y, s), c in zip(spots, cols):
        p.poly(heart_pts(x, y, s), c)
        p.poly(spline([(x - s * 0.55, y - s * 0.35), (x - s * 0.4, y - s * 0.6), (x - s * 0.25, y - s * 0.45),
                       (x - s * 0.45, y - s * 0.2)]), "#fce4ec")
        p.poly([(x - 14, y + s * 0.95 + 14), (x, y + s * 0.9), (x + 14, y + s * 0.95 + 14)], c)
    p.poly(petal((512, 1180), (440, 1130), 50), "#e53935")
    p.poly(petal((512, 1180), (584, 1130), 50), "#e53935")
    p.circle(512, 1180, 18, "#c62828")
    return p


def love_letter():
    # no background region: the painted glow of love_letter_raster_back.png shows through
    p = K.Picture()
    for i in range(6):
        for j in range(6):
            x, y = 90 + i * 170, 90 + j * 170
            if not (150 < x < 880 and 250 < y < 800):
                p.poly(heart_pts(x, y, 34), "#f8bbd0" if (i + j) % 2 else "#f48fb1")
    env = [(160, 320), (864, 320), (864, 800), (160, 800)]
    p.poly(env, "#fff8e1")
    p.poly([(160, 800), (512, 540), (864, 800)], "#ffecb3")
    p.poly([(160, 320), (512, 580), (160, 800)], "#ffe082")
    p.poly([(864, 320), (512, 580), (864, 800)], "#ffe082")
    p.poly([(160, 320), (864, 320), (512, 600)], "#ffd54f")
    p.poly(heart_pts(512, 560, 110), "#e53935")
    p.poly(heart_pts(512, 555, 60), "#ff8a80")
    for x, y, s in [(250, 230, 60), (760, 200, 80), (620, 130, 40)]:
        p.poly(heart_pts(x, y, s), "#ec407a")
    return p


def two_hearts():
    p = K.Picture()
    p.background("#f3e5f5")
    for i in range(12):
        a = TAU * i / 12
        p.poly(round_petal(polar((512, 512), 420, a), polar((512, 512), 520, a), 90), "#e1bee7")
    p.poly(thick([(140, 760), (880, 300)], 16), "#8d6e63")
    p.poly(heart_pts(400, 500, 230), "#e91e63")
    p.poly(heart_pts(640, 560, 210), "#f06292")
    p.poly(heart_pts(640, 560, 130), "#f8bbd0")
    p.poly(heart_pts(400, 500, 140), "#f48fb1")
    p.poly(thick([(820, 337), (920, 275)], 16), "#8d6e63")
    p.poly([(960, 250), (890, 262), (915, 305)], "#9e9e9e")
    for k in range(3):
        x, y = 140 + k * 30, 760 - k * 19
        p.poly([(x, y), (x - 40, y - 40), (x - 10, y - 50), (x + 20, y - 15)], "#ffca28")
        p.poly([(x, y), (x - 40, y + 20), (x - 30, y + 45), (x + 15, y + 12)], "#ffb300")
    return p


def rose_heart():
    p = K.Picture()
    p.background("#ffebee")
    hp = heart_pts(512, 520, 430, 96)
    p.poly(hp, "#f8bbd0")
    inner = heart_pts(512, 520, 360, 96)
    p.poly(inner, "#fce4ec")
    for i, q in enumerate(hp[::8]):
        p.poly(petal(q, K.lerp(q, (512, 520), -0.12), 40), "#66bb6a")
    for i, (x, y, r) in enumerate([(420, 390, 80), (610, 400, 80), (512, 560, 100), (400, 600, 70), (630, 610, 70),
                                   (512, 750, 60)]):
        for k in range(6):
            a = TAU * k / 6 + i
            p.poly(round_petal((x, y), polar((x, y), r, a), r * 0.9), "#e53935" if k % 2 else "#d32f2f")
        p.circle(x, y, r * 0.45, "#c62828")
        p.circle(x + r * 0.05, y, r * 0.22, "#b71c1c")
    return p


def clover_leaf(c, a, s):
    """A heart-shaped leaf whose tip touches c, pointing outwards along angle a."""
    d = s * 17 / 16
    return K.move(K.rotate(heart_pts(0, 0, s), a + math.pi / 2), *polar(c, d, a))


def shamrock():
    p = K.Picture()
    p.background("#f1f8e9")
    for x, y in [(130, 130), (890, 140), (150, 890), (880, 880)]:
        for k in range(3):
            a = -math.pi / 2 + TAU * k / 3
            p.poly(clover_leaf((x, y), a, 34), "#aed581")
    c = (512, 470)
    p.poly(thick(K.quad((512, 520), (540, 760), (640, 900)), 34, 22), "#2e7d32")
    cols = ["#43a047", "#66bb6a", "#388e3c"]
    for k in range(3):
        a = -math.pi / 2 + TAU * k / 3
        p.poly(clover_leaf(c, a, 190), cols[k])
        p.poly(clover_leaf(polar(c, 70, a), a, 110), "#81c784")
    p.circle(512, 470, 30, "#1b5e20")
    return p


def pot_of_gold():
    p = K.Picture(1448, 1024)
    p.background("#e1f5fe")
    c = (724, 900)
    cols = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#5e35b1"]
    for i, col in enumerate(cols):
        r0, r1 = 640 - i * 55, 585 - i * 55
        p.poly(K.arc(c, r0, math.pi, TAU, 60) + list(reversed(K.arc(c, r1, math.pi, TAU, 60))), col)
    p.smooth([(-40, 860), (400, 800), (1000, 840), (1500, 800), (1500, 1080), (-40, 1080)], "#8bc34a")
    for x, y, s in [(150, 860, 1.2), (1300, 850, 1.1)]:
        for dx, dy, r in ((-90, 20, 60), (-30, -30, 85), (50, -10, 75), (110, 25, 55), (0, 35, 70)):
            p.circle(x + dx * s, y + dy * s, r * s, "#ffffff")
    # gold coins heap and the pot
    for i, (x, y) in enumerate([(600, 640), (660, 610), (720, 600), (780, 612), (840, 640), (640, 580), (700, 560),
                                (760, 570), (810, 590), (730, 520)]):
        p.ellipse(x, y, 48, 34, "#ffca28" if i % 2 else "#ffb300")
    pot = spline([(560, 660), (890, 660), (940, 780), (880, 930), (570, 930), (510, 780)])
    p.poly(pot, "#37474f")
    p.rect(540, 640, 370, 50, "#263238")
    p.poly(thick(K.quad((540, 700), (470, 760), (540, 820)), 22), "#263238")
    p.poly(thick(K.quad((910, 700), (980, 760), (910, 820)), 22), "#263238")
    for x, y in [(450, 940), (1000, 930), (1060, 960)]:
        p.ellipse(x, y, 40, 26, "#ffca28")
    for x in (200, 330, 1130, 1240):
        for k in range(3):
            a = -math.pi / 2 + TAU * k / 3
            p.poly(clover_leaf((x, 960), a, 36), "#2e7d32")
    return p


def leprechaun_hat():
    p = K.Picture()
    p.background("#fffde7")
    for i in range(16):
        a0 = TAU * i / 16
        p.poly([(512, 560), polar((512, 560), 1000, a0), polar((512, 560), 1000, a0 + TAU / 32)], "#fff59d")
    p.ellipse(512, 760, 420, 110, "#2e7d32")
    p.poly([(300, 760), (340, 260), (684, 260), (724, 760)], "#43a047")
    p.ellipse(512, 262, 172, 40, "#66bb6a")
    p.poly([(316, 560), (708, 560), (716, 660), (308, 660)], "#212121")
    p.rect(450, 540, 124, 140, "#fdd835")
    p.rect(480, 570, 64, 80, "#212121")
    for k in range(3):
        a = -math.pi / 2 + TAU * k / 3 + 0.3
        p.poly(clover_leaf((720, 420), a, 56), "#7cb342")
    for x, y in [(130, 200), (900, 180), (150, 900), (880, 920)]:
        p.ellipse(x, y, 50, 36, "#ffca28")
        p.ellipse(x, y, 30, 20, "#ffb300")
    return p


def horseshoe():
    p = K.Picture()
    p.background("#e8f5e9")
    for i in range(20):
        a0 = TAU * i / 20
        p.poly([(512, 520), polar((512, 520), 1000, a0), polar((512, 520), 1000, a0 + TAU / 40)], "#c8e6c9")
    # the shoe: a thick arch open at the bottom
    c = (512, 470)
    outer = K.arc(c, 330, math.pi * 0.78, math.pi * 2.22, 60)
    inner = K.arc(c, 200, math.pi * 2.22, math.pi * 0.78, 40)
    shoe = outer + list(reversed(K.arc(c, 200, math.pi * 0.78, math.pi * 2.22, 40)))
    p.poly(shoe, "#90a4ae")
    for k in range(8):
        a = math.pi * (0.86 + k * 0.19)
        p.circle(*polar(c, 265, a), 20, "#455a64")
    for a in (math.pi * 0.78, math.pi * 2.22):
        q0, q1 = polar(c, 200, a), polar(c, 330, a)
        p.poly([q0, q1, (q1[0], q1[1] + 40), (q0[0], q0[1] + 40)], "#78909c")
    p.poly(thick(K.arc(c, 300, math.pi * 1.2, math.pi * 1.8, 20), 14), "#cfd8dc")
    # clovers and coins around it
    leaf = clover_leaf
    for x, y, s in [(512, 560, 60), (200, 880, 40), (830, 880, 44), (150, 160, 34), (880, 170, 36)]:
        for k in range(3):
            p.poly(leaf((x, y), -math.pi / 2 + TAU * k / 3, s), ["#43a047", "#66bb6a", "#2e7d32"][k])
        p.circle(x, y, s * 0.22, "#1b5e20")
    for x, y in [(380, 900), (640, 920), (512, 960)]:
        p.ellipse(x, y, 48, 32, "#ffca28")
        p.ellipse(x, y, 30, 18, "#ffb300")
    return p


def snowy_village():
    """A village street in the snow at dusk, firs behind the houses, snow falling."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#3949ab", "#7986cb", 520)
    p.circle(850, 140, 55, "#fff9c4")
    S.hill(p, 560, 30, "#e8eaf6", "#c5cae9", 0.8)
    for k, x in enumerate((60, 190, 830, 960)):
        S.pine(p, x, 640, 300 - (k % 2) * 60, "#2e7d32", "#1b5e20", snow="#ffffff")
    S.house(p, 250, 700, 240, 190, "#ffccbc", "#ffab91", "#8d6e63", "#6d4c41", window="#ffd54f", snow="#ffffff")
    S.house(p, 540, 710, 260, 210, "#fff3e0", "#ffe0b2", "#c62828", "#8e0000", window="#ffd54f", snow="#ffffff")
    p.bez((0, 700), [((300, 680), (700, 720), (1024, 690)), (1024, 1024), (0, 1024)], "#f5f5f5")
    p.bez((0, 860), [((300, 830), (700, 880), (1024, 840)), (1024, 1024), (0, 1024)], "#e8eaf6")
    with p.obj():
        # a snowman by the road
        p.circle(160, 880, 80, "#ffffff")
        p.circle(160, 770, 55, "#ffffff")
        p.poly([(150, 770), (200, 782), (150, 785)], "#ff7043")
        p.rect(118, 700, 84, 22, "#37474f")
        p.rect(132, 660, 56, 44, "#37474f")
        p.poly(thick([(110, 820), (210, 820)], 20), "#e53935")
    for x, y in ((700, 920), (880, 960), (420, 960)):
        S.pine(p, x, y, 140, "#388e3c", "#2e7d32", snow="#ffffff")
    rng = K.Rng(4)
    for _ in range(14):
        S.snowflake(p, rng.uniform(30, 1000), rng.uniform(30, 330), rng.uniform(12, 20), "#ffffff")
    return p


def clover_hills():
    """Green hills under a rainbow, a field of shamrocks in front."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#b3e5fc", "#e1f5fe", 520)
    c = (512, 680)
    cols = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa"]
    for k, col in enumerate(cols):
        r0 = 460 - k * 34
        p.poly(K.arc(c, r0, math.pi, TAU) + list(reversed(K.arc(c, r0 - 34, math.pi, TAU))), col)
    S.cloud(p, 150, 160, 90)
    S.cloud(p, 880, 200, 80)
    S.hill(p, 600, 30, "#9ccc65", "#8bc34a", 0.3)
    S.hill(p, 720, 26, "#7cb342", "#689f38", 2.0)
    rng = K.Rng(17)
    for row, (y, s) in enumerate(((790, 34), (880, 40), (975, 46))):
        x = 50 + row * 20
        while x < 1000:
            with p.obj():
                cx, cy = x + rng.uniform(-10, 10), y + rng.uniform(-12, 12)
                for k in range(3):
                    a = -math.pi / 2 + TAU * k / 3
                    p.poly(clover_leaf((cx, cy), a, s), "#43a047" if k % 2 else "#66bb6a")
            x += s * 3.3
    return p


def gift():
    """A wrapped present with a ribbon and a bow (easy)."""
    p = K.Picture()
    p.background("#e8f5e9")
    snowflakes(p, [(120, 130, 30), (890, 160, 34), (150, 880, 26), (900, 900, 30), (512, 90, 22)])
    with p.obj():
        p.rect(230, 470, 564, 420, "#e53935")
        p.poly([(640, 470), (794, 470), (794, 890), (640, 890)], "#c62828")
        p.rect(200, 390, 624, 100, "#ef5350")
        p.rect(472, 390, 80, 500, "#fdd835")
        p.rect(200, 430, 624, 36, "#fbc02d")
        for s in (-1, 1):
            p.bez((512, 385), [((512 + s * 60, 260), (512 + s * 230, 250), (512 + s * 200, 340)),
                               ((512 + s * 180, 390), (512 + s * 80, 400), (512, 385))], "#fdd835")
            p.bez((512, 385), [((512 + s * 50, 310), (512 + s * 150, 300), (512 + s * 150, 345)),
                               ((512 + s * 120, 370), (512 + s * 60, 380), (512, 385))], "#fff176")
        p.circle(512, 385, 34, "#f9a825")
    return p


def candy_cane():
    """A striped candy cane with a holly sprig (easy)."""
    p = K.Picture()
    p.background("#fce4ec")
    p.rect(0, 820, 1024, 204, "#f8bbd0")
    snowflakes(p, [(150, 160, 30), (860, 870, 34), (180, 900, 26), (850, 170, 28)], "#ffffff")
    with p.obj():
        outer = K.arc((540, 330), 190, math.pi, TAU) + list(reversed(K.arc((540, 330), 110, math.pi, TAU)))
        p.poly(outer + [(350, 330)], "#ffffff")
        p.bez((350, 330), [(350, 900), ((350, 950), (430, 950), (430, 900)), (430, 330)], "#ffffff")
        for k in range(6):
            y = 400 + k * 90
            p.poly([(350, y), (430, y - 40), (430, y + 5), (350, y + 45)], "#e53935")
        for k in range(5):
            a0 = math.pi + k * math.pi / 5 + 0.12
            a1 = a0 + 0.28
            p.poly(K.arc((540, 330), 190, a0, a1) + list(reversed(K.arc((540, 330), 110, a0 + 0.15, a1 + 0.15))), "#e53935")
        # a bow tied round the shaft
        p.rect(340, 610, 100, 44, "#fdd835")
        for s in (-1, 1):
            p.bez((390, 632), [((390 + s * 60, 560), (390 + s * 130, 590), (390 + s * 110, 640)),
                               ((390 + s * 90, 690), (390 + s * 40, 660), (390, 632))], "#f9a825")
    for base, tip in (((640, 560), (800, 470)), ((640, 560), (790, 640))):
        la, lb = K.leaf_halves(base, tip, 60)
        p.poly(la, "#43a047")
        p.poly(lb, "#2e7d32")
    for x, y in ((630, 540), (660, 575), (620, 585)):
        p.circle(x, y, 22, "#c62828")
        p.circle(x - 7, y - 7, 8, "#ef9a9a")
    return p


def love_cottage():
    """A cottage with heart windows among hearts and flowers."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#f8bbd0", "#fce4ec", 560)
    for x, y, s in ((150, 150, 60), (860, 120, 50), (520, 90, 40), (320, 260, 34), (740, 280, 38)):
        p.poly(heart_pts(x, y, s), "#f06292" if s % 20 else "#ec407a")
    S.hill(p, 600, 24, "#c5e1a5", "#aed581", 1.0)
    S.house(p, 300, 760, 424, 280, "#fff3e0", "#ffe0b2", "#ad1457", "#880e4f", window="#ff8a80",
            box=["#f06292", "#ffffff", "#e91e63"])
    p.poly(heart_pts(512, 380, 50), "#ff8a80")
    S.tree(p, 150, 780, 360, "#81c784", "#c8e6c9", "#4caf50")
    S.tree(p, 880, 790, 330, "#81c784", "#c8e6c9", "#4caf50")
    p.rect(0, 760, 1024, 264, "#aed581")
    p.poly([(470, 760), (554, 760), (620, 1024), (404, 1024)], "#d7ccc8")
    rng = K.Rng(14)
    for k in range(12):
        x = 40 + k * 84 + rng.uniform(-10, 10)
        if 380 < x < 640:
            continue
        y = 860 + (k % 3) * 50
        p.poly(K.thick([(x, y + 60), (x, y)], 16), "#558b2f")
        p.poly(heart_pts(x, y, 34), ["#e91e63", "#f48fb1", "#ffffff"][k % 3])
    return p


def cupcake():
    """A cupcake with a heart on its icing (easy)."""
    p = K.Picture()
    p.background("#fff0f3")
    for x, y, s in ((140, 150, 40), (880, 170, 46), (150, 860, 36), (870, 870, 40)):
        p.poly(heart_pts(x, y, s), "#f8bbd0")
    with p.obj():
        p.poly([(300, 560), (724, 560), (660, 900), (364, 900)], "#ffb74d")
        for k in range(1, 6):
            x0 = 300 + k * 424 / 6
            x1 = 364 + k * 296 / 6
            p.poly([(x0 - 14, 560), (x0 + 14, 560), (x1 + 10, 900), (x1 - 10, 900)], "#ffa726")
        p.bez((270, 580), [((200, 480), (300, 400), (380, 420)), ((400, 300), (624, 300), (644, 420)),
                           ((724, 400), (824, 480), (754, 580))], "#f8bbd0")
        p.bez((300, 560), [((300, 500), (360, 470), (420, 480)), ((460, 400), (580, 400), (610, 470)),
                           ((680, 470), (730, 520), (724, 560))], "#f48fb1")
        p.poly(heart_pts(512, 430, 90), "#e53935")
        p.poly(heart_pts(500, 415, 40), "#ff8a80")
        for x, y, c in ((370, 520, "#fff59d"), (660, 520, "#b3e5fc"), (430, 470, "#c5e1a5"), (610, 480, "#fff59d")):
            p.ellipse(x, y, 16, 9, c, 0.6)
    return p


def gold_coins():
    """A pile of gold coins with a shamrock on each face (easy)."""
    p = K.Picture()
    p.background("#e8f5e9")
    for n, (x, y) in enumerate(((140, 150), (880, 160), (130, 880), (890, 880))):
        for k in range(3):
            p.poly(clover_leaf((x, y), -math.pi / 2 + TAU * k / 3, 30), "#a5d6a7" if n % 2 else "#81c784")
    p.ellipse(512, 840, 330, 60, "#c8e6c9")
    for (x, y, r), (rim, face, leaf) in zip(((360, 690, 150), (660, 700, 150), (510, 470, 160)),
                                            (("#f9a825", "#fdd835", "#fbc02d"), ("#ffb300", "#ffe082", "#ffca28"),
                                             ("#f57f17", "#ffca28", "#f9a825"))):
        with p.obj():
            p.circle(x, y, r, rim)
            p.circle(x, y, r * 0.8, face)
            for k in range(3):
                p.poly(clover_leaf((x, y), -math.pi / 2 + TAU * k / 3, r * 0.28), leaf)
    return p


def clover_cottage():
    """A whitewashed cottage with a green door in the hills, shamrocks in the grass."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#b3e5fc", "#e1f5fe", 520)
    S.cloud(p, 220, 160, 100)
    S.cloud(p, 800, 120, 80)
    S.hill(p, 560, 30, "#aed581", "#9ccc65", 0.6)
    S.house(p, 290, 740, 440, 260, "#fafafa", "#eeeeee", "#8d6e63", "#6d4c41", window="#fff59d", door="#2e7d32")
    S.bush(p, 240, 740, 70, "#66bb6a", "#43a047")
    S.bush(p, 790, 740, 70, "#66bb6a", "#43a047")
    p.rect(0, 740, 1024, 284, "#7cb342")
    p.poly([(470, 740), (554, 740), (600, 1024), (424, 1024)], "#bcaaa4")
    rng = K.Rng(6)
    for row, (y, s) in enumerate(((810, 30), (900, 36), (980, 40))):
        x = 50 + row * 30
        while x < 1000:
            if not 400 < x < 630:
                for k in range(3):
                    p.poly(clover_leaf((x, y), -math.pi / 2 + TAU * k / 3, s), "#43a047" if k % 2 else "#2e7d32")
            x += s * 3.4 + rng.uniform(0, 20)
    return p


def snowy_firs():
    """Firs in deep snow under falling flakes, a fox's tracks through the drifts."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#90caf9", "#e3f2fd", 560)
    p.circle(200, 160, 60, "#fffde7")
    S.hill(p, 520, 34, "#ffffff", "#e8eaf6", 1.4)
    for k, x in enumerate((90, 260, 460, 640, 820, 960)):
        S.pine(p, x, 660 + (k % 2) * 30, 300 + (k % 3) * 60, "#388e3c", "#1b5e20", snow="#ffffff")
    S.hill(p, 700, 24, "#fafafa", "#e3f2fd", 2.6)
    for k, x in enumerate((150, 400, 700, 900)):
        S.pine(p, x, 900 + (k % 2) * 40, 200, "#43a047", "#2e7d32", snow="#ffffff")
    rng = K.Rng(23)
    for _ in range(12):
        S.snowflake(p, rng.uniform(40, 980), rng.uniform(40, 330), rng.uniform(12, 20), "#ffffff")
    for k in range(7):
        p.ellipse(300 + k * 70, 980 - k * 14, 14, 8, "#bbdefb")
    return p


def heart_meadow():
    """A meadow of heart-shaped flowers under a sky of heart balloons."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#fce4ec", "#fdf2f6", 520)
    S.cloud(p, 780, 150, 90)
    for x, y, s, c in ((200, 200, 70, "#e91e63"), (360, 120, 50, "#f06292"), (560, 240, 60, "#ec407a")):
        p.line_only([(x, y + s * 0.9), (x + 20, y + 240)])
        p.poly(heart_pts(x, y, s), c)
        p.poly(heart_pts(x - s * 0.35, y - s * 0.3, s * 0.25), "#f8bbd0")
    S.hill(p, 560, 26, "#c5e1a5", "#aed581", 0.7)
    S.hill(p, 700, 22, "#9ccc65", "#8bc34a", 2.2)
    rng = K.Rng(3)
    cols = ["#e91e63", "#f48fb1", "#ffffff", "#ba68c8"]
    for row, (y, s) in enumerate(((780, 30), (870, 36), (970, 42))):
        x = 50 + row * 40
        while x < 1000:
            with p.obj():
                p.poly(K.thick([(x, y + s * 2), (x, y + s * 0.6)], 14), "#558b2f")
                p.poly(heart_pts(x, y, s), cols[int(rng.uniform(0, 4))])
            x += s * 3.2
    return p


def wreath(p, c, r, leaf, leaf_shade, n=18):
    """A ring of leaves in pairs round a circle."""
    for k in range(n):
        a = TAU * k / n
        for s in (-1, 1):
            base = polar(c, r, a)
            tip = polar(base, 95, a + s * 0.9 + math.pi / 2)
            la, lb = K.leaf_halves(base, tip, 30)
            p.poly(la, leaf)
            p.poly(lb, leaf_shade)


def heart_wreath():
    """A wreath of leaves and little hearts round a big heart."""
    p = K.Picture()
    p.background("#fff0f3")
    c = (512, 512)
    p.circle(512, 512, 330, "#fce4ec")
    wreath(p, c, 340, "#81c784", "#4caf50")
    for k in range(9):
        x, y = polar(c, 340, TAU * k / 9 + 0.17)
        p.poly(heart_pts(x, y, 40), "#e91e63" if k % 2 else "#f06292")
    with p.obj():
        p.poly(heart_pts(512, 540, 190), "#e53935")
        p.poly(heart_pts(470, 480, 60), "#ef9a9a")
    return p


def shamrock_wreath():
    """A wreath of leaves and shamrocks round a gold coin."""
    p = K.Picture()
    p.background("#f1f8e9")
    c = (512, 512)
    p.circle(512, 512, 330, "#dcedc8")
    wreath(p, c, 340, "#66bb6a", "#388e3c")
    for k in range(8):
        x, y = polar(c, 340, TAU * k / 8 + 0.2)
        for j in range(3):
            p.poly(clover_leaf((x, y), -math.pi / 2 + TAU * j / 3, 26), "#2e7d32" if j % 2 else "#43a047")
    with p.obj():
        p.circle(512, 512, 170, "#f9a825")
        p.circle(512, 512, 135, "#fdd835")
        for j in range(3):
            p.poly(clover_leaf(c, -math.pi / 2 + TAU * j / 3, 55), "#fbc02d")
    return p


PICTURES = [
    (7, "heart_wreath", heart_wreath), (8, "shamrock_wreath", shamrock_wreath),
    (6, "snowy_firs", snowy_firs), (7, "heart_meadow", heart_meadow),
    (6, "gift", gift), (6, "candy_cane", candy_cane), (7, "love_cottage", love_cottage), (7, "cupcake", cupcake),
    (8, "gold_coins", gold_coins), (8, "clover_cottage", clover_cottage),
    (6, "snowy_village", snowy_village), (8, "clover_hills", clover_hills),
    (6, "christmas_tree", christmas_tree), (6, "snowman", snowman), (6, "bauble", bauble), (6, "stocking", stocking),
    (7, "heart_balloons", balloons), (7, "love_letter", love_letter), (7, "two_hearts", two_hearts),
    (7, "rose_heart", rose_heart),
    (8, "shamrock", shamrock), (8, "horseshoe", horseshoe), (8, "pot_of_gold", pot_of_gold), (8, "leprechaun_hat", leprechaun_hat),
]


def main():
    for coll, name, fn in PICTURES:
        fn().save(K.out_path(coll, name))


if __name__ == "__main__":
    main()
