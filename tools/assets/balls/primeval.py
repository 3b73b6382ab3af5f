"""The "Primeval art" balls: rock tiles painted with a sign each."""

import math

import cairo
import numpy as np

from balls.cells import CELL, SS
from common import context, darker, downsample, enlarge, fractal, noise, rgb, shade, surface


PRIMEVAL_TILES = [rgb("#f0b8a4"), rgb("#b4c8ea"), rgb("#d4b8e4"), rgb("#a8dcd4"), rgb("#c4e0a0"), rgb("#f6cc8e"),
                  rgb("#e4dccc"), rgb("#b8e4e0"), rgb("#ece0a0"), rgb("#ecc0d4")]
PRIMEVAL_INK = [rgb("#8a1c10"), rgb("#1c2e78"), rgb("#52206e"), rgb("#0c5650"), rgb("#285214"), rgb("#8a4204"),
                rgb("#3a2a1a"), rgb("#124a48"), rgb("#5a4a08"), rgb("#6a1840")]


def primeval_symbol(ctx, kind, rng):
    def j(v, amount=0.45):
        return v + rng.uniform(-amount, amount)

    def line(pts):
        ctx.move_to(j(pts[0][0]), j(pts[0][1]))
        for p in pts[1:]:
            ctx.line_to(j(p[0]), j(p[1]))

    cx, cy = 17.5, 17.5
    if kind == 0:  # sun
        ctx.new_sub_path()
        ctx.arc(cx, cy, 5.2, 0, 2 * math.pi)
        for k in range(8):
            a = k * math.pi / 4 + 0.2
            line([(cx + 8 * math.cos(a), cy + 8 * math.sin(a)), (cx + 12.5 * math.cos(a), cy + 12.5 * math.sin(a))])
    elif kind == 1:  # fish
        ctx.move_to(j(6), j(18))
        ctx.curve_to(10, 10, 20, 9, 25, 17.5)
        ctx.curve_to(20, 26, 10, 25, j(6), j(17))
        line([(25, 17.5), (30.5, 12), (30, 23.5), (25, 17.5)])
        ctx.new_sub_path()
        ctx.arc(11, 16, 0.9, 0, 2 * math.pi)
        line([(14, 13), (16.5, 17.5), (14, 22)])
    elif kind == 2:  # spiral
        pts = []
        for k in range(70):
            t = k / 69.0
            a = t * 2.6 * 2 * math.pi
            r = 1.0 + 12.0 * t
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(p[0] + rng.uniform(-0.15, 0.15), p[1] + rng.uniform(-0.15, 0.15))
    elif kind == 3:  # hunter with a spear
        ctx.new_sub_path()
        ctx.arc(16, 7.5, 2.6, 0, 2 * math.pi)
        line([(16, 10.5), (16.5, 21)])
        line([(16.5, 21), (11.5, 30)])
        line([(16.5, 21), (21.5, 30)])
        line([(9, 16), (16.2, 13.5), (23, 10)])
        line([(24.5, 4.5), (27, 30)])
    elif kind == 4:  # deer
        line([(8, 16), (24, 16)])
        line([(9, 16), (7.5, 28)])
        line([(12, 16), (12.5, 28)])
        line([(21, 16), (20, 28)])
        line([(24, 16), (25, 28)])
        line([(24, 16), (27.5, 11)])
        line([(27.5, 11), (24, 5), (21.5, 6.5)])
        line([(27.5, 11), (30.5, 4.5), (32, 7)])
        line([(8, 16), (5.5, 14)])
    elif kind == 5:  # hand print
        ctx.new_sub_path()
        ctx.move_to(j(11), j(30))
        ctx.curve_to(9, 24, 9, 19, 11.5, 16)
        ctx.curve_to(15, 13.5, 21, 13.5, 23.5, 16.5)
        ctx.curve_to(25, 20, 24, 26, 22, 30)
        line([(12.5, 17), (10, 6)])
        line([(16, 15), (15.5, 3.5)])
        line([(19.5, 15), (21, 4)])
        line([(22.5, 16.5), (26.5, 7.5)])
        line([(11.5, 21), (6, 16)])
    elif kind == 6:  # bird
        line([(5, 14), (11, 19), (17.5, 14), (24, 19), (30, 14)])
        line([(17.5, 14), (17.5, 26)])
    elif kind == 7:  # zigzag waves
        for row in (9, 17.5, 26):
            line([(5, row), (10, row - 4), (15, row), (20, row - 4), (25, row), (30, row - 4)])
    elif kind == 8:  # moon
        ctx.new_sub_path()
        ctx.arc(17.5, 17.5, 11, 0.6, 2 * math.pi - 0.6)
        ctx.arc_negative(23, 17.5, 8, 2 * math.pi - 1.2, 1.2)
    else:  # concentric circles
        for r in (3, 7.5, 12):
            ctx.new_sub_path()
            ctx.arc(17.5, 17.5, r, 0, 2 * math.pi)


def make(k=1):
    rng = np.random.default_rng(138)
    S = SS
    cells = []
    for i in range(10):
        h = CELL * S
        face = np.array(PRIMEVAL_TILES[i])
        # Rough rock surface: a height field of fractal noise.
        height = fractal(rng, h, h, [1.5, 4, 12], [0.35, 0.5, 0.6])
        lit, _ = shade(height, 0.6)
        lit = enlarge(lit, k)
        base = face[None, None, :] * (0.80 + 0.28 * lit[:, :, None])
        speck = enlarge(noise(rng, h, h, 0.8), k)
        base *= (1.0 + 0.05 * speck)[:, :, None]
        # Pigment, weathered by the rock texture.
        h = CELL * S * k
        s = surface(h, h)
        ctx = context(s)
        ctx.scale(S * k, S * k)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        primeval_symbol(ctx, i, rng)
        ctx.set_line_width(2.5)
        ctx.set_source_rgba(1, 1, 1, 1)
        if i in (0,):
            ctx.stroke()
            ctx.new_sub_path()
            ctx.arc(17.5, 17.5, 5.2, 0, 2 * math.pi)
            ctx.fill()
        elif i == 5:
            ctx.stroke_preserve()
            ctx.fill()
        elif i == 8:
            ctx.fill()
        else:
            ctx.stroke()
        m = np.asarray(s.get_data()).view(np.uint8).reshape(h, s.get_stride())[:, 3::4][:, :h] / 255.0
        wear = np.clip(0.92 + 0.35 * enlarge(noise(rng, h // k, h // k, 2.0), k), 0.45, 1.0)
        a = (m * wear)[:, :, None]
        ink = np.array(PRIMEVAL_INK[i])
        img = base * (1 - a) + (ink * (0.85 + 0.15 * lit[:, :, None])) * a
        cells.append(img)
    small = [downsample(c, S) for c in cells]
    # Chipped slab edges: a bevel lit from the top left and a dark rim.
    out = []
    for i, c in enumerate(small):
        c = c.copy()
        face = np.array(PRIMEVAL_TILES[i])
        rim = darker(tuple(face), 0.55)
        c[0:2 * k, :] = c[0:2 * k, :] * 0.55 + 0.45
        c[:, 0:2 * k] = c[:, 0:2 * k] * 0.7 + 0.3
        c[-3 * k:, :] *= 0.72
        c[:, -3 * k:] *= 0.78
        c[0:k, :] = c[:, 0:k] = rim
        c[-k:, :] = c[:, -k:] = darker(rim, 0.2)
        out.append(np.clip(c, 0, 1))
    return np.concatenate(out, axis=1)
