"""The words drawn into the side panel, in English and in the languages of the
catalogues (res/translations/pebrix_*.ts, context "Panel").

The English texts below are the source: tools/update-translations reads this file
(lupdate understands QT_TRANSLATE_NOOP in Python), so the catalogues carry them for
the translators, and the panel generator reads the translations back from the
catalogues. A missing or unfinished translation keeps the English word.
"""

import glob
import os
import xml.etree.ElementTree as ET

CONTEXT = "Panel"
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "translations")


def QT_TRANSLATE_NOOP(context, text):  # noqa: N802 (the name lupdate looks for)
    return text


# The words by their place in the panel.
ENGLISH = {
    #: The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).
    "new": QT_TRANSLATE_NOOP("Panel", "NEW"),
    #: The button below the new-game button that takes the last move back: one short word.
    "undo": QT_TRANSLATE_NOOP("Panel", "UnDo"),
    #: The label above the field that shows the score, with its colon as the language writes it.
    "points": QT_TRANSLATE_NOOP("Panel", "Points:"),
    #: The label above the field that shows the best result so far, with its colon.
    "best": QT_TRANSLATE_NOOP("Panel", "Best:"),
    #: The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.
    "home": QT_TRANSLATE_NOOP("Panel", "Get more\ngames!"),
}


def languages():
    """The languages that have a catalogue, in sorted order ("de", "pt_BR", ...)."""
    names = sorted(glob.glob(os.path.join(TRANSLATIONS, "pebrix_*.ts")))
    # English's catalogue gives only the plural forms of the English texts.
    return [language for language in (os.path.basename(n)[len("pebrix_"):-len(".ts")] for n in names)
            if language != "en"]


def words(language):
    """The panel's words in a language: the English ones for "" or where the
    catalogue has no finished translation."""
    out = dict(ENGLISH)
    if not language:
        return out
    by_source = {}
    root = ET.parse(os.path.join(TRANSLATIONS, "pebrix_%s.ts" % language)).getroot()
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                by_source[message.findtext("source")] = translation.text
    for key, source in ENGLISH.items():
        out[key] = by_source.get(source, source)
    return out


# The font of each language's words: DejaVu Sans (Latin, Cyrillic) as the English
# panel, Noto Sans CJK for Chinese and Japanese, in the variant of the language.
FONTS = {"zh_CN": "Noto Sans CJK SC", "ja": "Noto Sans CJK JP"}


def font(language):
    return FONTS.get(language, "DejaVu Sans")
