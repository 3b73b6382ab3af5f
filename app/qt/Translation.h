#pragma once

#include <QString>
#include <string_view>

// The front end's side of the marked texts (app/Translate.h): a text from the core's
// tables is translated where it is shown, with the context it was marked with.
QString Tr(const char* context, std::string_view text);

// Installs Tr as the core's translator, so texts the core formats itself (the points
// of a finished game) are translated too.
void InstallCoreTranslator();
