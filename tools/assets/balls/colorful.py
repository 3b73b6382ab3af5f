"""The "Colorful" balls: glossy symbols on smooth gradients."""

import math

import cairo

from balls.cells import CELL, SS, render_cells, strip
from common import darker, drop, heart, lighter, polygon, rgb, shield, star, text_centered


COLORFUL_TILES = [rgb("#ff3b30"), rgb("#1e7bff"), rgb("#b040f0"), rgb("#00c0c0"), rgb("#34c83a"), rgb("#ff9500"),
                  rgb("#ffd000"), rgb("#ff4fa8"), rgb("#50d0ff"), rgb("#9be000")]


def colorful_symbol(ctx, kind, cx, cy):
    if kind == 0:
        heart(ctx, cx, cy + 0.5, 12.0)
    elif kind == 1:
        shield(ctx, cx, cy, 12.5)
    elif kind == 4:
        polygon(ctx, [(cx - 11.5, cy - 12), (cx + 11.5, cy - 12), (cx + 11.5, cy + 3), (cx, cy + 12.5),
                      (cx - 11.5, cy + 3)])
    elif kind == 2:
        ctx.new_sub_path()
        ctx.arc(cx, cy, 12.0, 0, 2 * math.pi)
    elif kind == 3:
        drop(ctx, cx, cy + 1.2, 12.5)
    elif kind == 5:
        for k in range(5):
            a = -math.pi / 2 + k * 2 * math.pi / 5
            ctx.new_sub_path()
            ctx.arc(cx + 6.6 * math.cos(a), cy + 0.5 + 6.6 * math.sin(a), 5.6, 0, 2 * math.pi)
    elif kind == 6:
        polygon(ctx, star(cx, cy + 1, 13.5, 6.0, 5))
    elif kind == 7:
        ctx.new_sub_path()
        ctx.arc(cx, cy, 12, 0.5, 2 * math.pi - 0.5)
        ctx.arc_negative(cx + 6, cy - 2, 9, 2 * math.pi - 1.1, 1.4)
    elif kind == 8:
        polygon(ctx, [(cx + 2, cy - 13), (cx - 8, cy + 2), (cx - 1, cy + 2), (cx - 4, cy + 13), (cx + 8, cy - 3),
                      (cx + 1, cy - 3)])
    else:
        for k in range(4):
            a = k * math.pi / 2
            ctx.new_sub_path()
            ctx.arc(cx + 5.5 * math.cos(a), cy + 5.5 * math.sin(a), 5.4, 0, 2 * math.pi)


def colorful_cell(ctx, i):
    face = COLORFUL_TILES[i]
    ctx.rectangle(0, 0, CELL, CELL)
    g = cairo.LinearGradient(0, 0, 0, CELL)
    g.add_color_stop_rgb(0, *lighter(face, 0.45))
    g.add_color_stop_rgb(1, *darker(face, 0.08))
    ctx.set_source(g)
    ctx.fill()
    bevel_edge = 2.0
    polygon(ctx, [(0, 0), (CELL, 0), (CELL - bevel_edge, bevel_edge), (bevel_edge, bevel_edge)])
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    polygon(ctx, [(0, 0), (bevel_edge, bevel_edge), (bevel_edge, CELL - bevel_edge), (0, CELL)])
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    polygon(ctx, [(CELL, 0), (CELL, CELL), (CELL - bevel_edge, CELL - bevel_edge), (CELL - bevel_edge, bevel_edge)])
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    polygon(ctx, [(0, CELL), (CELL, CELL), (CELL - bevel_edge, CELL - bevel_edge), (bevel_edge, CELL - bevel_edge)])
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()
    cx = cy = 17.5
    sym = darker(face, 0.22)
    # soft shadow
    for k, a in ((1.6, 0.18), (1.0, 0.25)):
        ctx.save()
        ctx.translate(k, k)
        colorful_symbol(ctx, i, cx, cy)
        ctx.set_source_rgba(0, 0, 0, a)
        ctx.fill()
        ctx.restore()
    colorful_symbol(ctx, i, cx, cy)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(0.80, 0.80)
    ctx.translate(-cx, -cy)
    colorful_symbol(ctx, i, cx, cy)
    ctx.restore()
    g = cairo.LinearGradient(cx - 10, cy - 12, cx + 8, cy + 12)
    g.add_color_stop_rgb(0, *lighter(sym, 0.25))
    g.add_color_stop_rgb(1, *darker(sym, 0.25))
    ctx.set_source(g)
    ctx.fill()
    # details
    ctx.set_source_rgb(1, 1, 1)
    if i == 1:
        text_centered(ctx, "?", cx, cy - 0.5, 17, fill=(1, 1, 1, 1))
    elif i == 4:
        text_centered(ctx, "P", cx, cy - 1.5, 15, fill=(1, 1, 1, 1))
    elif i == 2:
        ctx.new_sub_path()
        ctx.arc(cx, cy, 7.2, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.75)
        ctx.set_line_width(1.2)
        ctx.stroke()
        for dx, dy in ((-2.6, -2.6), (2.6, -2.6), (-2.6, 2.6), (2.6, 2.6)):
            ctx.new_sub_path()
            ctx.arc(cx + dx, cy + dy, 1.6, 0, 2 * math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    elif i == 5:
        ctx.new_sub_path()
        ctx.arc(cx, cy + 0.5, 4.0, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#fff060"))
        ctx.fill_preserve()
        ctx.set_source_rgba(0.6, 0.3, 0, 0.8)
        ctx.set_line_width(0.8)
        ctx.stroke()
    # gloss
    ctx.save()
    colorful_symbol(ctx, i, cx, cy)
    ctx.clip()
    ctx.new_sub_path()
    ctx.save()
    ctx.translate(cx - 3.5, cy - 7.5)
    ctx.scale(1.0, 0.55)
    ctx.arc(0, 0, 8, 0, 2 * math.pi)
    ctx.restore()
    gg = cairo.LinearGradient(0, cy - 12, 0, cy - 3)
    gg.add_color_stop_rgba(0, 1, 1, 1, 0.75)
    gg.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    ctx.set_source(gg)
    ctx.fill()
    ctx.restore()


def make(k=1):
    return strip(render_cells(colorful_cell, scale=SS * k))
