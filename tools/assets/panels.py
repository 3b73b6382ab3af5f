"""The five side-panel pictures (200 x 400) and digit strips (330 x 30), drawn
at k times that size for the larger frames, and the panel's words in the other
languages: for each language and scale a picture of the panel's size whose pixels
index a palette per colour scheme where that language's panel differs from the
English one, and LEAVE everywhere else (the game copies the other pixels, in the
scheme's colours, over the English panel)."""

import math

import cairo
import numpy as np

import bmp
import panel_words
from common import (FONT, context, darker, draw_text, lighter, polygon, rgb, rounded_rect, surface,
                    text_centered, to_rgb)

# The colour schemes in their order (the catalogue's choice): panel surface,
# button face, digit tile, text on the panel.
SCHEMES = [
    (rgb("#f7b15c"), rgb("#f08a1e"), rgb("#e07412"), rgb("#5a2a00")),  # Orange
    (rgb("#a9d3f5"), rgb("#4e9fe6"), rgb("#3388d6"), rgb("#0f3a6a")),  # Light Blue
    (rgb("#27418a"), rgb("#3b62c4"), rgb("#1c3680"), rgb("#eef3ff")),  # Dark Blue
    (rgb("#96d48a"), rgb("#3aa64a"), rgb("#2b8c3a"), rgb("#12401a")),  # Green
    (rgb("#f6b6d4"), rgb("#e2609e"), rgb("#d04888"), rgb("#6a1038")),  # Pink
]

GLYPH = 30
BALLS = [rgb("#d9302c"), rgb("#2c63d8"), rgb("#8b3cc4"), rgb("#119f9c"), rgb("#33a336"), rgb("#f08516")]


# The places of the words, (left, top, right, bottom) at scale 1: the faces of the
# buttons within their bevel, the labels' room between the button or field above and
# the field below; the home page's words stay above the row of little balls. A word
# that is wider or taller than its place is drawn smaller, up to MARGIN from its edges.
PLACES = {
    "new": (28, 9, 172, 41),
    "undo": (28, 59, 172, 91),
    "points": (2, 100, 198, 142),
    "best": (2, 180, 198, 202),
    "home": (9, 259, 189, 362),
}
MARGIN = 3


def fitted(ctx, lines, sizes, family, room_w, room_h):
    """The sizes scaled down, alike, so that the lines' ink fits room_w x room_h."""
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    widest, height = 0.0, 0.0
    for line, size in zip(lines, sizes):
        ctx.set_font_size(size)
        widest = max(widest, ctx.text_extents(line)[2] / size)
        height += size * 1.15
    f = min(1.0, room_w / max(widest * sizes[0], 1e-9), room_h / height)
    return sizes if f >= 1.0 else [size * f for size in sizes]


def button(ctx, x, y, w, h, r, face, text_lines, sizes, text_colour, family=FONT, place=None):
    # Drop shadow to the bottom right.
    rounded_rect(ctx, x + 1.5, y + 2, w, h, r)
    ctx.set_source_rgba(0, 0, 0, 0.28)
    ctx.fill()
    # Rim.
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source_rgb(*darker(face, 0.5))
    ctx.fill()
    # Bevel: light top left, dark bottom right.
    rounded_rect(ctx, x + 1, y + 1, w - 2, h - 2, r - 1)
    g = cairo.LinearGradient(x, y, x + w * 0.25, y + h)
    g.add_color_stop_rgb(0, *lighter(face, 0.6))
    g.add_color_stop_rgb(1, *darker(face, 0.3))
    ctx.set_source(g)
    ctx.fill()
    rounded_rect(ctx, x + 3, y + 3, w - 6, h - 6, max(r - 3, 1))
    g = cairo.LinearGradient(0, y + 3, 0, y + h - 3)
    g.add_color_stop_rgb(0, *lighter(face, 0.28))
    g.add_color_stop_rgb(0.5, *face)
    g.add_color_stop_rgb(1, *darker(face, 0.08))
    ctx.set_source(g)
    ctx.fill()
    # A soft gloss on the upper half.
    ctx.save()
    gloss = min((h - 6) * 0.45, 18)
    rounded_rect(ctx, x + 3, y + 3, w - 6, gloss, max(min(r - 3, gloss / 2), 1))
    g = cairo.LinearGradient(0, y + 3, 0, y + 3 + gloss)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.38)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.04)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()
    if place is not None:
        left, top, right, bottom = place
        cy = y + h / 2
        sizes = fitted(ctx, text_lines, sizes, family, right - left - 2 * MARGIN - 3,
                       2 * (min(cy - top, bottom - cy) - MARGIN))
    else:
        cy = y + h / 2
    total = sum(s * 1.15 for s in sizes)
    top = cy - total / 2
    for line, size in zip(text_lines, sizes):
        lc = top + size * 1.15 / 2
        text_centered(ctx, line, x + w / 2, lc, size, True, (*text_colour, 1.0),
                      shadow=(*darker(face, 0.7), 0.85), outline=((*darker(face, 0.45), 0.55), 2.0),
                      shadow_offset=1.3, family=family)
        top += size * 1.15


def panel(scheme, k=1, language=""):
    """The panel of a scheme at scale k with the words of `language` ("" for English)."""
    words = panel_words.words(language)
    family = panel_words.font(language)
    # The English panel keeps the places it was drawn with; other languages' words are
    # fitted to theirs.
    places = PLACES if language else {}
    surf_c, btn_c, tile_c, text_c = SCHEMES[scheme]
    W, H = 200, 400
    s = surface(W * k, H * k)
    ctx = context(s)
    ctx.scale(k, k)
    # Panel surface: a gentle vertical gradient.
    g = cairo.LinearGradient(0, 0, 0, H)
    g.add_color_stop_rgb(0, *lighter(surf_c, 0.12))
    g.add_color_stop_rgb(1, *darker(surf_c, 0.06))
    ctx.set_source(g)
    ctx.paint()
    # Edge of the panel next to the board: a lit left edge.
    ctx.rectangle(0, 0, 2, H)
    ctx.set_source_rgb(*lighter(surf_c, 0.35))
    ctx.fill()
    ctx.rectangle(W - 2, 0, 2, H)
    ctx.set_source_rgb(*darker(surf_c, 0.2))
    ctx.fill()
    light_text = text_c[0] > 0.5
    btn_text = (1.0, 1.0, 1.0)
    button(ctx, 25, 6, 150, 38, 9, btn_c, [words["new"]], [20], btn_text, family, places.get("new"))
    button(ctx, 25, 56, 150, 38, 9, btn_c, [words["undo"]], [20], btn_text, family, places.get("undo"))
    # Labels and recessed number fields.
    for key, top in (("points", 145), ("best", 205)):
        label = words[key]
        size = 17
        baseline = top - 6
        if key in places:
            left, room_top, right, bottom = places[key]
            size = fitted(ctx, [label], [size], family, right - left - 2 * MARGIN - 9, bottom - room_top)[0]
            ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
            ctx.set_font_size(size)
            _, yb, _, th, _, _ = ctx.text_extents(label)
            # Letters below the line (g, p, y) are lifted clear of the field.
            baseline = min(baseline, bottom - MARGIN - 1 - (yb + th))
        ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(size)
        xb, yb, tw, th, _, _ = ctx.text_extents(label)
        sh = (0, 0, 0, 0.35) if light_text else (1, 1, 1, 0.55)
        draw_text(ctx, label, 11 - xb, baseline, (*text_c, 1.0), shadow=sh, shadow_offset=1.0)
        ctx.rectangle(8, top - 2, 184, 34)
        ctx.set_source_rgb(*darker(surf_c, 0.35))
        ctx.fill()
        ctx.rectangle(9, top - 1, 182, 32)
        ctx.set_source_rgb(*lighter(surf_c, 0.45))
        ctx.fill()
        ctx.rectangle(9, top - 1, 181, 31)
        ctx.set_source_rgb(*darker(surf_c, 0.45))
        ctx.fill()
        ctx.rectangle(10, top, 180, 30)
        ctx.set_source_rgb(*darker(surf_c, 0.15))
        ctx.fill()
    # The home-page button.
    home = words["home"].split("\n")
    button(ctx, 6, 256, 186, 136, 16, btn_c, home, [27] * len(home), btn_text, family, places.get("home"))
    # Little balls along its bottom as decoration.
    for k, c in enumerate(BALLS):
        bx = 100 - 2.5 * 21 + k * 21
        by = 370
        ctx.new_sub_path()
        ctx.arc(bx + 0.8, by + 1, 7, 0, 2 * math.pi)
        ctx.set_source_rgba(0, 0, 0, 0.3)
        ctx.fill()
        ctx.new_sub_path()
        ctx.arc(bx, by, 7, 0, 2 * math.pi)
        rg = cairo.RadialGradient(bx - 2.5, by - 2.5, 0.5, bx, by, 7)
        rg.add_color_stop_rgb(0, *lighter(c, 0.7))
        rg.add_color_stop_rgb(0.45, *c)
        rg.add_color_stop_rgb(1, *darker(c, 0.45))
        ctx.set_source(rg)
        ctx.fill()
    return to_rgb(s)


def words_picture(language, scheme, k=1):
    """The language's panel of a scheme at scale k (RGB floats) and where it differs
    from the English one, grown by a pixel so that the edges of the words blend as
    drawn."""
    english = panel(scheme, k)
    own = panel(scheme, k, language)
    changed = np.any(np.abs(own - english) > 1e-9, axis=2)
    grown = changed.copy()
    grown[1:] |= changed[:-1]
    grown[:-1] |= changed[1:]
    grown[:, 1:] |= grown[:, :-1].copy()
    grown[:, :-1] |= grown[:, 1:].copy()
    return own, grown


# The index of the words' pictures that leaves the English panel as it is.
LEAVE = 255


def words_pictures(language, k=1):
    """The language's words at scale k for every scheme at once: an index picture
    (uint8, the panel's size; LEAVE where the English panel stays) and a palette per
    scheme (uint8, schemes x 256 x 3; entry LEAVE unused). The words have the same
    shape in every scheme, so one picture serves them all with the scheme's palette:
    its colours are chosen for the pixels' colours in all schemes together."""
    drawn = [words_picture(language, scheme, k) for scheme in range(len(SCHEMES))]
    mask = np.logical_or.reduce([m for _, m in drawn])
    vectors = np.concatenate([np.rint(own[mask] * 255) for own, _ in drawn], axis=1)
    uniq, inverse, counts = np.unique(vectors, axis=0, return_inverse=True, return_counts=True)
    weights = np.tile(bmp.WEIGHTS, len(SCHEMES))
    counts = counts.astype(np.float64)
    pal = uniq if len(uniq) <= LEAVE else bmp.reduce_colors(uniq, counts, LEAVE, weights, iterations=10)
    pal = np.clip(np.rint(pal), 0, 255)
    # Dark to light in the first scheme, so that neighbouring indices look alike.
    order = np.argsort(pal[:, :3] @ bmp.WEIGHTS, kind="stable")
    pal = pal[order]
    index = np.full(mask.shape, LEAVE, dtype=np.uint8)
    index[mask] = bmp.nearest(uniq, pal, weights)[inverse.reshape(-1)]
    palettes = np.zeros((len(SCHEMES), 256, 3), dtype=np.uint8)
    palettes[:, :len(pal)] = pal.reshape(len(pal), len(SCHEMES), 3).transpose(1, 0, 2)
    return index, palettes


def digits(scheme, k=1):
    surf_c, btn_c, tile_c, text_c = SCHEMES[scheme]
    s = surface(330 * k, GLYPH * k)
    ctx = context(s)
    ctx.scale(k, k)
    chars = [str(d) for d in range(10)] + [":"]
    for i, ch in enumerate(chars):
        x0 = i * GLYPH
        ctx.save()
        ctx.translate(x0, 0)
        ctx.rectangle(0, 0, GLYPH, GLYPH)
        ctx.set_source_rgb(*darker(tile_c, 0.55))
        ctx.fill()
        b = 3
        polygon(ctx, [(0, 0), (GLYPH, 0), (GLYPH - b, b), (b, b)])
        ctx.set_source_rgb(*lighter(tile_c, 0.5))
        ctx.fill()
        polygon(ctx, [(0, 0), (b, b), (b, GLYPH - b), (0, GLYPH)])
        ctx.set_source_rgb(*lighter(tile_c, 0.3))
        ctx.fill()
        polygon(ctx, [(GLYPH, 0), (GLYPH, GLYPH), (GLYPH - b, GLYPH - b), (GLYPH - b, b)])
        ctx.set_source_rgb(*darker(tile_c, 0.3))
        ctx.fill()
        polygon(ctx, [(0, GLYPH), (GLYPH, GLYPH), (GLYPH - b, GLYPH - b), (b, GLYPH - b)])
        ctx.set_source_rgb(*darker(tile_c, 0.45))
        ctx.fill()
        g = cairo.LinearGradient(b, b, GLYPH - b, GLYPH - b)
        g.add_color_stop_rgb(0, *lighter(tile_c, 0.15))
        g.add_color_stop_rgb(1, *darker(tile_c, 0.12))
        ctx.rectangle(b, b, GLYPH - 2 * b, GLYPH - 2 * b)
        ctx.set_source(g)
        ctx.fill()
        ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(21)
        # Centre on the digits' common box so all sit on one baseline.
        _, yb0, _, th0, _, _ = ctx.text_extents("0")
        xb, yb, tw, th, xa, _ = ctx.text_extents(ch)
        x = GLYPH / 2 - tw / 2 - xb
        y = GLYPH / 2 - th0 / 2 - yb0
        draw_text(ctx, ch, round(x * 2) / 2, round(y), (1.0, 1.0, 0.96, 1.0),
                  shadow=(*darker(tile_c, 0.7), 0.9), shadow_offset=1.0)
        ctx.restore()
    return to_rgb(s)

