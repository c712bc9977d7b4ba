"""Raster layers drawn behind (`_raster_back.png`) or in front of (`_raster_front.png`) a
few pictures, painted pixel by pixel here and written as PNG with zlib."""

import math
import os

import vkart as K
from contact_sheet import write_png

SIZE = 512


def hexrgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def soft_dot(img, cx, cy, r, rgb, alpha):
    for y in range(max(0, int(cy - r - 1)), min(SIZE, int(cy + r + 2))):
        row = img[y]
        for x in range(max(0, int(cx - r - 1)), min(SIZE, int(cx + r + 2))):
            d = math.hypot(x - cx, y - cy)
            a = max(0.0, min(1.0, r - d + 0.5)) * alpha
            if a <= 0:
                continue
            i = 4 * x
            old_a = row[i + 3] / 255
            out_a = a + old_a * (1 - a)
            for k in range(3):
                row[i + k] = int((rgb[k] * a + row[i + k] * old_a * (1 - a)) / out_a) if out_a else 0
            row[i + 3] = int(out_a * 255)


def snow_front(seed):
    """Falling snow on a transparent layer."""
    img = [bytearray(4 * SIZE) for _ in range(SIZE)]
    rng = K.Rng(seed)
    for _ in range(140):
        soft_dot(img, rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(1.5, 5), (255, 255, 255),
                 rng.uniform(0.5, 0.95))
    return img


def confetti_front(seed, colors):
    img = [bytearray(4 * SIZE) for _ in range(SIZE)]
    rng = K.Rng(seed)
    for _ in range(90):
        soft_dot(img, rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(2, 5), hexrgb(rng.choice(colors)), 0.85)
    return img


def glow_back(inner, outer, seed, sparkle=None):
    """An opaque radial glow, optionally with sparkles."""
    a, b = hexrgb(inner), hexrgb(outer)
    img = []
    for y in range(SIZE):
        row = bytearray(4 * SIZE)
        for x in range(SIZE):
            t = min(1.0, math.hypot(x - SIZE / 2, y - SIZE / 2) / (SIZE * 0.7))
            t = t * t * (3 - 2 * t)
            for k in range(3):
                row[4 * x + k] = int(a[k] + (b[k] - a[k]) * t)
            row[4 * x + 3] = 255
        img.append(row)
    if sparkle:
        rng = K.Rng(seed)
        for _ in range(70):
            soft_dot(img, rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(1, 3), hexrgb(sparkle),
                     rng.uniform(0.4, 0.9))
    return img


RASTERS = [
    (6, "christmas_tree", "front", lambda: snow_front(1)),
    (6, "snowman", "front", lambda: snow_front(2)),
    (3, "owl", "back", lambda: glow_back("#3949ab", "#0d1440", 3, "#fff9c4")),
    (7, "love_letter", "back", lambda: glow_back("#fff0f5", "#f48fb1", 4, "#ffffff")),
    (8, "pot_of_gold", "front", lambda: confetti_front(5, ["#fdd835", "#ffca28", "#43a047", "#ffffff"])),
]


def main():
    for coll, name, kind, fn in RASTERS:
        path = os.path.join(K.PICTURES, str(coll), f"{name}_raster_{kind}.png")
        write_png(path, SIZE, SIZE, fn(), alpha=True)
        print(path, os.path.getsize(path) // 1024, "KB")


if __name__ == "__main__":
    main()
