"""The program icon at 16, 32, 48, 64, 128 and 256 pixels (and at 192 and 512, plain and
maskable, for the web page): a small board of bevelled tiles with a run of red balls
across it."""

import io
import math

import cairo

from common import context, darker, lighter, rgb, rounded_rect, surface

SIZES = [16, 32, 48, 64, 128, 256]
WEB_SIZES = [192, 512]
RED, BLUE, GREEN, ORANGE, PURPLE = rgb("#d9302c"), rgb("#2c63d8"), rgb("#33a336"), rgb("#f08516"), rgb("#8b3cc4")


# The larger icon's board in its square of 64 units: the playing face between LO and HI,
# three cells a side, each ball BALL of its cell's width across its radius, its shadow
# SHADOW radii down and to the right.
INSET = 1.0
LO, HI = INSET + 2, 64 - INSET - 2
STEP = (HI - LO) / 3
BALL = 0.38
SHADOW = (0.12, 0.16)


def ball(ctx, cx, cy, r, c):
    ctx.new_sub_path()
    ctx.arc(cx + r * SHADOW[0], cy + r * SHADOW[1], r, 0, 2 * math.pi)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx - r * 0.38, cy - r * 0.42, r * 0.08, cx, cy, r)
    g.add_color_stop_rgb(0, *lighter(c, 0.75))
    g.add_color_stop_rgb(0.45, *c)
    g.add_color_stop_rgb(1, *darker(c, 0.5))
    ctx.set_source(g)
    ctx.fill()


def small_icon(size):
    """16 and 32 pixels: four balls on a board, drawn on the pixel grid."""
    s = surface(size, size)
    ctx = context(s)
    ctx.scale(size / 16.0, size / 16.0)
    rounded_rect(ctx, 0, 0, 16, 16, 3)
    ctx.set_source_rgb(*rgb("#163c82"))
    ctx.fill()
    rounded_rect(ctx, 1, 1, 14, 14, 2)
    g = cairo.LinearGradient(0, 0, 16, 16)
    g.add_color_stop_rgb(0, *rgb("#e4f1fd"))
    g.add_color_stop_rgb(1, *rgb("#a6cef2"))
    ctx.set_source(g)
    ctx.fill()
    for (x, y), c in (((4.5, 4.5), RED), ((11.5, 4.5), BLUE), ((4.5, 11.5), GREEN), ((11.5, 11.5), RED)):
        ball(ctx, x, y, 3.0, c)
    buf = io.BytesIO()
    s.write_to_png(buf)
    return buf.getvalue()


def board(ctx):
    """The larger icon in a square of 64 units."""
    rounded_rect(ctx, INSET, INSET, 64 - 2 * INSET, 64 - 2 * INSET, 10)
    ctx.set_source_rgb(*rgb("#163c82"))
    ctx.fill()
    rounded_rect(ctx, INSET + 2, INSET + 2, 64 - 2 * INSET - 4, 64 - 2 * INSET - 4, 8)
    g = cairo.LinearGradient(0, 0, 64, 64)
    g.add_color_stop_rgb(0, *rgb("#e4f1fd"))
    g.add_color_stop_rgb(1, *rgb("#9cc8f0"))
    ctx.set_source(g)
    ctx.fill()
    ctx.set_line_width(1.5)
    ctx.set_source_rgb(*rgb("#4a8ee0"))
    for k in (1, 2):
        ctx.move_to(LO + k * STEP, LO)
        ctx.line_to(LO + k * STEP, HI)
        ctx.move_to(LO, LO + k * STEP)
        ctx.line_to(HI, LO + k * STEP)
    ctx.stroke()
    colours = [[RED, None, BLUE], [GREEN, RED, None], [None, ORANGE, RED]]
    for yy in range(3):
        for xx in range(3):
            c = colours[yy][xx]
            if c is not None:
                ball(ctx, LO + (xx + 0.5) * STEP, LO + (yy + 0.5) * STEP, STEP * BALL, c)


def corner_ball_reach():
    """How far from the board's centre a corner ball reaches, its shadow included (the
    bottom right one, whose shadow falls outwards), in the board's units."""
    r = STEP * BALL
    d = 32 - (LO + 0.5 * STEP)
    return math.hypot(d + SHADOW[0] * r, d + SHADOW[1] * r) + r


def icon(size):
    if size <= 32:
        return small_icon(size)
    s = surface(size, size)
    ctx = context(s)
    ctx.scale(size / 64.0, size / 64.0)
    board(ctx)
    buf = io.BytesIO()
    s.write_to_png(buf)
    return buf.getvalue()


# The part of a maskable icon that every launcher's shape keeps: the circle about the
# centre whose diameter is 80 per cent of the icon's side.
SAFE_DIAMETER = 0.8


def maskable_icon(size):
    """For home screens that cut the icon to their own shape: the frame's blue to every
    edge, the board as large as keeps every ball inside the safe circle (the board's
    corners may be cut; its balls never are)."""
    s = surface(size, size)
    ctx = context(s)
    ctx.set_source_rgb(*rgb("#163c82"))
    ctx.paint()
    inner = 64 * (size * SAFE_DIAMETER / 2) / corner_ball_reach()
    ctx.translate((size - inner) / 2, (size - inner) / 2)
    ctx.scale(inner / 64.0, inner / 64.0)
    board(ctx)
    buf = io.BytesIO()
    s.write_to_png(buf)
    return buf.getvalue()


def make_all():
    return {"pebrix-%d" % n: icon(n) for n in SIZES}


def make_web():
    """The installed web page's icons (its manifest names them)."""
    icons = {"pebrix-%d" % n: icon(n) for n in WEB_SIZES}
    icons["pebrix-maskable-512"] = maskable_icon(512)
    return icons
