"""The house rules of the picture library, checked on the committed sources and (with
--content) on the pictures as the asset pipeline built them.

On the sources: the layer convention, no forbidden elements, a palette of 8-30 colours, the
picture inside its frame (nothing drawn past the viewBox), and the region count of the
collection's difficulty bands. On the built pictures: every region has a number the app can
show, i.e. a label whose box reaches the threshold of the deepest zoom (0.001 picture units;
the pipeline sets a label it cannot fit to 0.0002), so every region can be found and tapped.

usage: check_library.py [--content BUILT_CONTENT_DIR] [SVG...]   (default: every source)
"""

import glob
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.dirname(HERE)
SERVER = os.path.join(os.path.dirname(PICTURES), "server-pictures")

FORBIDDEN = ("<linearGradient", "<radialGradient", "<filter", "<text", "<image", "<pattern", "<mask", "<clipPath")
# The app's tests know these pictures as they are; they are not part of the library.
TEST_PICTURES = {"0/1_color", "0/87_color", "0/tutorial"}
DEEPEST_ZOOM_THRESHOLD = 0.001
# Collections still being drawn: pictures whose numbers do not all show are reported, not
# failed, so the rule can hold for every other collection meanwhile. Take a collection off
# as soon as its pictures pass.
PENDING_NUMBERS = set()
# Difficulty bands by region count.
BANDS = (("easy", 0, 60), ("medium", 60, 250), ("detailed", 250, 800), ("dense", 800, 1201))
MAX_REGIONS = 1200
NUM = re.compile(r"-?\d*\.?\d+(?:e-?\d+)?")


def band(regions):
    for name, lo, hi in BANDS:
        if lo <= regions < hi:
            return name
    return "too dense"


def picture_key(path):
    return f"{os.path.basename(os.path.dirname(path))}/{os.path.splitext(os.path.basename(path))[0]}"


def outside_frame(text, vb, tol):
    """The first coordinate drawn past the viewBox, or None. Path coordinates are checked
    pairwise (control points included: a curve lies inside its control polygon)."""
    x0, y0, w, h = vb
    x1, y1 = x0 + w, y0 + h

    def off(x, y):
        return x < x0 - tol or x > x1 + tol or y < y0 - tol or y > y1 + tol

    for d in re.findall(r'\bd="([^"]*)"', text):
        if re.search(r"[HhVvAaSsQqTtmlc]", d):
            return f"path uses commands this check does not read: {d[:40]}"
        nums = [float(v) for v in NUM.findall(d)]
        for i in range(0, len(nums) - 1, 2):
            if off(nums[i], nums[i + 1]):
                return f"point {nums[i]:.3f} {nums[i + 1]:.3f}"
    for attrs in re.findall(r"<circle\b([^>]*)/>", text):
        a = dict(re.findall(r'(\w+)="([^"]*)"', attrs))
        cx, cy, r = float(a["cx"]), float(a["cy"]), float(a["r"])
        if off(cx - r, cy - r) or off(cx + r, cy + r):
            return f"circle at {cx} {cy}"
    for attrs in re.findall(r"<ellipse\b([^>]*)/>", text):
        a = dict(re.findall(r'(\w+)="([^"]*)"', attrs))
        cx, cy, rx, ry = float(a["cx"]), float(a["cy"]), float(a["rx"]), float(a["ry"])
        if off(cx - rx, cy - ry) or off(cx + rx, cy + ry):
            return f"ellipse at {cx} {cy}"
    for attrs in re.findall(r"<rect\b([^>]*)/>", text):
        a = dict(re.findall(r'(\w+)="([^"]*)"', attrs))
        x, y, rw, rh = float(a["x"]), float(a["y"]), float(a["width"]), float(a["height"])
        if off(x, y) or off(x + rw, y + rh):
            return f"rect at {x} {y}"
    return None


def check_source(path):
    """(regions, colours, problems) of one SVG source."""
    text = open(path).read()
    problems = []
    for f in FORBIDDEN:
        if f in text:
            problems.append(f"uses {f}")
    if '<g id="regions">' not in text or '<g id="lines"' not in text:
        return 0, 0, problems + ["lacks the regions or lines group"]
    body = text.split('<g id="regions">', 1)[1].split("</g>", 1)[0]
    fills = re.findall(r'fill="(#[0-9a-f]{6})"', body)
    regions = len(re.findall(r"<(path|circle|ellipse|rect|polygon)\b", body))
    colours = len(set(fills))
    key = picture_key(path)
    if regions != len(fills):
        problems.append("a region without its own fill")
    if key in TEST_PICTURES:
        return regions, colours, problems
    if not 8 <= colours <= 30:
        problems.append(f"{colours} colours (8-30)")
    if regions > MAX_REGIONS:
        problems.append(f"{regions} regions (at most {MAX_REGIONS})")
    if band(regions) == "dense" and not os.path.basename(path).startswith("mandala"):
        problems.append(f"{regions} regions: only mandalas are denser than 800")
    vb = [float(v) for v in re.search(r'viewBox="([^"]*)"', text).group(1).split()]
    lw = max([float(v) for v in re.findall(r'stroke-width="([^"]*)"', text)] or [0])
    where = outside_frame(text, vb, lw / 2 + 0.002)
    if where:
        problems.append(f"drawn past its frame ({where})")
    return regions, colours, problems


def check_built(content, key):
    """Problems of the built picture's labels."""
    txt = os.path.join(content, key + ".txt")
    if not os.path.exists(txt):
        return [f"not built ({txt})"]
    labels = json.load(open(txt))["data"]
    small = [i for i, e in enumerate(labels) if e["scale"] < DEEPEST_ZOOM_THRESHOLD]
    if small:
        return [f"{len(small)} regions whose number never shows, even at the deepest zoom: {small[:10]}"]
    return []


def main(argv):
    content = None
    files = []
    i = 0
    while i < len(argv):
        if argv[i] == "--content":
            content = argv[i + 1]
            i += 2
            continue
        files.append(argv[i])
        i += 1
    if not files:
        files = sorted(glob.glob(os.path.join(PICTURES, "*", "*.svg"))) + \
            sorted(glob.glob(os.path.join(SERVER, "*", "*.svg")))
    bad = 0
    counts = {}
    for path in files:
        regions, colours, problems = check_source(path)
        key = picture_key(path)
        shipped = os.path.dirname(os.path.dirname(os.path.abspath(path))) == PICTURES
        if content and shipped and key not in TEST_PICTURES:
            built = check_built(content, key)
            if built and key.split("/")[0] in PENDING_NUMBERS:
                print(f"{key} (pending): {'; '.join(built)}")
            else:
                problems += built
        if key not in TEST_PICTURES:
            counts.setdefault(key.split("/")[0], {}).setdefault(band(regions), 0)
            counts[key.split("/")[0]][band(regions)] += 1
        if problems:
            bad += 1
            print(f"{key}: {'; '.join(problems)}")
    for coll in sorted(counts, key=int):
        print(f"collection {coll}: " + ", ".join(f"{b} {counts[coll].get(b, 0)}" for b, _, _ in BANDS))
    print(f"{len(files)} pictures, {bad} with problems")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
