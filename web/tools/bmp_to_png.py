#!/usr/bin/env python3
"""Writes a scale-1 picture (res/bitmaps/NNN.bmp) as a PNG with the same pixels.

    bmp_to_png.py IN.bmp OUT.png

The web page fetches the scale-1 pictures as PNG files and decodes them as it does the
larger ones. The pixels are those the game reads from the bitmap: a palette bitmap
becomes an 8-bit palette PNG with the bitmap's own palette; 16-bit pixels (5-5-5) are
widened to 8 bits per channel by v * 255 / 31 rounded, as the game's bitmap reader does;
24-bit pixels are kept as they are. Any other kind of bitmap, or a palette index past
the palette, is refused (exit status 1), so that a picture never changes on the way.
The output has no time stamp and a fixed zlib level: the same bitmap always gives the
same bytes.
"""

import struct
import sys
import zlib


class BadBitmap(Exception):
    pass


def read_bmp(data):
    """(width, height, palette or None, rows): rows top-down, each a list of palette
    indices or of (r, g, b)."""
    if len(data) < 54 or data[:2] != b"BM":
        raise BadBitmap("not a Windows bitmap")
    off_bits, header = struct.unpack_from("<II", data, 10)
    width, height, planes, bpp, compression = struct.unpack_from("<iiHHI", data, 18)
    colours_used = struct.unpack_from("<I", data, 46)[0]
    if header < 40 or planes != 1 or width <= 0 or height == 0 or compression != 0:
        raise BadBitmap("an uncompressed bitmap with a 40-byte header or larger is needed")
    if bpp not in (4, 8, 16, 24):
        raise BadBitmap(f"{bpp} bits per pixel")
    top_down = height < 0
    height = abs(height)
    palette = None
    if bpp <= 8:
        entries = colours_used if 0 < colours_used <= 1 << bpp else 1 << bpp
        at = 14 + header
        palette = [(data[at + 4 * i + 2], data[at + 4 * i + 1], data[at + 4 * i]) for i in range(entries)]
    stride = (width * bpp + 31) // 32 * 4
    if off_bits + stride * height > len(data):
        raise BadBitmap("the pixel rows are cut short")
    rows = []
    for y in range(height):
        line = data[off_bits + stride * (y if top_down else height - 1 - y):][:stride]
        if bpp == 4:
            row = [(line[x // 2] >> (0 if x % 2 else 4)) & 0xF for x in range(width)]
        elif bpp == 8:
            row = list(line[:width])
        elif bpp == 16:
            row = []
            for x in range(width):
                v = line[2 * x] | line[2 * x + 1] << 8
                row.append(tuple(((v >> shift & 31) * 255 + 15) // 31 for shift in (10, 5, 0)))
        else:
            row = [(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)]
        if palette is not None and max(row) >= len(palette):
            raise BadBitmap("a palette index past the palette")
        rows.append(row)
    return width, height, palette, rows


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def filtered(lines, bpp):
    """Each row with the filter of None, Sub and Up whose bytes, read as signed, sum
    smallest (the usual heuristic)."""
    out = bytearray()
    previous = bytes(len(lines[0])) if lines else b""
    for line in lines:
        sub = bytes((line[i] - (line[i - bpp] if i >= bpp else 0)) & 255 for i in range(len(line)))
        up = bytes((line[i] - previous[i]) & 255 for i in range(len(line)))
        candidates = [line, sub, up]
        costs = [sum(b if b < 128 else 256 - b for b in c) for c in candidates]
        best = costs.index(min(costs))
        out.append(best)  # the filter's number is its place in the list
        out += candidates[best]
        previous = line
    return bytes(out)


def write_png(width, height, palette, rows):
    if palette is not None and len(palette) <= 16:
        # Two pixels a byte.
        lines = [bytes((row[x] << 4) | (row[x + 1] if x + 1 < width else 0) for x in range(0, width, 2))
                 for row in rows]
        depth, colour_type, bpp = 4, 3, 1
    elif palette is not None:
        lines = [bytes(row) for row in rows]
        depth, colour_type, bpp = 8, 3, 1
    else:
        lines = [b"".join(bytes(c) for c in row) for row in rows]
        depth, colour_type, bpp = 8, 2, 3
    extra = chunk(b"PLTE", b"".join(bytes(c) for c in palette)) if palette is not None else b""
    # Unfiltered (usually the best for palette indices) or filtered row by row: the smaller.
    raws = [b"".join(b"\0" + line for line in lines), filtered(lines, bpp)]
    head = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0))
    return min((head + extra + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"") for raw in raws), key=len)


def main(argv):
    if len(argv) != 3:
        print("usage: bmp_to_png.py IN.bmp OUT.png", file=sys.stderr)
        return 2
    with open(argv[1], "rb") as f:
        data = f.read()
    try:
        png = write_png(*read_bmp(data))
    except (BadBitmap, struct.error) as error:
        print(f"{argv[1]}: {error}", file=sys.stderr)
        return 1
    with open(argv[2], "wb") as f:
        f.write(png)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
