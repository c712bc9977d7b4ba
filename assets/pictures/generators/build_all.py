"""Regenerates every picture source, the rasters and the catalogue documents, then checks
the pictures against the house rules and (with --sheets DIR) writes contact sheets in
source colours and in the white by-numbers look.

usage: build_all.py [--sheets DIR]
"""

import glob
import os
import re
import sys

import vkart as K
import mandala, flowers, animals, birds, geometry, symbols, events, classic, rasters, catalogue
import scenes, ocean
import contact_sheet

FORBIDDEN = ("<linearGradient", "<radialGradient", "<filter", "<text", "<image", "<pattern", "<mask", "<clipPath")


def check(path):
    text = open(path).read()
    problems = []
    for f in FORBIDDEN:
        if f in text:
            problems.append(f"uses {f}")
    if '<g id="regions">' not in text or '<g id="lines"' not in text:
        problems.append("lacks the regions or lines group")
    body = text.split('<g id="regions">', 1)[1].split("</g>", 1)[0]
    fills = re.findall(r'fill="(#[0-9a-f]{6})"', body)
    regions = len(re.findall(r"<(path|circle|ellipse|rect|polygon)\b", body))
    colours = len(set(fills))
    coll = int(os.path.basename(os.path.dirname(path)))
    name = os.path.splitext(os.path.basename(path))[0]
    if regions != len(fills):
        problems.append("a region without its own fill")
    if not 6 <= colours <= 30:
        problems.append(f"{colours} colours")
    if coll in (1, 2, 3) and not 20 <= regions <= 300:
        problems.append(f"{regions} regions")
    if name.startswith("mandala") and not 150 <= regions <= 3000:
        problems.append(f"{regions} regions")
    return regions, colours, problems


def main(argv):
    for mod in (mandala, flowers, animals, birds, geometry, symbols, events, classic, rasters, scenes, ocean, catalogue):
        mod.main()
    files = sorted(glob.glob(os.path.join(K.PICTURES, "*", "*.svg"))) + \
        sorted(glob.glob(os.path.join(K.SERVER, "*", "*.svg")))
    bad = 0
    for path in files:
        regions, colours, problems = check(path)
        if problems:
            bad += 1
            print(f"{os.path.relpath(path, K.PICTURES)}: {'; '.join(problems)}")
    print(f"{len(files)} pictures, {bad} with problems")
    if "--sheets" in argv:
        out = argv[argv.index("--sheets") + 1]
        os.makedirs(out, exist_ok=True)
        for white in (False, True):
            sheet = os.path.join(out, "pictures_white.png" if white else "pictures.png")
            contact_sheet.main([sheet, "--size", "180", "--cols", "9"] + (["--white"] if white else []) + files)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
