"""The grid every ball strip shares: ten 35 x 35 tiles side by side, drawn
supersampled and at k times the size for the larger frames."""

import numpy as np

from common import context, downsample, surface, to_rgb

CELL = 35
SS = 4  # supersampling factor of the vector drawings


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
