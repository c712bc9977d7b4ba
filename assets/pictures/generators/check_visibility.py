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


def inner_widths(rows, table, n):
    """For each region, the radius in pixels of the largest disc of its own pixels (a
    chamfer distance transform of the id render): a region thinner than the line art
    could hold no number."""
    h = len(rows)
    w = len(rows[0]) // 3
    ids = []
    for row in rows:
        ids.append([table.get((row[x] << 16) | (row[x + 1] << 8) | row[x + 2], -1) for x in range(0, 3 * w, 3)])
    big = 1 << 20
    dist = [[big] * w for _ in range(h)]
    for y in range(h):
        iy, dy = ids[y], dist[y]
        up = ids[y - 1] if y else None
        dup = dist[y - 1] if y else None
        for x in range(w):
            i = iy[x]
            if x == 0 or x == w - 1 or y == 0 or y == h - 1 or iy[x - 1] != i or up[x] != i:
                dy[x] = 3
                continue
            v = dy[x - 1] + 3
            t = dup[x] + 3
            if t < v:
                v = t
            t = dup[x - 1] + 4
            if t < v:
                v = t
            if x + 1 < w and up[x + 1] == i:
                t = dup[x + 1] + 4
                if t < v:
                    v = t
            dy[x] = v
    best = [0] * n
    for y in range(h - 1, -1, -1):
        iy, dy = ids[y], dist[y]
        down = ids[y + 1] if y + 1 < h else None
        ddn = dist[y + 1] if y + 1 < h else None
        for x in range(w - 1, -1, -1):
            i = iy[x]
            v = dy[x]
            if v > 3:
                if iy[x + 1] != i or down[x] != i:
                    v = 3
                else:
                    t = dy[x + 1] + 3
                    if t < v:
                        v = t
                    t = ddn[x] + 3
                    if t < v:
                        v = t
                    t = ddn[x + 1] + 4
                    if t < v:
                        v = t
                    if down[x - 1] == i:
                        t = ddn[x - 1] + 4
                        if t < v:
                            v = t
                dy[x] = v
            if i >= 0 and v > best[i]:
                best[i] = v
    return [b / 3.0 for b in best]


def check(path, min_px, size=1024, with_map=False, thin_px=0):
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
    if thin_px:
        widths = inner_widths(rows, table, len(elems))
        bad += [(i, counts[i]) for i in range(len(elems))
                if counts[i] * scale * scale >= min_px and widths[i] / scale < thin_px]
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
