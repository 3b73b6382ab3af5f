"""Regenerates every picture, sound and icon under res/.

Usage: make_assets.py [repository root]
Deterministic: fixed seeds, no time stamps; a second run gives identical bytes.
"""

import os
import sys

import backgrounds
import balls
import bmp
import icons
import panels
import sounds


def pictures():
    out = {}
    for module in (balls, backgrounds, panels):
        out.update(module.make_all())
    return out


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    res = os.path.join(root, "res")
    for number, (img, bpp, dither) in sorted(pictures().items()):
        write(os.path.join(res, "bitmaps", "%d.bmp" % number), bmp.encode(img, bpp, dither))
    for name, data in sounds.make_all().items():
        write(os.path.join(res, "sounds", name + ".wav"), data)
    for name, data in icons.make_all().items():
        write(os.path.join(res, "icons", name + ".png"), data)


if __name__ == "__main__":
    main()
