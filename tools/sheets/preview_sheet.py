#!/usr/bin/env python3
"""Contact sheet of the shipped previews as the app draws them: every built .asset under a
content folder is drawn by `vellumink-assets preview`, and the images are tiled into one PNG.

usage: preview_sheet.py VELLUMINK_ASSETS_TOOL CONTENT_DIR OUT.png [--colors source|white] [--size N] [--cols C]
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "assets", "pictures", "generators"))
from contact_sheet import read_png, write_png  # noqa: E402


def main(argv):
    tool, content, out = argv[0], argv[1], argv[2]
    colors, size, cols = "source", 160, 10
    i = 3
    while i < len(argv):
        if argv[i] == "--colors":
            colors = argv[i + 1]
        elif argv[i] == "--size":
            size = int(argv[i + 1])
        elif argv[i] == "--cols":
            cols = int(argv[i + 1])
        i += 2
    assets = sorted(
        os.path.join(root, f)
        for root, _, files in os.walk(content)
        for f in files
        if f.endswith(".asset") and not f.endswith("_back.asset")
    )
    if not assets:
        sys.exit(f"preview_sheet: no .asset files under {content}")
    pad = 6
    cols = min(cols, len(assets))
    rows_n = (len(assets) + cols - 1) // cols
    width, height = cols * (size + pad) + pad, rows_n * (size + pad) + pad
    sheet = [bytearray(b"\x60\x60\x60" * width) for _ in range(height)]
    with tempfile.TemporaryDirectory() as tmp:
        for n, asset in enumerate(assets):
            png = os.path.join(tmp, f"{n}.png")
            subprocess.run([tool, "preview", asset, png, "--size", str(size), "--colors", colors],
                           check=True, stdout=subprocess.DEVNULL)
            w, h, rows = read_png(png)
            ox = pad + (n % cols) * (size + pad)
            oy = pad + (n // cols) * (size + pad)
            for y in range(h):
                row = rows[y]
                if len(row) == 4 * w:  # drop alpha over the grey ground
                    row = bytes(b for k, b in enumerate(row) if k % 4 != 3)
                sheet[oy + y][3 * ox:3 * (ox + w)] = row
    write_png(out, width, height, sheet)
    print(f"{out}: {len(assets)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
