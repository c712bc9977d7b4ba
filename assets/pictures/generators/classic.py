"""Classic collection extras: the coloring scene's test picture "1_color", the debug picture
"87_color" and the tutorial picture "tutorial".

The tutorial's hint positions are fixed picture units (see tutorial.hints.txt): the pinch
hint at (0.072, 1.846) and the long-tap hint from (1.35, -2.05) to (1.25, -3.46). The
importer maps an SVG point (x, y) to the picture point (x, -y), and every picture is written
in world units (viewBox -5.12 -5.12 10.24 10.24: one unit = 100 design pixels, origin in the
middle). In design pixels the pinch lands on (519.2, 327.4), the flower's seed head, and
the long tap runs from (647, 717) to (637, 858), down the banded flower pot.
"""

import math

import vkart as K
from vkart import TAU, polar, petal, round_petal, thick, spline

PINCH = (0.072, 1.846)
LONG_FROM = (1.35, -2.05)
LONG_TO = (1.25, -3.46)


def design(p):
    """Picture units of the tutorial → design pixels."""
    return (p[0] * 100 + 512, -p[1] * 100 + 512)


def one_color():
    p = K.Picture()
    p.background("#e3f6ff")
    p.rect(0, 800, 1024, 224, "#a8e08f")
    p.poly(thick(K.quad((512, 820), (490, 640), (512, 470)), 34), "#4caf50")
    p.poly(petal((505, 700), (300, 600), 120), "#66bb6a")
    p.poly(petal((515, 650), (720, 560), 110), "#66bb6a")
    c = (512, 340)
    for i in range(6):
        a = TAU * i / 6 - math.pi / 2
        p.poly(round_petal(c, polar(c, 230, a), 190), "#ff8fab")
    p.circle(512, 340, 90, "#ffd166")
    return p


def debug_87():
    p = K.Picture()
    p.background("#dff3e3")
    p.rect(0, 760, 1024, 264, "#8bc34a")
    p.circle(840, 170, 90, "#ffd54f")
    p.rect(260, 470, 500, 330, "#ffcc80")
    p.poly([(220, 480), (512, 230), (804, 480)], "#e57373")
    p.rect(450, 620, 120, 180, "#8d6e63")
    p.rect(310, 540, 100, 100, "#90caf9")
    p.rect(614, 540, 100, 100, "#90caf9")
    p.rect(640, 280, 60, 120, "#a1887f")
    return p


def tutorial():
    p = K.Picture()  # world units: one unit is 100 design pixels, origin in the middle
    # palette order is the order of first appearance: ids 0 … 12; the pinch colour is 7 (the
    # seeds), the long-tap colour 11 (the pot's dark bands)
    sky, sun, grass, leaf, petal1, petal2, disc, seed, pot, band, dots, stripe, cloud = [
        "#bfe9ff", "#ffe66d", "#8bd17c", "#4caf50", "#ff8fab", "#ff5d8f", "#8d5524", "#ffd166",
        "#e07a5f", "#f2cc8f", "#fff3b0", "#3d5a80", "#ffffff"]
    stem = leaf
    p.background(sky)
    p.circle(150, 150, 80, sun)
    p.smooth([(-40, 820), (300, 760), (700, 800), (1080, 750), (1080, 1080), (-40, 1080)], grass)
    fx, fy = design(PINCH)
    p.poly(thick(K.quad((540, 700), (560, 540), (fx, fy + 60)), 30, 24), stem)
    p.poly(petal((548, 620), (340, 520), 110), leaf)
    p.poly(petal((552, 580), (760, 480), 100), leaf)
    c = (fx, fy)
    for i in range(12):
        a = TAU * i / 12
        p.poly(round_petal(polar(c, 60, a), polar(c, 190, a), 95), petal1)
    for i in range(12):
        a = TAU * (i + 0.5) / 12
        p.poly(round_petal(polar(c, 60, a), polar(c, 150, a), 70), petal2)
    p.circle(fx, fy, 78, disc)
    # the seed head: small seeds that reward the pinch; one sits right on the hint
    p.circle(fx, fy, 11, seed)
    for ring, n in ((28, 7), (54, 13)):
        for k in range(n):
            p.circle(*polar(c, ring, TAU * k / n + ring), 10, seed)
    # the pot: bands alternate, the long tap runs down through the dark ones
    top, bottom = 690, 910
    x0, x1, b0, b1 = 330, 750, 380, 700

    def edge(y):
        t = (y - 745) / (bottom - 745)
        return (x0 + 20 + (b0 - x0 - 20) * t, x1 - 20 + (b1 - x1 + 20) * t)

    def band_poly(ya, yb):
        la, ra = edge(ya)
        lb, rb = edge(yb)
        return [(la, ya), (ra, ya), (rb, yb), (lb, yb)]

    p.poly(band_poly(745, 790), pot)
    p.poly(band_poly(790, 815), band)
    for k in range(5):  # dots on the pot's top band
        p.circle(440 + k * 62, 768, 12, dots)
    p.rect(x0, top, x1 - x0, 745 - top, stripe)  # rim
    p.poly(band_poly(815, 835), stripe)
    p.poly(band_poly(835, 850), pot)
    p.poly(band_poly(850, bottom), stripe)
    for x, y in [(820, 170), (420, 110)]:
        for dx, r in ((-50, 40), (0, 58), (52, 44)):
            p.circle(x + dx, y, r, cloud)
    for k in range(8):
        x = 30 + k * 130
        if not (300 < x < 760):
            p.poly([(x, 1000), (x + 30, 900), (x + 60, 1000)], leaf)
    return p


def main():
    # the app's tests know these pictures as they are: they keep the kit's first form
    with K.legacy_output():
        _main()


def _main():
    one_color().save(K.out_path(0, "1_color"))
    debug_87().save(K.out_path(0, "87_color"))
    tut = tutorial()
    cols = tut.save(K.out_path(0, "tutorial"))
    assert cols[7] == "#ffd166" and cols[11] == "#3d5a80", cols

    def colour_at(q):
        hit = [r for r in tut.regions if K._inside(design(q), r.pts)]
        return cols.index(hit[-1].color)

    mid = ((LONG_FROM[0] + LONG_TO[0]) / 2, -2.9)
    assert colour_at(PINCH) == 7 and colour_at(LONG_FROM) == 11 and colour_at(LONG_TO) == 11
    assert [colour_at((1.3, -y / 100)) for y in range(205, 347, 8)].count(11) < 16, "the drag crosses other bands"
    print("tutorial hint colours:", colour_at(PINCH), colour_at(LONG_FROM), colour_at(mid), colour_at(LONG_TO))
    for name, q in (("pinch", PINCH), ("long tap from", LONG_FROM), ("long tap to", LONG_TO)):
        print(f"tutorial {name}: picture {q} = design {tuple(round(v, 1) for v in design(q))}")


if __name__ == "__main__":
    main()
