"""PNG files of the larger pictures: 8-bit palette or 24-bit true colour (and 8-bit
grey for the index pictures of the panel's words).

Deterministic: no time stamp or text chunks, fixed filters and zlib level, so
that the same picture always gives the same bytes. Rows are filtered with None,
Sub or Up only: Average and Paeth are slower to undo and gain little on these
pictures. Palette pictures take filter None on every row (usually the best for
indices) unless choosing per row saves bytes; true-colour rows each take the
cheapest by the usual heuristic.
"""

import struct
import zlib

import numpy as np

import bmp

LEVEL = 9


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _file(w, h, colour_type, extra, raw):
    head = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0))
    return head + extra + _chunk(b"IDAT", zlib.compress(raw, LEVEL)) + _chunk(b"IEND", b"")


def _filtered(rows, bpp):
    """Rows of a uint8 array H x (W bpp), each with the cheapest of None, Sub, Up."""
    h = rows.shape[0]
    rows = rows.astype(np.int16)
    prev = np.zeros_like(rows)
    prev[1:] = rows[:-1]
    sub = rows.copy()
    sub[:, bpp:] -= rows[:, :-bpp]
    up = rows - prev
    candidates = [rows & 255, sub & 255, up & 255]
    # The usual heuristic: the smallest sum of the bytes read as signed values.
    cost = [np.abs(c.astype(np.int8).astype(np.int32)).sum(axis=1) for c in candidates]
    best = np.argmin(np.stack(cost, axis=1), axis=1)
    out = bytearray()
    for y in range(h):
        out.append(int(best[y]))
        out += candidates[best[y]][y].astype(np.uint8).tobytes()
    return bytes(out)


def encode_rgb(rgb):
    px = bmp.to_bytes(rgb)
    h, w, _ = px.shape
    return _file(w, h, 2, b"", _filtered(px.reshape(h, w * 3), 3))


def encode_palette(rgb, colours=256):
    """An 8-bit palette PNG of at most `colours` colours chosen for the picture."""
    idx, pal = bmp.quantize(rgb, colours)
    h, w = idx.shape
    raw = np.zeros((h, w + 1), dtype=np.uint8)
    raw[:, 1:] = idx
    plte = _chunk(b"PLTE", pal.astype(np.uint8).tobytes())
    # The palette runs from dark to light, so Sub and Up can help where indices
    # change smoothly: the smaller file of the two.
    return min((_file(w, h, 3, plte, raw.tobytes()), _file(w, h, 3, plte, _filtered(idx, 1))), key=len)


def encode(rgb, colours=256):
    """A palette PNG of at most `colours` colours (up to 256), or true colour for 0."""
    return encode_palette(rgb, colours) if colours > 0 else encode_rgb(rgb)


def encode_grey(values):
    """An 8-bit greyscale PNG of a uint8 array H x W."""
    h, w = values.shape
    raw = np.zeros((h, w + 1), dtype=np.uint8)
    raw[:, 1:] = values
    return min((_file(w, h, 0, b"", raw.tobytes()), _file(w, h, 0, b"", _filtered(values, 1))), key=len)
