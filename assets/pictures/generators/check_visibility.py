"""Finds regions that the user could never colour: regions hidden under later regions, or
left with only a sliver of visible area. Each region is rendered in a colour that encodes its
index (no antialiasing, no line art) and the pixels of each index are counted.

usage: check_visibility.py [--min PIXELS] SVG...
"""

import os
import re
import subprocess
import sys
import tempfile

import contact_sheet


def id_color(i):
    v = (i + 1) * 2654435761 % (1 << 24)  # spread the indices over the colour cube
    return v


def check(path, min_px, size=1024, with_map=False):
    text = open(path).read()
    head, rest = text.split('<g id="regions">', 1)
    body, tail = rest.split("</g>", 1)
    elems = re.findall(r"<(?:path|circle|ellipse|rect|polygon)\b[^>]*/>", body)
    table = {}
    out = []
    for i, e in enumerate(elems):
        v = id_color(i)
        table[v] = i
        out.append(re.sub(r'fill="#[0-9a-fA-F]{6}"', f'fill="#{v:06x}"', e))
    svg = head.replace("<svg ", '<svg shape-rendering="crispEdges" ', 1) + '<g id="regions">' + "\n".join(out) + "</g></svg>"
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "ids.svg")
        png = os.path.join(tmp, "ids.png")
        open(src, "w").write(svg)
        subprocess.run(["rsvg-convert", "-a", "-w", str(size), "-h", str(size), "-o", png, src], check=True)
        w, h, rows = contact_sheet.read_png(png)
    counts = [0] * len(elems)
    for row in rows:
        for x in range(0, len(row), 3):
            v = (row[x] << 16) | (row[x + 1] << 8) | row[x + 2]
            i = table.get(v)
            if i is not None:
                counts[i] += 1
    scale = 1024 / max(w, h)
    bad = [(i, c) for i, c in enumerate(counts) if c * scale * scale < min_px]
    if with_map:
        # the render as a map from a design point (times the returned scale) to a region
        return len(elems), min(counts) if counts else 0, bad, (1 / scale, rows, table)
    return len(elems), min(counts) if counts else 0, bad


def main(argv):
    min_px = 40
    files = []
    i = 0
    while i < len(argv):
        if argv[i] == "--min":
            min_px = int(argv[i + 1])
            i += 2
            continue
        files.append(argv[i])
        i += 1
    problems = 0
    for f in files:
        n, smallest, bad = check(f, min_px)
        if bad:
            problems += 1
            print(f"{f}: {len(bad)} of {n} regions below {min_px} px: {bad[:12]}")
    print(f"{len(files)} pictures checked, {problems} with hidden or tiny regions")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
