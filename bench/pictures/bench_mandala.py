#!/usr/bin/env python3
"""bench_mandala.py N out.svg: a deterministic benchmark picture of exactly N regions.

A disc in the middle and rings of cells around it, the number of cells of a ring in
proportion to its length. The rings alternate in kind so the importer meets every edge
it must flatten: cells bounded by circular arcs, cells with straight chords, and cells
whose outer edge is a scallop (a cubic curve). Each region is a <path> of <g id="regions">;
the line art is <g id="lines"> on top, one path per ring. Same N, same bytes. A workload
for the benchmarks, not a picture to ship.
"""

import math
import sys

SIZE = 1000.0
CENTRE = SIZE / 2
OUTER = 480.0
COLOURS = [
    "#ef5350", "#ec407a", "#ab47bc", "#7e57c2", "#5c6bc0", "#42a5f5", "#29b6f6", "#26c6da",
    "#26a69a", "#66bb6a", "#9ccc65", "#d4e157", "#ffee58", "#ffca28", "#ffa726", "#ff7043",
    "#8d6e63", "#bdbdbd", "#78909c", "#f8bbd0",
]


def fmt(v):
    text = "%.2f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def at(r, a):
    return "%s,%s" % (fmt(CENTRE + r * math.cos(a)), fmt(CENTRE + r * math.sin(a)))


def arc_to(r, a):
    # Cells never span half a turn, so the small arc is always the one meant.
    return "A%s,%s 0 0 1 %s" % (fmt(r), fmt(r), at(r, a))


def arc_back(r, a):
    return "A%s,%s 0 0 0 %s" % (fmt(r), fmt(r), at(r, a))


def scallop_to(r, a0, a1):
    bulge = r + (a1 - a0) * r * 0.18
    return "C%s %s %s" % (at(bulge, a0 + (a1 - a0) / 3), at(bulge, a0 + 2 * (a1 - a0) / 3), at(r, a1))


def cell(kind, r0, r1, a0, a1):
    if kind == 0:  # arcs
        return "M%s L%s %s L%s %s Z" % (at(r0, a0), at(r1, a0), arc_to(r1, a1), at(r0, a1), arc_back(r0, a0))
    if kind == 1:  # chords
        return "M%s L%s L%s L%s Z" % (at(r0, a0), at(r1, a0), at(r1, a1), at(r0, a1))
    return "M%s L%s %s L%s %s Z" % (at(r0, a0), at(r1, a0), scallop_to(r1, a0, a1), at(r0, a1), arc_back(r0, a0))


def ring_line(kind, r1, angles):
    """The outer edge of a ring, as the cells draw it."""
    parts = ["M%s" % at(r1, angles[0])]
    for a0, a1 in zip(angles, angles[1:]):
        if kind == 0:
            parts.append(arc_to(r1, a1))
        elif kind == 1:
            parts.append("L%s" % at(r1, a1))
        else:
            parts.append(scallop_to(r1, a0, a1))
    return " ".join(parts)


def cells_per_ring(n, rings):
    """Cells of each ring, in proportion to its middle radius, summing to n - 1."""
    mids = [k + 1.5 for k in range(rings)]
    counts = [max(3, int((n - 1) * m / sum(mids))) for m in mids]
    k = rings - 1
    while sum(counts) != n - 1:
        step = 1 if sum(counts) < n - 1 else -1
        if counts[k] + step >= 3:
            counts[k] += step
        k = (k - 1) % rings
    return counts


def build(n):
    rings = max(2, round(math.sqrt(n / math.pi)))
    width = OUTER / (rings + 1)
    seed = 0x2545F491

    def colour():
        nonlocal seed
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        return COLOURS[(seed >> 16) % len(COLOURS)]

    regions = ["M%s %s %s Z" % (at(width, 0), arc_to(width, math.pi), arc_to(width, 2 * math.pi - 1e-4))]
    lines = ["M%s %s %s Z" % (at(width, 0), arc_to(width, math.pi), arc_to(width, 2 * math.pi - 1e-4))]
    for k, count in enumerate(cells_per_ring(n, rings)):
        r0, r1 = width * (k + 1), width * (k + 2)
        kind = k % 3
        twist = (k % 2) * math.pi / count + k * 0.07
        angles = [twist + 2 * math.pi * i / count for i in range(count + 1)]
        for a0, a1 in zip(angles, angles[1:]):
            regions.append(cell(kind, r0, r1, a0, a1))
        spokes = " ".join("M%s L%s" % (at(r0, a), at(r1, a)) for a in angles[:-1])
        lines.append(ring_line(kind, r1, angles) + " " + spokes)
    stroke = fmt(min(2.0, max(0.4, 0.1 * width)))
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000" width="1000" height="1000">',
           '<g id="regions" stroke="none">']
    out += ['<path id="r%d" fill="%s" d="%s"/>' % (i, colour(), d) for i, d in enumerate(regions)]
    out += ['</g>', '<g id="lines" fill="none" stroke="#212121" stroke-width="%s" stroke-linejoin="round">' % stroke]
    out += ['<path d="%s"/>' % d for d in lines]
    out += ['</g>', '</svg>', '']
    return "\n".join(out), len(regions)


def main(argv):
    if len(argv) != 3 or not argv[1].isdigit() or int(argv[1]) < 10:
        sys.exit("usage: bench_mandala.py N out.svg   (N >= 10)")
    svg, count = build(int(argv[1]))
    with open(argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write(svg)
    print("%s: %d regions" % (argv[2], count), file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv)
