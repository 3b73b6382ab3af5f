"""Windows bitmap files: palette building, writing and reading.

Every writer emits a 14-byte file header, a 40-byte information header, the
palette (if any) and bottom-up rows padded to a multiple of four bytes.
"""

import struct

import numpy as np

# Squared-distance weights of the red, green and blue channels: close to how
# strongly the eye tells the channels apart.
WEIGHTS = np.array([0.30, 0.59, 0.20])

# 4 x 4 ordered-dither thresholds in -0.5..0.5.
BAYER4 = (np.array([[0, 8, 2, 10],
                    [12, 4, 14, 6],
                    [3, 11, 1, 9],
                    [15, 7, 13, 5]], dtype=np.float64) + 0.5) / 16.0 - 0.5


def to_bytes(rgb):
    """Float RGB in 0..1 (or uint8) to a uint8 array H x W x 3."""
    if rgb.dtype == np.uint8:
        return rgb
    return np.clip(np.rint(rgb * 255.0), 0, 255).astype(np.uint8)


def _median_cut(colors, counts, n, weights):
    boxes = [np.arange(len(colors))]
    while len(boxes) < n:
        # Split the box with the widest weighted range.
        best, best_score = -1, 0.0
        for i, idx in enumerate(boxes):
            if len(idx) < 2:
                continue
            c = colors[idx]
            span = (c.max(axis=0) - c.min(axis=0)) * np.sqrt(weights)
            score = span.max() * np.log2(1.0 + counts[idx].sum())
            if score > best_score:
                best, best_score = i, score
        if best < 0:
            break
        idx = boxes.pop(best)
        c = colors[idx]
        axis = int(np.argmax((c.max(axis=0) - c.min(axis=0)) * np.sqrt(weights)))
        order = idx[np.argsort(c[:, axis], kind="stable")]
        cum = np.cumsum(counts[order])
        cut = int(np.searchsorted(cum, cum[-1] / 2.0))
        cut = min(max(cut, 1), len(order) - 1)
        boxes.append(order[:cut])
        boxes.append(order[cut:])
    pal = []
    for idx in boxes:
        w = counts[idx][:, None]
        pal.append((colors[idx] * w).sum(axis=0) / w.sum())
    return np.array(pal)


def nearest(colors, palette, weights=WEIGHTS):
    """The index of each colour's nearest palette entry, by weighted distance."""
    out = np.empty(len(colors), dtype=np.int64)
    p = palette[None, :, :]
    for s in range(0, len(colors), 4096):
        d = ((colors[s:s + 4096, None, :] - p) ** 2 * weights).sum(axis=2)
        out[s:s + 4096] = np.argmin(d, axis=1)
    return out


def reduce_colors(colors, counts, n, weights=WEIGHTS, iterations=12):
    """At most n vectors standing for the given ones, each counted `counts` times:
    median cut, then Lloyd's iterations. A vector may be one colour or several side by
    side, with one weight per component."""
    pal = _median_cut(colors, counts, n, weights)
    for _ in range(iterations):
        lab = nearest(colors, pal, weights)
        sums = np.stack([np.bincount(lab, weights=colors[:, d] * counts, minlength=len(pal))
                         for d in range(colors.shape[1])], axis=1)
        tot = np.bincount(lab, weights=counts, minlength=len(pal))
        used = tot > 0
        pal[used] = sums[used] / tot[used][:, None]
    return pal


def build_palette(pixels, n, iterations=12):
    """A palette of at most n colours (float 0..255) for uint8 pixels H x W x 3."""
    flat = pixels.reshape(-1, 3)
    keys = (flat[:, 0].astype(np.int64) << 16) | (flat[:, 1].astype(np.int64) << 8) | flat[:, 2]
    uniq, counts = np.unique(keys, return_counts=True)
    colors = np.stack([(uniq >> 16) & 255, (uniq >> 8) & 255, uniq & 255], axis=1).astype(np.float64)
    counts = counts.astype(np.float64)
    if len(colors) <= n:
        return colors
    return reduce_colors(colors, counts, n, iterations=iterations)


def quantize(rgb, n, dither=0.0):
    """Indices H x W and a uint8 palette n x 3 for a picture; `dither` is the
    ordered-dither amplitude in 0..255 units (0 for none)."""
    pixels = to_bytes(rgb)
    pal = build_palette(pixels, n)
    pal = np.clip(np.rint(pal), 0, 255)
    # Sort by brightness so the file reads tidily; drop duplicates.
    pal = np.unique(pal, axis=0)
    order = np.argsort(pal @ np.array([0.299, 0.587, 0.114]), kind="stable")
    pal = pal[order]
    h, w, _ = pixels.shape
    src = pixels.astype(np.float64)
    if dither > 0:
        t = np.tile(BAYER4, (h // 4 + 1, w // 4 + 1))[:h, :w]
        src = src + t[:, :, None] * dither
    flat = src.reshape(-1, 3)
    keys = np.rint(flat).astype(np.int64)
    keys = np.clip(keys, 0, 255)
    k = (keys[:, 0] << 16) | (keys[:, 1] << 8) | keys[:, 2]
    uniq, inverse = np.unique(k, return_inverse=True)
    ucol = np.stack([(uniq >> 16) & 255, (uniq >> 8) & 255, uniq & 255], axis=1).astype(np.float64)
    idx = nearest(ucol, pal)[inverse].reshape(h, w)
    return idx, pal.astype(np.uint8)


def _headers(w, h, bpp, palette_count, row_bytes):
    image = row_bytes * h
    offset = 14 + 40 + 4 * palette_count
    fh = struct.pack("<2sIHHI", b"BM", offset + image, 0, 0, offset)
    ih = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, 0, image, 2835, 2835, palette_count, 0)
    return fh + ih


def _row_bytes(w, bpp):
    return ((w * bpp + 31) // 32) * 4


def _palette_bytes(pal, count):
    out = bytearray()
    for i in range(count):
        if i < len(pal):
            r, g, b = (int(v) for v in pal[i])
        else:
            r = g = b = 0
        out += bytes((b, g, r, 0))
    return bytes(out)


def encode(rgb, bpp, dither=0.0):
    """A complete .bmp file of the picture in the given bit depth (4, 8, 16, 24)."""
    h, w = rgb.shape[:2]
    rb = _row_bytes(w, bpp)
    rows = []
    if bpp in (4, 8):
        count = 16 if bpp == 4 else 256
        idx, pal = quantize(rgb, count, dither)
        head = _headers(w, h, bpp, count, rb) + _palette_bytes(pal, count)
        for y in range(h - 1, -1, -1):
            r = idx[y].astype(np.uint8)
            if bpp == 4:
                if w % 2:
                    r = np.append(r, 0)
                r = (r[0::2] << 4) | r[1::2]
            data = r.tobytes()
            rows.append(data + b"\0" * (rb - len(data)))
    elif bpp == 16:
        src = to_bytes(rgb).astype(np.float64) * 31.0 / 255.0
        if dither > 0:
            t = np.tile(BAYER4, (h // 4 + 1, w // 4 + 1))[:h, :w]
            src = src + t[:, :, None] * dither
        q = np.clip(np.rint(src), 0, 31).astype(np.uint16)
        v = (q[:, :, 0] << 10) | (q[:, :, 1] << 5) | q[:, :, 2]
        head = _headers(w, h, 16, 0, rb)
        for y in range(h - 1, -1, -1):
            data = v[y].astype("<u2").tobytes()
            rows.append(data + b"\0" * (rb - len(data)))
    elif bpp == 24:
        px = to_bytes(rgb)
        head = _headers(w, h, 24, 0, rb)
        for y in range(h - 1, -1, -1):
            data = px[y][:, ::-1].tobytes()
            rows.append(data + b"\0" * (rb - len(data)))
    else:
        raise ValueError("unsupported depth %d" % bpp)
    return head + b"".join(rows)


def decode(data):
    """A .bmp file as written by `encode` to a uint8 array H x W x 3."""
    assert data[:2] == b"BM"
    offset, = struct.unpack_from("<I", data, 10)
    size, w, h, planes, bpp, comp = struct.unpack_from("<IiiHHI", data, 14)
    assert size == 40 and planes == 1 and comp == 0 and h > 0
    used, = struct.unpack_from("<I", data, 46)
    rb = _row_bytes(w, bpp)
    out = np.zeros((h, w, 3), dtype=np.uint8)
    pal = None
    if bpp <= 8:
        n = used or (1 << bpp)
        p = np.frombuffer(data, dtype=np.uint8, count=4 * n, offset=54).reshape(n, 4)
        pal = p[:, [2, 1, 0]]
    for row in range(h):
        y = h - 1 - row
        line = np.frombuffer(data, dtype=np.uint8, count=rb, offset=offset + row * rb)
        if bpp == 8:
            out[y] = pal[line[:w]]
        elif bpp == 4:
            idx = np.stack([line >> 4, line & 15], axis=1).reshape(-1)[:w]
            out[y] = pal[idx]
        elif bpp == 24:
            out[y] = line[:3 * w].reshape(w, 3)[:, ::-1]
        elif bpp == 16:
            v = line[:2 * w].view("<u2").astype(np.uint32)
            c = np.stack([(v >> 10) & 31, (v >> 5) & 31, v & 31], axis=1)
            out[y] = (c * 255 + 15) // 31
    return out
