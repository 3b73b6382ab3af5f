"""The four board backgrounds: 400 x 400, an 8 x 8 grid of 50-pixel cells
whose borders lie along the multiples of 50."""

import math

import cairo
import numpy as np

from bmp import BAYER4
from common import (blur, context, darker, fractal, lighter, mix, noise, rgb, shade, surface,
                    to_array, to_rgb)

SIZE = 400
CELL = 50


def ridge_grid(img, colours, cast):
    """Raised bars centred on the multiples of 50 (five pixels wide), lit from
    the top left, with a faint cast shadow on the cell to their bottom right.

    colours: (lit slope outer, lit slope inner, crest, shaded inner, shaded outer)
    cast: colour of the cast shadow, or None.
    """
    h, w = img.shape[:2]
    pos = np.arange(SIZE)
    d = ((pos + 2) % CELL) - 2  # -2..47: distance from the nearest line at or before
    d = np.where(d > 47, d - CELL, d)
    # Cast shadow first: two pixels right of / below each bar.
    if cast is not None:
        cx = (d == 3) | (d == 4)
        img[:, cx] = cast
        img[cx, :] = cast
    lit_out, lit_in, crest, dark_in, dark_out = colours
    slope = {-2: lit_out, -1: lit_in, 0: crest, 1: dark_in, 2: dark_out}
    # Vertical bars (light from the left).
    vmask = np.abs(d) <= 2
    hmask = vmask
    for k, c in slope.items():
        img[:, d == k] = c
    # Horizontal bars over them, except where a vertical bar's crest stays on top
    # (a mitred crossing: the horizontal bar wins in its own rows).
    for k, c in slope.items():
        rows = d == k
        for x in range(w):
            dx = d[x]
            if abs(dx) <= 2:
                # Inside a crossing: the face closer to the light wins.
                if abs(k) <= abs(dx):
                    img[rows, x] = c
            else:
                img[rows, x] = c
    return img


def standard(fill_shades, ridge, cast):
    """A plain grid picture of flat colours: cells with a soft cushion from
    ordered dithering of a few close shades, and raised bars."""
    img = np.zeros((SIZE, SIZE, 3))
    y, x = np.mgrid[0:SIZE, 0:SIZE]
    u = (x % CELL) / (CELL - 1.0)
    v = (y % CELL) / (CELL - 1.0)
    # Brighter towards the top left of each cell.
    t = np.clip(1.0 - 0.5 * (u + v) * 1.1, 0, 1) * (len(fill_shades) - 1)
    th = np.tile(BAYER4, (SIZE // 4, SIZE // 4)) + 0.5
    level = np.clip(np.floor(t + th * 0.999 - 0.5 + 0.5), 0, len(fill_shades) - 1).astype(int)
    pal = np.array(fill_shades)
    img = pal[level]
    return ridge_grid(img, ridge, cast)


def standart_130():
    shades = [rgb("#fbd6a6"), rgb("#fcdcb0"), rgb("#fde2ba"), rgb("#fee8c6")]
    ridge = (rgb("#f8b86c"), rgb("#ffd59a"), rgb("#f29a3c"), rgb("#d4741c"), rgb("#a85612"))
    return standard(shades, ridge, rgb("#f2c690"))


def blue_151():
    shades = [rgb("#c4def6"), rgb("#cde4f8"), rgb("#d6eafa"), rgb("#dfeffc")]
    ridge = (rgb("#7cb2ea"), rgb("#b0d4f8"), rgb("#4a8ee0"), rgb("#2a66be"), rgb("#184a94"))
    return standard(shades, ridge, rgb("#b4d0ee"))


def flake(ctx, cx, cy, r, rot, width, kind):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(width)
    for k in range(6):
        a = rot + k * math.pi / 3
        ca, sa = math.cos(a), math.sin(a)
        ctx.move_to(cx, cy)
        ctx.line_to(cx + r * ca, cy + r * sa)
        for at, ln in ((0.45, 0.3), (0.72, 0.22)) if kind == 0 else ((0.6, 0.3),):
            bx, by = cx + r * at * ca, cy + r * at * sa
            for s in (-1, 1):
                b = a + s * math.pi / 3
                ctx.move_to(bx, by)
                ctx.line_to(bx + r * ln * math.cos(b), by + r * ln * math.sin(b))
    ctx.stroke()


def snow_143(seed=143):
    rng = np.random.default_rng(seed)
    S = 2
    n = SIZE * S
    s = surface(n, n)
    ctx = context(s)
    ctx.scale(S, S)
    # Light blue cells, brighter at the top left of the board, a faint frosty texture.
    g = cairo.LinearGradient(0, 0, SIZE, SIZE)
    g.add_color_stop_rgb(0, *rgb("#e6f3fd"))
    g.add_color_stop_rgb(1, *rgb("#c6e0f6"))
    ctx.set_source(g)
    ctx.paint()
    # Scattered snowflakes, some small and sharp, some large and faint.
    for _ in range(95):
        cx, cy = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        big = rng.random() < 0.25
        r = rng.uniform(9, 16) if big else rng.uniform(3, 7.5)
        alpha = rng.uniform(0.35, 0.6) if big else rng.uniform(0.6, 0.95)
        kind = int(rng.integers(0, 2))
        rot = rng.uniform(0, math.pi / 3)
        ctx.set_source_rgba(*rgb("#8fb8de"), alpha * 0.5)
        flake(ctx, cx + 0.8, cy + 0.8, r, rot, 1.3 if big else 1.0, kind)
        ctx.set_source_rgba(1, 1, 1, alpha)
        flake(ctx, cx, cy, r, rot, 1.3 if big else 1.0, kind)
    for _ in range(260):
        cx, cy = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        ctx.new_sub_path()
        ctx.arc(cx, cy, rng.uniform(0.6, 1.4), 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, rng.uniform(0.5, 0.9))
        ctx.fill()
    img = to_rgb(s)
    img = img.reshape(SIZE, S, SIZE, S, 3).mean(axis=(1, 3))
    img = img + 0.012 * noise(rng, SIZE, SIZE, 2.0)[:, :, None]
    ridge = (rgb("#a0c8ee"), rgb("#d4e8fb"), rgb("#6ea4dc"), rgb("#3c78c0"), rgb("#2a5a9c"))
    img = np.clip(img, 0, 1)
    cast_alpha = 0.12
    d = ((np.arange(SIZE) + 2) % CELL) - 2
    cx = (d == 3) | (d == 4)
    img[:, cx] *= (1 - cast_alpha)
    img[cx, :] *= (1 - cast_alpha)
    return ridge_grid(img, ridge, None)


def grass_146(seed=146):
    rng = np.random.default_rng(seed)
    S = 2
    n = SIZE * S
    s = surface(n, n)
    ctx = context(s)
    ctx.scale(S, S)
    ctx.set_source_rgb(*rgb("#1b3a0e"))
    ctx.paint()
    # Layers of blades from the dark depth to the sunlit top layer.
    layers = [(2600, 0.0, 0.35, 10, 26), (2600, 0.3, 0.65, 9, 22), (2400, 0.6, 1.0, 8, 18)]
    dark, mid, bright, yellow = rgb("#173608"), rgb("#3c7a1c"), rgb("#7cc040"), rgb("#b8d860")
    for count, l0, l1, lmin, lmax in layers:
        for _ in range(count):
            x, y = rng.uniform(-10, SIZE + 10), rng.uniform(-10, SIZE + 25)
            ln = rng.uniform(lmin, lmax)
            lean = rng.normal(0, 0.45)
            w = rng.uniform(1.2, 2.2)
            depth = rng.uniform(l0, l1)
            base = mix(dark, mid, depth)
            tip = mix(mid, bright, depth)
            if rng.random() < 0.08:
                tip = mix(tip, yellow, 0.6)
            tx, ty = x + math.sin(lean) * ln, y - math.cos(lean) * ln
            bend = rng.normal(0, 3)
            mx, my = (x + tx) / 2 + bend, (y + ty) / 2
            ctx.move_to(x - w, y)
            ctx.curve_to(mx - w * 0.6, my, mx - w * 0.3, my, tx, ty)
            ctx.curve_to(mx + w * 0.3, my, mx + w * 0.6, my, x + w, y)
            ctx.close_path()
            g = cairo.LinearGradient(x, y, tx, ty)
            g.add_color_stop_rgb(0, *darker(base, 0.3))
            g.add_color_stop_rgb(1, *tip)
            ctx.set_source(g)
            ctx.fill_preserve()
            # Lit left edge of the blade.
            ctx.set_source_rgba(*lighter(tip, 0.3), 0.18)
            ctx.set_line_width(0.3)
            ctx.stroke()
    img = to_rgb(s).reshape(SIZE, S, SIZE, S, 3).mean(axis=(1, 3))
    # Patches of sun and shade.
    light = fractal(rng, SIZE, SIZE, [25, 60], [0.6, 0.4])
    img = img * (0.95 + 0.12 * light[:, :, None])
    img = np.clip(img, 0, 1)
    # The green grid: translucent raised bars.
    d = ((np.arange(SIZE) + 2) % CELL) - 2
    out = img.copy()
    prof = {-2: (rgb("#9ad860"), 0.55), -1: (rgb("#c8f090"), 0.75), 0: (rgb("#5aa82a"), 0.85),
            1: (rgb("#2c6a12"), 0.85), 2: (rgb("#143808"), 0.7)}
    for k, (c, a) in prof.items():
        out[:, d == k] = out[:, d == k] * (1 - a) + np.array(c) * a
    for k, (c, a) in prof.items():
        rows = d == k
        for x in range(SIZE):
            if abs(d[x]) <= 2 and abs(k) > abs(d[x]):
                continue
            base = img[rows, x] if abs(d[x]) > 2 else out[rows, x]
            out[rows, x] = base * (1 - a) + np.array(c) * a
    cx = (d == 3) | (d == 4)
    out[:, cx] *= 0.78
    out[cx, :] *= 0.78
    return np.clip(out, 0, 1)


def make_all():
    return {
        130: (standart_130(), 4, 0.0),
        143: (snow_143(), 8, 0.0),
        146: (grass_146(), 8, 3.0),
        151: (blue_151(), 4, 0.0),
    }
