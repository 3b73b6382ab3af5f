#!/usr/bin/env python3
"""Writes the site's own home page: the template with the licence's text in place of
@LICENSE@, the languages the site has catalogues for (as "de,fr,pt_BR") in place of
@LANGUAGES@, a JavaScript list, and in place of @CHOOSE_LANGUAGE@ the function that the
game chooses its language with (the module LANGUAGE_CHOICE, its "export" left out). The
file is rewritten only when it changes.

Usage: make_home_page.py TEMPLATE LICENSE LANGUAGES LANGUAGE_CHOICE OUTPUT"""

import html
import json
import sys

from site_file import write_if_changed


def main():
    template_path, licence_path, languages, choice_path, output = sys.argv[1:6]
    with open(template_path, encoding="utf-8") as f:
        text = f.read()
    with open(licence_path, encoding="utf-8") as f:
        licence = f.read().strip()
    with open(choice_path, encoding="utf-8") as f:
        choice = f.read()
    if choice.count("export function chooseLanguage(") != 1 or "import " in choice:
        sys.exit(f"{choice_path}: expected one exported chooseLanguage and no imports")
    choice = choice.replace("export function", "function")
    for mark in ("@LICENSE@", "@LANGUAGES@", "@CHOOSE_LANGUAGE@"):
        if text.count(mark) != 1:
            sys.exit(f"{template_path}: expected one {mark}")
    listed = json.dumps([language for language in languages.split(",") if language])
    write_if_changed(output, text.replace("@LICENSE@", html.escape(licence))
                     .replace("@LANGUAGES@", listed).replace("@CHOOSE_LANGUAGE@", choice))


if __name__ == "__main__":
    main()
