#!/usr/bin/env python3
"""One word for one thing in every language.

res/translations/glossary.csv has one row per concept and one column per language: the
word the language uses for it, with its other forms after "|" ("Kugel", "кул|куль"), and
after " ≠ " the words it must not drift to. The English column says how the English
texts name the concept: a phrase found as whole words ("home page"), or after "=" a whole
text ("=UnDo"). The checks, for every catalogue res/translations/pebrix_LANGUAGE.ts and
help page res/help/HELP_LANGUAGE.html:
  - a message whose English text names a concept uses the language's word in every form,
    never a drifted one, and never the English word where the language has its own;
  - a help page uses the word of every concept the English help page names, and never a
    drifted or the English one;
  - the help page names the panel's buttons with the catalogue's panel words, the
    screen-reader names as the screen reader says them, and the Ctrl key as the
    language's menus show it ("Control+Z");
  - each panel word is its screen-reader name (or begins it), and the menu's New item
    and Home page item name the same thing with the same word.

    glossary_test.py SOURCE_DIR
"""
import csv
import html
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

failures = []


def fail(where, text):
    failures.append(f"{where}: {text}")


def read_glossary(path):
    with open(path, encoding="utf-8") as file:
        rows = list(csv.DictReader(file))
    glossary = {}
    for row in rows:
        concept = row.pop("concept")
        english = row.pop("en").split("|")
        words = {}
        for language, cell in row.items():
            use, _, avoid = cell.partition(" ≠ ")
            words[language] = ([w for w in use.split("|") if w], [w for w in avoid.split("|") if w])
        glossary[concept] = (english, words)
    return glossary


def read_catalogue(path):
    """[(context, English text, [translation or each plural form])] of the finished messages."""
    messages = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type"):
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            messages.append((name, message.findtext("source"), forms))
    return messages


def plain(text):
    """A menu item or panel word as read: no mnemonic, shortcut, line break or colon."""
    text = text.split("\t")[0]
    text = re.sub(r"\(&.\)", "", text).replace("&&", "\0").replace("&", "").replace("\0", "&")
    text = text.replace("\n", " ").replace("\u00a0", " ").strip()
    return re.sub(r"\s*[:：]$", "", text).strip()


def contains(text, word):
    return word.casefold() in text.casefold()


def names(english_text, phrase):
    if phrase.startswith("="):
        return plain(english_text) == phrase[1:]
    return re.search(r"(?<!\w)" + re.escape(phrase) + r"(?!\w)", english_text, re.IGNORECASE) is not None


def english_word_in(text, english):
    for phrase in english:
        if not phrase.startswith("=") and names(text, phrase):
            return phrase
    return None


def page_text(path):
    with open(path, encoding="utf-8") as file:
        page = file.read()
    page = re.sub(r"<style.*?</style>", " ", page, flags=re.S)
    return html.unescape(re.sub(r"<[^>]+>", " ", page)), page


def check_language(source, language, glossary, english_page):
    catalogue = read_catalogue(os.path.join(source, "res", "translations", f"pebrix_{language}.ts"))
    by_source = {(context, text): forms for context, text, forms in catalogue}
    for concept, (english, words) in glossary.items():
        use, avoid = words[language]
        own_english = any(w.casefold() == e.casefold() for w in use for e in english)
        for context, text, forms in catalogue:
            if not any(names(text, phrase) for phrase in english):
                continue
            for form in forms:
                form = re.sub(r"\(&.\)", "", form).replace("&", "")  # a mnemonic splits no word
                where = f"{language} {context} {text!r}"
                if not any(contains(form, w) for w in use):
                    fail(where, f"{form!r} does not say {concept} as {use[0]!r}")
                for drift in avoid:
                    if contains(form, drift):
                        fail(where, f"{form!r} says {concept} as {drift!r}, not {use[0]!r}")
                if not own_english and english_word_in(form, english):
                    fail(where, f"{form!r} keeps the English word for {concept}")
        # The help page.
        page_path = os.path.join(source, "res", "help", f"HELP_{language}.html")
        text, _ = page_text(page_path)
        where = f"{language} help page"
        if any(not p.startswith("=") and names(english_page, p) for p in english):
            if not any(contains(text, w) for w in use):
                fail(where, f"never says {concept} as {use[0]!r}")
        for drift in avoid:
            if contains(text, drift):
                fail(where, f"says {concept} as {drift!r}, not {use[0]!r}")
        if not own_english and english_word_in(text, english):
            fail(where, f"keeps the English word {english_word_in(text, english)!r} for {concept}")

    # The panel's words: its buttons on the help page, and each the start of its
    # screen-reader name; the menu names New and the home page with the same word.
    def translated(context, text):
        forms = by_source.get((context, text))
        if not forms:
            fail(language, f"no translation of {context} {text!r}")
            return text
        return forms[0]

    _, page = page_text(os.path.join(source, "res", "help", f"HELP_{language}.html"))
    for panel, accessible, menu in [("NEW", "New game", "&New\tCtrl+N"), ("UnDo", "Undo", None),
                                    ("Points:", "Points", None), ("Best:", "Best", None)]:
        word = plain(translated("Panel", panel))
        name = plain(translated("Accessible", accessible))
        said = [("screen-reader name", name)]
        if menu:
            said.append(("menu item", plain(translated("Menu", menu))))
        for what, other in said:
            if not (other.casefold() == word.casefold() or other.casefold().startswith(word.casefold() + " ")):
                fail(language, f"the panel's {word!r} is {other!r} as its {what}")
        if f"<b>{html.escape(name, quote=False)}</b>" not in page:
            fail(f"{language} help page", f"does not give the screen-reader name {name!r}")
        if panel in ("NEW", "UnDo"):
            if f"<b>{html.escape(word, quote=False)}</b>" not in page:
                fail(f"{language} help page", f"does not name the panel's {word!r} button")
            if re.search(r"<b>" + panel + r"</b>", page):
                fail(f"{language} help page", f"names the panel's button in English: {panel!r}")
    site_menu = plain(translated("Menu", "Home page"))
    site_name = plain(translated("Accessible", "Home page"))
    if site_menu.casefold() != site_name.casefold():
        fail(language, f"the home page is {site_menu!r} in the menu but {site_name!r} to a screen reader")
    if f"<b>{html.escape(site_name, quote=False)}</b>" not in page:
        fail(f"{language} help page", f"does not give the screen-reader name {site_name!r}")

    # Shortcuts as the menus show them.
    ctrl = translated("Keys", "Ctrl")
    text, _ = page_text(os.path.join(source, "res", "help", f"HELP_{language}.html"))
    for key in ("Z", "N"):
        if f"{ctrl}+{key}" not in text:
            fail(f"{language} help page", f"does not name {ctrl}+{key} as the menus do")
    if ctrl != "Ctrl" and re.search(r"\bCtrl\+", text):
        fail(f"{language} help page", f"writes Ctrl+ where the menus say {ctrl}+")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: glossary_test.py SOURCE_DIR")
    source = sys.argv[1]
    glossary = read_glossary(os.path.join(source, "res", "translations", "glossary.csv"))
    english_page, _ = page_text(os.path.join(source, "res", "help", "HELP.html"))
    languages = sorted(next(iter(glossary.values()))[1])
    catalogues = sorted(n[len("pebrix_"):-len(".ts")]
                        for n in os.listdir(os.path.join(source, "res", "translations"))
                        if n.startswith("pebrix_") and n.endswith(".ts") and n != "pebrix_en.ts")
    if languages != catalogues:
        fail("glossary.csv", f"has the languages {languages}, the catalogues are {catalogues}")
    for language in languages:
        check_language(source, language, glossary, english_page)
    for failure in failures:
        print(failure)
    print(f"{len(failures)} faults in {len(languages)} languages")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
