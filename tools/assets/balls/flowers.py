"""The "Flowers" balls: tiles with a stylised flower each."""

import math

import cairo

from balls.cells import CELL, SS, render_cells, strip
from common import bevel_square, darker, heart, lighter, mix, rgb


FLOWER_TILES = [rgb("#d42a2a"), rgb("#2358cc"), rgb("#7e34c0"), rgb("#0e9a98"), rgb("#2f9a2f"), rgb("#ee7a10"),
                rgb("#3aa7e0"), rgb("#20c09c"), rgb("#e0b000"), rgb("#d03c88")]


def petal(ctx, cx, cy, a, r0, r1, w):
    """A pointed petal from radius r0 to r1 along angle a, half-width w."""
    ca, sa = math.cos(a), math.sin(a)

    def p(u, v):
        return cx + u * ca - v * sa, cy + u * sa + v * ca

    ctx.move_to(*p(r0, 0))
    ctx.curve_to(*p(r0 + (r1 - r0) * 0.3, w), *p(r0 + (r1 - r0) * 0.75, w), *p(r1, 0))
    ctx.curve_to(*p(r0 + (r1 - r0) * 0.75, -w), *p(r0 + (r1 - r0) * 0.3, -w), *p(r0, 0))
    ctx.close_path()


def flower_shape(ctx, kind, cx, cy):
    """Path of the light part of a stylised flower; returns the centre radius."""
    if kind == 0:  # five round petals
        for k in range(5):
            a = -math.pi / 2 + k * 2 * math.pi / 5
            ctx.new_sub_path()
            ctx.arc(cx + 7.2 * math.cos(a), cy + 7.2 * math.sin(a), 5.8, 0, 2 * math.pi)
        return 3.6
    if kind == 1:  # four-pointed star flower
        for k in range(4):
            petal(ctx, cx, cy, -math.pi / 2 + k * math.pi / 2, 0, 14.0, 5.2)
        for k in range(4):
            petal(ctx, cx, cy, -math.pi / 4 + k * math.pi / 2, 0, 8.0, 2.8)
        return 2.6
    if kind == 2:  # tulip
        ctx.move_to(cx - 8.5, cy - 7.5)
        ctx.line_to(cx - 4.2, cy - 3.2)
        ctx.line_to(cx, cy - 9.5)
        ctx.line_to(cx + 4.2, cy - 3.2)
        ctx.line_to(cx + 8.5, cy - 7.5)
        ctx.curve_to(cx + 9.5, cy + 1.5, cx + 6.5, cy + 5.5, cx, cy + 5.5)
        ctx.curve_to(cx - 6.5, cy + 5.5, cx - 9.5, cy + 1.5, cx - 8.5, cy - 7.5)
        ctx.close_path()
        # stem and leaves
        ctx.rectangle(cx - 1.1, cy + 5, 2.2, 9.5)
        petal(ctx, cx, cy + 14, -math.pi / 2 - 0.75, 0, 9.5, 2.6)
        petal(ctx, cx, cy + 14, -math.pi / 2 + 0.75, 0, 9.5, 2.6)
        return 0
    if kind == 3:  # daisy
        for k in range(14):
            petal(ctx, cx, cy, k * 2 * math.pi / 14, 2.5, 14.0, 2.1)
        return 4.4
    if kind == 4:  # trefoil ornament of three hearts
        for k in range(3):
            a = -math.pi / 2 + k * 2 * math.pi / 3
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(a + math.pi / 2)
            ctx.translate(0, -6.8)
            ctx.rotate(math.pi)
            heart(ctx, 0, 0.4, 6.2)
            ctx.restore()
        return 2.8
    if kind == 5:  # eight-petal rosette
        for k in range(8):
            petal(ctx, cx, cy, k * math.pi / 4, 0, 14.5, 4.6)
        return 4.6
    if kind == 6:  # bell
        ctx.move_to(cx - 9, cy + 6)
        ctx.curve_to(cx - 7, cy - 2, cx - 7, cy - 10, cx, cy - 11)
        ctx.curve_to(cx + 7, cy - 10, cx + 7, cy - 2, cx + 9, cy + 6)
        ctx.line_to(cx + 5, cy + 4.5)
        ctx.line_to(cx + 2.5, cy + 7)
        ctx.line_to(cx, cy + 4.5)
        ctx.line_to(cx - 2.5, cy + 7)
        ctx.line_to(cx - 5, cy + 4.5)
        ctx.close_path()
        return 0
    if kind == 7:  # leaf ornament
        petal(ctx, cx - 1, cy + 1, -math.pi / 4, -12, 13, 6.5)
        return 0
    if kind == 8:  # sun-like bloom
        for k in range(12):
            petal(ctx, cx, cy, k * math.pi / 6, 5, 14.0, 3.0)
        return 6.0
    # six round petals
    for k in range(6):
        a = k * math.pi / 3
        ctx.new_sub_path()
        ctx.arc(cx + 7.5 * math.cos(a), cy + 7.5 * math.sin(a), 4.6, 0, 2 * math.pi)
    return 4.0


def flowers_cell(ctx, i):
    face = FLOWER_TILES[i]
    bevel_square(ctx, 0, 0, CELL, 3.0, face, 0.45, 0.45)
    g = cairo.LinearGradient(3, 3, 32, 32)
    g.add_color_stop_rgb(0, *lighter(face, 0.15))
    g.add_color_stop_rgb(1, *darker(face, 0.15))
    ctx.rectangle(3, 3, 29, 29)
    ctx.set_source(g)
    ctx.fill()
    # A fine ornamental frame inside the bevel.
    ctx.rectangle(5.5, 5.5, 24, 24)
    ctx.set_source_rgba(*lighter(face, 0.5), 0.35)
    ctx.set_line_width(0.8)
    ctx.stroke()
    cx, cy = 17.5, 17.5 if i != 2 else 15.0
    ctx.save()
    ctx.translate(1.0, 1.0)
    centre = flower_shape(ctx, i, cx, cy)
    ctx.set_source_rgba(*darker(face, 0.6), 0.6)
    ctx.fill()
    ctx.restore()
    centre = flower_shape(ctx, i, cx, cy)
    petal_col = [rgb("#fff4dc"), rgb("#eaf2ff"), rgb("#fbe8ff"), rgb("#ffffff"), rgb("#efffd8"), rgb("#fff0c8"),
                 rgb("#ffffff"), rgb("#f0fff8"), rgb("#fff8e0"), rgb("#fff0f6")][i]
    gr = cairo.RadialGradient(cx - 4, cy - 5, 1, cx, cy, 15)
    gr.add_color_stop_rgb(0, *petal_col)
    gr.add_color_stop_rgb(1, *mix(petal_col, face, 0.28))
    ctx.set_source(gr)
    ctx.fill_preserve()
    ctx.set_source_rgba(*darker(face, 0.3), 0.7)
    ctx.set_line_width(0.6)
    ctx.stroke()
    if centre > 0:
        ctx.new_sub_path()
        ctx.arc(cx, cy, centre, 0, 2 * math.pi)
        gc = cairo.RadialGradient(cx - 1, cy - 1, 0.3, cx, cy, centre)
        gc.add_color_stop_rgb(0, *rgb("#fff2a0"))
        gc.add_color_stop_rgb(1, *rgb("#e89a10"))
        ctx.set_source(gc)
        ctx.fill_preserve()
        ctx.set_source_rgba(0.45, 0.25, 0.0, 0.7)
        ctx.set_line_width(0.6)
        ctx.stroke()
    ctx.rectangle(0.5, 0.5, 34, 34)
    ctx.set_source_rgba(*darker(face, 0.6), 0.9)
    ctx.set_line_width(1)
    ctx.stroke()


def make(k=1):
    return strip(render_cells(flowers_cell, scale=SS * k))
