"""Ocean (collection 10): sea life and the sea, from easy to detailed."""

import math

import vkart as K
import scenery as S
from scenery import curve, lens

COLLECTION = 10


def deep(p, cols, y1=1024):
    """Water from the surface light at the top to the deep at y1."""
    S.sky(p, cols, y1, 14, 2.0)


def rays(p, col, xs=(180, 460, 760), y1=700):
    for x in xs:
        p.poly(curve([(x - 40, 0, 0), (x + 50, 0, 0), (x + 150, y1 * 0.7), (x + 200, y1, 0), (x + 70, y1 * 0.6)]), col)


@S.subject
def jelly(p, x, y, r, bell, rim, tent, inner=None):
    for k in range(5):
        tx = x - r * 0.6 + r * 0.3 * k
        path = [(tx, y + r * 0.2)] + [(tx + 18 * math.sin(i * 1.3 + k), y + r * 0.2 + i * r * 0.38) for i in range(1, 6)]
        if r >= 120:
            p.poly(S.tube(path, r * 0.12, max(12, r * 0.06)), tent)
        else:
            p.stroke(path)  # thin tentacles are line art
    for k in range(2):
        tx = x - r * 0.18 + r * 0.36 * k
        path = [(tx, y + r * 0.1)] + [(tx + 30 * math.sin(i * 0.9 + k * 2), y + i * r * 0.3) for i in range(1, 6)]
        p.poly(S.tube(path, max(18, r * 0.26), max(14, r * 0.12)), rim)
    dome = curve([(x - r, y + r * 0.15, 0), (x - r * 0.85, y - r * 0.5), (x, y - r * 0.95), (x + r * 0.85, y - r * 0.5),
                  (x + r, y + r * 0.15, 0), (x + r * 0.6, y + r * 0.25), (x + r * 0.2, y + r * 0.12), (x - r * 0.2, y + r * 0.25),
                  (x - r * 0.6, y + r * 0.12)])
    p.lit(dome, bell, rim, lambda t: y - r * 0.05 + r * 0.05 * math.sin(t / r * 8))
    if inner:
        p.poly(lens((x - r * 0.55, y - r * 0.2), (x - r * 0.1, y - r * 0.72), r * 0.2, -0.15), inner)


def jellyfish():
    p = S.Scene()
    deep(p, ["#4dd0e1", "#26c6da", "#00acc1", "#00838f"])
    rays(p, "#80deea", (140, 560))
    jelly(p, 470, 380, 200, "#f48fb1", "#ec407a", "#f8bbd0", "#fce4ec")
    jelly(p, 820, 720, 110, "#ce93d8", "#ab47bc", "#e1bee7", "#f3e5f5")
    S.bubbles(p, [(180, 700, 24), (220, 640, 16), (150, 590, 11), (760, 200, 18), (800, 150, 12)], "#b2ebf2")
    return p


def whale():
    p = S.Scene()
    S.sky(p, ["#b3e5fc", "#e1f5fe"], 420)
    S.sun(p, 820, 140, 60, "#fff59d", ["#fffde7"])
    S.water(p, 420, 1024, ["#4fc3f7", "#29b6f6", "#039be5", "#0288d1"], 10, 2.0)
    with p.obj():
        body = curve([(120, 640), (220, 500), (450, 450), (680, 500), (800, 580), (880, 520, 0), (960, 430), (990, 470),
                      (940, 570), (990, 640), (950, 660), (880, 620, 0), (780, 700), (520, 760), (260, 740)])
        p.lit(body, "#5c6bc0", "#3f51b5", lambda x: 520 + (x - 500) ** 2 / 3000)
        belly = curve([(150, 660, 0), (300, 700), (520, 715), (720, 680), (560, 740), (300, 745)])
        p.poly(belly, "#c5cae9")
        p.poly(lens((460, 660), (560, 820), 90, 0.1), "#3949ab")
        p.circle(250, 580, 22, "#ffffff")
        p.circle(255, 584, 12, "#1a237e")
        p.line_only(curve([(160, 640), (220, 665), (280, 660)], False))
    for a in (-0.6, 0, 0.6):
        p.poly(S.tube([(430, 440), (430 + a * 50, 340), (430 + a * 180, 280)], 26, 12), "#b3e5fc")
    return p


@S.subject
def seahorse_shape(p, x, y, s, body, belly, fin, eye="#263238"):
    """A seahorse facing left, (x, y) the middle of its body, s its height / 2."""
    tail = [(x + s * 0.15, y + s * 0.2), (x + s * 0.05, y + s * 0.65), (x - s * 0.2, y + s * 0.95), (x - s * 0.4, y + s * 0.85),
            (x - s * 0.35, y + s * 0.65), (x - s * 0.2, y + s * 0.7)]
    p.poly(S.tube(tail, s * 0.3, s * 0.08), body)
    torso = curve([(x - s * 0.15, y - s * 0.55), (x + s * 0.2, y - s * 0.6), (x + s * 0.35, y - s * 0.2), (x + s * 0.3, y + s * 0.2),
                   (x + s * 0.1, y + s * 0.4), (x - s * 0.2, y + s * 0.15), (x - s * 0.3, y - s * 0.2)])
    p.poly(curve([(x + s * 0.3, y - s * 0.25, 0), (x + s * 0.6, y - s * 0.3), (x + s * 0.55, y + s * 0.05), (x + s * 0.28, y + s * 0.05, 0)]),
           fin)
    p.poly(torso, body)
    p.poly(S.left_of(torso, lambda t: x - s * 0.05 + (t - y) * 0.2), belly)
    head = curve([(x - s * 0.22, y - s * 0.5), (x - s * 0.2, y - s * 0.85), (x + s * 0.02, y - s * 0.98), (x + s * 0.2, y - s * 0.88),
                  (x + s * 0.2, y - s * 0.6), (x - s * 0.02, y - s * 0.55)])
    p.poly(S.tube([(x - s * 0.12, y - s * 0.72), (x - s * 0.35, y - s * 0.66), (x - s * 0.58, y - s * 0.62)], s * 0.16, s * 0.1),
           body)
    p.poly(head, body)
    for k in range(3):
        p.poly(lens((x + s * (0.02 + 0.08 * k), y - s * (0.92 - 0.05 * k)), (x + s * (0.2 + 0.08 * k), y - s * (1.08 - 0.08 * k)),
                    s * 0.07), fin)
    p.circle(x - s * 0.02, y - s * 0.78, s * 0.07, "#ffffff")
    p.circle(x - s * 0.03, y - s * 0.78, s * 0.035, eye)
    for k in range(3):
        yy = y - s * 0.35 + k * s * 0.22
        p.line_only(curve([(x - s * 0.05, yy), (x + s * 0.12, yy + s * 0.03), (x + s * 0.28, yy - s * 0.02)], False))


def seahorse():
    p = S.Scene()
    deep(p, ["#80deea", "#4dd0e1", "#26c6da"])
    S.sand(p, 880, "#ffe0b2", "#ffcc80", 16)
    S.kelp(p, 150, 900, 600, "#66bb6a", "#43a047", 1.0, 4)
    S.kelp(p, 870, 900, 500, "#81c784", "#4caf50", -1.0, 4)
    seahorse_shape(p, 520, 480, 330, "#ffb74d", "#ffe0b2", "#ff9800")
    S.bubbles(p, [(300, 180, 20), (330, 120, 13), (720, 240, 16)], "#e0f7fa")
    S.shell(p, 700, 960, 50, "#f8bbd0", "#f48fb1")
    return p


@S.subject
def sailboat_shape(p, x, wl, s, hull, hull_shade, sail, sail_shade, mast, flag):
    hullp = curve([(x - s * 1.1, wl - s * 0.3, 0), (x + s * 1.2, wl - s * 0.3, 0), (x + s * 0.85, wl + s * 0.05),
                   (x - s * 0.8, wl + s * 0.05)])
    p.poly(K.thick([(x, wl - s * 0.3), (x, wl - s * 2.3)], s * 0.06), mast)
    p.poly(curve([(x + s * 0.06, wl - s * 2.2, 0), (x + s * 0.5, wl - s * 1.4), (x + s * 0.95, wl - s * 0.42, 0),
                  (x + s * 0.06, wl - s * 0.42, 0)]), sail)
    main = curve([(x - s * 0.06, wl - s * 2.15, 0), (x - s * 0.06, wl - s * 0.42, 0), (x - s * 1.0, wl - s * 0.42, 0),
                  (x - s * 0.6, wl - s * 1.2)])
    p.poly(main, sail)
    p.poly(S.left_of(main, lambda t: x - s * 0.45 - (t - wl + s * 2) * 0.25), sail_shade)
    p.poly(curve([(x + s * 0.03, wl - s * 2.3, 0), (x + s * 0.4, wl - s * 2.3), (x + s * 0.35, wl - s * 2.18),
                  (x + s * 0.03, wl - s * 2.15, 0)]), flag)
    p.lit(hullp, hull, hull_shade, lambda t: wl - s * 0.12)


def sailboat():
    p = S.Scene()
    S.sky(p, ["#ffcc80", "#ffab91", "#f48fb1", "#ce93d8"][::-1], 620)
    S.sun(p, 512, 600, 150, "#ffe082", ["#ffecb3"])
    S.water(p, 600, 1024, ["#7e57c2", "#5e35b1", "#4527a0"], 8, 2.0)
    for y, w in ((680, 260), (740, 200), (810, 140)):
        S.ripple(p, 512, y, w, "#ffcc80")
    sailboat_shape(p, 360, 700, 190, "#8d6e63", "#5d4037", "#fff8e1", "#ffe0b2", "#4e342e", "#e53935")
    for x, y in ((760, 240), (820, 300)):
        S.gull(p, x, y, 36, "#4a148c")
    return p


def starfish_beach():
    p = S.Scene()
    S.sky(p, ["#b3e5fc", "#e1f5fe"], 300)
    S.water(p, 300, 600, ["#4dd0e1", "#26c6da"], 8, 1.5)
    S.sand(p, 560, "#ffe0b2", "#ffcc80", 30, [(200, 900, 140), (800, 760, 120)])
    with p.obj():
        S.starfish(p, 520, 760, 200, "#ff8a65", "#f4511e")
    S.shell(p, 180, 700, 70, "#f8bbd0", "#f06292")
    S.shell(p, 850, 930, 60, "#fff59d", "#ffb300")
    return p


def reef_floor(p, y, sand, sand_shade, seed=1):
    """A sandy floor with rocks, weed and shells."""
    S.sand(p, y, sand, sand_shade, 18, [(180, y + 90, 120), (640, y + 120, 150), (900, y + 70, 90)])


@S.subject
def turtle_shape(p, x, y, s, skin, skin_shade, shell, shell_shade, plates, a=-0.2):
    """A sea turtle swimming to the right, seen from above and a little from the side."""
    def P(u, v):
        return K.rot((x + u * s, y + v * s), a, (x, y))

    for (bx, by, tx, ty, w) in ((0.35, -0.35, 0.9, -1.05, 0.32), (-0.45, -0.3, -0.8, -0.7, 0.22)):
        p.poly(lens(P(bx, by), P(tx, ty), w * s, 0.12), skin)
    for (bx, by, tx, ty, w) in ((0.35, 0.35, 0.85, 0.95, 0.3), (-0.45, 0.3, -0.8, 0.65, 0.2)):
        p.poly(lens(P(bx, by), P(tx, ty), w * s, -0.12), skin_shade)
    head = curve([P(0.7, -0.16), P(0.95, -0.2), P(1.12, -0.08), P(1.12, 0.08), P(0.95, 0.18), P(0.7, 0.14)])
    p.poly(head, skin)
    p.circle(*P(1.0, -0.07), s * 0.045, "#263238")
    p.poly(lens(P(-0.8, 0), P(-1.05, 0.05), s * 0.12), skin_shade)
    body = curve([P(-0.85, 0), P(-0.6, -0.45), P(0, -0.6), P(0.6, -0.45), P(0.85, 0), P(0.6, 0.45), P(0, 0.58), P(-0.6, 0.45)])
    p.poly(body, shell_shade)
    inner = curve([P(-0.72, 0), P(-0.5, -0.37), P(0, -0.5), P(0.5, -0.37), P(0.72, 0), P(0.5, 0.37), P(0, 0.48), P(-0.5, 0.37)])
    p.poly(inner, shell)
    for u, v, r in ((0, 0, 0.2), (0.38, -0.15, 0.14), (0.38, 0.17, 0.14), (-0.38, -0.15, 0.14), (-0.38, 0.17, 0.14),
                    (0, -0.33, 0.12), (0, 0.33, 0.12)):
        c = P(u, v)
        pts = [K.polar(c, r * s * (1 if k % 2 == 0 else 0.93), a + K.TAU * k / 6) for k in range(6)]
        p.poly(curve(pts, True, 0.5), plates)


def turtle():
    p = S.Scene()
    deep(p, ["#80deea", "#4dd0e1", "#26c6da", "#00acc1"])
    rays(p, "#b2ebf2", (120, 420, 760))
    reef_floor(p, 860, "#ffe0b2", "#ffcc80")
    for x, h, c in ((90, 240, "#ef5350"), (940, 200, "#ab47bc")):
        S.coral(p, min(max(x, 130), 894), 900, h, c, None, x)
    S.rock(p, 300, 900, 200, 90, "#90a4ae", "#78909c", 1)
    S.rock(p, 760, 920, 180, 70, "#90a4ae", "#78909c", 2)
    turtle_shape(p, 500, 450, 330, "#aed581", "#8bc34a", "#a1887f", "#6d4c41", "#8d6e63")
    S.fish(p, 180, 200, 40, "#ffb74d", "#ff9800", facing=1)
    S.fish(p, 850, 760, 34, "#fff176", "#fdd835", facing=-1)
    S.bubbles(p, [(870, 200, 18), (900, 150, 12), (850, 110, 9)], "#e0f7fa")
    return p


@S.subject
def octopus_shape(p, x, y, s, skin, shade, spots, eye="#263238"):
    for k in range(8):
        side = -1 if k < 4 else 1
        j = k % 4
        sx = x + side * s * (0.12 + 0.12 * j)
        ang = side * (0.3 + 0.35 * j)
        path = [(sx, y + s * 0.25)]
        for i in range(1, 7):
            t = i / 6
            path.append((sx + side * s * (0.2 + 0.5 * j / 3) * t * 1.6 + s * 0.12 * math.sin(t * 5 + k),
                         y + s * 0.25 + s * (0.95 - 0.25 * j) * math.sin(t * 1.7) + s * 0.1 * t))
        p.poly(S.tube(path, s * 0.2, s * 0.05), skin if k in (0, 2, 5, 7) else shade)
    head = curve([(x - s * 0.45, y + s * 0.3), (x - s * 0.55, y - s * 0.25), (x - s * 0.3, y - s * 0.75), (x, y - s * 0.85),
                  (x + s * 0.3, y - s * 0.75), (x + s * 0.55, y - s * 0.25), (x + s * 0.45, y + s * 0.3), (x, y + s * 0.4)])
    p.lit_side(head, skin, shade, lambda t: x + s * 0.25 + (t - y) * 0.15)
    for u, v, r in ((-0.2, -0.55, 0.07), (0.08, -0.65, 0.05), (0.25, -0.45, 0.06), (-0.3, -0.3, 0.05)):
        p.circle(x + u * s, y + v * s, r * s, spots)
    for sx in (-1, 1):
        p.ellipse(x + sx * s * 0.2, y - s * 0.05, s * 0.12, s * 0.14, "#ffffff")
        p.circle(x + sx * s * 0.2 + s * 0.02, y - s * 0.03, s * 0.06, eye)
    p.poly(curve([(x - s * 0.12, y + s * 0.15, 0), (x, y + s * 0.22), (x + s * 0.12, y + s * 0.15, 0), (x, y + s * 0.27)]), shade)


def octopus():
    p = S.Scene()
    deep(p, ["#4fc3f7", "#29b6f6", "#039be5", "#0288d1"])
    reef_floor(p, 880, "#ffe0b2", "#ffcc80")
    S.kelp(p, 80, 920, 520, "#66bb6a", "#43a047", 1.0, 4)
    S.kelp(p, 950, 920, 460, "#66bb6a", "#43a047", -1.0, 4)
    S.shell(p, 800, 960, 46, "#fff59d", "#ffca28")
    S.starfish(p, 230, 950, 50, "#ff8a65", "#f4511e")
    octopus_shape(p, 512, 430, 330, "#f06292", "#d81b60", "#f8bbd0")
    S.bubbles(p, [(720, 160, 22), (760, 110, 15), (740, 60, 10), (300, 140, 14)], "#e1f5fe")
    return p


def fish_shoal():
    p = S.Scene()
    deep(p, ["#4dd0e1", "#26c6da", "#00acc1", "#0097a7", "#00838f"])
    rays(p, "#80deea", (200, 600))
    reef_floor(p, 900, "#ffe0b2", "#ffcc80")
    for x, h, c, c2 in ((100, 220, "#ff8a65", "#f4511e"), (300, 160, "#ba68c8", "#8e24aa"), (760, 200, "#ffb74d", "#fb8c00"),
                        (930, 240, "#ff8a65", "#f4511e")):
        S.coral(p, x, 940, h, c, c2, x)
    rng = K.Rng(7)
    for i in range(14):
        cx = 170 + (i % 5) * 165 + rng.uniform(-30, 30)
        cy = 190 + (i // 5) * 150 + rng.uniform(-30, 30) + (i % 5) * 20
        S.fish(p, cx, cy, 52, "#ffee58", "#fbc02d", "#1565c0", 1)
    S.fish(p, 760, 730, 80, "#ef5350", "#c62828", "#ffffff", -1)
    S.bubbles(p, [(120, 560, 16), (150, 510, 11), (900, 120, 14)], "#e0f7fa")
    return p


@S.subject
def diver_shape(p, x, y, s, suit, suit_shade, tank, mask, skin, fins):
    """A diver swimming to the left, body along the x axis."""
    p.poly(curve([(x + s * 0.1, y - s * 0.34, 0), (x + s * 0.85, y - s * 0.32, 0), (x + s * 0.85, y - s * 0.14, 0),
                  (x + s * 0.1, y - s * 0.16, 0)]), tank)
    for dy, c in ((-0.08, suit), (0.1, suit_shade)):
        leg = [(x + s * 0.6, y + s * dy), (x + s * 0.95, y + s * (dy + 0.05)), (x + s * 1.25, y + s * (dy + 0.12))]
        p.poly(S.tube(leg, s * 0.2, s * 0.15), c)
        fx, fy = x + s * 1.25, y + s * (dy + 0.12)
        p.poly(curve([(fx - s * 0.04, fy - s * 0.08, 0), (fx + s * 0.4, fy - s * 0.18), (fx + s * 0.45, fy + s * 0.12),
                      (fx - s * 0.04, fy + s * 0.08, 0)]), fins)
    body = curve([(x - s * 0.25, y - s * 0.12), (x + s * 0.2, y - s * 0.2), (x + s * 0.7, y - s * 0.14), (x + s * 0.72, y + s * 0.16),
                  (x + s * 0.2, y + s * 0.2), (x - s * 0.25, y + s * 0.14)])
    p.lit(body, suit, suit_shade, lambda t: y + s * 0.05)
    arm = [(x - s * 0.05, y + s * 0.05), (x - s * 0.35, y + s * 0.2), (x - s * 0.6, y + s * 0.12)]
    p.poly(S.tube(arm, s * 0.13, s * 0.1), suit_shade)
    p.circle(x - s * 0.62, y + s * 0.11, s * 0.07, skin)
    p.circle(x - s * 0.4, y - s * 0.05, s * 0.19, suit)
    p.poly(curve([(x - s * 0.6, y - s * 0.14, 0), (x - s * 0.42, y - s * 0.16, 0), (x - s * 0.42, y + s * 0.02, 0),
                  (x - s * 0.6, y + s * 0.0, 0)], True, 0.5), mask)
    p.poly(S.tube([(x - s * 0.48, y + s * 0.05), (x - s * 0.3, y + s * 0.12), (x + s * 0.05, y - s * 0.22)], s * 0.04), "#263238")


def diver():
    p = S.Scene()
    deep(p, ["#4fc3f7", "#29b6f6", "#039be5", "#0288d1", "#0277bd"])
    rays(p, "#81d4fa", (260, 640))
    reef_floor(p, 860, "#ffe0b2", "#ffcc80")
    S.rock(p, 180, 900, 300, 160, "#90a4ae", "#78909c", 1)
    S.coral(p, 180, 760, 160, "#ef5350", "#e53935", 2)
    S.coral(p, 820, 900, 220, "#ffb74d", "#ff9800", 4)
    S.kelp(p, 960, 900, 420, "#66bb6a", "#43a047", -1.0, 3)
    diver_shape(p, 380, 420, 330, "#ffd54f", "#ffb300", "#e53935", "#b3e5fc", "#ffccbc", "#37474f")
    S.bubbles(p, [(300, 360, 20), (330, 300, 15), (310, 240, 12), (340, 190, 9), (320, 140, 14)], "#e1f5fe")
    S.fish(p, 180, 620, 40, "#ef5350", "#c62828", "#ffffff", 1)
    S.fish(p, 780, 700, 36, "#ba68c8", "#8e24aa", None, -1)
    return p




@S.subject
def brain_coral(p, x, y, w, h, col, shade, groove):
    dome = curve([(x - w / 2, y, 0), (x - w * 0.45, y - h * 0.6), (x, y - h), (x + w * 0.45, y - h * 0.6), (x + w / 2, y, 0)])
    p.lit_side(dome, col, shade, lambda t: x + w * 0.15)
    for k in range(3):
        yy = y - h * (0.25 + 0.25 * k)
        hw = w * (0.42 - 0.1 * k)
        p.poly(S.tube([(x - hw, yy + 10), (x - hw * 0.4, yy - 14), (x + hw * 0.3, yy + 10), (x + hw, yy - 8)], 14, 10), groove)


@S.subject
def fan_coral(p, x, y, r, col, holes):
    fan = curve([(x - 14, y, 0), (x - r, y - r * 0.6), (x - r * 0.7, y - r * 1.15), (x, y - r * 1.35), (x + r * 0.7, y - r * 1.15),
                 (x + r, y - r * 0.6), (x + 14, y, 0)])
    p.poly(fan, col)
    rng = K.Rng(int(x))
    for k in range(7):
        a = -math.pi / 2 + (k - 3) * 0.36
        for j in range(2):
            d = r * (0.45 + 0.38 * j)
            c = K.polar((x, y), d, a)
            p.ellipse(c[0], c[1], r * 0.08, r * 0.11, holes, a + math.pi / 2)


@S.subject
def anemone(p, x, y, r, col, tips, base):
    for k in range(11):
        a = math.pi + math.pi * (k + 0.5) / 11
        tip = K.polar((x, y - r * 0.2), r, a)
        p.poly(S.tube([(x + (k - 5) * r * 0.08, y - r * 0.2), K.lerp((x, y - r * 0.2), tip, 0.6), tip], r * 0.16, r * 0.1),
               col if k % 2 else tips)
    p.poly(curve([(x - r * 0.55, y, 0), (x - r * 0.5, y - r * 0.3), (x + r * 0.5, y - r * 0.3), (x + r * 0.55, y, 0)]), base)


def clownfish(p, x, y, s, facing=1):
    S.fish(p, x, y, s, "#ff7043", "#f4511e", "#ffffff", facing)


def coral_reef():
    p = S.Scene()
    deep(p, ["#80deea", "#4dd0e1", "#26c6da", "#00bcd4", "#00acc1"])
    rays(p, "#b2ebf2", (100, 430, 760), 640)
    # far reef in one muted tone
    S.ridge(p, 720, 80, "#4db6ac", 1.6, 0.4)
    reef_floor(p, 880, "#ffe0b2", "#ffcc80")
    S.rock(p, 520, 900, 520, 200, "#90a4ae", "#78909c", 3)
    brain_coral(p, 200, 900, 260, 160, "#ffb74d", "#ffa726", "#fb8c00")
    fan_coral(p, 860, 900, 200, "#ba68c8", "#e1bee7")
    S.coral(p, 430, 720, 220, "#ef5350", "#e53935", 3)
    S.coral(p, 640, 730, 180, "#f06292", "#ec407a", 5, 1.3)
    anemone(p, 560, 900, 130, "#f48fb1", "#f06292", "#ad1457")
    S.kelp(p, 60, 900, 560, "#66bb6a", "#43a047", 1.0, 5)
    S.kelp(p, 990, 920, 500, "#81c784", "#43a047", -1.0, 5)
    clownfish(p, 470, 800, 42, 1)
    clownfish(p, 650, 780, 36, -1)
    rng = K.Rng(11)
    for i in range(9):
        cx = 260 + (i % 3) * 150 + rng.uniform(-25, 25)
        cy = 180 + (i // 3) * 110 + rng.uniform(-20, 20)
        S.fish(p, cx, cy, 40, "#ffee58", "#fbc02d", "#1565c0", 1)
    S.fish(p, 820, 300, 70, "#5c6bc0", "#3949ab", "#fff176", -1, belly="#9fa8da")
    S.fish(p, 790, 520, 50, "#26a69a", "#00897b", "#ffee58", -1)
    turtle_shape(p, 180, 500, 120, "#aed581", "#8bc34a", "#a1887f", "#6d4c41", "#8d6e63", 0.2)
    S.pebbles(p, 20, 1004, 940, 1010, 26, ["#ffcc80", "#bcaaa4", "#ffe0b2"], 3)
    S.sponge(p, 700, 900, 150, "#ffee58", "#fbc02d")
    S.sponge(p, 320, 905, 110, "#4db6ac", "#00897b", 2)
    S.school(p, 620, 620, 4, 2, 30, "#ba68c8", "#8e24aa", "#e1bee7", -1, 4)
    S.school(p, 330, 560, 3, 3, 24, "#ff8a65", "#f4511e", "#ffffff", 1, 12)
    S.school(p, 600, 120, 3, 2, 34, "#4db6ac", "#00897b", "#ffee58", -1, 15)
    S.school(p, 860, 700, 2, 3, 30, "#fff176", "#fdd835", "#ef6c00", -1, 25)
    S.school(p, 130, 620, 2, 3, 32, "#80deea", "#26c6da", "#ffffff", 1, 29)
    brain_coral(p, 960, 1000, 150, 90, "#ffb74d", "#ffa726", "#fb8c00")
    for x in (40, 420, 980):
        S.tuft(p, x, 1000, 40, "#43a047")
    for x, y in ((470, 770), (500, 745), (540, 760), (585, 740), (610, 775), (450, 800), (660, 800)):
        p.circle(x, y, 11, "#b0bec5")
    S.starfish(p, 330, 960, 46, "#ff8a65", "#f4511e")
    S.shell(p, 760, 980, 40, "#fff59d", "#ffca28")
    S.bubbles(p, [(120, 230, 14), (140, 190, 10), (600, 120, 16), (620, 80, 11), (930, 620, 12)], "#e0f7fa")
    return p


def kelp_forest():
    p = S.Scene()
    deep(p, ["#a5d6a7", "#80cbc4", "#4db6ac", "#26a69a", "#00897b", "#00796b"])
    rays(p, "#c8e6c9", (150, 500, 820), 760)
    S.ridge(p, 860, 40, "#4db6ac", 1.0, 1.5)
    reef_floor(p, 900, "#d7ccc8", "#bcaaa4")
    rng = K.Rng(5)
    for i, x in enumerate(range(40, 1024, 80)):
        far = i % 2 == 0
        h = rng.uniform(560, 820) if far else rng.uniform(620, 880)
        S.kelp(p, x, 940, h, "#81c784" if far else "#558b2f", "#66bb6a" if far else "#33691e", 1 if i % 3 else -1, 8, 22 if far else 30)
    for x, y in ((200, 930), (560, 950), (860, 920)):
        S.rock(p, x, y, 180, 80, "#8d6e63", "#6d4c41", x)
    # a seal gliding through the kelp
    with p.obj():
        body = curve([(300, 470), (420, 400), (620, 410), (760, 470, 0), (840, 430), (860, 470), (830, 510), (860, 560),
                      (760, 500, 0), (620, 540), (420, 540)])
        p.lit(body, "#90a4ae", "#78909c", lambda x: 490 + (x - 500) ** 2 / 4000)
        p.poly(lens((470, 520), (540, 620), 50, 0.2), "#78909c")
        head = curve([(240, 480), (280, 420), (350, 410), (400, 450), (380, 510), (300, 520)])
        p.poly(head, "#90a4ae")
        p.circle(300, 450, 14, "#263238")
        p.circle(244, 478, 10, "#263238")
    for i in range(6):
        S.fish(p, 560 + (i % 3) * 110, 190 + (i // 3) * 100 + (i % 3) * 20, 38, "#ffb74d", "#fb8c00", None, -1)
    S.fish(p, 180, 700, 50, "#ffee58", "#fbc02d", "#0277bd", 1)
    S.school(p, 640, 730, 3, 2, 30, "#b0bec5", "#78909c", "#eceff1", 1, 8)
    S.school(p, 200, 220, 3, 3, 26, "#ffee58", "#fbc02d", "#0277bd", 1, 9)
    S.school(p, 330, 820, 4, 2, 32, "#ff8a65", "#f4511e", "#fff3e0", -1, 19)
    S.school(p, 820, 640, 2, 2, 32, "#fff176", "#fdd835", "#0277bd", -1, 27)
    for x, y in ((120, 990), (700, 985), (930, 995)):
        S.starfish(p, x, y, 34, "#ff7043", "#e64a19")
    S.pebbles(p, 20, 1004, 955, 1010, 22, ["#bcaaa4", "#a1887f", "#efebe9"], 5)
    S.starfish(p, 420, 970, 40, "#ff7043", "#e64a19")
    S.bubbles(p, [(220, 360, 14), (240, 320, 10), (900, 300, 14), (920, 260, 9)], "#e0f2f1")
    return p


def sunken_ship():
    p = S.Scene()
    deep(p, ["#4fc3f7", "#29b6f6", "#039be5", "#0288d1", "#0277bd", "#01579b"])
    rays(p, "#81d4fa", (120, 520), 600)
    reef_floor(p, 860, "#ffe0b2", "#ffcc80")
    with p.obj():
        hull = curve([(150, 700, 0), (880, 560, 0), (860, 760), (760, 880, 0), (260, 900, 0), (170, 800)])
        p.lit(hull, "#8d6e63", "#6d4c41", lambda x: 790 - (x - 150) * 0.12)
        deck = [(150, 700), (880, 560), (870, 600), (160, 745)]
        p.poly(deck, "#a1887f")
        for k in range(1, 4):
            band = K.clip_convex([(100, 700 + k * 55 - 20), (900, 560 + k * 55 - 60), (900, 560 + k * 55 - 40),
                                  (100, 700 + k * 55)], hull)
            p.poly(band, "#795548")
        for k in range(6):
            x0 = 190 + k * 115
            p.poly(K.clip_convex([(x0, 560), (x0 + 18, 560), (x0 + 18, 920), (x0, 920)], hull), "#5d4037")
        for x, y in ((250, 860), (300, 870), (560, 850), (610, 860), (700, 830), (760, 800), (820, 760), (400, 870),
                     (450, 865), (520, 855), (660, 845), (350, 875), (730, 790), (200, 830), (790, 740)):
            p.circle(x, y, 10, "#bcaaa4")
        for x in (320, 480, 640):
            y = 790 - (x - 150) * 0.18
            p.circle(x, y, 26, "#455a64")
            p.circle(x, y, 17, "#263238")
        p.poly(K.thick([(420, 660), (380, 300)], 26), "#5d4037")
        p.poly(curve([(395, 320, 0), (560, 360), (560, 470), (410, 560, 0)]), "#d7ccc8")
        p.poly(S.right_of(curve([(395, 320, 0), (560, 360), (560, 470), (410, 560, 0)]), lambda y: 470), "#bcaaa4")
        p.poly(K.thick([(700, 600), (760, 390)], 22), "#5d4037")
    # the wreck is home to the reef now
    S.coral(p, 820, 580, 120, "#ef5350", "#e53935", 9)
    S.coral(p, 230, 700, 100, "#f06292", "#ec407a", 3)
    brain_coral(p, 620, 880, 180, 100, "#ffb74d", "#ffa726", "#fb8c00")
    S.kelp(p, 80, 900, 520, "#66bb6a", "#43a047", 1.0, 5)
    S.kelp(p, 960, 900, 420, "#66bb6a", "#43a047", -1.0, 4)
    # a treasure chest
    with p.obj():
        p.rect(400, 900, 150, 80, "#8d6e63")
        p.poly(curve([(400, 900, 0), (410, 860), (475, 845), (540, 860), (550, 900, 0)]), "#a1887f")
        p.rect(463, 890, 24, 36, "#ffca28")
        for x in (420, 530):
            p.rect(x - 8, 858, 16, 122, "#ffca28")
    for x, y in ((380, 975), (580, 985), (610, 965)):
        p.circle(x, y, 14, "#ffca28")
    for i in range(7):
        S.fish(p, 600 + (i % 4) * 90, 170 + (i // 4) * 90 + (i % 2) * 30, 36, "#fff176", "#fdd835", "#ef6c00", -1)
    S.fish(p, 220, 420, 60, "#ef5350", "#c62828", "#fff59d", 1)
    S.school(p, 230, 220, 3, 2, 28, "#4db6ac", "#00897b", "#e0f2f1", 1, 6)
    S.school(p, 760, 380, 3, 3, 24, "#f48fb1", "#ec407a", "#ffffff", -1, 13)
    S.school(p, 640, 130, 3, 1, 26, "#ffb74d", "#fb8c00", None, -1, 14)
    S.school(p, 180, 560, 2, 3, 30, "#fff176", "#fdd835", "#1565c0", 1, 21)
    S.school(p, 520, 470, 3, 2, 30, "#ba68c8", "#8e24aa", "#fff176", 1, 23)
    S.school(p, 860, 300, 2, 3, 30, "#80deea", "#26c6da", "#ffffff", -1, 31)
    brain_coral(p, 130, 1000, 140, 80, "#ffb74d", "#ffa726", "#fb8c00")
    anemone(p, 850, 990, 70, "#f48fb1", "#f06292", "#ad1457")
    fan_coral(p, 900, 900, 120, "#ba68c8", "#e1bee7")
    anemone(p, 300, 930, 80, "#f48fb1", "#f06292", "#ad1457")
    S.sponge(p, 700, 960, 90, "#ffee58", "#fbc02d")
    S.pebbles(p, 20, 1004, 950, 1010, 22, ["#ffcc80", "#bcaaa4", "#ffe0b2"], 9)
    S.bubbles(p, [(440, 250, 16), (455, 200, 11), (430, 150, 8), (900, 700, 12)], "#e1f5fe")
    return p


@S.subject
def dolphin_shape(p, x, y, s, a, col, belly):
    """A dolphin leaping to the left: a beak, a curved back fin, a two-lobed tail."""
    def P(u, v, *sharp):
        return K.rot((x + u * s, y + v * s + 0.12 * s * u * u), a, (x, y)) + tuple(sharp)

    p.poly(curve([P(0.95, 0.02, 0), P(1.2, -0.3), P(1.35, -0.38, 0), P(1.22, -0.05), P(1.38, 0.28, 0), P(1.15, 0.2),
                  P(0.95, 0.1, 0)]), col)
    body = curve([P(-1.25, 0.05, 0), P(-1.0, -0.02), P(-0.82, -0.14), P(-0.55, -0.22), P(0, -0.26), P(0.5, -0.16),
                  P(1.0, 0.02, 0), P(0.5, 0.18), P(-0.4, 0.2), P(-0.85, 0.1), P(-1.0, 0.08)])
    p.poly(body, col)
    p.poly(curve([P(-1.0, 0.07), P(-0.6, 0.08), P(0.1, 0.1), P(0.5, 0.14), P(0.1, 0.18), P(-0.5, 0.19)]), belly)
    p.poly(curve([P(-0.05, -0.25, 0), P(0.15, -0.45), P(0.4, -0.58, 0), P(0.3, -0.35), P(0.3, -0.2, 0)]), col)
    p.poly(lens(P(-0.4, 0.14), P(-0.25, 0.45), s * 0.14, 0.1), col)
    p.circle(*P(-0.75, -0.06), s * 0.04, "#263238")


def dolphins():
    p = S.Scene()
    S.sky(p, ["#ffcc80", "#ffb74d", "#ffa726", "#ff8a65"][::-1], 520)
    S.sun(p, 700, 520, 130, "#fff59d", ["#ffe082"])
    S.cloud(p, 230, 160, 240, "#ffe0b2", "#ffcc80")
    S.cloud(p, 880, 240, 150, "#ffe0b2", "#ffcc80")
    for x, y, s in ((420, 140, 22), (470, 110, 18), (520, 150, 16)):
        S.gull(p, x, y, s, "#5d4037")
    S.water(p, 520, 1024, ["#4fc3f7", "#29b6f6", "#039be5", "#0288d1", "#0277bd"], 8, 2.5)
    for y, w in ((560, 220), (610, 180), (680, 150)):
        S.ripple(p, 700, y, w, "#fff59d")
    dolphin_shape(p, 360, 430, 190, -0.5, "#78909c", "#cfd8dc")
    dolphin_shape(p, 640, 330, 150, -0.2, "#90a4ae", "#eceff1")
    for x, y in ((230, 600), (300, 570), (620, 450)):
        p.poly(curve([(x - 40, y + 30, 0), (x - 18, y - 20), (x, y - 45, 0), (x + 18, y - 20), (x + 40, y + 30, 0)]), "#b3e5fc")
    for x, y, w in ((150, 760, 160), (480, 820, 200), (850, 780, 150), (300, 930, 180), (760, 950, 160), (120, 880, 120),
                    (620, 900, 140), (940, 880, 110), (500, 990, 150)):
        S.ripple(p, x, y, w, "#81d4fa")
    sailboat_shape(p, 880, 560, 70, "#6d4c41", "#4e342e", "#fff8e1", "#ffe0b2", "#4e342e", "#e53935")
    S.rock(p, 120, 560, 240, 90, "#8d6e63", "#6d4c41", 1)
    S.pine(p, 90, 500, 140, "#558b2f", "#33691e", "#4e342e")
    return p




def above_and_below():
    """The sea cut in two at its surface: a boat above, a whale and the reef below."""
    p = S.Scene()
    S.sky(p, ["#81d4fa", "#b3e5fc"], 300)
    S.sun(p, 860, 90, 50, "#fff59d")
    S.cloud(p, 240, 90, 200, "#ffffff", "#e1f5fe")
    for x, y, s in ((480, 90, 22), (530, 70, 16)):
        S.gull(p, x, y, s, "#37474f")
    deep_cols = ["#4fc3f7", "#29b6f6", "#039be5", "#0288d1", "#0277bd", "#01579b"]
    for i, c in enumerate(deep_cols):
        y = 300 + i * 110
        edge = [(x, y + (10 if i == 0 else 8) * math.sin(i + x / 60.0)) for x in range(0, 1025, 16)]
        p.poly(edge + [(1024, 1024), (0, 1024)], c)
    S.boat(p, 380, 300, 110, "#e53935", "#fafafa", "#fafafa", "#b3e5fc")
    reef_floor(p, 900, "#ffe0b2", "#ffcc80")
    with p.obj():
        body = curve([(120, 640), (220, 540), (450, 500), (680, 540), (800, 600), (880, 560, 0), (960, 480), (990, 520),
                      (940, 610), (990, 680), (950, 700), (880, 650, 0), (780, 710), (520, 760), (260, 740)])
        p.lit(body, "#5c6bc0", "#3f51b5", lambda x: 580 + (x - 500) ** 2 / 3000)
        p.poly(curve([(150, 660, 0), (300, 700), (520, 715), (720, 680), (560, 740), (300, 745)]), "#c5cae9")
        for k in range(6):
            p.poly(K.thick([(240 + k * 60, 690 + k * 4), (250 + k * 60, 735 + k * 2)], 10), "#9fa8da")
        p.poly(lens((460, 680), (560, 820), 90, 0.1), "#3949ab")
        p.circle(250, 600, 20, "#ffffff")
        p.circle(255, 604, 11, "#1a237e")
    S.coral(p, 90, 940, 200, "#ef5350", "#e53935", 3)
    S.coral(p, 940, 950, 170, "#f06292", "#ec407a", 6)
    fan_coral(p, 700, 940, 110, "#ba68c8", "#e1bee7")
    anemone(p, 330, 950, 80, "#f48fb1", "#f06292", "#ad1457")
    S.sponge(p, 520, 960, 90, "#ffee58", "#fbc02d")
    S.kelp(p, 200, 960, 300, "#66bb6a", "#43a047", 1.0, 4)
    S.kelp(p, 830, 960, 280, "#66bb6a", "#43a047", -1.0, 4)
    S.school(p, 780, 420, 4, 2, 26, "#ffee58", "#fbc02d", "#1565c0", -1, 3)
    S.school(p, 220, 430, 3, 2, 24, "#ff8a65", "#f4511e", "#ffffff", 1, 5)
    jelly(p, 900, 760, 50, "#f48fb1", "#ec407a", "#f8bbd0")
    jelly(p, 560, 330, 44, "#ce93d8", "#ab47bc", "#e1bee7")
    S.school(p, 520, 860, 4, 2, 22, "#ba68c8", "#8e24aa", "#e1bee7", 1, 9)
    turtle_shape(p, 130, 380, 80, "#aed581", "#8bc34a", "#a1887f", "#6d4c41", "#8d6e63", 0.3)
    S.pebbles(p, 20, 1004, 975, 1012, 18, ["#ffcc80", "#bcaaa4"], 7)
    S.starfish(p, 620, 985, 30, "#ff8a65", "#f4511e")
    S.bubbles(p, [(230, 560, 14), (215, 520, 10), (600, 470, 12), (620, 430, 8)], "#e1f5fe")
    return p


def jellyfish_bloom():
    p = S.Scene()
    deep(p, ["#311b92", "#283593", "#1a237e", "#1a1a5e", "#121240"])
    rays(p, "#3949ab", (160, 520, 860), 700)
    rng = K.Rng(17)
    cols = [("#f48fb1", "#ec407a", "#f8bbd0"), ("#ce93d8", "#ab47bc", "#e1bee7"), ("#80deea", "#26c6da", "#e0f7fa"),
            ("#ffcc80", "#ffa726", "#fff3e0")]
    spots = [(520, 330, 150), (220, 200, 90), (820, 190, 80), (180, 620, 100), (820, 560, 110), (500, 740, 80),
             (330, 420, 60), (690, 380, 55), (100, 380, 50), (930, 380, 45), (660, 860, 60), (330, 860, 55), (920, 820, 50)]
    for k, (x, y, r) in enumerate(sorted(spots, key=lambda t: t[2])):
        bell, rim, tent = cols[k % len(cols)]
        jelly(p, x, y, r, bell, rim, tent, "#ffffff" if r > 70 else None)
    for k in range(26):
        p.circle(rng.uniform(30, 994), rng.uniform(30, 994), rng.uniform(6, 11), "#9fa8da")
    return p


PICTURES_MEDIUM = [("turtle", turtle), ("octopus", octopus), ("diver", diver), ("dolphins", dolphins), ("fish_shoal", fish_shoal)]
PICTURES_DETAILED = [("coral_reef", coral_reef), ("kelp_forest", kelp_forest), ("sunken_ship", sunken_ship),
                     ("above_and_below", above_and_below), ("jellyfish_bloom", jellyfish_bloom)]
PICTURES = [("jellyfish", jellyfish), ("whale", whale), ("seahorse", seahorse), ("sailboat", sailboat),
            ("starfish", starfish_beach)] + PICTURES_MEDIUM + PICTURES_DETAILED


def main():
    for name, fn in PICTURES:
        fn().save(K.out_path(COLLECTION, name))


if __name__ == "__main__":
    main()
