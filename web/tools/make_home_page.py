#!/usr/bin/env python3
"""Writes the site's own home page: the template with the licence's text in place of
@LICENSE@. The file is rewritten only when it changes.

Usage: make_home_page.py TEMPLATE LICENSE OUTPUT"""

import html
import sys

from site_file import write_if_changed


def main():
    template_path, licence_path, output = sys.argv[1:4]
    with open(template_path, encoding="utf-8") as f:
        text = f.read()
    with open(licence_path, encoding="utf-8") as f:
        licence = f.read().strip()
    if text.count("@LICENSE@") != 1:
        sys.exit(f"{template_path}: expected one @LICENSE@")
    write_if_changed(output, text.replace("@LICENSE@", html.escape(licence)))


if __name__ == "__main__":
    main()
