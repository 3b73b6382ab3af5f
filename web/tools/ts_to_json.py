#!/usr/bin/env python3
"""Build-time tool of the web version: a Qt Linguist catalogue (.ts) as the JSON the page
loads, {"context": {"source": "translation", ...}, ...}; a text with a count has the list
of its plural forms, in the catalogue's order, as its translation. Unfinished, vanished
and obsolete entries are left out, so their English source shows, as with lrelease.

    ts_to_json.py IN.ts OUT.json
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def convert(path):
    catalogue = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if forms and all(forms):
                    catalogue.setdefault(name, {})[source] = forms
                continue
            text = translation.text or ""
            if text:
                catalogue.setdefault(name, {})[source] = text
    return catalogue


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: ts_to_json.py IN.ts OUT.json")
    catalogue = convert(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(catalogue, out, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


if __name__ == "__main__":
    main()
