"""Contact sheet of picture sources: renders every SVG with rsvg-convert and tiles the
previews into one PNG, in source colours or in the white by-numbers look.

usage: contact_sheet.py OUT.png [--white] [--size N] [--cols C] SVG...
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos = 8
    idat = b""
    w = h = 0
    ctype = 6
    while pos < len(data):
        ln, = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + ln]
        pos += 12 + ln
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace or ctype not in (2, 6):
                raise ValueError(f"{path}: unsupported PNG form")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows = []
    prev = bytearray(stride)
    i = 0
    for _ in range(h):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if f == 1:
            for x in range(bpp, stride):
                line[x] = (line[x] + line[x - bpp]) & 255
        elif f == 2:
            for x in range(stride):
                line[x] = (line[x] + prev[x]) & 255
        elif f == 3:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                line[x] = (line[x] + ((a + prev[x]) >> 1)) & 255
        elif f == 4:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b = prev[x]
                c = prev[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pr) & 255
        rows.append(line)
        prev = line
    # to RGB over white
    out = []
    for line in rows:
        o = bytearray(w * 3)
        for x in range(w):
            if bpp == 4:
                r, g, b, a = line[4 * x:4 * x + 4]
                o[3 * x] = (r * a + 255 * (255 - a)) // 255
                o[3 * x + 1] = (g * a + 255 * (255 - a)) // 255
                o[3 * x + 2] = (b * a + 255 * (255 - a)) // 255
            else:
                o[3 * x:3 * x + 3] = line[3 * x:3 * x + 3]
        out.append(o)
    return w, h, out


def write_png(path, w, h, rows, alpha=False):
    bpp = 4 if alpha else 3
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))
    assert bpp


def whiten(svg_text):
    head, sep, rest = svg_text.partition('<g id="regions">')
    body, sep2, tail = rest.partition("</g>")
    body = re.sub(r'fill="#[0-9a-fA-F]{6}"', 'fill="#ffffff"', body)
    return head + sep + body + sep2 + tail


def with_rasters(svg_path, text, tmp):
    """Wraps the picture between its raster back and front layers, as the app draws them."""
    stem = os.path.splitext(svg_path)[0]
    layers = {}
    for kind in ("back", "front"):
        png = f"{stem}_raster_{kind}.png"
        if os.path.exists(png):
            shutil.copy(png, os.path.join(tmp, f"{kind}.png"))
            layers[kind] = f"{kind}.png"
    if not layers:
        return text
    vb = re.search(r'viewBox="([^"]+)"', text).group(1)
    x, y, w, h = vb.split()
    head, body = text.split(">", 1)
    body = body.rsplit("</svg>", 1)[0]

    def image(href):
        return (f'<image href="{href}" x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none"/>')

    return (head + ">" + (image(layers["back"]) if "back" in layers else "") + body
            + (image(layers["front"]) if "front" in layers else "") + "</svg>")


def render(svg, size, white, tmp):
    text = open(svg).read()
    if white:
        text = whiten(text)
    text = with_rasters(svg, text, tmp)
    src = os.path.join(tmp, "w.svg")
    with open(src, "w") as f:
        f.write(text)
    png = os.path.join(tmp, "p.png")
    # keep the aspect: fit into size x size
    subprocess.run(["rsvg-convert", "-a", "-w", str(size), "-h", str(size), "-b", "#ffffff", "-o", png, src], check=True)
    return read_png(png)


def main(argv):
    out = argv[0]
    white = "--white" in argv
    size = 200
    cols = 8
    files = []
    i = 1
    while i < len(argv):
        a = argv[i]
        if a == "--size":
            size = int(argv[i + 1]); i += 2; continue
        if a == "--cols":
            cols = int(argv[i + 1]); i += 2; continue
        if a != "--white":
            files.append(a)
        i += 1
    pad = 6
    cols = min(cols, max(1, len(files)))
    nrows = (len(files) + cols - 1) // cols
    W = cols * (size + pad) + pad
    H = nrows * (size + pad) + pad
    sheet = [bytearray(b"\x60\x60\x60" * W) for _ in range(H)]
    with tempfile.TemporaryDirectory() as tmp:
        for n, svg in enumerate(files):
            w, h, rows = render(svg, size, white, tmp)
            ox = pad + (n % cols) * (size + pad) + (size - w) // 2
            oy = pad + (n // cols) * (size + pad) + (size - h) // 2
            for y in range(h):
                sheet[oy + y][3 * ox:3 * (ox + w)] = rows[y]
    write_png(out, W, H, sheet)
    print(f"{out}: {len(files)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
