"""The "Snow" balls: tiles with a white snowflake each, lightly frosted."""

import math

import cairo
import numpy as np

from balls.cells import CELL, SS, render_cells, strip
from common import bevel_square, darker, enlarge, lighter, noise, polygon, regular, rgb, star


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


def make(k=1):
    return strip(frost(render_cells(snow_cell, scale=SS * k), 142, k))
