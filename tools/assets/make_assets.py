"""Regenerates every picture, sound and icon under res/.

Usage: make_assets.py [repository root] [scale ...]
Pictures at scale 1 are bitmaps (res/bitmaps/NNN.bmp); at scales 2 and 3 they
are PNG files of the same drawings at that size (res/bitmaps/2x/NNN.png,
res/bitmaps/3x/NNN.png). The panel's words in each language of the catalogues are
PNG files at every scale (res/panelwords/LANGUAGE/Kx/words.png, palettes.png). Naming scales regenerates only their
pictures.
Deterministic: fixed seeds, no time stamps; a second run gives identical bytes.
"""

import os
import sys

import bmp
import catalogue
import icons
import panel_words
import panels
import png
import sounds

SCALES = (1, 2, 3)
# The larger pictures are palette PNG files of 256 colours chosen for each, which
# inflate to a third of the bytes of true colour when the game switches scale,
# and take a fraction of the space. The catalogue names the exceptions: fewer
# colours where fewer look the same and save much (the two textured
# backgrounds), or 0 for true colour where a palette shows bands (the smooth
# gradients of "Colorful").


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    res = os.path.join(root, "res")
    scales = [int(a) for a in sys.argv[2:]] or SCALES
    entries = sorted(catalogue.read())
    if 1 in scales:
        for e in entries:
            write(os.path.join(res, "bitmaps", "%d.bmp" % e.number), bmp.encode(catalogue.draw(e), e.bits, e.dither))
    for k in scales:
        if k == 1:
            continue
        for e in entries:
            data = png.encode(catalogue.draw(e, k), e.colours)
            write(os.path.join(res, "bitmaps", "%dx" % k, "%d.png" % e.number), data)
    # The panel's words in the other languages, at every scale: the words' picture, whose
    # grey levels index the palettes, and the palettes, one row per scheme.
    for language in panel_words.languages():
        for k in scales:
            index, palettes = panels.words_pictures(language, k)
            folder = os.path.join(res, "panelwords", language, "%dx" % k)
            write(os.path.join(folder, "words.png"), png.encode_grey(index))
            write(os.path.join(folder, "palettes.png"), png.encode_rgb(palettes))
    if 1 not in scales:
        return
    for name, data in sounds.make_all().items():
        write(os.path.join(res, "sounds", name + ".wav"), data)
    for name, data in icons.make_all().items():
        write(os.path.join(res, "icons", name + ".png"), data)
    for name, data in icons.make_web().items():
        write(os.path.join(res, "web", name + ".png"), data)


if __name__ == "__main__":
    main()
