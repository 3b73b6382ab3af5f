/*
 * Builds the JSON strings that the page reads, from the program's tables, the open dialog and the
 * running game. A public builder makes its own CJsonWriter, and the helpers write one value where
 * that writer stands, so a caller writes the key first and then passes the writer on. Begin and
 * End calls must balance, and chained End calls close the innermost array or object first. Texts
 * are translated while a builder runs, so the catalogue has to be filled before the first call.
 * The game is read through the global g_puzzle, which may be null, while views and dialogs come in
 * as const references.
 */
#include "web/WebJson.h"

#include <span>
#include <string>
#include <string_view>

#include "app/BoardDescription.h"
#include "app/Dialog.h"
#include "app/HomePage.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/Statistics.h"
#include "app/Translate.h"
#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "store/Json.h"
#include "store/SettingsStore.h"
#include "web/KeyNames.h"
#include "web/PageTexts.h"

namespace {

// Recurses for nested menus, one array per level. Optional keys are left out when they do not
// apply, so a reader has to take a missing "radio" or "exit" as false.
void WriteMenu(CJsonWriter& out, std::span<const CMenuItem> items) {
    out.BeginArray();
    for (const CMenuItem& item : items) {
        out.BeginObject();
        // Translation comes first: the shortcut is reworded in the translated text, since the
        // catalogue is searched by the table's own text.
        out.Key("text").String(WithNativeShortcut(Translate(tr_context::kMenu, item.text)));
        out.Key("id").Number(item.id);
        if (item.radio) {
            out.Key("radio").Bool(true);
        }
        if (item.id == ID_APP_EXIT) {
            out.Key("exit").Bool(true);  // the page leaves it out on a phone
        }
        // Id 0 marks an item that carries no command. It gets "items" even without children, and
        // then the array is empty.
        if (item.id == 0) {
            WriteMenu(out.Key("items"), item.children);
        }
        out.End();
    }
    out.End();
}

std::string_view ControlKind(CControlKind kind) {
    switch (kind) {
        case CControlKind::Icon:
            return "icon";
        case CControlKind::Static:
            return "static";
        case CControlKind::DefPushButton:
            return "default";
        case CControlKind::PushButton:
            return "button";
        case CControlKind::Edit:
            return "edit";
        case CControlKind::List:
            return "list";
        case CControlKind::Chart:
            return "chart";
    }
    // Reached for a value outside the enumerators. The switch has no default, so a compiler can
    // warn when a new kind is not handled.
    return "static";
}

// A pair of numbers, [x, y] or [width, height].
void WritePair(CJsonWriter& out, int first, int second) {
    out.BeginArray().Number(first).Number(second).End();
}

// A rectangle as [left, top, width, height].
void WriteRect(CJsonWriter& out, const CRect& rect) {
    // Edges become sizes: left 10, top 20, right 50, bottom 80 is written as [10, 20, 40, 60].
    out.BeginArray()
        .Number(rect.left)
        .Number(rect.top)
        .Number(rect.right - rect.left)
        .Number(rect.bottom - rect.top)
        .End();
}

// The statistics' charts in units of their own, kChartUnits to a dialog unit: the
// histogram over the last scores' line, each half of the height less the margins, as
// the desktop draws them.
constexpr double kChartUnits = 2;
// Used three times down the height: above the histogram, between the two halves and below the
// line.
constexpr double kChartMargin = 8;
constexpr double kChartLabels = 24;

// Moves a rectangle from its half's own coordinates into the chart's: right by the margin, down by
// `top`. std::to_string gives six decimals, 8 as 8.000000, and follows the C locale, so the locale
// must keep the decimal point that JSON requires.
void WriteChartRect(CJsonWriter& out, const CChartRect& rect, double top) {
    out.BeginArray()
        .Raw(std::to_string(rect.x + kChartMargin))
        .Raw(std::to_string(rect.y + top))
        .Raw(std::to_string(rect.width))
        .Raw(std::to_string(rect.height))
        .End();
}

// {width, height, bars: [[x, y, width, height]], last: index of the bar with the last
// score or -1, labels (below the axis, labelHeight high), axis: y, line: {box: [x, y, width,
// height], points: [[x, y]]}, description: the figures as lines}.
void WriteChart(CJsonWriter& out, const CStatistics& stats, int cx, int cy) {
    // For a control of 100 by 80 dialog units: width 200, height 160, inner 184 and half (160 -
    // 24) / 2 = 68.
    const double width = cx * kChartUnits;
    const double height = cy * kChartUnits;
    const double inner = width - 2 * kChartMargin;
    const double half = (height - 3 * kChartMargin) / 2;
    const CHistogramChart histogram = LayOutHistogram(stats, inner, half, kChartLabels);
    out.BeginObject();
    out.Key("width").Raw(std::to_string(width)).Key("height").Raw(std::to_string(height));
    out.Key("bars").BeginArray();
    int last = -1;
    // The bars are matched to the statistics by index, and the bound check covers a layout with
    // more bars than entries. Without a match `last` stays -1.
    for (std::size_t i = 0; i < histogram.bars.size(); ++i) {
        WriteChartRect(out, histogram.bars[i], kChartMargin);
        if (i < stats.histogram.size() && stats.histogram[i].holdsLast) {
            last = static_cast<int>(i);
        }
    }
    out.End().Key("last").Number(last).Key("labels").BeginArray();
    for (const std::string& label : histogram.labels) {
        out.String(label);
    }
    out.End().Key("axis").Raw(std::to_string(kChartMargin + histogram.plot.height));
    out.Key("labelHeight").Raw(std::to_string(kChartLabels));
    // The top of the lower half: two margins and the upper half. With a half of 68 this is 84, and
    // the line's box ends at 152, one margin above the bottom at 160.
    const double below = 2 * kChartMargin + half;
    out.Key("line").BeginObject().Key("box");
    WriteChartRect(out, CChartRect{0, 0, inner, half}, below);
    out.Key("points").BeginArray();
    // Laid out in the same inner by half area as the box and moved by the same offsets, so points
    // and box stay aligned. Change both together.
    for (const CChartPoint& point : LayOutScoreLine(stats, inner, half)) {
        out.BeginArray()
            .Raw(std::to_string(point.x + kChartMargin))
            .Raw(std::to_string(point.y + below))
            .End();
    }
    // Closes the points, then the line object; the description belongs to the chart itself.
    out.End().End().Key("description").BeginArray();
    for (const std::string& line : StatisticsLines(stats)) {
        out.String(line);
    }
    out.End().End();
}

}  // namespace

// pebrix_menu keeps its first result for good, so translations added after that call do not reach
// the menu.
std::string MenuJson() {
    CJsonWriter out;
    WriteMenu(out, MainMenu());
    return out.Text();
}

// The order is a contract: pebrix_key takes a position in this array and uses it as an index into
// kKeyNames. Skipping or sorting entries here would make keys act as others.
std::string KeyNamesJson() {
    CJsonWriter out;
    out.BeginArray();
    for (const KeyName& entry : kKeyNames) {
        out.String(entry.name);
    }
    return out.End().Text();
}

std::string AcceleratorsJson() {
    CJsonWriter out;
    out.BeginArray();
    for (const CAccelerator& accel : Accelerators()) {
        out.BeginObject();
        out.Key("ctrl").Bool(accel.ctrl);
        out.Key("key").String(NameOf(accel.key));
        out.Key("id").Number(accel.id);
        out.End();
    }
    return out.End().Text();
}

// The context is not part of the key, so two entries with the same English text in different
// contexts would collide in the page's object.
std::string PageTextsJson() {
    CJsonWriter out;
    out.BeginObject();
    for (const PageText& entry : kPageTexts) {
        out.Key(entry.text).String(Translate(entry.context, entry.text));
    }
    return out.End().Text();
}

// Describes the whole dialog each time, so pebrix_dialog_describe can call it again after a
// command has changed texts or rows.
std::string DialogJson(const CDialog& dialog) {
    const CDialogTemplate& tmpl = dialog.GetTemplate();
    CJsonWriter out;
    out.BeginObject();
    out.Key("id").Number(tmpl.id);
    out.Key("caption").String(Translate(tr_context::kDialog, tmpl.caption));
    out.Key("cx").Number(tmpl.cx);
    out.Key("cy").Number(tmpl.cy);
    out.Key("focus").Number(dialog.GetFocusControl());
    out.Key("controls").BeginArray();
    for (const CControlTemplate& control : tmpl.controls) {
        // A template's text is translated here; a text the dialog set is shown as it is
        // (the dialog translates what it formats, and a typed name stays as typed).
        const std::string current = control.id == IDC_STATIC ? std::string(control.text)
                                                             : dialog.GetDlgItemText(control.id);
        // Equality with the template's text is the sign that the dialog has not replaced it. Edit
        // fields are excepted, because a player may type exactly the template's words. IDC_STATIC
        // controls share one id and cannot be looked up by it, so theirs comes straight from the
        // template and is translated.
        const std::string text = control.kind != CControlKind::Edit && current == control.text
                                     ? Translate(tr_context::kDialog, current)
                                     : current;
        out.BeginObject();
        out.Key("id").Number(control.id);
        out.Key("kind").String(ControlKind(control.kind));
        out.Key("text").String(text);
        out.Key("x").Number(control.x);
        out.Key("y").Number(control.y);
        out.Key("cx").Number(control.cx);
        out.Key("cy").Number(control.cy);
        out.Key("center").Bool((control.style & (SS_CENTER | ES_CENTER)) != 0);
        out.Key("tabStop").Bool((control.style & WS_TABSTOP) != 0);
        if (control.kind == CControlKind::Edit) {
            out.Key("numeric").Bool((control.style & ES_NUMBER) != 0);
        }
        if (control.kind == CControlKind::List) {
            const CListRows& content = dialog.GetListRows(control.id);
            out.Key("marked").Number(content.marked);
            out.Key("chosen").Number(dialog.GetListSelection(control.id));
            out.Key("rows").BeginArray();
            for (const auto& row : content.rows) {
                out.BeginArray();
                for (const auto& column : row) {
                    out.String(column);
                }
                out.End();
            }
            out.End();
        }
        // Without statistics the "chart" key is absent, though the control itself is still listed.
        if (control.kind == CControlKind::Chart && dialog.GetStatistics() != nullptr) {
            WriteChart(out.Key("chart"), *dialog.GetStatistics(), control.cx, control.cy);
        }
        out.End();
    }
    return out.End().End().Text();
}

// Has "message" where a dialog has "controls". Both texts are written as given, so the caller
// translates them.
std::string MessageBoxJson(const std::string& caption, const std::string& text) {
    CJsonWriter out;
    out.BeginObject();
    out.Key("id").Number(0);
    out.Key("caption").String(caption);
    out.Key("message").String(text);
    return out.End().Text();
}

std::string AccessibleJson(const CPebrixView& view, FrameLayout layout) {
    using namespace frame_geometry;
    // Scale 1 keeps the rectangles independent of the zoom.
    const CFrameGeometry g(1, layout);
    CJsonWriter out;
    out.BeginObject();
    out.Key("name").String(BoardName());
    WritePair(out.Key("frame"), g.UnscaledFrameWidth(), g.UnscaledClientHeight());
    WriteRect(out.Key("board"), CRect{0, 0, kBoardSize, kBoardSize});
    out.Key("cells").BeginArray();
    // Rows are the outer loop, so cell (x, y) is at index y * 8 + x: (3, 2) is at 19. StateJson
    // runs the other way.
    for (int y = 0; y < kBoardCells; ++y) {
        for (int x = 0; x < kBoardCells; ++x) {
            out.String(view.AccessibleCellName(x, y));
        }
    }
    out.End();
    WritePair(out.Key("selected"), g_puzzle != nullptr ? g_puzzle->GetSelX() : -1,
              g_puzzle != nullptr ? g_puzzle->GetSelY() : -1);
    // The cell that has the focus: the cursor's, or where the first key shows it.
    const CCell focus = view.GetFocusCell();
    WritePair(out.Key("focus"), focus.x, focus.y);
    out.Key("panel").BeginArray();
    // The order must stay that of CPanelItem, as pebrix_panel_button takes a button by its
    // position there.
    for (const CPanelItem item : {CPanelItem::Points, CPanelItem::Best, CPanelItem::NewGame,
                                  CPanelItem::Undo, CPanelItem::HomePage}) {
        out.BeginObject();
        out.Key("name").String(PanelItemName(item));
        if (item == CPanelItem::Points || item == CPanelItem::Best) {
            out.Key("value").Number(item == CPanelItem::Points ? view.GetPoints() : view.GetBest());
        }
        WriteRect(out.Key("rect"), PanelItemRect(item, layout));
        out.End();
    }
    out.End();
    out.Key("home").String(HomePageUrl());
    return out.End().Text();
}

std::string StateJson(const CPebrixView& view) {
    if (g_puzzle == nullptr) {
        return "null";
    }
    const CPuzzle& game = *g_puzzle;
    CJsonWriter out;
    out.BeginObject();
    out.Key("cells").BeginArray();
    // Columns are the outer loop, so cell (x, y) is at index x * 8 + y: (3, 2) is at 26, not at 19
    // as in AccessibleJson.
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            out.Number(game.GetCell(x, y));
        }
    }
    out.End();
    WritePair(out.Key("selected"), game.GetSelX(), game.GetSelY());
    out.Key("score").Number(game.GetScore());
    out.Key("history").Number(game.GetHistorySize());
    out.Key("empty").Number(game.CountEmpty());
    // Comes from ReadBestScore, not from the view's GetBest, which AccessibleJson reports.
    out.Key("best").Number(ReadBestScore());
    WritePair(out.Key("cursor"), view.GetCursor().x, view.GetCursor().y);
    out.Key("game").Number(game.GetGameNumber());
    // A replay shown: [its step, how many it has]; null while the game is played.
    if (view.IsReplaying()) {
        WritePair(out.Key("replay"), static_cast<int>(view.GetReplayStep()),
                  static_cast<int>(view.GetReplaySteps()));
    } else {
        out.Key("replay").Null();
    }
    out.Key("next").BeginArray();
    for (int i = 0; i < kComingBalls; ++i) {
        out.BeginArray()
            .Number(game.GetNextColor(i))
            .Number(game.GetNextX(i))
            .Number(game.GetNextY(i))
            .End();
    }
    out.End();
    out.Key("pulse").Number(game.GetPulse());
    out.Key("watching").Bool(view.IsWatching());
    out.Key("travelling").Bool(view.IsTravelling());
    return out.End().Text();
}
