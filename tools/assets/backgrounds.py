"""The four board backgrounds: 400 x 400, an 8 x 8 grid of 50-pixel cells
whose borders lie along the multiples of 50; drawn at k times the size for
the larger frames (vector parts at that size, noise from the same random
numbers as at scale 1, enlarged smoothly)."""

import math

import cairo
import numpy as np

from bmp import BAYER4
from common import context, darker, downsample, enlarge, fractal, lighter, mix, noise, rgb, surface, to_rgb

SIZE = 400
CELL = 50


def grid_axis(k):
    """For each pixel along one side of the picture drawn at scale k: its place
    across the nearest bar in scale-1 pixels (-2..2 are the bar's five pixels,
    0 its crest; continuous when k > 1), whether it lies on a bar, and whether
    on the bar's cast shadow (the two pixels after it)."""
    centre = (np.arange(SIZE * k) + 0.5) / k
    q = ((centre + 2) % CELL) - 2.5  # -2.5..47.5; the integers -2..47 at scale 1
    return q, q < 2.5, (q >= 2.5) & (q < 4.5)


def ridges(img, profile, k=1):
    """Raised bars centred on the multiples of 50 (five scale-1 pixels wide),
    lit from the top left, laid over img (SIZE k x SIZE k). A horizontal bar
    wins a crossing in its own rows where it is nearer its crest than the
    vertical bar is (a mitred crossing).

    profile: the five (colour, opacity) across a bar, from its lit outer
    slope to its shaded outer slope; blended smoothly between their pixel
    centres at the larger scales.
    """
    q, on, _ = grid_axis(k)
    qx, qy = q[None, :], q[:, None]
    across = np.where(on[:, None] & (~on[None, :] | (np.abs(qy) <= np.abs(qx))), qy, qx)
    bar = on[:, None] | on[None, :]
    t = np.clip(across, -2, 2) + 2
    lo = np.clip(np.floor(t).astype(int), 0, 3)
    f = (t - lo)[:, :, None]
    cols = np.array([c for c, _ in profile], dtype=np.float64)
    alphas = np.array([a for _, a in profile], dtype=np.float64)
    col = cols[lo] * (1 - f) + cols[lo + 1] * f
    alpha = (alphas[lo] * (1 - f[:, :, 0]) + alphas[lo + 1] * f[:, :, 0])[:, :, None]
    out = img.copy()
    blended = img * (1 - alpha) + col * alpha
    out[bar] = blended[bar]
    return out


def opaque(colours):
    return [(c, 1.0) for c in colours]


def standard(fill_shades, ridge, cast, k=1):
    """A plain grid picture of flat colours: cells with a soft cushion from
    ordered dithering of a few close shades, and raised bars with a cast
    shadow to their bottom right.

    ridge: (lit slope outer, lit slope inner, crest, shaded inner, shaded outer)
    """
    n = SIZE * k
    y, x = np.mgrid[0:n, 0:n]
    u = np.clip((x % (CELL * k) + 0.5) / k - 0.5, 0, CELL - 1) / (CELL - 1.0)
    v = np.clip((y % (CELL * k) + 0.5) / k - 0.5, 0, CELL - 1) / (CELL - 1.0)
    # Brighter towards the top left of each cell.
    t = np.clip(1.0 - 0.5 * (u + v) * 1.1, 0, 1) * (len(fill_shades) - 1)
    th = np.tile(BAYER4, (n // 4, n // 4)) + 0.5
    level = np.clip(np.floor(t + th * 0.999 - 0.5 + 0.5), 0, len(fill_shades) - 1).astype(int)
    pal = np.array(fill_shades)
    img = pal[level]
    _, _, shadow = grid_axis(k)
    img[:, shadow] = cast
    img[shadow, :] = cast
    return ridges(img, opaque(ridge), k)


def standart(k=1):
    shades = [rgb("#fbd6a6"), rgb("#fcdcb0"), rgb("#fde2ba"), rgb("#fee8c6")]
    ridge = (rgb("#f8b86c"), rgb("#ffd59a"), rgb("#f29a3c"), rgb("#d4741c"), rgb("#a85612"))
    return standard(shades, ridge, rgb("#f2c690"), k)


def blue(k=1):
    shades = [rgb("#c4def6"), rgb("#cde4f8"), rgb("#d6eafa"), rgb("#dfeffc")]
    ridge = (rgb("#7cb2ea"), rgb("#b0d4f8"), rgb("#4a8ee0"), rgb("#2a66be"), rgb("#184a94"))
    return standard(shades, ridge, rgb("#b4d0ee"), k)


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


def snow(k=1):
    rng = np.random.default_rng(143)
    S = 2
    n = SIZE * S * k
    s = surface(n, n)
    ctx = context(s)
    ctx.scale(S * k, S * k)
    # Light blue cells, brighter at the top left of the board, a faint frosty texture.
    g = cairo.LinearGradient(0, 0, SIZE, SIZE)
    g.add_color_stop_rgb(0, *rgb("#dcedfc"))
    g.add_color_stop_rgb(1, *rgb("#b9d7f3"))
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
        ctx.set_source_rgba(*rgb("#7aa2cc"), alpha * 0.7)
        flake(ctx, cx + 0.8, cy + 0.8, r, rot, 1.3 if big else 1.0, kind)
        ctx.set_source_rgba(1, 1, 1, alpha)
        flake(ctx, cx, cy, r, rot, 1.3 if big else 1.0, kind)
    for _ in range(260):
        cx, cy = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        ctx.new_sub_path()
        ctx.arc(cx, cy, rng.uniform(0.6, 1.4), 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, rng.uniform(0.5, 0.9))
        ctx.fill()
    img = downsample(to_rgb(s), S)
    img = img + 0.012 * enlarge(noise(rng, SIZE, SIZE, 2.0), k)[:, :, None]
    ridge = (rgb("#a0c8ee"), rgb("#d4e8fb"), rgb("#6ea4dc"), rgb("#3c78c0"), rgb("#2a5a9c"))
    img = np.clip(img, 0, 1)
    cast_alpha = 0.12
    _, _, shadow = grid_axis(k)
    img[:, shadow] *= (1 - cast_alpha)
    img[shadow, :] *= (1 - cast_alpha)
    return ridges(img, opaque(ridge), k)


def grass_blade(ctx, rng, x, y, ln, angle, w, base, tip):
    """A thin tapered blade from (x, y), curving slightly, lit along one edge."""
    ca, sa = math.sin(angle), -math.cos(angle)  # direction of growth
    nx, ny = -sa, ca  # across the blade
    bend = rng.normal(0, 0.22) * ln
    tx, ty = x + ca * ln + nx * bend * 0.6, y + sa * ln + ny * bend * 0.6
    mx, my = x + ca * ln * 0.5 + nx * bend * 0.35, y + sa * ln * 0.5 + ny * bend * 0.35
    ctx.move_to(x - nx * w, y - ny * w)
    ctx.curve_to(mx - nx * w * 0.8, my - ny * w * 0.8, mx - nx * w * 0.5, my - ny * w * 0.5, tx, ty)
    ctx.curve_to(mx + nx * w * 0.5, my + ny * w * 0.5, mx + nx * w * 0.8, my + ny * w * 0.8, x + nx * w, y + ny * w)
    ctx.close_path()
    g = cairo.LinearGradient(x, y, tx, ty)
    g.add_color_stop_rgb(0, *darker(base, 0.35))
    g.add_color_stop_rgb(0.6, *mix(base, tip, 0.7))
    g.add_color_stop_rgb(1, *tip)
    ctx.set_source(g)
    ctx.fill()
    # The midrib catches the light when the blade faces the top left.
    facing = 0.5 + 0.5 * (-(nx * -0.7) - (ny * -0.7))
    ctx.move_to(x, y)
    ctx.curve_to(mx, my, mx, my, tx, ty)
    ctx.set_source_rgba(*lighter(tip, 0.45), 0.12 + 0.25 * facing)
    ctx.set_line_width(max(0.3, w * 0.35))
    ctx.stroke()


def grass(k=1):
    rng = np.random.default_rng(146)
    S = 2
    n = SIZE * S * k
    s = surface(n, n)
    ctx = context(s)
    ctx.scale(S * k, S * k)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgb(*rgb("#16340a"))
    ctx.paint()
    # Layers of blades from the shaded depth to the sunlit top; each finished
    # layer sinks into shade before the next grows over it.
    dark, mid, bright, sun = rgb("#1a400c"), rgb("#3f8020"), rgb("#76bb38"), rgb("#c2e070")
    layers = [(3600, 0.0, 14, 30), (3600, 0.35, 12, 26), (3400, 0.65, 10, 22), (2600, 1.0, 8, 18)]
    for count, depth, lmin, lmax in layers:
        for _ in range(count):
            x, y = rng.uniform(-15, SIZE + 15), rng.uniform(-15, SIZE + 30)
            ln = rng.uniform(lmin, lmax)
            angle = rng.normal(0, 0.55) if rng.random() < 0.8 else rng.uniform(-math.pi, math.pi)
            w = rng.uniform(0.7, 1.5)
            d = np.clip(depth + rng.normal(0, 0.12), 0, 1)
            base = mix(dark, mid, d)
            tip = mix(mid, bright, d)
            if rng.random() < 0.06 * (1 + depth):
                tip = mix(tip, sun, 0.7)
            grass_blade(ctx, rng, x, y, ln, angle, w, base, tip)
        if depth < 1.0:
            ctx.set_source_rgba(0.03, 0.1, 0.0, 0.2)
            ctx.paint()
    img = downsample(to_rgb(s), S)
    # Patches of sun and shade.
    light = enlarge(fractal(rng, SIZE, SIZE, [30, 70], [0.6, 0.4]), k)
    img = img * (1.0 + 0.05 * np.clip(light, -2, 2)[:, :, None])
    # Exposure of a sunny lawn.
    img = np.clip(1.3 * np.clip(img, 0, 1) ** 0.85, 0, 1)
    # The green grid: translucent raised bars, casting a shadow to the bottom right.
    _, _, shadow = grid_axis(k)
    img[:, shadow] *= 0.72
    img[shadow, :] *= 0.72
    profile = [(rgb("#a4dc64"), 0.7), (rgb("#dcf8a8"), 0.9), (rgb("#86c848"), 0.95), (rgb("#34761a"), 0.92),
               (rgb("#163e08"), 0.8)]
    return np.clip(ridges(img, profile, k), 0, 1)

