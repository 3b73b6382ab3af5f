"""The "Stones" balls: cut gems set in granite."""

import math

import numpy as np

from balls.cells import CELL, SS
from common import (blur, downsample, drop, enlarge, fractal, heart, mask_of, polygon, regular, rgb, rounded_rect,
                    shade, specular, star)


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


def make(k=1):
    rng = np.random.default_rng(139)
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
