#pragma once

#include <string>
#include <string_view>

// Every text a player sees is written in English in the tables and marked with
// PX_TRANSLATE_NOOP(context, text). Marking changes nothing: the English text stays the
// source and the default. lupdate reads the macro as QT_TRANSLATE_NOOP (it is run with
// -tr-function-alias QT_TRANSLATE_NOOP+=PX_TRANSLATE_NOOP), so the marked texts reach the
// catalogues under their context. A context is a string literal, one of tr_context below.
#define PX_TRANSLATE_NOOP(context, text) text

namespace tr_context {
// Menu items and popups.
inline constexpr const char* kMenu = "Menu";
// Dialog captions and control texts, and the texts formatted into dialogs.
inline constexpr const char* kDialog = "Dialog";
// Message boxes.
inline constexpr const char* kMessage = "Message";
// What assistive technology presents: names of cells and panel items, announcements.
inline constexpr const char* kAccessible = "Accessible";
}  // namespace tr_context

// A front end that has catalogues installs its lookup here at start. It returns the
// translation of `text` in `context`, or `text` itself when it has none.
using CTranslator = std::string (*)(const char* context, std::string_view text);
void SetTranslator(CTranslator translator);

// The translation of a marked text; the text itself when no translator is installed.
std::string Translate(const char* context, std::string_view text);

// The language of the installed catalogue as its front end names it ("de", "pt_BR");
// empty for the English texts. Chooses translated resources such as the help page and
// the panel's words (SetPanelLanguage).
void SetTranslationLanguage(std::string language);
std::string TranslationLanguage();

// `format` with its one "%d" replaced by `number`. A format that does not hold exactly
// one "%d" (a faulty translation) is not trusted: `fallback`, which must hold one, is
// used instead. No other '%' sequence is interpreted.
std::string FormatNumber(std::string_view format, int number, std::string_view fallback);
