"""The "Colors" balls: bevelled tiles with a raised symbol each."""

import math

import cairo

from balls.cells import CELL, SS, render_cells, strip
from common import bevel_square, darker, heart, lighter, polygon, regular, rgb, star

PLAY = [rgb("#d9302c"), rgb("#2c63d8"), rgb("#8b3cc4"), rgb("#119f9c"), rgb("#33a336"), rgb("#f08516")]
EXTRA = [rgb("#6cc4f2"), rgb("#4fdcba"), rgb("#f0c419"), rgb("#e0529c")]


def symbol_path(ctx, kind, cx, cy, r):
    if kind == "circle":
        ctx.new_sub_path()
        ctx.arc(cx, cy, r * 0.9, 0, 2 * math.pi)
    elif kind == "square":
        a = r * 0.78
        ctx.rectangle(cx - a, cy - a, 2 * a, 2 * a)
    elif kind == "triangle":
        polygon(ctx, regular(cx, cy + r * 0.18, r * 1.12, 3))
    elif kind == "diamond":
        polygon(ctx, [(cx, cy - r * 1.08), (cx + r * 0.85, cy), (cx, cy + r * 1.08), (cx - r * 0.85, cy)])
    elif kind == "plus":
        a, b = r * 1.0, r * 0.36
        polygon(ctx, [(cx - b, cy - a), (cx + b, cy - a), (cx + b, cy - b), (cx + a, cy - b), (cx + a, cy + b),
                      (cx + b, cy + b), (cx + b, cy + a), (cx - b, cy + a), (cx - b, cy + b), (cx - a, cy + b),
                      (cx - a, cy - b), (cx - b, cy - b)])
    elif kind == "star":
        polygon(ctx, star(cx, cy + r * 0.08, r * 1.12, r * 0.48, 5))
    elif kind == "heart":
        heart(ctx, cx, cy + r * 0.05, r * 0.95)
    elif kind == "moon":
        ctx.new_sub_path()
        ctx.arc(cx, cy, r * 1.0, 0.62, 2 * math.pi - 0.62)
        ctx.arc_negative(cx + r * 0.62, cy - r * 0.05, r * 0.78, 2 * math.pi - 1.35, 1.25)
        ctx.close_path()
    elif kind == "ring":
        ctx.new_sub_path()
        ctx.arc(cx, cy, r * 0.95, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc_negative(cx, cy, r * 0.5, 2 * math.pi, 0)


SYMBOLS = ["circle", "moon", "triangle", "diamond", "plus", "star"]


def raised_symbol(ctx, kind, cx, cy, r, face, light=0.55):
    """A symbol standing out of a face, lit from the top left."""
    ctx.save()
    ctx.translate(1.1, 1.1)
    symbol_path(ctx, kind, cx, cy, r)
    ctx.set_source_rgba(*darker(face, 0.6), 0.9)
    ctx.fill()
    ctx.restore()
    ctx.save()
    ctx.translate(-0.7, -0.7)
    symbol_path(ctx, kind, cx, cy, r)
    ctx.set_source_rgba(1.0, 1.0, 1.0, 1.0)
    ctx.fill()
    ctx.restore()
    symbol_path(ctx, kind, cx, cy, r)
    g = cairo.LinearGradient(cx - r, cy - r, cx + r, cy + r)
    g.add_color_stop_rgb(0, *lighter(face, light + 0.3))
    g.add_color_stop_rgb(1, *lighter(face, light))
    ctx.set_source(g)
    ctx.fill()


def colors_cell(ctx, i):
    if i < 8:
        face = (PLAY + EXTRA)[i]
        bevel_square(ctx, 0, 0, CELL, 4.0, face, 0.5, 0.45)
        g = cairo.LinearGradient(4, 4, 31, 31)
        g.add_color_stop_rgb(0, *lighter(face, 0.18))
        g.add_color_stop_rgb(1, *darker(face, 0.1))
        ctx.rectangle(4, 4, 27, 27)
        ctx.set_source(g)
        ctx.fill()
        kind = (SYMBOLS + ["ring", "heart"])[i]
        raised_symbol(ctx, kind, 17.5, 17.5, 8.2, face, 0.5)
        ctx.rectangle(0.5, 0.5, 34, 34)
        ctx.set_source_rgba(*darker(face, 0.6), 0.9)
        ctx.set_line_width(1)
        ctx.stroke()
    else:
        quad = [PLAY[0], PLAY[1], PLAY[4], PLAY[5]] if i == 8 else [PLAY[2], PLAY[3], EXTRA[2], EXTRA[3]]
        ctx.rectangle(0, 0, CELL, CELL)
        ctx.set_source_rgb(0.15, 0.15, 0.18)
        ctx.fill()
        for k, c in enumerate(quad):
            x, y = (k % 2) * 17.5, (k // 2) * 17.5
            ctx.save()
            ctx.translate(x, y)
            bevel_square(ctx, 0.5, 0.5, 16.5, 2.5, c, 0.5, 0.45)
            ctx.restore()


def make(k=1):
    return strip(render_cells(colors_cell, scale=SS * k))
