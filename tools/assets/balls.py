"""The seven ball strips: ten 35 x 35 opaque tiles side by side.

Cells 0..5 are the playing colours, in the same order in every set: red,
blue, purple, teal, green, orange (a set may shift the hues to suit its
theme). Each of them also carries its own shape or symbol, so that the six
can be told apart without colour.

Every strip is also drawn at k times the size for the larger frames: the
same drawing, its vector parts drawn at that size and its noise drawn from
the same random numbers as at scale 1, then enlarged smoothly.
"""

import math

import cairo
import numpy as np

from common import (blur, bevel_square, context, darker, downsample, drop, enlarge, fractal, heart,
                    lighter, mix, noise, polygon, regular, rgb, rounded_rect, shade, shield, specular,
                    star, surface, text_centered, to_rgb)

CELL = 35
SS = 4  # supersampling factor of the vector drawings

PLAY = [rgb("#d9302c"), rgb("#2c63d8"), rgb("#8b3cc4"), rgb("#119f9c"), rgb("#33a336"), rgb("#f08516")]
EXTRA = [rgb("#6cc4f2"), rgb("#4fdcba"), rgb("#f0c419"), rgb("#e0529c")]


def render_cells(draw, n=10, scale=SS):
    """Draws every cell with `draw(ctx, i)` in 35-unit coordinates at `scale`
    times the size and returns the list of RGB arrays (still at that scale);
    `scale` is SS times the picture's scale."""
    out = []
    for i in range(n):
        s = surface(CELL * scale, CELL * scale)
        ctx = context(s)
        ctx.scale(scale, scale)
        draw(ctx, i)
        out.append(to_rgb(s))
    return out


def strip(cells, scale=SS):
    small = [downsample(c, scale) if scale > 1 else c for c in cells]
    return np.concatenate(small, axis=1)


# ---- 131 "Colors" ------------------------------------------------------------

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


# ---- 142 "Snow" ----------------------------------------------------------------

def flake_paths(ctx, kind, cx, cy, r):
    """Arms of the dendrite (kind 0) and of the beaded flake (kind 2); the caller strokes."""
    def arm(a, r0, r1):
        ctx.move_to(cx + r0 * math.cos(a), cy + r0 * math.sin(a))
        ctx.line_to(cx + r1 * math.cos(a), cy + r1 * math.sin(a))

    def branch(a, at, length, spread=math.pi / 3.2):
        bx, by = cx + at * math.cos(a), cy + at * math.sin(a)
        for s in (-1, 1):
            ctx.move_to(bx, by)
            ctx.line_to(bx + length * math.cos(a + s * spread), by + length * math.sin(a + s * spread))

    for k in range(6):
        a = -math.pi / 2 + k * math.pi / 3
        if kind == 0:  # dendrite
            arm(a, 0, r)
            branch(a, r * 0.42, r * 0.34)
            branch(a, r * 0.70, r * 0.26)
        elif kind == 2:  # thin arms with beads
            arm(a, r * 0.3, r * 0.72)


def snow_flake(ctx, kind, cx, cy, r, colour, width):
    """One of six snowflake designs with clearly different outlines:
    0 dendrite, 1 hexagonal plate, 2 beaded arms, 3 broad star, 4 flake in a
    ring, 5 triangular plate."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(width)
    engraved = (colour[0] * 0.5, colour[1] * 0.62, colour[2] * 0.8, colour[3] * 0.55)
    if kind == 0:
        flake_paths(ctx, kind, cx, cy, r)
        ctx.stroke()
        ctx.new_sub_path()
        ctx.arc(cx, cy, width * 0.9, 0, 2 * math.pi)
        ctx.fill()
    elif kind == 1:  # hexagonal plate with a star engraved
        polygon(ctx, regular(cx, cy, r, 6))
        ctx.fill()
        ctx.set_source_rgba(*engraved)
        ctx.set_line_width(width * 0.8)
        for k in range(6):
            a = -math.pi / 2 + k * math.pi / 3
            ctx.move_to(cx, cy)
            ctx.line_to(cx + r * 0.72 * math.cos(a), cy + r * 0.72 * math.sin(a))
        ctx.stroke()
        polygon(ctx, regular(cx, cy, r * 0.38, 6, -math.pi / 3))
        ctx.stroke()
    elif kind == 2:  # beads
        flake_paths(ctx, kind, cx, cy, r)
        ctx.stroke()
        for k in range(6):
            a = -math.pi / 2 + k * math.pi / 3
            ctx.new_sub_path()
            ctx.arc(cx + r * 0.84 * math.cos(a), cy + r * 0.84 * math.sin(a), r * 0.2, 0, 2 * math.pi)
            ctx.fill()
        polygon(ctx, regular(cx, cy, r * 0.34, 6))
        ctx.stroke()
    elif kind == 3:  # broad star
        polygon(ctx, star(cx, cy, r, r * 0.42, 6))
        ctx.fill()
        ctx.set_source_rgba(*engraved)
        ctx.set_line_width(width * 0.6)
        for k in range(6):
            a = -math.pi / 2 + k * math.pi / 3
            ctx.move_to(cx, cy)
            ctx.line_to(cx + r * 0.85 * math.cos(a), cy + r * 0.85 * math.sin(a))
        ctx.stroke()
    elif kind == 4:  # a small flake inside a ring
        ctx.new_sub_path()
        ctx.arc(cx, cy, r * 0.9, 0, 2 * math.pi)
        ctx.set_line_width(width * 1.15)
        ctx.stroke()
        ctx.set_line_width(width * 0.85)
        for k in range(6):
            a = -math.pi / 2 + k * math.pi / 3
            ca, sa = math.cos(a), math.sin(a)
            ctx.move_to(cx, cy)
            ctx.line_to(cx + r * 0.62 * ca, cy + r * 0.62 * sa)
            bx, by = cx + r * 0.4 * ca, cy + r * 0.4 * sa
            for sgn in (-1, 1):
                b = a + sgn * math.pi / 3
                ctx.move_to(bx, by)
                ctx.line_to(bx + r * 0.2 * math.cos(b), by + r * 0.2 * math.sin(b))
        ctx.stroke()
    elif kind == 5:  # triangular plate with branched corners
        tri = regular(cx, cy + r * 0.2, r * 0.92, 3)
        polygon(ctx, tri)
        ctx.fill()
        ctx.set_line_width(width * 0.9)
        for (x, y) in tri:
            a = math.atan2(y - cy, x - cx)
            ex, ey = x + r * 0.2 * math.cos(a), y + r * 0.2 * math.sin(a)
            ctx.move_to(x, y)
            ctx.line_to(ex, ey)
            for sgn in (-1, 1):
                b = a + sgn * math.pi / 3
                ctx.move_to(x + r * 0.12 * math.cos(a), y + r * 0.12 * math.sin(a))
                ctx.line_to(x + r * 0.12 * math.cos(a) + r * 0.22 * math.cos(b),
                            y + r * 0.12 * math.sin(a) + r * 0.22 * math.sin(b))
        ctx.stroke()
        ctx.set_source_rgba(*engraved)
        ctx.set_line_width(width * 0.4)
        polygon(ctx, regular(cx, cy + r * 0.2, r * 0.34, 3))
        ctx.stroke()


SNOW_TILES = [rgb("#d8322e"), rgb("#2b62d6"), rgb("#8a3bc6"), rgb("#0f9c9a"), rgb("#2f9f34"), rgb("#ef7d12"),
              rgb("#5ab8ec"), rgb("#3fcfad"), rgb("#d9a510"), rgb("#d24790")]


def snow_cell(ctx, i):
    face = SNOW_TILES[i]
    bevel_square(ctx, 0, 0, CELL, 3.0, face, 0.5, 0.45)
    g = cairo.RadialGradient(11, 10, 1, 17.5, 17.5, 24)
    g.add_color_stop_rgb(0, *lighter(face, 0.32))
    g.add_color_stop_rgb(0.6, *face)
    g.add_color_stop_rgb(1, *darker(face, 0.18))
    ctx.rectangle(3, 3, 29, 29)
    ctx.set_source(g)
    ctx.fill()
    kind = i if i < 6 else [0, 3, 1, 2][i - 6]
    cx = cy = 17.5
    r = 12.5 if kind not in (1, 3) else 12.0
    # Shadow to the bottom right, then a frosty white flake.
    ctx.save()
    ctx.translate(1.0, 1.0)
    snow_flake(ctx, kind, cx, cy, r, (*darker(face, 0.55), 0.6), 2.2)
    ctx.restore()
    snow_flake(ctx, kind, cx, cy, r, (1.0, 1.0, 1.0, 1.0), 2.2)
    ctx.rectangle(0.5, 0.5, 34, 34)
    ctx.set_source_rgba(*darker(face, 0.6), 0.9)
    ctx.set_line_width(1)
    ctx.stroke()


def frost(cells, seed, k=1):
    """Adds a light frosted sparkle to hi-res cells (drawn at k times the size)."""
    rng = np.random.default_rng(seed)
    out = []
    for c in cells:
        h, w = c.shape[:2]
        n = enlarge(noise(rng, h // k, w // k, 1.2), k)
        out.append(np.clip(c + 0.012 * n[:, :, None], 0, 1))
    return out


# ---- 140 "Flowers" -------------------------------------------------------------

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


# ---- 138 "Primeval art" ----------------------------------------------------------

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


def primeval_strip(seed=138, k=1):
    rng = np.random.default_rng(seed)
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


# ---- 139 "Stones" ------------------------------------------------------------------

def stone_mask_path(ctx, kind, cx, cy):
    if kind == 0:
        ctx.new_sub_path()
        ctx.arc(cx, cy, 12.5, 0, 2 * math.pi)
    elif kind == 1:
        rounded_rect(ctx, cx - 11.5, cy - 11.5, 23, 23, 4)
    elif kind == 2:
        polygon(ctx, regular(cx, cy, 13.5, 6, 0))
    elif kind == 3:
        polygon(ctx, [(cx, cy - 14.5), (cx + 14.5, cy), (cx, cy + 14.5), (cx - 14.5, cy)])
    elif kind == 4:
        polygon(ctx, regular(cx, cy, 13.2, 8, math.pi / 8))
    elif kind == 5:
        polygon(ctx, regular(cx, cy + 2.2, 15.0, 3))
    elif kind == 6:
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1.0, 0.72)
        ctx.new_sub_path()
        ctx.arc(0, 0, 13.5, 0, 2 * math.pi)
        ctx.restore()
    elif kind == 7:
        heart(ctx, cx, cy + 0.5, 12.5)
    elif kind == 8:
        polygon(ctx, star(cx, cy + 1, 14.5, 7.5, 5))
    else:
        drop(ctx, cx, cy + 1, 12.5)


def stone_albedo(kind, rng, h, k=1):
    """Colour pattern of a polished stone, h x h drawn at hk x hk."""
    n1 = enlarge(fractal(rng, h, h, [3, 8, 20], [0.3, 0.5, 0.8]), k)
    n2 = enlarge(fractal(rng, h, h, [2, 6], [0.5, 0.6]), k)
    h *= k
    y, x = np.mgrid[0:h, 0:h] / h
    if kind == 0:  # red jasper with dark veins
        base = np.array(rgb("#c0281e"))
        vein = np.abs(np.sin((x * 3 + y * 2 + 0.6 * n1) * 5))
        t = np.clip((vein - 0.75) * 4, 0, 1)
        col = base * (0.9 + 0.12 * n2[:, :, None]) * (1 - 0.55 * t[:, :, None])
        col = col + np.array([0.18, 0.05, 0.03]) * np.clip(n1, 0, 2)[:, :, None] * 0.3
    elif kind == 1:  # lapis with golden flecks
        base = np.array(rgb("#1e46b4"))
        col = base * (0.85 + 0.18 * n1[:, :, None])
        fl = rng.random((h // k, h // k))
        fl = enlarge(blur((fl > 0.993).astype(float), 1.0) * 4, k)
        col = col * (1 - np.clip(fl, 0, 1)[:, :, None]) + np.array(rgb("#f0c850")) * np.clip(fl, 0, 1)[:, :, None]
        white = np.clip(n2 - 1.3, 0, 1)[:, :, None]
        col = col * (1 - 0.4 * white) + 0.4 * white * np.array(rgb("#a8b8e8"))
    elif kind == 2:  # amethyst, banded
        band = np.sin((y * 4 + 0.35 * n1) * 6)
        col = np.array(rgb("#7e3ab8")) * (0.9 + 0.18 * band[:, :, None]) + 0.1 * np.clip(band, 0, 1)[:, :, None] * np.array(rgb("#e0c0ff"))
    elif kind == 3:  # turquoise with a dark web
        web = np.abs(n1)
        t = np.clip((0.14 - web) * 9, 0, 1)
        col = np.array(rgb("#1fb0a6")) * (0.9 + 0.12 * n2[:, :, None])
        col = col * (1 - 0.75 * t[:, :, None]) + 0.75 * t[:, :, None] * np.array(rgb("#2a2418"))
    elif kind == 4:  # malachite, concentric bands
        d = np.sqrt((x - 0.3) ** 2 + (y - 0.35) ** 2) + 0.06 * n1
        band = 0.5 + 0.5 * np.sin(d * 55)
        col = np.array(rgb("#0e7a3a")) * (0.7 + 0.5 * band[:, :, None]) + 0.08 * band[:, :, None]
    elif kind == 5:  # tiger's eye, chatoyant stripes
        s = np.sin((x * 0.6 + y * 1.0 + 0.12 * n1) * 22)
        col = np.array(rgb("#c8780e")) * (0.78 + 0.3 * s[:, :, None]) + 0.12 * np.clip(s, 0, 1)[:, :, None] * np.array(rgb("#ffe090"))
    elif kind == 6:  # rose quartz
        col = np.array(rgb("#f0a0b8")) * (0.9 + 0.1 * n1[:, :, None])
    elif kind == 7:  # obsidian
        col = np.array(rgb("#282830")) * (0.9 + 0.2 * n2[:, :, None])
    elif kind == 8:  # citrine
        col = np.array(rgb("#f0c030")) * (0.88 + 0.15 * n1[:, :, None])
    else:  # aquamarine
        col = np.array(rgb("#7ad8e0")) * (0.88 + 0.12 * n1[:, :, None])
    return np.clip(col, 0, 1)


def stones_strip(seed=139, k=1):
    rng = np.random.default_rng(seed)
    S = SS
    h1 = CELL * S
    h = h1 * k
    cells = []
    for i in range(10):
        # Polished grey granite setting.
        g = fractal(rng, h1, h1, [1, 3], [0.6, 0.4])
        speck = (rng.random((h1, h1)) > 0.92).astype(float)
        gran = np.array(rgb("#6c6c74"))[None, None, :] * (0.92 + 0.08 * g[:, :, None])
        gran = gran * (1 - 0.35 * blur(speck, 0.7)[:, :, None]) + 0.12 * blur((rng.random((h1, h1)) > 0.96).astype(float), 0.7)[:, :, None]
        gran = enlarge(gran, k)
        # Bevel of the setting.
        yy, xx = np.mgrid[0:h, 0:h] / (S * k)
        b = 3.0
        top = (yy < b) & (xx > yy) & (xx < CELL - yy)
        left = (xx < b) & (yy >= xx) & (yy < CELL - xx)
        bottom = (yy > CELL - b) & (xx > CELL - yy) & (xx < yy)
        right = (xx > CELL - b) & (yy >= CELL - xx) & (yy <= xx)
        gran[top] = gran[top] * 0.6 + 0.4
        gran[left] = gran[left] * 0.75 + 0.22
        gran[bottom] *= 0.55
        gran[right] *= 0.65
        # The stone: a polished dome.
        kind = i

        def path(ctx, kind=kind):
            stone_mask_path(ctx, kind, 17.5, 17.5)

        from common import mask_of
        m = mask_of(CELL, CELL, path, S * k)
        dome = blur(m, 5.0 * S * k / 4) * m
        dome = np.sqrt(np.clip(dome, 0, 1))
        lit, nrm = shade(dome * 14.0 * k, 1.0)
        shine = specular(nrm, 60.0)
        alb = stone_albedo(kind, rng, h1, k)
        stone = alb * (0.45 + 0.75 * lit[:, :, None]) + 0.95 * shine[:, :, None]
        # The polish: a soft reflection of the light towards the top left.
        yy2, xx2 = np.mgrid[0:h, 0:h].astype(float)
        area = m.sum()
        my, mx = (yy2 * m).sum() / area, (xx2 * m).sum() / area
        rad = math.sqrt(area / math.pi)
        gx, gy = mx - 0.38 * rad, my - 0.42 * rad
        spot = np.exp(-(((xx2 - gx) / (0.34 * rad)) ** 2 + ((yy2 - gy) / (0.22 * rad)) ** 2))
        stone = stone + 0.55 * (spot * m)[:, :, None]
        # Shadow cast by the stone onto the setting, and a dark groove.
        sh = blur(np.roll(np.roll(m, S * k, axis=0), S * k, axis=1), 1.2 * S * k)
        gran = gran * (1 - 0.55 * sh[:, :, None])
        groove = np.clip(blur(m, 0.6 * S * k) - m, 0, 1) * 2.5
        gran = gran * (1 - np.clip(groove, 0, 1)[:, :, None] * 0.6)
        img = gran * (1 - m[:, :, None]) + np.clip(stone, 0, 1) * m[:, :, None]
        cells.append(img)
    out = [downsample(c, S) for c in cells]
    for c in out:
        c[0:k, :] = c[0:k, :] * 0.5 + 0.4
        c[:, 0:k] = c[:, 0:k] * 0.6 + 0.3
        c[-k:, :] *= 0.35
        c[:, -k:] *= 0.35
    return np.concatenate(out, axis=1)


# ---- 156 "Colorful" -------------------------------------------------------------------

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


# ---- 145 "Fresh flowers" ----------------------------------------------------------------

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


def fresh_strip(seed=145, k=1):
    from common import to_array
    rng = np.random.default_rng(seed)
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


# ---- all sets ---------------------------------------------------------------------------

def make_all(k=1):
    """Number -> (RGB float array, bits per pixel, dither amplitude) at scale k."""
    return {
        131: (strip(render_cells(colors_cell, scale=SS * k)), 8, 0.0),
        138: (primeval_strip(k=k), 8, 0.0),
        139: (stones_strip(k=k), 8, 0.0),
        140: (strip(render_cells(flowers_cell, scale=SS * k)), 8, 0.0),
        142: (strip(frost(render_cells(snow_cell, scale=SS * k), 142, k)), 8, 0.0),
        145: (fresh_strip(k=k), 24, 0.0),
        156: (strip(render_cells(colorful_cell, scale=SS * k)), 16, 0.6),
    }
