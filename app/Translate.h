#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/TextFormat.h"

// Every text a player sees is written in English in the tables and marked with
// PX_TRANSLATE_NOOP(context, text). Marking changes nothing: the English text stays the
// source and the default. lupdate reads the macro as QT_TRANSLATE_NOOP (it is run with
// -tr-function-alias QT_TRANSLATE_NOOP+=PX_TRANSLATE_NOOP), so the marked texts reach the
// catalogues under their context. A context is a string literal, one of tr_context below.
#define PX_TRANSLATE_NOOP(context, text) text
// A text with a count ("Pebrix, game %1: %2 points") is marked with
// PX_TRANSLATE_N_NOOP (read as QT_TRANSLATE_N_NOOP): its catalogue entries give one form
// per plural form of their language (app/PluralForms.h), English too, and it is
// translated with TranslateCount.
#define PX_TRANSLATE_N_NOOP(context, text) text

namespace tr_context {
// Menu items and popups.
inline constexpr const char* kMenu = "Menu";
// Dialog captions and control texts, and the texts formatted into dialogs.
inline constexpr const char* kDialog = "Dialog";
// Message boxes.
inline constexpr const char* kMessage = "Message";
// What assistive technology presents: names of cells and panel items, announcements.
inline constexpr const char* kAccessible = "Accessible";
// Questions the game asks before it acts (a new game on a touch screen).
inline constexpr const char* kQuestion = "Question";
}  // namespace tr_context

// A front end that has catalogues installs its lookup here at start. It returns the
// translation of `text` in `context`, or `text` itself when it has none.
using CTranslator = std::string (*)(const char* context, std::string_view text);
void SetTranslator(CTranslator translator);

// The translation of a marked text; the text itself when no translator is installed.
std::string Translate(const char* context, std::string_view text);

// A front end installs the lookup of counted texts here too. It returns the forms of
// `text` in `context` in the catalogue's order, or nothing when the catalogue has none.
using CPluralLookup = std::vector<std::string> (*)(const char* context, std::string_view text);
void SetPluralLookup(CPluralLookup lookup);

// The form of a counted text that `count` takes in the catalogue's language (the English
// catalogue's for the English texts); the text itself when no catalogue gives forms.
std::string TranslateCount(const char* context, std::string_view text, long long count);

// The language of the installed catalogue as its front end names it ("de", "pt_BR");
// empty for the English texts. Chooses translated resources such as the help page and
// the panel's words (SetPanelLanguage) and the rule of the plural forms. English ("en")
// is the source language and is named empty.
void SetTranslationLanguage(std::string language);
std::string TranslationLanguage();
