"""Drawing helpers shared by the picture generators.

Light falls from the top left everywhere: lit edges face up and left, shaded
edges down and right.
"""

import math

import cairo
import numpy as np

FONT = "DejaVu Sans"
LIGHT = np.array([-0.55, -0.65, 0.75])
LIGHT = LIGHT / np.linalg.norm(LIGHT)


def rgb(hexstr):
    """'#rrggbb' to floats 0..1."""
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t):
    return mix(c, (1.0, 1.0, 1.0), t)


def darker(c, t):
    return mix(c, (0.0, 0.0, 0.0), t)


def surface(w, h):
    return cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)


def context(surf):
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    fo = cairo.FontOptions()
    fo.set_antialias(cairo.ANTIALIAS_GRAY)
    fo.set_hint_style(cairo.HINT_STYLE_NONE)
    fo.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(fo)
    return ctx


def to_array(surf):
    """RGBA floats 0..1 (straight alpha) of a surface."""
    surf.flush()
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    a = np.ndarray((h, stride // 4, 4), dtype=np.uint8, buffer=surf.get_data())[:, :w]
    out = a[:, :, [2, 1, 0, 3]].astype(np.float64) / 255.0
    alpha = out[:, :, 3:4]
    with np.errstate(divide="ignore", invalid="ignore"):
        out[:, :, :3] = np.where(alpha > 0, out[:, :, :3] / np.maximum(alpha, 1e-9), 0.0)
    return np.clip(out, 0.0, 1.0)


def to_rgb(surf):
    return to_array(surf)[:, :, :3]


def from_rgb(img):
    """An opaque surface from RGB floats 0..1 (or RGBA, straight alpha)."""
    h, w = img.shape[:2]
    surf = surface(w, h)
    stride = surf.get_stride()
    a = np.ndarray((h, stride // 4, 4), dtype=np.uint8, buffer=surf.get_data())
    if img.shape[2] == 4:
        al = img[:, :, 3:4]
        col = img[:, :, :3] * al
    else:
        al = np.ones((h, w, 1))
        col = img
    a[:, :w, 0] = np.clip(np.rint(col[:, :, 2] * 255), 0, 255)
    a[:, :w, 1] = np.clip(np.rint(col[:, :, 1] * 255), 0, 255)
    a[:, :w, 2] = np.clip(np.rint(col[:, :, 0] * 255), 0, 255)
    a[:, :w, 3] = np.clip(np.rint(al[:, :, 0] * 255), 0, 255)
    surf.mark_dirty()
    return surf


def downsample(img, k):
    h, w = img.shape[0] // k, img.shape[1] // k
    return img[:h * k, :w * k].reshape(h, k, w, k, -1).mean(axis=(1, 3))


def blur(img, radius):
    """Separable Gaussian blur with edge clamping, for 2-D or 3-D arrays."""
    if radius <= 0:
        return img
    r = int(math.ceil(radius * 3))
    x = np.arange(-r, r + 1)
    k = np.exp(-0.5 * (x / radius) ** 2)
    k /= k.sum()
    out = img.astype(np.float64)
    for axis in (0, 1):
        pad = [(0, 0)] * out.ndim
        pad[axis] = (r, r)
        p = np.pad(out, pad, mode="edge")
        acc = np.zeros_like(out)
        n = out.shape[axis]
        for i, kv in enumerate(k):
            sl = [slice(None)] * out.ndim
            sl[axis] = slice(i, i + n)
            acc += kv * p[tuple(sl)]
        out = acc
    return out


def wrap_blur(img, radius):
    """Gaussian blur that wraps around the edges (for tiling noise)."""
    r = int(math.ceil(radius * 3))
    x = np.arange(-r, r + 1)
    k = np.exp(-0.5 * (x / radius) ** 2)
    k /= k.sum()
    out = img.astype(np.float64)
    for axis in (0, 1):
        acc = np.zeros_like(out)
        for i, kv in enumerate(k):
            acc += kv * np.roll(out, i - r, axis=axis)
        out = acc
    return out


def noise(rng, h, w, radius, wrap=False):
    """Smooth noise, zero mean, unit standard deviation."""
    n = rng.standard_normal((h, w))
    n = wrap_blur(n, radius) if wrap else blur(n, radius)
    n -= n.mean()
    return n / (n.std() + 1e-12)


def fractal(rng, h, w, radii, weights, wrap=False):
    acc = np.zeros((h, w))
    for r, wt in zip(radii, weights):
        acc += wt * noise(rng, h, w, r, wrap)
    return acc / (acc.std() + 1e-12)


def shade(height, scale=1.0, light=LIGHT):
    """Lambert shading term (0..1) of a height field, light from the top left."""
    gy, gx = np.gradient(height * scale)
    n = np.stack([-gx, -gy, np.ones_like(height)], axis=2)
    n /= np.linalg.norm(n, axis=2, keepdims=True)
    return np.clip((n * light).sum(axis=2), 0.0, 1.0), n


def specular(normals, power=20.0, light=LIGHT):
    view = np.array([0.0, 0.0, 1.0])
    hv = light + view
    hv /= np.linalg.norm(hv)
    return np.clip((normals * hv).sum(axis=2), 0.0, 1.0) ** power


def mask_of(w, h, draw, scale=1):
    """Coverage (0..1) of a path drawn by `draw(ctx)` (path only, then filled)."""
    s = surface(w * scale, h * scale)
    ctx = context(s)
    ctx.scale(scale, scale)
    draw(ctx)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    return to_array(s)[:, :, 3]


# ---- paths -----------------------------------------------------------------

def rounded_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def polygon(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def regular(cx, cy, r, n, rot=-math.pi / 2):
    return [(cx + r * math.cos(rot + 2 * math.pi * i / n), cy + r * math.sin(rot + 2 * math.pi * i / n))
            for i in range(n)]


def star(cx, cy, r1, r2, n, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = rot + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart(ctx, cx, cy, s):
    """A heart about 2s wide centred on (cx, cy)."""
    ctx.move_to(cx, cy + 0.95 * s)
    ctx.curve_to(cx - 0.35 * s, cy + 0.6 * s, cx - 1.05 * s, cy + 0.1 * s, cx - 1.0 * s, cy - 0.4 * s)
    ctx.curve_to(cx - 0.95 * s, cy - 0.95 * s, cx - 0.2 * s, cy - 1.05 * s, cx, cy - 0.5 * s)
    ctx.curve_to(cx + 0.2 * s, cy - 1.05 * s, cx + 0.95 * s, cy - 0.95 * s, cx + 1.0 * s, cy - 0.4 * s)
    ctx.curve_to(cx + 1.05 * s, cy + 0.1 * s, cx + 0.35 * s, cy + 0.6 * s, cx, cy + 0.95 * s)
    ctx.close_path()


def drop(ctx, cx, cy, s):
    """A drop about 2s tall, point up."""
    ctx.move_to(cx, cy - 1.0 * s)
    ctx.curve_to(cx + 0.25 * s, cy - 0.55 * s, cx + 0.75 * s, cy - 0.1 * s, cx + 0.75 * s, cy + 0.3 * s)
    ctx.arc(cx, cy + 0.3 * s, 0.75 * s, 0, math.pi)
    ctx.curve_to(cx - 0.75 * s, cy - 0.1 * s, cx - 0.25 * s, cy - 0.55 * s, cx, cy - 1.0 * s)
    ctx.close_path()


def shield(ctx, cx, cy, s):
    ctx.move_to(cx - 0.85 * s, cy - 0.9 * s)
    ctx.curve_to(cx - 0.3 * s, cy - 0.75 * s, cx + 0.3 * s, cy - 0.75 * s, cx + 0.85 * s, cy - 0.9 * s)
    ctx.curve_to(cx + 0.9 * s, cy - 0.1 * s, cx + 0.6 * s, cy + 0.6 * s, cx, cy + 1.0 * s)
    ctx.curve_to(cx - 0.6 * s, cy + 0.6 * s, cx - 0.9 * s, cy - 0.1 * s, cx - 0.85 * s, cy - 0.9 * s)
    ctx.close_path()


def bevel_square(ctx, x, y, size, b, face, light_t=0.45, dark_t=0.35, rim=None):
    """A square tile with a bevel of width b: light top and left, dark bottom and right."""
    s = size
    ctx.rectangle(x, y, s, s)
    ctx.set_source_rgb(*face)
    ctx.fill()
    polygon(ctx, [(x, y), (x + s, y), (x + s - b, y + b), (x + b, y + b)])
    ctx.set_source_rgb(*lighter(face, light_t))
    ctx.fill()
    polygon(ctx, [(x, y), (x + b, y + b), (x + b, y + s - b), (x, y + s)])
    ctx.set_source_rgb(*lighter(face, light_t * 0.6))
    ctx.fill()
    polygon(ctx, [(x + s, y), (x + s, y + s), (x + s - b, y + s - b), (x + s - b, y + b)])
    ctx.set_source_rgb(*darker(face, dark_t * 0.75))
    ctx.fill()
    polygon(ctx, [(x, y + s), (x + s, y + s), (x + s - b, y + s - b), (x + b, y + s - b)])
    ctx.set_source_rgb(*darker(face, dark_t))
    ctx.fill()
    if rim is not None:
        ctx.rectangle(x + 0.5, y + 0.5, s - 1, s - 1)
        ctx.set_line_width(1.0)
        ctx.set_source_rgba(*rim)
        ctx.stroke()


def text_centered(ctx, txt, cx, cy, size, bold=True, fill=(1, 1, 1), shadow=None, outline=None,
                  shadow_offset=1.0, family=FONT):
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    xb, yb, tw, th, xa, ya = ctx.text_extents(txt)
    x = cx - tw / 2 - xb
    y = cy - th / 2 - yb
    draw_text(ctx, txt, x, y, fill, shadow, outline, shadow_offset)
    return x, y, tw, th


def draw_text(ctx, txt, x, y, fill, shadow=None, outline=None, shadow_offset=1.0):
    if shadow is not None:
        ctx.move_to(x + shadow_offset, y + shadow_offset)
        ctx.text_path(txt)
        ctx.set_source_rgba(*shadow)
        ctx.fill()
    if outline is not None:
        ctx.move_to(x, y)
        ctx.text_path(txt)
        ctx.set_source_rgba(*outline[0])
        ctx.set_line_width(outline[1])
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    ctx.move_to(x, y)
    ctx.text_path(txt)
    if isinstance(fill, cairo.Pattern):
        ctx.set_source(fill)
    else:
        ctx.set_source_rgba(*fill)
    ctx.fill()


def enlarge(img, k, wrap=False):
    """A 2-D or 3-D array k times larger on each side, smoothly (Catmull-Rom
    cubic through the pixel centres; edges clamped, or wrapped for tiling
    noise). The same array for k = 1."""
    if k == 1:
        return img
    out = img.astype(np.float64)
    for axis in (0, 1):
        n = out.shape[axis]
        pos = (np.arange(n * k) + 0.5) / k - 0.5
        if not wrap:
            pos = np.clip(pos, 0, n - 1)
        base = np.floor(pos).astype(int)
        t = pos - base
        weights = [((-t + 2) * t - 1) * t / 2,
                   ((3 * t - 5) * t * t + 2) / 2,
                   ((-3 * t + 4) * t + 1) * t / 2,
                   (t - 1) * t * t / 2]
        acc = 0
        for j, wt in enumerate(weights):
            idx = base + j - 1
            idx = np.mod(idx, n) if wrap else np.clip(idx, 0, n - 1)
            shape = [1] * out.ndim
            shape[axis] = n * k
            acc = acc + np.take(out, idx, axis=axis) * wt.reshape(shape)
        out = acc
    return out
