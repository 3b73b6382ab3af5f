// The program's entry points for the page (web/page/pebrix.js): one function per event,
// each ending with what changed on the surface handed to the canvas.

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BoardDescription.h"
#include "app/Commands.h"
#include "app/Dialog.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/Translate.h"
#include "model/GameRecord.h"
#include "model/Puzzle.h"
#include "render/PictureCache.h"
#include "res/Resources.h"
#include "store/Json.h"
#include "store/RecordStore.h"
#include "web/KeyNames.h"
#include "web/LocalStorage.h"
#include "web/WebHistory.h"
#include "web/WebHost.h"
#include "web/WebJson.h"
#include "web/WebProgram.h"

namespace {

constexpr unsigned kLeftButtonFlag = 0x0001;

std::unique_ptr<CWebHost> g_host;
std::unique_ptr<CPebrixView> g_view;

// The catalogue of the page's language: translation by context and English text.
std::map<std::string, std::string, std::less<>> g_translations;

std::string TranslationKey(std::string_view context, std::string_view text) {
    std::string key(context);
    key += '\x04';
    key += text;
    return key;
}

std::string TranslateFromCatalogue(const char* context, std::string_view text) {
    const auto found = g_translations.find(TranslationKey(context, text));
    return found == g_translations.end() ? std::string(text) : found->second;
}

// The plural forms of the counted texts of the page's catalogue, by the same key.
std::map<std::string, std::vector<std::string>, std::less<>> g_plural_forms;

std::vector<std::string> PluralFormsFromCatalogue(const char* context, std::string_view text) {
    const auto found = g_plural_forms.find(TranslationKey(context, text));
    return found == g_plural_forms.end() ? std::vector<std::string>{} : found->second;
}

// The pictures the site holds beside the program, as "scale/number,...".
constexpr std::string_view kSitePictures = PEBRIX_WEB_PICTURES;

// clang-format off
EM_JS(void, page_fetch_picture, (int number, int scale), {
    Module.page.fetchPicture(number, scale);
});
// clang-format on

// A frame needs a picture the program does not carry: the page fetches it when the site
// has it (meanwhile a larger one is shown as the scale-1 picture enlarged, if that is
// here, and a scale-1 one not at all; the first frame waits for them).
void FetchPicture(int number, int scale) {
    const std::string key = "," + std::to_string(scale) + "/" + std::to_string(number) + ",";
    if (("," + std::string(kSitePictures) + ",").find(key) != std::string::npos) {
        page_fetch_picture(number, scale);
    }
}

// The panel's words of the program's language, beside the program as
// pictures/panelwords/LANGUAGE/Kx/PART.png: the page fetches them when a frame needs
// them (meanwhile the panel shows its English words).
// clang-format off
EM_JS(void, page_fetch_panel_words, (const char* name, int scale), {
    Module.page.fetchPanelWords(UTF8ToString(name), scale);
});
// clang-format on

std::string PanelWordsName(const std::string& language, std::string_view part, int scale) {
    return "panelwords/" + language + "/" + std::to_string(scale) + "x/" + std::string(part) +
           ".png";
}

void FetchPanelWords(const std::string& language, const char* part, int scale) {
    page_fetch_panel_words(PanelWordsName(language, part, scale).c_str(), scale);
}

}  // namespace

CWebHost* ProgramHost() {
    return g_host.get();
}

CPebrixView* ProgramView() {
    return g_view.get();
}

extern "C" {

// One entry of the catalogue of the page's language, before the program starts.
EMSCRIPTEN_KEEPALIVE void pebrix_add_translation(const char* context, const char* text,
                                                 const char* translation) {
    g_translations[TranslationKey(context, text)] = translation;
    SetTranslator(&TranslateFromCatalogue);
}

// One plural form (0, 1, ...) of a counted text of the page's catalogue, before the
// program starts; the program chooses among them by the language's rule.
EMSCRIPTEN_KEEPALIVE void pebrix_add_plural_form(const char* context, const char* text, int form,
                                                 const char* translation) {
    if (form < 0 || form > 9) {
        return;
    }
    std::vector<std::string>& forms = g_plural_forms[TranslationKey(context, text)];
    if (forms.size() <= static_cast<std::size_t>(form)) {
        forms.resize(static_cast<std::size_t>(form) + 1);
    }
    forms[static_cast<std::size_t>(form)] = translation;
    SetPluralLookup(&PluralFormsFromCatalogue);
}

// The language of the catalogue given (as "de" or "pt_BR"): chooses the help page.
EMSCRIPTEN_KEEPALIVE void pebrix_set_language(const char* language) {
    SetTranslationLanguage(language);
}

// Starts the program on a screen of `ratio` device pixels per CSS pixel; a nonzero clock
// pins the calendar time (seconds) that seeds the games, for tests.
EMSCRIPTEN_KEEPALIVE void pebrix_start(double ratio, double clockSeconds) {
    if (clockSeconds != 0) {
        PinClock(static_cast<long long>(clockSeconds));
    }
    static CLocalStorage storage;
    SetRecordStore(&storage);
    SetGameHistory(&WebHistory());
    SetMissingPictureHandler(&FetchPicture);
    SetMissingPanelWordsHandler(&FetchPanelWords);
    g_host = std::make_unique<CWebHost>(ratio);
    g_view = std::make_unique<CPebrixView>(*g_host);
    g_host->SetView(g_view.get());
}

// The screen's device pixel ratio or the page's room changed: the canvas is laid out
// anew and frames are drawn at the scale they ask for.
EMSCRIPTEN_KEEPALIVE void pebrix_set_ratio(double ratio) {
    if (g_host) {
        g_host->SetRatio(ratio);
        g_host->Present();
    }
}

// A picture the page fetched (`size` bytes at `bytes`, a PNG): kept for every frame
// after. A damaged one is shown as if it were missing.
EMSCRIPTEN_KEEPALIVE void pebrix_add_picture(int number, int scale, const std::uint8_t* bytes,
                                             int size) {
    if (bytes != nullptr && size > 0) {
        AddBitmapResource(number, scale, ResourceBytes(bytes, static_cast<std::size_t>(size)));
    }
}

// A picture of the first frame that the page decoded off the program's thread (from the
// PNG it also adds with pebrix_add_picture): the page writes its width x height pixels
// where this points, then keeps them with pebrix_keep_decoded_picture. Null unless that
// is the picture's size at `scale`.
namespace {
struct CArrivingPicture {
    int number = 0;
    int scale = 0;
    int width = 0;
    int height = 0;
    std::unique_ptr<Color[]> pixels;  // left unset for the page to write
};
CArrivingPicture g_arriving;
}  // namespace

EMSCRIPTEN_KEEPALIVE Color* pebrix_decoded_picture(int number, int scale, int width, int height) {
    g_arriving = {};
    if (!IsDecodedPictureSize(number, scale, width, height)) {
        return nullptr;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    g_arriving = {.number = number,
                  .scale = scale,
                  .width = width,
                  .height = height,
                  .pixels = std::unique_ptr<Color[]>(new Color[count])};
    return g_arriving.pixels.get();
}

EMSCRIPTEN_KEEPALIVE void pebrix_keep_decoded_picture() {
    const CArrivingPicture arriving = std::exchange(g_arriving, {});
    if (arriving.pixels) {
        // Copied into the picture in one block: a vector made to size first clears its
        // pixels one by one, which at a phone's scale costs more than the copy.
        const Color* first = arriving.pixels.get();
        const std::size_t count =
            static_cast<std::size_t>(arriving.width) * static_cast<std::size_t>(arriving.height);
        AddDecodedPicture(arriving.number, arriving.scale,
                          CPicture{.width = arriving.width,
                                   .height = arriving.height,
                                   .pixels = std::vector<Color>(first, first + count)});
    }
}

// The sounds the site holds beside the program (sounds/NAME.wav), as "NAME,...".
EMSCRIPTEN_KEEPALIVE const char* pebrix_sounds() {
    return PEBRIX_WEB_SOUNDS;
}

// A sound the page fetched (`size` bytes at `bytes`, a WAVE file), by its name in
// pebrix_sounds: played from now on.
EMSCRIPTEN_KEEPALIVE void pebrix_add_sound(const char* name, const std::uint8_t* bytes, int size) {
    if (name != nullptr && bytes != nullptr && size > 0) {
        AddResource(name, "WAVE", ResourceBytes(bytes, static_cast<std::size_t>(size)));
    }
}

// A part of the panel's words the page fetched, by the name it was asked for: kept for
// every frame after. Damaged words leave the panel's English ones.
EMSCRIPTEN_KEEPALIVE void pebrix_add_panel_words(const char* name, int scale,
                                                 const std::uint8_t* bytes, int size) {
    const std::string language = PanelLanguage();
    if (name == nullptr || bytes == nullptr || size <= 0) {
        return;
    }
    for (const char* part : {"words", "palettes"}) {
        if (PanelWordsName(language, part, scale) == name) {
            AddPanelWordsResource(language, part, scale,
                                  ResourceBytes(bytes, static_cast<std::size_t>(size)));
        }
    }
}

// The pictures fetched so far have arrived: the frame is drawn anew with them, in place
// of the stand-ins drawn while they were missing. The pictures decoded before stay.
EMSCRIPTEN_KEEPALIVE void pebrix_pictures_arrived() {
    FreeStandInPictures();
    if (g_host) {
        g_host->Invalidate();
    }
}

// The page is ready to show a frame: after an invalidation the view draws it whole.
EMSCRIPTEN_KEEPALIVE void pebrix_paint() {
    if (!g_view) {
        return;
    }
    if (g_host->TakeInvalidation()) {
        g_host->EraseBackground();
        g_view->OnDraw(g_host->GetWindowDC());
        // What the view invalidated as it drew (the game it starts with its first frame)
        // is in this frame: drawing it again would only cost a phone another full frame.
        g_host->TakeInvalidation();
    }
    g_host->Present();
}

EMSCRIPTEN_KEEPALIVE void pebrix_click(int x, int y) {
    if (!g_view) {
        return;
    }
    g_view->OnLButtonDown(kLeftButtonFlag, x, y);
    g_host->Present();
}

EMSCRIPTEN_KEEPALIVE void pebrix_timer(int id) {
    if (!g_view) {
        return;
    }
    g_view->OnTimer(id);
    g_host->Present();
}

// The names of the keys the program knows, as a JSON array; the page passes a key to
// pebrix_key as its position there.
EMSCRIPTEN_KEEPALIVE const char* pebrix_key_names() {
    static const std::string json = KeyNamesJson();
    return json.c_str();
}

// A key on the board (not an accelerator), by its position in pebrix_key_names; 1 when
// the view acted on it. (A number, not a name: a key can end a game and so wait for its
// dialog, and a name would live on the page's stack of the call.)
EMSCRIPTEN_KEEPALIVE int pebrix_key(int index, int ctrl, int repeat) {
    if (!g_view || index < 0 || index >= static_cast<int>(std::size(kKeyNames))) {
        return 0;
    }
    const bool handled = g_view->OnKeyDown(kKeyNames[index].key, ctrl != 0, repeat != 0);
    g_host->Present();
    return handled ? 1 : 0;
}

// The page's address asks for a game by its number (`?game=N`): that game starts, or an
// ordinary one with a message when the text names none.
EMSCRIPTEN_KEEPALIVE void pebrix_start_game(const char* text) {
    if (!g_view || text == nullptr) {
        return;
    }
    // A copy: the message box waits, and the text lives on the page's stack of the call.
    const std::string number(text);
    g_view->StartGameFromText(number);
    g_host->Present();
}

// A replay link's game, `?game=N&moves=…`: the replay of game `number` played with
// `moves` (GameLinkMoves), over the game in progress; 0 when the link holds no game that
// can be replayed.
EMSCRIPTEN_KEEPALIVE int pebrix_replay_link(double number, const char* moves) {
    if (!g_view || moves == nullptr || !(number >= 1 && number <= UINT32_MAX)) {
        return 0;
    }
    const auto record = RecordFromLink(static_cast<std::uint32_t>(number), moves);
    const bool shown = record && g_view->StartReplay(*record);
    g_host->Present();
    return shown ? 1 : 0;
}

// The numbered game replayed, for its link to pass on: {"game": its number, "moves": its
// moves as the link has them (GameLinkMoves)}; null when no replay is shown or the game
// replayed is an ordinary one.
EMSCRIPTEN_KEEPALIVE const char* pebrix_replay_shared() {
    static std::string json;
    const auto moves =
        g_view && g_view->IsReplaying() ? GameLinkMoves(g_view->GetReplayRecord()) : std::nullopt;
    if (!moves) {
        json = "null";
        return json.c_str();
    }
    CJsonWriter out;
    out.BeginObject().Key("game").Number(g_view->GetReplayRecord().opening.m_gameNumber);
    out.Key("moves").String(*moves).End();
    json = out.Text();
    return json.c_str();
}

// 1 while a replay is shown (the page shows its buttons).
EMSCRIPTEN_KEEPALIVE int pebrix_replaying() {
    return g_view && g_view->IsReplaying() ? 1 : 0;
}

// The number of the game on the board; 0 for an ordinary game (the page's address shows
// a numbered one).
EMSCRIPTEN_KEEPALIVE std::uint32_t pebrix_game_number() {
    return g_puzzle != nullptr ? g_puzzle->GetGameNumber() : 0;
}

// The game as assistive technology reads it (AccessibleJson), for the page's mirror of
// the board, which the host keeps up to date after this.
EMSCRIPTEN_KEEPALIVE const char* pebrix_accessible() {
    static std::string json;
    json = g_view ? AccessibleJson(*g_view, g_host->GetWindowDC().GetLayout()) : "null";
    return json.c_str();
}

// A press of a button of the panel (NewGame, Undo or HomePage, by its position in
// CPanelItem) from the page's buttons: what a click on it does.
EMSCRIPTEN_KEEPALIVE void pebrix_panel_button(int item) {
    if (!g_view) {
        return;
    }
    switch (item) {
        case static_cast<int>(CPanelItem::NewGame):
        case static_cast<int>(CPanelItem::Undo):
        case static_cast<int>(CPanelItem::HomePage):
            g_view->PressPanelButton(static_cast<CPanelItem>(item));
            break;
        default:
            return;
    }
    g_host->Present();
}

// Any key the page sees while the computer plays: 1 when the computer stopped and the
// key is used up; 0 (nothing done) while it does not play.
EMSCRIPTEN_KEEPALIVE int pebrix_interrupt_watching() {
    if (!g_view || !g_view->InterruptWatching()) {
        return 0;
    }
    g_host->Present();
    return 1;
}

// The coach's worker answered the hint asked for (`found` 1: the move from (fromX,
// fromY) to (toX, toY); 0: no ball can move), or failed (-1): then the program's own
// coach answers, now and from now on.
EMSCRIPTEN_KEEPALIVE void pebrix_coach_answer(int found, int fromX, int fromY, int toX, int toY) {
    if (!g_view) {
        return;
    }
    if (found < 0) {
        g_host->CoachWorkerFailed();
        g_view->OnCoachLost();
    } else {
        g_view->OnCoachAnswer(found != 0, CCoachMove{{fromX, fromY}, {toX, toY}});
    }
    g_host->Present();
}

// A menu or accelerator command.
EMSCRIPTEN_KEEPALIVE void pebrix_command(int id) {
    if (!g_view) {
        return;
    }
    RouteCommand(*g_view, *g_host, id);
    g_host->Present();
}

// A menu item's mark: -1 without an update handler (not checkable), else 1 checked,
// 0 not checked, 2 left as it is.
EMSCRIPTEN_KEEPALIVE int pebrix_command_state(int id) {
    if (!g_view) {
        return -1;
    }
    CCmdUI ui;
    if (!RouteUpdateCommand(*g_view, id, ui)) {
        return -1;
    }
    return ui.checkSet ? (ui.checked ? 1 : 0) : 2;
}

// The page's own texts as JSON (PageTextsJson).
EMSCRIPTEN_KEEPALIVE const char* pebrix_page_texts() {
    static std::string json;
    json = PageTextsJson();
    return json.c_str();
}

// The menu table as JSON (MenuJson).
EMSCRIPTEN_KEEPALIVE const char* pebrix_menu() {
    static const std::string json = MenuJson();
    return json.c_str();
}

// The accelerator table as JSON (AcceleratorsJson).
EMSCRIPTEN_KEEPALIVE const char* pebrix_accelerators() {
    static const std::string json = AcceleratorsJson();
    return json.c_str();
}

// The open dialog's edit field `id` now holds `text` (before OK).
EMSCRIPTEN_KEEPALIVE void pebrix_dialog_set_text(int id, const char* text) {
    if (CDialog* dialog = g_host ? g_host->OpenDialog() : nullptr) {
        dialog->SetDlgItemText(id, text);
    }
}

// The player chose row `row` of the open dialog's list `id` (by a click or a tap).
EMSCRIPTEN_KEEPALIVE void pebrix_dialog_choose_row(int id, int row) {
    if (CDialog* dialog = g_host ? g_host->OpenDialog() : nullptr) {
        dialog->SetListSelection(id, row);
    }
}

// The open dialog as it is now (after a command changed its texts or rows); "null"
// without one.
EMSCRIPTEN_KEEPALIVE const char* pebrix_dialog_describe() {
    static std::string json;
    CDialog* dialog = g_host ? g_host->OpenDialog() : nullptr;
    json = dialog != nullptr ? DialogJson(*dialog) : "null";
    return json.c_str();
}

// A button of the open dialog (IDCANCEL for Esc and the close box); 1 when the dialog
// has ended.
EMSCRIPTEN_KEEPALIVE int pebrix_dialog_button(int id) {
    CDialog* dialog = g_host ? g_host->OpenDialog() : nullptr;
    if (dialog == nullptr) {
        return 1;
    }
    if (!dialog->IsEnded()) {
        if (id == IDOK) {
            dialog->OnOK();
        } else if (id == IDCANCEL) {
            dialog->OnCancel();
        } else {
            dialog->OnCommand(id);
        }
    }
    g_host->Present();
    return dialog->IsEnded() ? 1 : 0;
}

}  // extern "C"
