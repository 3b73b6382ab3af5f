#pragma once

#include <QLocale>
#include <QString>
#include <string_view>

// The front end's side of the marked texts (app/Translate.h): a text from the core's
// tables is translated where it is shown, with the context it was marked with.
QString Tr(const char* context, std::string_view text);

// Installs Tr as the core's translator, so texts the core formats itself (the points
// of a finished game) are translated too.
void InstallCoreTranslator();

// Chooses the language of the texts: the program's catalogue for `locale` (embedded
// under :/i18n, compiled from res/translations) and Qt's own for its standard buttons.
// A locale without a catalogue, or one that cannot be read, leaves the English texts
// (with the English catalogue, pebrix_en, which gives their plural forms).
// Returns the name of the catalogue's language ("de", "pt_BR"), empty for English.
QString LoadTranslations(const QLocale& locale);
