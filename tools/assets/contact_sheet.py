"""Renders the pictures under res/ into one PNG for review.

Usage: contact_sheet.py OUT.png [part] [scale]
part: all (default), strips, backgrounds, panels, boards, or a ball-set number
(e.g. 142) for that set on every background.
scale: 1 (default), 2 or 3: the pictures drawn for frames at that scale (the
PNG files under res/bitmaps/2x and 3x), laid out as the game draws them.
"""

import os
import sys

import cairo
import numpy as np

import bmp
import catalogue
from common import context, from_rgb

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
_ENTRIES = catalogue.read()
STRIPS = [(e.number, e.name) for e in catalogue.of_family(_ENTRIES, "BallStrip")]
BACKS = [(e.number, e.name) for e in catalogue.of_family(_ENTRIES, "Background")]
# panel, digit strip and name of every colour scheme
SCHEMES = [(p.number, d.number, p.name)
           for p, d in zip(catalogue.of_family(_ENTRIES, "Panel"), catalogue.of_family(_ENTRIES, "DigitStrip"))]

# A sample position: colour per cell (-1 empty).
BOARD = [
    "0123450.",
    "1.2.3.45",
    "..5544..",
    "3.0..2.1",
    "4411.0..",
    ".2..3355",
    "50.12...",
    ".34.0.21",
]
NEXT = [((1, 1), 3), ((7, 2), 0), ((3, 6), 5)]
SELECTED = (4, 3)


SCALE = 1


def load(number, scale=None):
    scale = scale or SCALE
    if scale > 1:
        path = os.path.join(ROOT, "res", "bitmaps", "%dx" % scale, "%d.png" % number)
        surf = cairo.ImageSurface.create_from_png(path)
        w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
        a = np.ndarray((h, stride // 4, 4), dtype=np.uint8, buffer=surf.get_data())[:, :w]
        return a[:, :, [2, 1, 0]].copy()
    with open(os.path.join(ROOT, "res", "bitmaps", "%d.bmp" % number), "rb") as f:
        return bmp.decode(f.read())


def nearest(img, w, h):
    ys = (np.arange(h) * img.shape[0]) // h
    xs = (np.arange(w) * img.shape[1]) // w
    return img[ys][:, xs]


def board(strip_no, back_no, pulse=2):
    s = SCALE
    frame = load(back_no).copy()
    strip = load(strip_no)
    b = 35 * s
    pulse *= s
    shadow = np.array([150, 69, 4] if back_no == 130 else [6, 61, 143], dtype=np.uint8)
    for y, row in enumerate(BOARD):
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            c = int(ch)
            ox, oy = (50 * x + 7) * s, (50 * y + 7) * s
            cell = strip[:, b * c:b * c + b]
            if (x, y) == SELECTED:
                frame[oy:oy + b, ox:ox + b] = cell
                continue
            frame[oy - pulse:oy - pulse + b, ox - pulse:ox - pulse + b] = shadow
            frame[oy + pulse:oy + pulse + b, ox + pulse:ox + pulse + b] = cell
    for (x, y), c in NEXT:
        frame[(50 * y + 15) * s:(50 * y + 35) * s, (50 * x + 15) * s:(50 * x + 35) * s] = \
            nearest(strip[:, b * c:b * c + b], 20 * s, 20 * s)
    return frame


def frame(strip_no, back_no, panel_no, digit_no, score=1234, best=56789):
    s = SCALE
    out = np.zeros((400 * s, 600 * s, 3), dtype=np.uint8)
    out[:, :400 * s] = board(strip_no, back_no)
    out[:, 400 * s:] = load(panel_no)
    digits = load(digit_no)
    g = 30 * s
    for value, top in ((score, 145), (best, 205)):
        x = 560
        while x > 380:
            d = value % 10
            out[top * s:top * s + g, x * s:x * s + g] = digits[:, g * d:g * d + g]
            value //= 10
            x -= 30
    return out


class Sheet:
    def __init__(self):
        self.items = []  # (x, y, array) and labels
        self.labels = []
        self.y = 10
        self.width = 0

    def row(self, images, label=None, gap=10):
        if label:
            self.labels.append((10, self.y + 14, label))
            self.y += 22
        x = 10
        h = 0
        for img in images:
            self.items.append((x, self.y, img))
            x += img.shape[1] + gap
            h = max(h, img.shape[0])
        self.width = max(self.width, x)
        self.y += h + gap

    def render(self, path):
        W, H = self.width + 10, self.y + 10
        canvas = np.full((H, W, 3), 0.82)
        for x, y, img in self.items:
            canvas[y:y + img.shape[0], x:x + img.shape[1]] = img / 255.0
        s = from_rgb(canvas)
        ctx = context(s)
        ctx.set_font_size(15)
        ctx.set_source_rgb(0.1, 0.1, 0.1)
        for x, y, text in self.labels:
            ctx.move_to(x, y)
            ctx.show_text(text)
        s.write_to_png(path)


def zoom(img, k):
    return np.repeat(np.repeat(img, k, axis=0), k, axis=1)


def main():
    global SCALE
    out = sys.argv[1]
    part = sys.argv[2] if len(sys.argv) > 2 else "all"
    SCALE = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    if SCALE not in (1, 2, 3):
        sys.exit("scale must be 1, 2 or 3")
    s = SCALE
    sh = Sheet()
    if part in ("all", "strips"):
        for n, name in STRIPS:
            strip = load(n)
            b, p = 35 * s, 20 * s
            small = np.concatenate([nearest(strip[:, b * i:b * i + b], p, p) for i in range(10)], axis=1)
            if s == 1:
                sh.row([zoom(strip, 3), strip, small], "%d %s (x3, x1, previews 20x20)" % (n, name))
            else:
                sh.row([strip], "%d %s at scale %d" % (n, name, s))
                sh.row([zoom(load(n, 1), s)], "the same enlarged from scale 1")
                sh.row([small], "previews %dx%d" % (p, p))
    if part in ("all", "backgrounds"):
        sh.row([load(n) for n, _ in BACKS], "backgrounds: " + ", ".join("%d %s" % b for b in BACKS))
    if part in ("all", "panels"):
        sh.row([frame(142, 151, p, d) for p, d, _ in SCHEMES[:3]], "panels: Orange, Light Blue, Dark Blue")
        sh.row([frame(142, 151, p, d) for p, d, _ in SCHEMES[3:]] + [zoom(load(SCHEMES[0][1]), 2)],
               "panels: Green, Pink; digits")
        sh.row([zoom(load(d), 2) for _, d, _ in SCHEMES[1:]], "digit strips x2")
    if part in ("all", "boards"):
        for n, name in STRIPS:
            sh.row([board(n, b) for b, _ in BACKS], "%d %s on each background" % (n, name))
    if part.isdigit():
        n = int(part)
        if n in [s for s, _ in STRIPS]:
            sh.row([board(n, b) for b, _ in BACKS[:2]], "%d on 130, 143" % n)
            sh.row([board(n, b) for b, _ in BACKS[2:]], "%d on 146, 151" % n)
        else:
            sh.row([zoom(load(n), 2)], "%d x2" % n)
    sh.render(out)


if __name__ == "__main__":
    main()
