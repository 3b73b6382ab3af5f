"""The picture catalogue (catalogue.csv): every picture's number, family, size,
stored format and the generator that draws it."""

import csv
import importlib
import os
from typing import NamedTuple

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue.csv")
SCHEME_FAMILIES = ("Panel", "DigitStrip")


class Entry(NamedTuple):
    number: int
    family: str
    choice: int
    width: int
    height: int
    bits: int
    dither: float
    colours: int
    name: str
    maker: str


def read(path=PATH):
    """The rows in the table's order."""
    with open(path, newline="") as f:
        rows = csv.DictReader(line for line in f if not line.startswith("#"))
        return [Entry(int(r["number"]), r["family"], int(r["choice"]), int(r["width"]), int(r["height"]),
                      int(r["bits"]), float(r["dither"]), int(r["colours"]), r["name"], r["maker"])
                for r in rows]


def of_family(entries, family):
    return [e for e in entries if e.family == family]


def draw(entry, k=1):
    """The picture of an entry at scale k, an RGB float array."""
    try:
        maker = importlib.import_module(entry.maker).make
    except ModuleNotFoundError as e:
        if e.name != entry.maker:
            raise
        module, function = entry.maker.rsplit(".", 1)
        maker = getattr(importlib.import_module(module), function)
    if entry.family in SCHEME_FAMILIES:
        return maker(entry.choice, k)
    return maker(k)
