#include "app/qt/Translation.h"

#include <QCoreApplication>
#include <string>

#include "app/Translate.h"

namespace {

std::string TranslateForCore(const char* context, std::string_view text) {
    return Tr(context, text).toStdString();
}

}  // namespace

QString Tr(const char* context, std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate(context, source.c_str());
}

void InstallCoreTranslator() {
    SetTranslator(&TranslateForCore);
}
