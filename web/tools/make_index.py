#!/usr/bin/env python3
"""Writes the site's index.html: the page with its style sheet inlined in place of the
<link rel="stylesheet"> that names it, so that the first paint waits for no other file.
The file is rewritten only when it changes.

Usage: make_index.py INDEX_HTML STYLE_SHEET OUTPUT"""

import os
import sys

from site_file import write_if_changed


def main():
    index_path, style_path, output = sys.argv[1:4]
    with open(index_path, encoding="utf-8") as f:
        text = f.read()
    with open(style_path, encoding="utf-8") as f:
        style = f.read()
    link = f'<link rel="stylesheet" href="{os.path.basename(style_path)}">'
    if text.count(link) != 1:
        sys.exit(f"{index_path}: expected one {link}")
    if "</style" in style.lower():
        sys.exit(f"{style_path}: a style sheet that ends its own <style> element")
    text = text.replace(link, f"<style>\n{style.rstrip()}\n</style>")
    write_if_changed(output, text)


if __name__ == "__main__":
    main()
