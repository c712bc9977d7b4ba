"""Regenerates every picture source, the rasters and the catalogue documents, then checks
the sources against the house rules (check_library.py; the build's test PictureLibrary.HouseRules
runs it on the built pictures too) and (with --sheets DIR) writes contact sheets in
source colours and in the white by-numbers look.

usage: build_all.py [--sheets DIR]
"""

import glob
import os
import sys

import vkart as K
import mandala, flowers, animals, birds, geometry, symbols, events, classic, rasters, catalogue
import scenes, ocean
import check_library
import contact_sheet

def main(argv):
    for mod in (mandala, flowers, animals, birds, geometry, symbols, events, classic, rasters, scenes, ocean, catalogue):
        mod.main()
    files = sorted(glob.glob(os.path.join(K.PICTURES, "*", "*.svg"))) + \
        sorted(glob.glob(os.path.join(K.SERVER, "*", "*.svg")))
    bad = 0
    for path in files:
        regions, colours, problems = check_library.check_source(path)
        if problems:
            bad += 1
            print(f"{os.path.relpath(path, K.PICTURES)}: {'; '.join(problems)}")
    print(f"{len(files)} pictures, {bad} with problems (the build's test also checks every region's number)")
    if "--sheets" in argv:
        out = argv[argv.index("--sheets") + 1]
        os.makedirs(out, exist_ok=True)
        for white in (False, True):
            sheet = os.path.join(out, "pictures_white.png" if white else "pictures.png")
            contact_sheet.main([sheet, "--size", "180", "--cols", "9"] + (["--white"] if white else []) + files)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
