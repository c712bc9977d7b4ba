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
        p.poly(S.tube(path, r * 0.12, r * 0.04), tent)
    for k in range(2):
        tx = x - r * 0.18 + r * 0.36 * k
        path = [(tx, y + r * 0.1)] + [(tx + 30 * math.sin(i * 0.9 + k * 2), y + i * r * 0.3) for i in range(1, 6)]
        p.poly(S.tube(path, r * 0.26, r * 0.1), rim)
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
    head = curve([(x - s * 0.2, y - s * 0.5), (x - s * 0.05, y - s * 0.95), (x + s * 0.2, y - s * 0.9), (x + s * 0.2, y - s * 0.6),
                  (x - s * 0.05, y - s * 0.62), (x - s * 0.35, y - s * 0.6, 0), (x - s * 0.55, y - s * 0.62, 0),
                  (x - s * 0.55, y - s * 0.72, 0), (x - s * 0.3, y - s * 0.75)])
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
        p.poly(curve([(x - 36, y, 0), (x - 16, y - 12), (x, y + 2, 0), (x + 16, y - 12), (x + 36, y, 0), (x + 16, y - 5),
                      (x, y + 9, 0), (x - 16, y - 5)]), "#4a148c")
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


PICTURES = [("jellyfish", jellyfish), ("whale", whale), ("seahorse", seahorse), ("sailboat", sailboat),
            ("starfish", starfish_beach)]


def main():
    for name, fn in PICTURES:
        fn().save(K.out_path(COLLECTION, name))


if __name__ == "__main__":
    main()
