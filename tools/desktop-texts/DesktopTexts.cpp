// pebrix_desktop_texts: writes the translated lines of the desktop entry and the
// metainfo from the compiled catalogues, so the texts a desktop shows before the game
// starts come from the same catalogues as the game's own.
//
//   pebrix_desktop_texts desktop|metainfo TEMPLATE OUT CATALOGUE.qm...
//
// A desktop entry TEMPLATE holds the line "@PEBRIX_DESKTOP_TRANSLATIONS@"; it is replaced
// by one line per translated text and language. In a metainfo TEMPLATE each translated
// element is one line whose text is a mark, "<p>@PEBRIX_TEXT:Description1@</p>": it
// becomes the element with the English text followed by the same element with
// xml:lang="<language>" for each language that translates it. A mark
// "<keyword>@PEBRIX_LIST:Keywords@</keyword>" gives one element per word of the ';'-list.
// A catalogue is named pebrix_<language>.qm.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The texts of the desktop entry and the metainfo, context "Desktop".
struct DesktopText {
    const char* key;  // the desktop entry's key or the metainfo's mark
    const char* source;
    bool desktop;  // a line of the desktop entry
};

constexpr DesktopText kTexts[] = {
    {"GenericName", QT_TRANSLATE_NOOP("Desktop", "Puzzle game"), true},
    {"Comment", QT_TRANSLATE_NOOP("Desktop", "Move coloured balls into lines of four or more"),
     true},
    // A list for searching: words separated by ';', ending with ';'.
    {"Keywords", QT_TRANSLATE_NOOP("Desktop", "puzzle;balls;lines;colors;board;"), true},
    {"Description1",
     QT_TRANSLATE_NOOP("Desktop",
                       "Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball "
                       "with a click, then click an empty cell it can reach through empty cells: "
                       "it moves there. Four or more balls of one colour in a row, column or "
                       "diagonal vanish and score points."),
     false},
    {"Description2",
     QT_TRANSLATE_NOOP("Desktop",
                       "After every move three announced balls drop onto the board, and the game "
                       "ends when the board is nearly full. Every move can be taken back. Seven "
                       "ball sets, four backgrounds and five panel colours are there to choose "
                       "from."),
     false},
    {"Caption1",
     QT_TRANSLATE_NOOP("Desktop", "A game in progress with the Snow balls on the blue background"),
     false},
    {"Caption2", QT_TRANSLATE_NOOP("Desktop", "The Stones ball set on grass"), false},
};

const DesktopText* FindText(const QString& key) {
    for (const DesktopText& text : kTexts) {
        if (key == QLatin1String(text.key)) {
            return &text;
        }
    }
    return nullptr;
}

QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

struct Catalogue {
    QString language;
    std::unique_ptr<QTranslator> translator;
};

// The words of a ';'-list, without empty ones.
QStringList Words(const QString& list) {
    QStringList words = list.split(';', Qt::SkipEmptyParts);
    for (QString& word : words) {
        word = word.trimmed();
    }
    words.removeAll(QString());
    return words;
}

// One metainfo line with a mark: the English element, then one per translation.
QString MetainfoLines(const QString& indent, const QString& tag, const QString& attributes,
                      bool list, const DesktopText& text,
                      const std::vector<Catalogue>& catalogues) {
    QString lines;
    const auto element = [&](const QString& lang, const QString& value) {
        for (const QString& word : list ? Words(value) : QStringList{value}) {
            lines +=
                QStringLiteral("%1<%2%3%4>%5</%2>\n")
                    .arg(indent, tag, attributes,
                         lang.isEmpty() ? QString() : QStringLiteral(" xml:lang=\"%1\"").arg(lang),
                         XmlEscaped(word));
        }
    };
    element({}, QString::fromUtf8(text.source));
    for (const Catalogue& catalogue : catalogues) {
        const QString translated = catalogue.translator->translate("Desktop", text.source);
        if (!translated.isEmpty()) {
            element(catalogue.language, translated);
        }
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || (args[1] != "desktop" && args[1] != "metainfo")) {
        std::fputs("usage: pebrix_desktop_texts desktop|metainfo TEMPLATE OUT CATALOGUE.qm...\n",
                   stderr);
        return 2;
    }
    const bool desktop = args[1] == "desktop";
    std::vector<Catalogue> catalogues;
    for (qsizetype i = 4; i < args.size(); ++i) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(args[i])) {
            std::fprintf(stderr, "pebrix_desktop_texts: cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        const QString language = QFileInfo(args[i]).completeBaseName().mid(7);  // pebrix_
        catalogues.push_back({language, std::move(translator)});
    }
    QFile in(args[2]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pebrix_desktop_texts: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    const QString input = QString::fromUtf8(in.readAll());
    QString output;
    if (desktop) {
        QString lines;
        for (const Catalogue& catalogue : catalogues) {
            for (const DesktopText& text : kTexts) {
                const QString translated = catalogue.translator->translate("Desktop", text.source);
                if (text.desktop && !translated.isEmpty()) {
                    lines +=
                        QStringLiteral("%1[%2]=%3\n").arg(text.key, catalogue.language, translated);
                }
            }
        }
        output = input;
        output.replace(QStringLiteral("@PEBRIX_DESKTOP_TRANSLATIONS@\n"), lines);
    } else {
        // "  <p>@PEBRIX_TEXT:Key@</p>", "    <keyword>@PEBRIX_LIST:Key@</keyword>"
        static const QRegularExpression mark(
            QStringLiteral(R"(^(\s*)<(\w+)([^>]*)>@PEBRIX_(TEXT|LIST):(\w+)@</\2>\s*$)"));
        for (const QString& line : input.split('\n')) {
            const QRegularExpressionMatch match = mark.match(line);
            if (!match.hasMatch()) {
                output += line + '\n';
                continue;
            }
            const DesktopText* text = FindText(match.captured(5));
            if (text == nullptr) {
                std::fprintf(stderr, "pebrix_desktop_texts: no text %s\n",
                             qPrintable(match.captured(5)));
                return 1;
            }
            output += MetainfoLines(match.captured(1), match.captured(2), match.captured(3),
                                    match.captured(4) == u"LIST", *text, catalogues);
        }
        output.chop(1);  // the split gave one more line than the text ends with
    }
    QFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(output.toUtf8()) < 0) {
        std::fprintf(stderr, "pebrix_desktop_texts: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
