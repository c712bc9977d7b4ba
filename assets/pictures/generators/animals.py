"""Animals (collection 2), drawn by code."""

import math

import vkart as K
from vkart import TAU, polar, petal, round_petal, thick, spline


def sym(p, ctrl, color, cx=512, smooth=True):
    """A shape and its mirror image about x = cx."""
    pts = spline(ctrl) if smooth else ctrl
    p.poly(pts, color)
    p.poly(K.mirror_x(pts, cx), color)


def eye(p, x, y, r, iris="#4e342e", white="#ffffff"):
    p.circle(x, y, r, white)
    p.circle(x, y + r * 0.1, r * 0.65, iris)
    p.circle(x, y + r * 0.1, r * 0.32, "#212121")
    p.circle(x - r * 0.25, y - r * 0.2, r * 0.18, "#ffffff")


def grass_row(p, y, colors, step=64, h=90, seed=1, skip=None):
    """Blades of grass side by side along y, leaning a little, each wide enough to colour;
    the frame cuts the first and last cleanly."""
    rng = K.Rng(seed)
    x = -step * 0.4
    i = 0
    while x < 1024 + step * 0.4:
        w = step * rng.uniform(0.85, 1.05)
        lean = rng.uniform(-0.35, 0.35) * w
        top = (x + w / 2 + lean, y - h * rng.uniform(0.6, 1.1))
        base_l, base_r = (x, y + 40), (x + w, y + 40)
        if skip and skip[0] < x + w and x < skip[1]:
            x += w
            i += 1
            continue
        p.bez(base_l, [((x + w * 0.2, y), (top[0] - w * 0.25, top[1] + h * 0.3), top),
                       ((top[0] + w * 0.2, top[1] + h * 0.3), (x + w * 0.85, y), base_r)], colors[i % len(colors)])
        x += w
        i += 1


def small_flower(p, x, y, r, col, centre="#ffeb3b", n=5):
    for i in range(n):
        p.poly(round_petal((x, y), polar((x, y), r, TAU * i / n - math.pi / 2), r * 0.8), col)
    p.circle(x, y, r * 0.3, centre)


def small_fish(p, x, y, s, col, fin, facing=1):
    p.poly([(x - facing * s * 0.8, y), (x - facing * s * 1.4, y - s * 0.5), (x - facing * s * 1.4, y + s * 0.5)], fin)
    p.ellipse(x, y, s, s * 0.55, col)
    p.circle(x + facing * s * 0.5, y - s * 0.1, s * 0.14, "#212121")


def bubbles(p, spots, col="#e1f5fe"):
    for x, y, r in spots:
        p.circle(x, y, r, col)


def cat():
    p = K.Picture()
    p.background("#e8eaf6")
    p.rect(0, 760, 1024, 264, "#bcaaa4")
    for i in range(6):
        p.rect(i * 180 - 40, 760, 90, 264, "#a1887f")
    # window
    p.rect(60, 90, 250, 300, "#fff8e1")
    p.rect(80, 110, 100, 125, "#b3e5fc")
    p.rect(190, 110, 100, 125, "#b3e5fc")
    p.rect(80, 245, 100, 125, "#b3e5fc")
    p.rect(190, 245, 100, 125, "#b3e5fc")
    p.circle(135, 180, 30, "#fff59d")
    cat_obj = p.obj()
    cat_obj.__enter__()
    # tail
    p.poly(thick(spline([(600, 830), (720, 820), (800, 740), (780, 640), (730, 610)], closed=False), 60, 40), "#ffb74d")
    # body
    p.smooth([(512, 420), (620, 500), (660, 650), (650, 820), (512, 860), (374, 820), (364, 650), (404, 500)], "#ffb74d")
    p.smooth([(512, 520), (575, 580), (585, 720), (512, 800), (439, 720), (449, 580)], "#fff3e0")
    # paws
    for x in (450, 574):
        p.ellipse(x, 845, 58, 34, "#ffcc80")
        for d in (-22, 0, 22):
            p.line_only([(x + d, 825), (x + d, 850)])
    # ears
    sym(p, [(340, 300), (355, 130), (470, 230)], "#ffa726", smooth=False)
    sym(p, [(368, 270), (374, 170), (440, 235)], "#f8bbd0", smooth=False)
    # head
    p.smooth([(512, 200), (620, 215), (700, 300), (690, 400), (600, 470), (512, 485), (424, 470), (334, 400), (324, 300),
              (404, 215)], "#ffb74d")
    # stripes
    for d, w in ((0, 26), (-50, 20), (50, 20)):
        p.poly(K.petal((512 + d, 205), (512 + d * 0.8, 275), w, 0.3, 6), "#f57c00")
    sym(p, [(330, 330), (390, 345), (336, 360)], "#f57c00", smooth=False)
    sym(p, [(330, 372), (380, 380), (340, 392)], "#f57c00", smooth=False)
    # muzzle
    sym(p, [(512, 380), (560, 370), (590, 410), (560, 445), (512, 440)], "#fff3e0")
    p.poly([(488, 380), (536, 380), (512, 408)], "#f06292")
    eye(p, 440, 320, 40, "#7cb342")
    eye(p, 584, 320, 40, "#7cb342")
    for s in (-1, 1):
        for dy in (-10, 10):
            p.line_only([(512 + s * 80, 415 + dy * 0.5), (512 + s * 200, 400 + dy * 2.5)])
    # collar and bell
    p.poly(thick(K.quad((420, 470), (512, 510), (604, 470)), 26), "#e53935")
    p.circle(512, 515, 24, "#fdd835")
    cat_obj.__exit__()
    return p


def fox():
    p = K.Picture()
    p.background("#e0f2f1")
    p.circle(820, 200, 100, "#fff9c4")
    for x, h, c in [(80, 420, "#80cbc4"), (260, 520, "#4db6ac"), (900, 480, "#4db6ac"), (1000, 380, "#80cbc4")]:
        p.poly([(x - 110, 860), (x, 860 - h), (x + 110, 860)], c)
    p.rect(0, 820, 1024, 204, "#a5d6a7")
    for x, y, r, c in [(110, 920, 34, "#f48fb1"), (250, 970, 28, "#fff59d"), (820, 950, 32, "#ce93d8"),
                       (940, 880, 26, "#f48fb1"), (380, 960, 24, "#ffffff")]:
        small_flower(p, x, y, r, c)
    p.rect(690, 880, 26, 50, "#fff8e1")
    p.smooth([(660, 890), (680, 850), (703, 838), (726, 850), (746, 890)], "#e57373")
    p.subject_at = len(p.regions)
    # tail
    tail = spline([(560, 820), (760, 840), (900, 720), (880, 560), (800, 520), (780, 640), (700, 740)])
    p.poly(tail, "#ff7043")
    p.poly(spline([(880, 560), (850, 500), (790, 515), (800, 600)]), "#fafafa")
    # body
    p.smooth([(512, 430), (610, 520), (640, 700), (610, 850), (414, 850), (384, 700), (414, 520)], "#ff8a50")
    p.smooth([(512, 500), (566, 580), (560, 720), (512, 800), (464, 720), (458, 580)], "#fafafa")
    for x in (455, 569):
        p.ellipse(x, 850, 50, 30, "#5d4037")
    # ears
    sym(p, [(350, 250), (330, 60), (460, 190)], "#ff7043", smooth=False)
    sym(p, [(365, 225), (352, 110), (432, 190)], "#4e342e", smooth=False)
    # head: wide cheeks down to the snout
    head = [(512, 170), (600, 180), (690, 250), (730, 350), (640, 420), (560, 500), (512, 515), (464, 500), (384, 420),
            (294, 350), (334, 250), (424, 180)]
    p.smooth(head, "#ff7043")
    sym(p, [(300, 352), (400, 330), (480, 420), (512, 500), (470, 505), (390, 425)], "#fafafa")
    p.poly(K.petal((512, 180), (512, 300), 60, 0.5, 8), "#ff8a65")
    p.ellipse(512, 495, 26, 18, "#212121")
    for x in (440, 584):
        p.ellipse(x, 330, 22, 28, "#3e2723")
        p.circle(x - 7, 320, 7, "#ffffff")
    return p


def fish():
    p = K.Picture()
    p.background("#4fc3f7")
    for i, c in reversed(list(enumerate(["#29b6f6", "#03a9f4"]))):
        p.poly(K.wavy_band(-10, 1034, 120 + i * 90, 14, 3, i) + [(1034, -10), (-10, -10)], c)
    p.smooth([(-40, 900), (300, 860), (700, 890), (1080, 850), (1080, 1080), (-40, 1080)], "#ffe0b2")
    for x, h, c in [(120, 420, "#66bb6a"), (200, 330, "#43a047"), (880, 380, "#66bb6a"), (950, 300, "#43a047")]:
        pts = [(x + 28 * math.sin(i * 0.9), 900 - h * i / 8) for i in range(9)]
        p.poly(thick(pts, 36, 10), c)
    for x, r, c in [(320, 30, "#bcaaa4"), (380, 22, "#a1887f"), (700, 34, "#bcaaa4"), (760, 20, "#d7ccc8")]:
        p.ellipse(x, 900, r * 1.4, r, c)
    # tail and fins
    p.poly(spline([(700, 480), (880, 330), (850, 480), (880, 640)]), "#ff7043")
    p.poly(spline([(360, 330), (470, 220), (640, 250), (660, 360)]), "#ff8a65")
    p.poly(spline([(430, 640), (520, 720), (600, 700), (610, 620)]), "#ff8a65")
    body = K.ellipse_pts(500, 480, 250, 175, 0, 64)
    p.poly(body, "#ffa726")
    for x0, w in ((400, 46), (520, 52), (640, 40)):
        band = [(x0 - w, 250), (x0 + w, 250), (x0 + w - 20, 720), (x0 - w - 20, 720)]
        p.poly(K.clip_convex(band, body), "#fafafa")
        inner = [(x0 - w * 0.4, 250), (x0 + w * 0.4, 250), (x0 + w * 0.4 - 20, 720), (x0 - w * 0.4 - 20, 720)]
        p.poly(K.clip_convex(inner, body), "#1565c0")
    p.poly(spline([(480, 520), (560, 540), (590, 600), (520, 590)]), "#ffcc80")
    eye(p, 330, 440, 38, "#3e2723")
    p.poly(thick(K.quad((260, 520), (280, 545), (310, 530)), 10), "#bf360c")
    for x, y, r in [(200, 330, 22), (160, 250, 15), (190, 180, 10), (820, 240, 16), (780, 170, 11)]:
        p.circle(x, y, r, "#e1f5fe")
    return p


def butterfly():
    p = K.Picture()
    p.background("#f1f8e9")
    for x, y in [(130, 880), (900, 870), (120, 150), (900, 140)]:
        for i in range(6):
            p.poly(round_petal((x, y), polar((x, y), 70, TAU * i / 6), 50), "#f8bbd0")
        p.circle(x, y, 20, "#ffeb3b")
    upper = [(505, 480), (440, 320), (330, 180), (180, 150), (110, 230), (140, 380), (260, 470), (420, 510)]
    lower = [(505, 520), (420, 540), (300, 600), (230, 720), (280, 830), (380, 840), (460, 740), (505, 600)]
    for wing, c in ((upper, "#ff9800"), (lower, "#ffb74d")):
        sym(p, wing, c)
    sym(p, [(470, 470), (420, 350), (330, 250), (220, 230), (190, 300), (230, 400), (340, 460)], "#fb8c00")
    sym(p, [(470, 540), (380, 580), (320, 660), (320, 760), (390, 770), (450, 690)], "#ffa726")
    for (x, y, r, c) in [(240, 290, 45, "#4a148c"), (330, 380, 30, "#7b1fa2"), (370, 690, 40, "#4a148c"),
                         (170, 220, 16, "#fff9c4"), (290, 780, 18, "#fff9c4"), (400, 300, 18, "#fff9c4")]:
        p.circle(x, y, r, c)
        p.circle(1024 - x, y, r, c)
    p.circle(240, 290, 18, "#e1bee7")
    p.circle(1024 - 240, 290, 18, "#e1bee7")
    p.circle(370, 690, 16, "#e1bee7")
    p.circle(1024 - 370, 690, 16, "#e1bee7")
    # body
    for y0, y1, c in ((560, 760, "#5d4037"), (440, 580, "#6d4c41")):
        p.ellipse(512, (y0 + y1) / 2, 30, (y1 - y0) / 2, c)
    for i in range(4):
        p.line_only([(485, 600 + i * 40), (539, 600 + i * 40)])
    p.circle(512, 415, 40, "#4e342e")
    for s in (-1, 1):
        p.poly(thick(K.quad((512 + s * 15, 385), (512 + s * 40, 280), (512 + s * 120, 240)), 10, 8), "#4e342e")
        p.circle(512 + s * 120, 240, 16, "#4e342e")
    return p


def turtle():
    p = K.Picture()
    p.background("#fff3e0")
    p.smooth([(-40, 820), (400, 760), (1080, 800), (1080, 1080), (-40, 1080)], "#ffe0b2")
    for x, y, r in [(140, 900, 30), (860, 940, 40), (920, 180, 24), (120, 160, 18)]:
        p.circle(x, y, r, "#ffcc80")
    c = (512, 500)
    # flippers, head and tail go under the shell
    for a, ln, w in [(-2.5, 330, 130), (-0.64, 330, 130), (2.35, 300, 110), (0.79, 300, 110)]:
        p.poly(round_petal(c, polar(c, ln + 80, a), w), "#8bc34a")
    p.poly(petal(c, (512, 860), 60), "#8bc34a")
    p.poly(spline([(512, 250), (590, 190), (590, 100), (512, 60), (434, 100), (434, 190)]), "#9ccc65")
    for x in (470, 554):
        p.circle(x, 120, 16, "#212121")
        p.circle(x - 5, 114, 5, "#ffffff")
    shell = K.ellipse_pts(512, 500, 250, 290, 0, 72)
    p.poly(shell, "#6d4c41")
    inner = K.ellipse_pts(512, 500, 220, 258, 0, 72)
    p.poly(inner, "#8d6e63")
    # hexagon plates clipped to the inner shell
    r = 90
    cols = ["#a1887f", "#bcaaa4", "#d7ccc8"]
    for q in range(-3, 4):
        for s in range(-3, 4):
            x = 512 + r * 1.5 * q
            y = 500 + r * math.sqrt(3) * (s + q / 2)
            hexa = [polar((x, y), r * 0.92, TAU * k / 6) for k in range(6)]
            part = K.clip_convex(hexa, inner)
            if part and abs(K.area(part)) > 600:
                p.poly(part, cols[(q - s) % 3])
    return p


def snail():
    p = K.Picture()
    p.background("#e1f5fe")
    p.circle(150, 150, 80, "#fff59d")
    p.rect(0, 780, 1024, 244, "#aed581")
    grass_row(p, 800, ["#9ccc65", "#8bc34a"], 70, 80, 3, skip=(170, 760))
    # mushroom
    p.poly([(800, 800), (830, 560), (890, 560), (920, 800)], "#fff8e1")
    p.smooth([(700, 580), (760, 440), (860, 400), (960, 440), (1020, 580)], "#e53935")
    for x, y, r in [(800, 480, 22), (870, 440, 18), (930, 500, 20), (860, 530, 14)]:
        p.circle(x, y, r, "#ffffff")
    # body
    p.smooth([(180, 820), (220, 760), (520, 740), (640, 650), (700, 560), (750, 580), (730, 700), (640, 800), (480, 840)],
             "#ffcc80")
    for s, dx in ((0, 0), (1, 40)):
        p.poly(thick([(690 + dx, 600), (700 + dx * 1.6, 470)], 14, 10), "#ffb74d")
        p.circle(700 + dx * 1.6, 460, 20, "#ffb74d")
        p.circle(702 + dx * 1.6, 460, 8, "#3e2723")
    # shell: nested circles that wind in towards the centre like a spiral
    cols = ["#ab47bc", "#ce93d8", "#8e24aa", "#e1bee7", "#ba68c8", "#f3e5f5"]
    cx, cy = 420, 560
    for k in range(6):
        r = 230 - k * 38
        p.circle(cx + (k % 2) * 18 - 9, cy + k * 10, r, cols[k])
    return p


def lion():
    p = K.Picture()
    p.background("#fff8e1")
    c = (512, 500)
    for i in range(18):
        a = TAU * i / 18
        p.poly(round_petal(polar(c, 100, a), polar(c, 440, a), 200), "#e65100" if i % 2 else "#ef6c00")
    for i in range(18):
        a = TAU * (i + 0.5) / 18
        p.poly(round_petal(polar(c, 100, a), polar(c, 380, a), 160), "#fb8c00" if i % 2 else "#f57c00")
    for s in (-1, 1):
        p.circle(512 + s * 190, 300, 70, "#ffb74d")
        p.circle(512 + s * 190, 300, 38, "#ffe0b2")
    p.smooth([(512, 230), (650, 260), (720, 400), (700, 560), (620, 680), (512, 720), (404, 680), (324, 560), (304, 400),
              (374, 260)], "#ffca28")
    sym(p, [(512, 520), (580, 510), (650, 560), (640, 640), (570, 670), (512, 650)], "#fff8e1")
    p.poly(spline([(470, 500), (554, 500), (540, 545), (512, 560), (484, 545)]), "#6d4c41")
    eye(p, 430, 420, 34, "#8d6e63")
    eye(p, 594, 420, 34, "#8d6e63")
    p.ellipse(512, 690, 40, 20, "#ef9a9a")
    for s in (-1, 1):
        for k in range(3):
            p.circle(512 + s * (60 + k * 22), 590 + (k % 2) * 18, 6, "#795548")
    return p


def whale():
    p = K.Picture()
    p.background("#e3f2fd")
    p.circle(860, 150, 80, "#fff176")
    for x, y in [(170, 160), (560, 110)]:
        for dx, r in ((-50, 40), (0, 60), (55, 45)):
            p.circle(x + dx, y, r, "#ffffff")
    for i, col in enumerate(["#64b5f6", "#42a5f5", "#2196f3", "#1e88e5"]):
        p.poly(K.wavy_band(-10, 1034, 520 + i * 120, 18, 3.5, i * 1.7) + [(1034, 1040), (-10, 1040)], col)
    # spout
    for a in (-0.5, 0, 0.5):
        p.poly(thick(K.quad((420, 370), (420 + a * 60, 260), (420 + a * 200, 220)), 24, 12), "#b3e5fc")
    # body
    body = spline([(160, 560), (260, 400), (470, 360), (700, 420), (820, 500), (930, 440), (980, 360), (960, 520),
                   (900, 600), (780, 680), (520, 720), (280, 700)])
    p.poly(body, "#5c6bc0")
    p.poly(spline([(200, 620), (320, 690), (560, 710), (760, 660), (600, 640), (380, 640)]), "#c5cae9")
    for i in range(5):
        x = 300 + i * 70
        p.line_only([(x, 655 + i * 4), (x + 10, 695 + i * 3)])
    p.poly(petal((520, 610), (600, 760), 70), "#3f51b5")
    for x, y, r in [(420, 430, 14), (470, 450, 10), (520, 425, 12), (600, 455, 9), (380, 470, 9)]:
        p.circle(x, y, r, "#7986cb")
    eye(p, 290, 540, 22, "#1a237e")
    small_fish(p, 180, 880, 36, "#ffb74d", "#ff8a65")
    small_fish(p, 820, 820, 30, "#fff176", "#ffd54f", -1)
    small_fish(p, 700, 940, 26, "#f48fb1", "#f06292")
    bubbles(p, [(240, 800, 12), (260, 760, 8), (860, 760, 10), (880, 725, 7)])
    p.poly(thick(K.quad((170, 590), (220, 620), (270, 605)), 8), "#3949ab")
    return p


def bunny():
    p = K.Picture()
    p.background("#e8f5e9")
    p.circle(860, 160, 80, "#fff59d")
    p.rect(0, 800, 1024, 224, "#aed581")
    grass_row(p, 820, ["#9ccc65", "#8bc34a"], 66, 70, 9)
    for x, y, r, c in [(120, 930, 30, "#f8bbd0"), (900, 940, 34, "#fff59d"), (780, 990, 26, "#ce93d8")]:
        small_flower(p, x, y, r, c)
    # a carrot
    p.poly([(770, 760), (850, 770), (800, 960)], "#ff9800")
    for k in range(3):
        p.line_only([(775 + k * 10, 800 + k * 40), (810 + k * 8, 795 + k * 40)])
    for d in (-30, 0, 30):
        p.poly(petal((810, 765), (810 + d, 680), 30), "#66bb6a")
    p.subject_at = len(p.regions)
    # ears behind the head
    for s in (-1, 1):
        p.poly(round_petal((512 + s * 60, 320), (512 + s * 140, 40), 120), "#eeeeee")
        p.poly(round_petal((512 + s * 62, 300), (512 + s * 132, 80), 60), "#f8bbd0")
    # body, feet and tail
    p.circle(680, 820, 50, "#ffffff")
    p.smooth([(512, 430), (640, 500), (680, 680), (630, 850), (512, 880), (394, 850), (344, 680), (384, 500)], "#eeeeee")
    p.smooth([(512, 540), (580, 600), (590, 740), (512, 820), (434, 740), (444, 600)], "#ffffff")
    for s in (-1, 1):
        p.ellipse(512 + s * 90, 870, 70, 32, "#e0e0e0")
        p.ellipse(512 + s * 70, 690, 36, 50, "#e0e0e0")
    p.smooth([(512, 230), (630, 260), (680, 360), (640, 460), (512, 500), (384, 460), (344, 360), (394, 260)], "#eeeeee")
    eye(p, 450, 350, 30, "#5d4037")
    eye(p, 574, 350, 30, "#5d4037")
    sym(p, [(512, 420), (555, 410), (585, 440), (555, 470), (512, 460)], "#ffffff")
    p.poly([(496, 410), (528, 410), (512, 430)], "#f48fb1")
    for s in (-1, 1):
        p.circle(512 + s * 110, 420, 22, "#f8bbd0")
        p.line_only([(512 + s * 70, 445), (512 + s * 170, 430)])
        p.line_only([(512 + s * 70, 455), (512 + s * 160, 470)])
    return p


def fox_forest():
    """A fox sitting in a forest glade: firs and round trees behind, flowers in the grass."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#c8e6c9", "#f1f8e9", 520)
    S.sun(p, 820, 150, 60, "#fff59d", "#fffde7")
    S.cloud(p, 250, 140, 90, "#ffffff", "#e0f2f1")
    S.hill(p, 470, 30, "#a5d6a7", "#81c784", 0.5)
    for k, x in enumerate((40, 150, 270, 760, 880, 990)):
        S.pine(p, x, 640 - (k % 2) * 20, 360 + (k % 3) * 40, "#2e7d32", "#1b5e20")
    S.tree(p, 380, 640, 300, "#66bb6a", "#a5d6a7", "#388e3c")
    S.tree(p, 650, 630, 280, "#66bb6a", "#a5d6a7", "#388e3c")
    S.hill(p, 640, 20, "#9ccc65", "#8bc34a", 2.0)
    for x in (120, 900):
        S.bush(p, x, 740, 80, "#43a047", "#2e7d32")
    src = fox()
    p.place(src, src.subject_at, 0.62, 200, 330)
    rng = K.Rng(31)
    cols = ["#f48fb1", "#fff59d", "#ce93d8", "#ffffff"]
    for k in range(18):
        x = 40 + k * 55 + rng.uniform(-15, 15)
        if 300 < x < 720:
            continue
        S.flower(p, x, 860 + rng.uniform(-40, 120), 24, cols[k % 4])
    for k in range(8):
        S.flower(p, 330 + k * 52, 985 + (k % 2) * 20, 20, cols[(k + 1) % 4])
    return p


def bunny_garden():
    """A rabbit in a vegetable garden: rows of carrots and cabbages, a fence and a shed."""
    import backdrops as S
    p = K.Picture()
    S.sky(p, "#e3f2fd", "#f1f8e9", 480)
    S.cloud(p, 240, 140, 90)
    S.sun(p, 860, 130, 55, "#fff176", "#fffde7")
    S.hill(p, 460, 24, "#c5e1a5", "#aed581", 0.2)
    S.house(p, 640, 560, 280, 190, "#bcaaa4", "#a1887f", "#6d4c41", "#4e342e", window="#e3f2fd")
    S.tree(p, 120, 560, 320, "#66bb6a", "#a5d6a7", "#388e3c")
    p.rect(0, 560, 1024, 464, "#8d6e63")
    for row in range(3):
        p.rect(0, 700 + row * 130, 1024, 34, "#a1887f")
    for row in range(3):
        y = 640 + row * 130
        for k in range(9):
            x = 60 + k * 115 + (row % 2) * 50
            if row and 330 < x < 700:
                continue  # behind the rabbit
            if row % 2:
                with p.obj():
                    p.circle(x, y + 30, 46, "#9ccc65")
                    p.circle(x, y + 30, 20, "#c5e1a5")
            else:
                with p.obj():
                    for d in (-20, 0, 20):
                        p.poly(petal((x, y + 20), (x + d, y - 40), 30), "#43a047")
                    p.poly([(x - 20, y + 20), (x + 20, y + 20), (x, y + 70)], "#ff9800")
    S.fence(p, 600, 0, 370, "#efebe9", "#d7ccc8", 70, 90)
    S.fence(p, 600, 730, 1024, "#efebe9", "#d7ccc8", 70, 90)
    src = bunny()
    p.place(src, src.subject_at, 0.55, 250, 420)
    return p


PICTURES = [("bunny_garden", bunny_garden), ("fox_forest", fox_forest), ("cat", cat), ("bunny", bunny), ("fox", fox), ("fish", fish), ("butterfly", butterfly), ("turtle", turtle), ("snail", snail),
            ("lion", lion), ("whale", whale)]


def main():
    for name, fn in PICTURES:
        fn().save(K.out_path(2, name))


if __name__ == "__main__":
    main()
