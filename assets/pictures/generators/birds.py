"""Birds (collection 3), drawn by code."""

import math

import vkart as K
from vkart import TAU, polar, petal, round_petal, thick, spline
from animals import sym, eye, grass_row, small_flower, small_fish, bubbles


def branch(p, y, color="#795548", leaves="#66bb6a"):
    p.poly(thick([(-20, y + 30), (300, y + 10), (700, y), (1044, y - 20)], 46, 30), color)
    for x, d in [(150, -1), (260, 1), (760, -1), (880, 1)]:
        yy = y + 20 - x * 0.04
        p.poly(petal((x, yy), (x + 90, yy + d * 110), 60), leaves)


def owl():
    # no sky region: the painted night of owl_raster_back.png shows through
    p = K.Picture()
    p.circle(820, 180, 110, "#fff9c4")
    p.circle(780, 160, 25, "#fff59d")
    for x, y in [(120, 120), (300, 80), (200, 300), (620, 90), (950, 420), (90, 500)]:
        p.poly(K.star_pts(x, y, 22, 9, 5), "#fff176")
    branch(p, 840)
    p.subject_at = len(p.regions)
    # body
    p.smooth([(512, 260), (680, 320), (740, 520), (700, 760), (512, 860), (324, 760), (284, 520), (344, 320)], "#8d6e63")
    p.smooth([(512, 470), (620, 520), (640, 680), (560, 810), (512, 830), (464, 810), (384, 680), (404, 520)], "#d7ccc8")
    for row in range(4):
        for k in range(4 - row % 2):
            x = 512 + (k - (3 - row % 2) / 2) * 60
            y = 560 + row * 60
            p.poly(K.arc((x, y), 26, 0, math.pi, 6) + [(x - 26, y)], "#bcaaa4")
    # wings
    sym(p, [(330, 420), (270, 560), (300, 720), (380, 790), (370, 600)], "#6d4c41")
    # ear tufts and face
    sym(p, [(360, 300), (330, 170), (450, 260)], "#6d4c41", smooth=False)
    p.smooth([(512, 250), (620, 240), (690, 330), (650, 450), (512, 480), (374, 450), (334, 330), (404, 240)], "#a1887f")
    for s in (-1, 1):
        p.circle(512 + s * 85, 360, 80, "#efebe9")
        p.circle(512 + s * 85, 360, 55, "#ffca28")
        p.circle(512 + s * 85, 360, 30, "#212121")
        p.circle(512 + s * 85 - 10, 350, 9, "#ffffff")
    p.poly([(490, 410), (534, 410), (512, 470)], "#ff8f00")
    for x in (460, 512, 564):
        p.poly(spline([(x - 22, 835), (x, 880), (x + 22, 835)]), "#ffb300")
    return p


def parrot():
    p = K.Picture()
    p.background("#c8e6c9")
    for x, y, w, a in [(90, 200, 160, 0.6), (950, 150, 170, 2.4), (80, 700, 140, -0.4), (960, 600, 160, 3.6)]:
        p.poly(petal((x, y), polar((x, y), 260, a), w), "#66bb6a")
    branch(p, 760, "#6d4c41", "#43a047")
    p.subject_at = len(p.regions)
    # tail feathers
    for dx, c in ((-40, "#1e88e5"), (0, "#fdd835"), (40, "#e53935")):
        p.poly(petal((520 + dx, 700), (560 + dx * 2.5, 1040), 70), c)
    body = [(500, 250), (600, 300), (640, 450), (620, 620), (560, 760), (470, 760), (420, 600), (410, 420), (430, 300)]
    p.smooth(body, "#e53935")
    p.smooth([(600, 380), (680, 480), (680, 640), (600, 780), (560, 700), (580, 520)], "#1e88e5")
    p.smooth([(610, 420), (660, 500), (650, 600), (600, 640), (595, 520)], "#fdd835")
    for k in range(4):
        p.poly(round_petal((615, 540 + k * 45), (680, 640 + k * 45), 44), "#43a047" if k % 2 else "#1565c0")
    # head
    p.circle(490, 260, 110, "#e53935")
    p.smooth([(520, 220), (560, 200), (580, 250), (560, 300), (515, 290)], "#fafafa")
    eye(p, 540, 245, 20, "#ffb300")
    p.poly(spline([(430, 230), (380, 230), (340, 280), (350, 350), (380, 320), (420, 300)]), "#424242")
    p.poly(spline([(420, 300), (380, 320), (380, 350), (430, 340)]), "#757575")
    for x in (480, 540):
        p.poly(thick([(x, 740), (x + 5, 790)], 20), "#8d6e63")
    return p


def swan():
    p = K.Picture()
    p.background("#e1f5fe")
    p.circle(180, 180, 90, "#ffe082")
    for i, col in enumerate(["#81d4fa", "#4fc3f7", "#29b6f6", "#03a9f4"]):
        p.poly(K.wavy_band(-10, 1034, 640 + i * 100, 12, 3, i * 1.1) + [(1034, 1040), (-10, 1040)], col)
    for x, y in [(120, 760), (900, 820)]:
        pts = [polar((x, y), 90, TAU * t / 40) for t in range(4, 40)] + [(x, y)]
        p.poly(K.scale(pts, 1, 0.4, (x, y)), "#66bb6a")
    small_flower(p, 130, 755, 24, "#f8bbd0", "#ffeb3b", 6)
    small_flower(p, 910, 815, 28, "#fff9c4", "#ffb300", 6)
    small_fish(p, 300, 900, 34, "#ffb74d", "#ff8a65")
    small_fish(p, 720, 980, 28, "#ffe082", "#ffca28", -1)
    # reeds
    for x in (860, 900, 940):
        p.poly(thick([(x, 680), (x + 10, 400)], 12, 8), "#558b2f")
        p.ellipse(x + 10, 420, 14, 50, "#6d4c41")
    p.subject_at = len(p.regions)
    # neck and head
    neck = spline([(430, 600), (380, 480), (360, 360), (380, 260), (440, 220), (490, 240), (500, 290), (470, 300),
                   (440, 280), (420, 320), (430, 430), (480, 560)])
    p.poly(neck, "#fafafa")
    p.poly([(495, 262), (560, 300), (500, 300)], "#ff7043")
    p.poly([(470, 245), (500, 262), (500, 300), (480, 295)], "#212121")
    p.circle(462, 262, 9, "#212121")
    body = spline([(380, 620), (420, 540), (600, 520), (760, 470), (800, 520), (760, 620), (640, 700), (460, 700)])
    p.poly(body, "#ffffff")
    for k in range(4):
        p.poly(round_petal((500 + k * 40, 640), (700 + k * 25, 470 + k * 20), 90 - k * 10), ["#f5f5f5", "#eeeeee", "#fafafa", "#e0e0e0"][k])
    p.ellipse(580, 700, 230, 16, "#b3e5fc")
    return p


def penguin():
    p = K.Picture()
    p.background("#b3e5fc")
    for x, y, r in [(150, 120, 8), (400, 80, 6), (700, 140, 9), (900, 90, 7), (80, 400, 6), (950, 380, 8)]:
        p.poly(K.star_pts(x, y, r * 3, r, 6), "#ffffff")
    p.poly([(-20, 700), (200, 420), (380, 700)], "#e1f5fe")
    p.poly([(600, 700), (850, 380), (1044, 700)], "#e1f5fe")
    p.smooth([(-40, 720), (500, 660), (1080, 720), (1080, 1080), (-40, 1080)], "#ffffff")
    p.ellipse(860, 860, 120, 40, "#90caf9")
    # body
    p.smooth([(512, 200), (640, 260), (700, 480), (690, 720), (600, 860), (424, 860), (334, 720), (324, 480), (384, 260)],
             "#263238")
    p.smooth([(512, 360), (600, 420), (630, 600), (590, 800), (512, 840), (434, 800), (394, 600), (424, 420)], "#fafafa")
    sym(p, [(340, 460), (250, 620), (280, 660), (350, 590)], "#37474f")
    p.smooth([(512, 330), (450, 250), (400, 300), (430, 360)], "#fafafa")
    p.smooth([(512, 330), (574, 250), (624, 300), (594, 360)], "#fafafa")
    for s in (-1, 1):
        eye(p, 512 + s * 52, 300, 22, "#37474f")
    p.poly([(490, 330), (534, 330), (512, 370)], "#ffa000")
    for s in (-1, 1):
        p.ellipse(512 + s * 60, 870, 55, 22, "#ffa000")
    # scarf
    p.poly(thick(K.quad((400, 400), (512, 440), (624, 400)), 40), "#e53935")
    p.poly([(560, 420), (610, 420), (620, 560), (575, 550)], "#e53935")
    for k in range(3):
        p.poly([(565, 450 + k * 35), (612, 450 + k * 35), (613, 465 + k * 35), (567, 465 + k * 35)], "#ffffff")
    return p


def flamingo():
    p = K.Picture()
    p.background("#fff3e0")
    p.circle(800, 220, 120, "#ffccbc")
    for i, col in enumerate(["#80deea", "#4dd0e1", "#26c6da"]):
        p.poly(K.wavy_band(-10, 1034, 800 + i * 80, 10, 3, i) + [(1034, 1040), (-10, 1040)], col)
    for x in (80, 150, 920):
        p.poly(thick([(x, 820), (x + 15, 560)], 10, 6), "#689f38")
        p.poly(petal((x + 10, 640), (x + 80, 560), 30), "#8bc34a")
    for x, y, r in [(200, 900, 70), (820, 930, 80), (700, 860, 50)]:
        pts = [polar((x, y), r, TAU * t / 40) for t in range(4, 40)] + [(x, y)]
        p.poly(K.scale(pts, 1, 0.4, (x, y)), "#66bb6a")
    small_flower(p, 830, 915, 26, "#f8bbd0", "#ffeb3b", 6)
    small_fish(p, 300, 980, 30, "#ffb74d", "#ff8a65")
    for x in (960, 1000):
        p.poly(thick([(x, 820), (x - 10, 600)], 10, 6), "#689f38")
        p.ellipse(x - 10, 610, 12, 40, "#6d4c41")
    # legs
    p.poly(thick([(500, 640), (505, 960)], 14), "#f48fb1")
    p.poly(thick([(530, 640), (560, 760), (480, 780)], 14), "#f48fb1")
    # body
    p.smooth([(380, 520), (460, 420), (640, 420), (760, 500), (700, 600), (520, 660), (400, 620)], "#f06292")
    for k in range(4):
        p.poly(round_petal((450 + k * 40, 560), (680 + k * 20, 470 + k * 25), 90), ["#ec407a", "#f48fb1", "#ec407a", "#f8bbd0"][k])
    # neck and head
    p.poly(thick(spline([(440, 470), (360, 380), (380, 260), (470, 200), (480, 140), (420, 120)], closed=False), 34, 30), "#f48fb1")
    p.circle(420, 130, 42, "#f48fb1")
    p.poly(spline([(390, 120), (340, 120), (310, 170), (330, 200), (360, 160), (395, 150)]), "#fafafa")
    p.poly(spline([(310, 170), (300, 215), (330, 200)]), "#212121")
    p.circle(430, 118, 9, "#212121")
    return p


def peacock():
    p = K.Picture()
    p.background("#e8f5e9")
    c = (512, 640)
    n = 13
    for i in range(n):
        a = math.pi + math.pi * (i + 0.5) / n
        p.poly(round_petal(c, polar(c, 500, a), 150), "#00897b" if i % 2 else "#26a69a")
    for i in range(n):
        a = math.pi + math.pi * (i + 0.5) / n
        e = polar(c, 420, a)
        p.ellipse(e[0], e[1], 48, 60, "#4db6ac", a + math.pi / 2)
        p.ellipse(e[0], e[1], 32, 42, "#fdd835", a + math.pi / 2)
        p.ellipse(e[0], e[1], 20, 26, "#1565c0", a + math.pi / 2)
        m = polar(c, 270, a)
        p.ellipse(m[0], m[1], 26, 34, "#80cbc4", a + math.pi / 2)
        p.ellipse(m[0], m[1], 14, 18, "#1e88e5", a + math.pi / 2)
    p.rect(0, 880, 1024, 144, "#a5d6a7")
    grass_row(p, 900, ["#81c784", "#66bb6a"], 60, 60, 5)
    # legs
    for x in (490, 540):
        p.poly(thick([(x, 780), (x, 900)], 12), "#8d6e63")
    p.smooth([(512, 420), (590, 520), (600, 680), (560, 800), (464, 800), (424, 680), (434, 520)], "#1565c0")
    p.smooth([(560, 560), (610, 640), (590, 760), (540, 790), (555, 660)], "#0d47a1")
    p.poly(thick(spline([(500, 480), (470, 400), (480, 300), (520, 270)], closed=False), 60, 44), "#1976d2")
    p.circle(520, 270, 42, "#1976d2")
    for k in range(3):
        p.line_only([(510 + k * 12, 235), (490 + k * 25, 170)])
        p.circle(490 + k * 25, 165, 10, "#fdd835")
    p.smooth([(525, 250), (555, 255), (560, 280), (530, 285)], "#fafafa")
    p.circle(540, 268, 8, "#212121")
    p.poly([(560, 280), (600, 292), (558, 300)], "#ffb300")
    return p


def chick():
    p = K.Picture()
    p.background("#e3f2fd")
    p.rect(0, 700, 1024, 324, "#c5e1a5")
    grass_row(p, 720, ["#aed581", "#9ccc65"], 70, 70, 7)
    for x, y in [(140, 820), (880, 860), (780, 780)]:
        for i in range(5):
            p.poly(round_petal((x, y), polar((x, y), 40, TAU * i / 5), 30), "#ffffff")
        p.circle(x, y, 12, "#ffca28")
    # egg shell bottom
    p.smooth([(512, 520), (700, 520), (760, 560), (720, 760), (600, 860), (424, 860), (304, 760), (264, 560), (324, 520)],
             "#fff8e1")
    body = spline([(512, 230), (640, 270), (700, 400), (680, 560), (512, 620), (344, 560), (324, 400), (384, 270)])
    p.poly(body, "#ffeb3b")
    sym(p, [(340, 420), (260, 470), (300, 520), (350, 500)], "#fdd835")
    p.line_only([(512, 232), (490, 180)])
    p.line_only([(512, 232), (545, 185)])
    for s in (-1, 1):
        p.circle(512 + s * 60, 360, 24, "#212121")
        p.circle(512 + s * 60 - 6, 352, 8, "#ffffff")
        p.ellipse(512 + s * 100, 420, 28, 16, "#ffab91")
    p.poly([(482, 400), (542, 400), (512, 445)], "#ff9800")
    # the jagged edge of the broken shell in front
    zig = [(264, 560)]
    for k in range(1, 12):
        x = 264 + k * 45
        zig.append((x, 560 + (40 if k % 2 else -20)))
    zig.append((760, 560))
    shell = zig + spline([(760, 560), (720, 760), (600, 860), (424, 860), (304, 760)], closed=False)[1:]
    p.poly(shell, "#fff3e0")
    for x, y, r in [(380, 700, 30), (600, 740, 24), (500, 800, 18), (660, 650, 16)]:
        p.circle(x, y, r, "#ffe0b2")
    return p


def toucan():
    p = K.Picture()
    p.background("#b2ebf2")
    for x, y, a in [(80, 120, 0.9), (950, 100, 2.2), (100, 880, -0.8), (960, 900, 3.9), (900, 500, 2.9)]:
        la, lb = K.leaf_halves((x, y), polar((x, y), 280, a), 140)
        p.poly(la, "#43a047")
        p.poly(lb, "#2e7d32")
    branch(p, 800, "#6d4c41", "#2e7d32")
    p.poly(thick([(400, 760), (340, 1040)], 60, 40), "#212121")
    body = spline([(430, 300), (520, 330), (570, 480), (550, 650), (470, 800), (380, 780), (340, 600), (350, 420)])
    p.poly(body, "#212121")
    p.smooth([(450, 330), (520, 350), (520, 450), (430, 470), (400, 400)], "#fff59d")
    p.poly(spline([(400, 500), (470, 500), (480, 560), (420, 560)]), "#e53935")
    p.circle(440, 300, 90, "#212121")
    p.circle(470, 290, 32, "#4fc3f7")
    p.circle(472, 292, 12, "#212121")
    # the beak: upper half orange, lower half yellow, tip red
    p.poly(spline([(500, 250), (650, 230), (800, 300), (820, 340), (700, 330), (510, 320)]), "#ff9800")
    p.poly(spline([(510, 322), (700, 332), (815, 345), (760, 390), (600, 380), (505, 360)]), "#fdd835")
    p.poly(spline([(770, 285), (830, 330), (790, 370), (760, 330)]), "#e53935")
    for x in (430, 480):
        p.poly(thick([(x, 770), (x + 6, 810)], 18), "#5c6bc0")
    for cx, cy in [(640, 830), (860, 810), (180, 850)]:
        for k in range(5):
            p.circle(cx + (k % 3) * 22 - 22, cy + (k // 3) * 22 + 10, 13, "#8e24aa" if k % 2 else "#ab47bc")
    small_flower(p, 760, 760, 40, "#ff7043", "#ffeb3b", 5)
    small_flower(p, 300, 770, 34, "#ec407a", "#ffeb3b", 5)
    return p


def hummingbird():
    """A hummingbird side on, wings raised, its long bill in a trumpet flower."""
    p = K.Picture()
    p.background("#fff8e1")
    p.smooth([(-40, 900), (300, 860), (700, 900), (1080, 850), (1080, 1080), (-40, 1080)], "#dcedc8")
    for x, y, w, a in [(120, 120, 120, 0.6), (60, 330, 100, 0.2)]:
        la, lb = K.leaf_halves((x - 80, y - 60), polar((x - 80, y - 60), 300, a), w * 0.5)
        p.poly(la, "#81c784")
        p.poly(lb, "#66bb6a")
    # the flower on its stem, its trumpet open towards the bird
    p.poly(thick(K.quad((900, 1030), (930, 760), (860, 470)), 18, 12), "#558b2f")
    for base, tip in (((905, 800), (1010, 690)), ((890, 700), (780, 610))):
        la, lb = K.leaf_halves(base, tip, 50)
        p.poly(la, "#7cb342")
        p.poly(lb, "#558b2f")
    with p.obj():
        p.bez((860, 470), [((830, 420), (800, 380), (760, 330)), ((790, 300), (830, 290), (850, 300)),
                           ((880, 300), (905, 320), (905, 360)), ((900, 400), (885, 440), (860, 470))], "#ec407a")
        p.bez((760, 330), [((745, 290), (760, 250), (790, 255)), ((800, 275), (840, 270), (850, 300)),
                           ((820, 295), (790, 305), (760, 330))], "#f06292")
        p.bez((860, 300), [((880, 250), (930, 250), (945, 290)), ((930, 300), (915, 330), (905, 360)),
                           ((900, 330), (880, 305), (860, 300))], "#f48fb1")
    with p.obj():
        # far wing, behind the body
        p.bez((470, 420), [((420, 320), (380, 200), (330, 110)), ((400, 140), (470, 240), (520, 400))], "#80cbc4")
        # tail feathers
        for tip, col in (((180, 820), "#00796b"), ((230, 850), "#00897b"), ((270, 830), "#00796b")):
            p.bez((330, 640), [((300, 700), (tip[0] + 20, tip[1] - 60), tip),
                               ((tip[0] + 40, tip[1] - 40), (350, 700), (370, 650))], col)
        # body: a teardrop from the head down to the tail
        p.bez((520, 360), [((600, 360), (630, 450), (580, 520)), ((520, 600), (420, 660), (340, 670)),
                           ((310, 650), (320, 610), (350, 580)), ((410, 500), (440, 380), (520, 360))], "#26a69a")
        # pale belly, lit throat
        p.bez((585, 470), [((560, 540), (470, 610), (360, 650)), ((430, 600), (500, 540), (585, 470))], "#e0f2f1")
        p.bez((560, 430), [((600, 440), (600, 490), (580, 510)), ((555, 500), (535, 470), (560, 430))], "#e53935")
        # head and bill
        p.circle(560, 380, 62, "#26a69a")
        p.bez((540, 330), [((570, 318), (605, 330), (615, 360)), ((590, 350), (560, 345), (540, 330))], "#00897b")
        p.poly([(612, 372), (770, 338), (772, 346), (616, 392)], "#424242")
        p.circle(578, 372, 16, "#ffffff")
        p.circle(581, 373, 10, "#212121")
        # near wing, raised, with two feather bands
        wing = [((430, 300), (440, 160), (470, 60)), ((540, 120), (570, 260), (520, 430)),
                ((500, 450), (470, 450), (450, 430))]
        p.bez((450, 430), wing, "#4db6ac")
        p.bez((458, 330), [((470, 230), (490, 150), (472, 66)), ((520, 110), (535, 220), (516, 330)),
                           ((500, 340), (475, 340), (458, 330))], "#b2dfdb")
    for x, y, col in [(150, 960, "#ffb74d"), (420, 970, "#ce93d8"), (640, 950, "#f48fb1")]:
        with p.obj():
            for i in range(5):
                p.poly(round_petal((x, y), polar((x, y), 46, TAU * i / 5 - math.pi / 2), 40), col)
            p.circle(x, y, 14, "#fff176")
    return p


def owl_forest():
    """An owl on a branch in a forest at night: firs against the moon, stars and fireflies."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#1a237e", "#283593", 600)
    p.circle(780, 200, 110, "#fff9c4")
    p.circle(740, 170, 24, "#fff59d")
    rng = K.Rng(9)
    for _ in range(14):
        x, y = rng.uniform(40, 980), rng.uniform(40, 420)
        if math.hypot(x - 780, y - 200) > 150:
            p.poly(K.star_pts(x, y, 16, 7, 5), "#fff176")
    S.hill(p, 600, 30, "#303f9f", "#283593", 0.2)
    for k, x in enumerate((60, 180, 300, 700, 830, 960)):
        S.pine(p, x, 760 - (k % 2) * 30, 420 + (k % 3) * 50, "#1b5e20", "#0d3311")
    p.rect(0, 760, 1024, 264, "#33691e")
    with p.obj():
        p.bez((-10, 720), [((300, 690), (700, 700), (1034, 660)), (1034, 700), ((700, 740), (300, 730), (-10, 770))],
              "#5d4037")
        p.bez((640, 700), [((720, 640), (800, 620), (860, 560)), ((860, 590), (790, 650), (700, 700))], "#4e342e")
        for x, y, a in ((860, 560, -0.5), (160, 720, 3.9), (900, 670, 0.3)):
            la, lb = K.leaf_halves((x, y), polar((x, y), 110, a), 40)
            p.poly(la, "#558b2f")
            p.poly(lb, "#33691e")
    src = owl()
    p.place(src, src.subject_at, 0.66, 170, 140)
    for k in range(10):
        x = 60 + k * 100 + rng.uniform(-20, 20)
        S.bush(p, x, 1000, 60 + (k % 3) * 10, "#2e7d32", "#1b5e20")
    for _ in range(8):
        p.circle(rng.uniform(40, 980), rng.uniform(800, 940), 10, "#ffee58")
    for k in range(16):
        x = 30 + k * 64
        with p.obj():
            p.poly(K.thick([(x, 1010), (x + 6, 900)], 16), "#33691e")
            p.ellipse(x + 6, 900, 12, 24, "#558b2f")
    for _ in range(14):
        x, y = rng.uniform(40, 980), rng.uniform(40, 480)
        if math.hypot(x - 780, y - 200) > 150:
            p.poly(K.star_pts(x, y, 12, 5, 4), "#ffffff")
    return p


def swan_lake():
    """A swan gliding on a lake: willows and reeds on the banks, hills far away."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#e1f5fe", "#fff8e1", 430)
    S.sun(p, 190, 150, 60, "#ffe082", "#fff3e0")
    S.cloud(p, 700, 130, 90)
    S.hill(p, 420, 24, "#c5e1a5", "#aed581", 0.9)
    for x, h in ((80, 300), (930, 340)):
        S.tree(p, x, 520, h, "#81c784", "#c8e6c9", "#4caf50")
    S.pine(p, 220, 510, 220, "#66bb6a", "#43a047")
    S.pine(p, 800, 515, 240, "#66bb6a", "#43a047")
    p.rect(0, 500, 1024, 40, "#aed581")
    for i, col in enumerate(["#b3e5fc", "#81d4fa", "#4fc3f7", "#29b6f6"]):
        p.poly(K.wavy_band(-10, 1034, 540 + i * 120, 10, 3, i * 1.3) + [(1034, 1040), (-10, 1040)], col)
    src = swan()
    p.place(src, src.subject_at, 0.72, 120, 240)
    for x in (840, 880, 920, 960):
        p.poly(thick([(x, 1000), (x + 8, 720)], 16, 12), "#558b2f")
        p.ellipse(x + 8, 740, 14, 44, "#6d4c41")
    for x, y in ((120, 900), (330, 960), (640, 930)):
        S.bush(p, x, y + 20, 46, "#66bb6a", "#43a047")
        S.flower(p, x, y - 10, 18, "#f8bbd0")
    return p


def parrot_jungle():
    """A parrot on a branch in the jungle: big split leaves, hanging vines, flowers."""
    import backdrops as S
    p = K.Picture()
    p.background("#dcedc8")
    rng = K.Rng(12)
    for k in range(14):
        x, y = rng.uniform(0, 1024), rng.uniform(0, 1024)
        a = rng.uniform(0, TAU)
        la, lb = K.leaf_halves((x, y), polar((x, y), rng.uniform(200, 300), a), rng.uniform(60, 90))
        p.poly(la, ["#66bb6a", "#81c784", "#43a047"][k % 3])
        p.poly(lb, ["#388e3c", "#4caf50", "#2e7d32"][k % 3])
    for x in (160, 420, 880):
        pts = [(x + 20 * math.sin(i * 0.8), i * 60) for i in range(0, 12)]
        p.poly(thick(pts, 16), "#689f38")
    branch(p, 760, "#6d4c41", "#43a047")
    src = parrot()
    p.place(src, src.subject_at, 0.8, 100, 140)
    for x, y, c in ((160, 900, "#ff7043"), (860, 880, "#ec407a"), (740, 960, "#ffca28"), (290, 980, "#ab47bc")):
        S.flower(p, x, y, 40, c, n=6)
    return p


PICTURES = [("swan_lake", swan_lake), ("parrot_jungle", parrot_jungle), ("owl_forest", owl_forest), ("owl", owl), ("hummingbird", hummingbird), ("parrot", parrot), ("swan", swan), ("penguin", penguin), ("flamingo", flamingo),
            ("peacock", peacock), ("chick", chick), ("toucan", toucan)]


def main():
    for name, fn in PICTURES:
        fn().save(K.out_path(3, name))


if __name__ == "__main__":
    main()
