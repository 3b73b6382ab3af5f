"""The "Fresh flowers" balls: shaded blooms on blurred leaves."""

import math

import cairo
import numpy as np

from balls.cells import CELL
from common import blur, context, darker, downsample, enlarge, lighter, mix, noise, rgb, surface, to_array, to_rgb


def foliage(rng, h):
    """Blurred green leaves behind a flower, darker towards the edges."""
    s = surface(h, h)
    ctx = context(s)
    ctx.set_source_rgb(*rgb("#0c2012"))
    ctx.paint()
    for _ in range(26):
        x, y = rng.uniform(-0.1, 1.1) * h, rng.uniform(-0.1, 1.1) * h
        a = rng.uniform(0, 2 * math.pi)
        ln = rng.uniform(0.35, 0.7) * h
        w = ln * rng.uniform(0.22, 0.32)
        col = mix(rgb("#173c22"), rgb("#3f7a36"), rng.uniform(0, 1))
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        ctx.move_to(-ln / 2, 0)
        ctx.curve_to(-ln / 4, -w, ln / 4, -w, ln / 2, 0)
        ctx.curve_to(ln / 4, w, -ln / 4, w, -ln / 2, 0)
        g = cairo.LinearGradient(0, -w, 0, w)
        g.add_color_stop_rgb(0, *lighter(col, 0.15))
        g.add_color_stop_rgb(1, *darker(col, 0.35))
        ctx.set_source(g)
        ctx.fill()
        ctx.restore()
    # Out-of-focus glints of light.
    for _ in range(5):
        x, y = rng.uniform(0, 1) * h, rng.uniform(0, 1) * h
        rr = rng.uniform(0.05, 0.1) * h
        ctx.new_sub_path()
        ctx.arc(x, y, rr, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#b8d890"), rng.uniform(0.12, 0.25))
        ctx.fill()
    img = to_rgb(s)
    img = blur(img, h / 70.0)
    y, x = np.mgrid[0:h, 0:h] / h
    v = 1.0 - 0.55 * ((x - 0.45) ** 2 + (y - 0.42) ** 2)
    return img * v[:, :, None]


def petal_path(ctx, cx, cy, a, r0, r1, w, shape):
    ca, sa = math.cos(a), math.sin(a)

    def p(u, v):
        return cx + u * ca - v * sa, cy + u * sa + v * ca

    L = r1 - r0
    ctx.move_to(*p(r0, 0))
    if shape == "round":
        ctx.curve_to(*p(r0 + L * 0.15, w * 1.05), *p(r0 + L * 1.04, w * 1.15), *p(r1, 0))
        ctx.curve_to(*p(r0 + L * 1.04, -w * 1.15), *p(r0 + L * 0.15, -w * 1.05), *p(r0, 0))
    elif shape == "notched":
        ctx.curve_to(*p(r0 + L * 0.2, w * 0.9), *p(r0 + L * 0.85, w * 1.1), *p(r1, w * 0.5))
        ctx.line_to(*p(r1 - L * 0.08, w * 0.15))
        ctx.line_to(*p(r1, 0))
        ctx.line_to(*p(r1 - L * 0.08, -w * 0.15))
        ctx.line_to(*p(r1, -w * 0.5))
        ctx.curve_to(*p(r0 + L * 0.85, -w * 1.1), *p(r0 + L * 0.2, -w * 0.9), *p(r0, 0))
    else:  # pointed
        ctx.curve_to(*p(r0 + L * 0.3, w), *p(r0 + L * 0.8, w * 0.85), *p(r1, 0))
        ctx.curve_to(*p(r0 + L * 0.8, -w * 0.85), *p(r0 + L * 0.3, -w), *p(r0, 0))
    ctx.close_path()
    return p


def draw_petal(ctx, cx, cy, a, r0, r1, w, base, tip, shape="round", rim=0.45, veins=0, u=1.0):
    """One petal, shaded like a real one: dark and saturated at its base, light
    at its tip, lit on the side facing the top left, with a bright rim where the
    edge curls, fine veins, and a thin dark edge that parts it from the petal
    beneath."""
    p = petal_path(ctx, cx, cy, a, r0, r1, w, shape)
    path = ctx.copy_path()
    g = cairo.LinearGradient(*p(r0, 0), *p(r1, 0))
    g.add_color_stop_rgb(0, *darker(base, 0.35))
    g.add_color_stop_rgb(0.35, *base)
    g.add_color_stop_rgb(0.8, *tip)
    g.add_color_stop_rgb(1, *lighter(tip, 0.1))
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    ctx.append_path(path)
    ctx.clip()
    # Across the petal: the side facing the light brighter, the other darker.
    lx, ly = -0.7071, -0.7071
    nx, ny = -math.sin(a), math.cos(a)
    facing = nx * lx + ny * ly
    side_a, side_b = p((r0 + r1) / 2, w), p((r0 + r1) / 2, -w)
    g = cairo.LinearGradient(*side_a, *side_b)
    lit = 0.22 * facing
    g.add_color_stop_rgba(0, *((1, 1, 1) if lit > 0 else (0, 0, 0)), abs(lit))
    g.add_color_stop_rgba(0.5, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, *((0, 0, 0) if lit > 0 else (1, 1, 1)), abs(lit))
    ctx.set_source(g)
    ctx.paint()
    if veins:
        ctx.set_source_rgba(*darker(base, 0.4), 0.22)
        ctx.set_line_width(0.35 * u)
        for k in range(veins):
            off = (k - (veins - 1) / 2) / max(veins - 1, 1) * w * 0.9
            ctx.move_to(*p(r0 + (r1 - r0) * 0.05, 0))
            ctx.curve_to(*p(r0 + (r1 - r0) * 0.4, off * 0.6), *p(r0 + (r1 - r0) * 0.7, off * 0.9),
                         *p(r0 + (r1 - r0) * 0.88, off))
        ctx.stroke()
    ctx.append_path(path)
    ctx.set_source_rgba(*lighter(tip, 0.5), rim * 0.7)
    ctx.set_line_width(1.6 * u)
    ctx.stroke()
    ctx.restore()
    ctx.append_path(path)
    ctx.set_source_rgba(*darker(base, 0.55), 0.55)
    ctx.set_line_width(0.35 * u)
    ctx.stroke()


def ring(ctx, cx, cy, n, r0, r1, w, rot, base, tip, rng, shape="round", rim=0.45, veins=0, u=1.0, jitter=0.08):
    for k in range(n):
        a = rot + k * 2 * math.pi / n + rng.uniform(-jitter, jitter)
        rr = r0 + (r1 - r0) * rng.uniform(0.93, 1.05)
        draw_petal(ctx, cx, cy, a, r0, rr, w * rng.uniform(0.92, 1.08), base, tip, shape, rim, veins, u)


def disc(ctx, cx, cy, r, inner, outer, dots=0, dot_col=None, rng=None, u=1.0):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r)
    g.add_color_stop_rgb(0, *inner)
    g.add_color_stop_rgb(1, *outer)
    ctx.set_source(g)
    ctx.fill()
    golden = math.pi * (3 - math.sqrt(5))
    for k in range(dots):
        rr = r * 0.93 * math.sqrt((k + 0.5) / dots)
        a = k * golden
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        ctx.new_sub_path()
        ctx.arc(x, y, 0.34 * u + 0.2 * u * rr / r, 0, 2 * math.pi)
        lit = 0.5 + 0.5 * (-(x - cx) - (y - cy)) / (1.5 * r)
        ctx.set_source_rgba(*mix(darker(dot_col, 0.4), lighter(dot_col, 0.3), lit), 0.8)
        ctx.fill()


def fresh_layers(kind, rng, h):
    """The layers of a bloom, back to front, each a function drawing on a context."""
    cx = cy = h / 2
    u = h / 35.0
    L = []
    if kind == 0:  # red rose: rings of cupped petals closing into a spiral bud
        red_b, red_t = rgb("#7c0914"), rgb("#ec3444")
        for n, r1, w, rot in ((6, 16.8, 8.8, 0.0), (5, 13.8, 7.8, 0.55), (5, 10.8, 6.4, 1.15), (4, 7.8, 5.0, 0.4)):
            L.append(lambda c, n=n, r1=r1, w=w, rot=rot: ring(c, cx, cy, n, 0, r1 * u, w * u, rot, red_b, red_t, rng,
                                                              "round", 0.55, 0, u, 0.12))

        def bud(c):
            for k in range(5):
                r = (5.2 - 0.95 * k) * u
                a0 = 0.5 + 1.7 * k
                c.new_sub_path()
                c.arc(cx + 0.3 * u * k, cy - 0.2 * u * k, r, a0, a0 + 3.9)
                c.set_source_rgba(0.28, 0.0, 0.03, 0.85)
                c.set_line_width(0.9 * u)
                c.stroke()
                c.new_sub_path()
                c.arc(cx + 0.3 * u * k - 0.45 * u, cy - 0.2 * u * k - 0.45 * u, r, a0 + 3.0, a0 + 4.6)
                c.set_source_rgba(1.0, 0.5, 0.55, 0.55)
                c.set_line_width(0.6 * u)
                c.stroke()
        L.append(bud)
    elif kind == 1:  # blue flax flower with a white eye
        L.append(lambda c: ring(c, cx, cy, 5, 0, 16.3 * u, 8.2 * u, -math.pi / 2, rgb("#1d3c9c"), rgb("#6c9cff"),
                                rng, "round", 0.4, 5, u, 0.05))

        def eye(c):
            c.new_sub_path()
            for k in range(5):
                a = -math.pi / 2 + k * 2 * math.pi / 5
                c.line_to(cx + 5.2 * u * math.cos(a), cy + 5.2 * u * math.sin(a))
                c.line_to(cx + 3.0 * u * math.cos(a + math.pi / 5), cy + 3.0 * u * math.sin(a + math.pi / 5))
            c.close_path()
            c.set_source_rgba(0.96, 0.97, 1.0, 0.95)
            c.fill()
            disc(c, cx, cy, 2.6 * u, rgb("#fff27a"), rgb("#c88400"), 10, rgb("#ffe060"), rng, u)
        L.append(eye)
    elif kind == 2:  # purple pansy
        pb, pt = rgb("#3c0c66"), rgb("#b478ff")
        L.append(lambda c: [draw_petal(c, cx, cy, a, 0, 16.0 * u, 8.6 * u, pb, pt, "round", 0.45, 4, u)
                            for a in (-math.pi / 2 - 0.5, -math.pi / 2 + 0.5)])
        L.append(lambda c: [draw_petal(c, cx, cy, a, 0, 14.0 * u, 7.8 * u, pb, pt, "round", 0.45, 4, u)
                            for a in (math.pi - 0.2, 0.2)])
        L.append(lambda c: draw_petal(c, cx, cy, math.pi / 2, 0, 15.5 * u, 9.6 * u, pb, pt, "round", 0.45, 5, u))

        def face(c):
            g = cairo.RadialGradient(cx, cy + 1.5 * u, 0.5 * u, cx, cy + 1.5 * u, 7.5 * u)
            g.add_color_stop_rgba(0, 0.08, 0.0, 0.14, 0.95)
            g.add_color_stop_rgba(0.6, 0.12, 0.0, 0.22, 0.7)
            g.add_color_stop_rgba(1, 0.12, 0.0, 0.22, 0.0)
            c.new_sub_path()
            c.arc(cx, cy + 1.5 * u, 7.5 * u, 0, 2 * math.pi)
            c.set_source(g)
            c.fill()
            c.set_source_rgba(0.06, 0.0, 0.1, 0.7)
            c.set_line_width(0.45 * u)
            for a in np.linspace(math.pi * 0.15, math.pi * 0.85, 9):
                c.move_to(cx, cy)
                c.line_to(cx + 9.5 * u * math.cos(a), cy + 9.5 * u * math.sin(a))
            c.stroke()
            disc(c, cx, cy + 0.3 * u, 1.8 * u, rgb("#fff080"), rgb("#e0a000"), 0, None, rng, u)
        L.append(face)
    elif kind == 3:  # sunflower
        yb, yt = rgb("#c27000"), rgb("#ffd41c")
        L.append(lambda c: ring(c, cx, cy, 18, 6 * u, 17.2 * u, 2.9 * u, 0.1, yb, yt, rng, "pointed", 0.35, 2, u, 0.1))
        L.append(lambda c: ring(c, cx, cy, 18, 6 * u, 14.6 * u, 2.7 * u, 0.27, yb, lighter(yt, 0.1), rng, "pointed",
                                0.35, 2, u, 0.1))
        L.append(lambda c: disc(c, cx, cy, 8.0 * u, rgb("#6e3c12"), rgb("#241002"), 140, rgb("#8a5a24"), rng, u))
    elif kind == 4:  # white daisy
        wb, wt = rgb("#b4b8c8"), rgb("#ffffff")
        L.append(lambda c: ring(c, cx, cy, 22, 3 * u, 16.8 * u, 2.2 * u, 0.05, wb, wt, rng, "notched", 0.3, 1, u,
                                0.08))
        L.append(lambda c: ring(c, cx, cy, 11, 3 * u, 11.5 * u, 2.0 * u, 0.2, wb, wt, rng, "notched", 0.3, 1, u, 0.1))
        L.append(lambda c: disc(c, cx, cy, 5.0 * u, rgb("#ffe866"), rgb("#c07c00"), 60, rgb("#ffd030"), rng, u))
    elif kind == 5:  # orange gerbera
        ob, ot = rgb("#b83400"), rgb("#ff8e1e")
        L.append(lambda c: ring(c, cx, cy, 16, 5 * u, 17.0 * u, 3.5 * u, 0.0, ob, ot, rng, "notched", 0.35, 3, u,
                                0.06))
        L.append(lambda c: ring(c, cx, cy, 16, 4 * u, 12.0 * u, 2.7 * u, 0.2, ob, lighter(ot, 0.08), rng, "pointed",
                                0.35, 2, u, 0.06))

        def centre(c):
            disc(c, cx, cy, 5.4 * u, rgb("#e89030"), rgb("#8a4000"), 50, rgb("#ffb040"), rng, u)
            disc(c, cx, cy, 3.0 * u, rgb("#6a4010"), rgb("#201000"), 0, None, rng, u)
        L.append(centre)
    else:  # cells never shown: pink cosmos, sky-blue flax, yellow buttercup, lilac aster
        b, t = [(rgb("#a02060"), rgb("#ff88c8")), (rgb("#106080"), rgb("#66d4ff")),
                (rgb("#b08000"), rgb("#fff040")), (rgb("#6040a0"), rgb("#c8a8ff"))][kind - 6]
        n = [8, 5, 5, 26][kind - 6]
        w = [5.0, 8.0, 8.5, 1.7][kind - 6]
        shape = ["notched", "round", "round", "pointed"][kind - 6]
        L.append(lambda c: ring(c, cx, cy, n, 0 if shape == "round" else 2 * u, 16 * u, w * u, 0.3, b, t, rng, shape,
                                0.4, 3, u))
        L.append(lambda c: disc(c, cx, cy, 3.5 * u, rgb("#ffe060"), rgb("#c08000"), 20, rgb("#ffd040"), rng, u))
    return L


def make(k=1):
    rng = np.random.default_rng(145)
    S = 6
    h = CELL * S * k
    out = []
    for i in range(10):
        img = foliage(rng, h)
        alpha_all = np.zeros((h, h))
        for layer_no, layer in enumerate(fresh_layers(i, rng, h)):
            s = surface(h, h)
            ctx = context(s)
            layer(ctx)
            rgba = to_array(s)
            a = rgba[:, :, 3]
            # Each layer casts a soft shadow on what lies beneath it.
            off = int((2.0 if layer_no == 0 else 1.0) * S) * k
            sh = blur(np.roll(np.roll(a, off, 0), off, 1), (1.8 if layer_no == 0 else 1.0) * S * k)
            img = img * (1 - (0.65 if layer_no == 0 else 0.45) * sh[:, :, None])
            img = img * (1 - a[:, :, None]) + rgba[:, :, :3] * a[:, :, None]
            alpha_all = np.maximum(alpha_all, a)
        # The bloom is a dome: brighter towards the light.
        y, x = (np.mgrid[0:h, 0:h] - h / 2) / (h / 2)
        dome = 1.0 + 0.16 * np.clip(-(x + y) / 1.4, -1, 1)
        img = img * (1 + (dome - 1) * alpha_all)[:, :, None]
        tex = 1.0 + 0.035 * enlarge(noise(rng, h // k, h // k, 1.2), k)[:, :, None]
        img = np.clip(img * tex, 0, 1)
        out.append(np.clip(downsample(img, S), 0, 1))
    for c in out:
        c[0:k, :] = np.clip(c[0:k, :] * 0.6 + 0.35, 0, 1)
        c[:, 0:k] = np.clip(c[:, 0:k] * 0.7 + 0.25, 0, 1)
        c[-k:, :] *= 0.4
        c[:, -k:] *= 0.45
    return np.concatenate(out, axis=1)
