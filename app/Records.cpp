/*
 * Counts the turns and undos of the game in progress, makes a history summary of them when the
 * game ends or is left, and keeps the running game for the next start. GameBegan clears the
 * counts, TurnPlayed and TurnUndone follow the moves, and Summary reads them for AddResult and
 * RecordLeft, which both store through Record. Games the history could not take wait there until
 * RetryWaiting or TellUnstored tries them again.
 */
#include "app/Records.h"

#include <algorithm>
#include <utility>

#include "app/Host.h"
#include "app/ResultsDialog.h"
#include "app/SavedGame.h"
#include "app/SettingKeys.h"
#include "app/Translate.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "store/RecordStore.h"
#include "store/SettingsStore.h"

namespace {

constexpr std::string_view kMovedAside = PX_TRANSLATE_NOOP(
    "Message",
    "The history of your games was damaged. It was set aside, and a new one was started.");
constexpr std::string_view kUnstored = PX_TRANSLATE_N_NOOP(
    "Message", "Games that could not be stored in the history and are lost: %d");
constexpr std::string_view kNoRecord =
    PX_TRANSLATE_NOOP("Message", "This game cannot be replayed: its moves were not kept.");

}  // namespace

// The game is replayed here just to prove that it can be: an id without a record, bytes that do
// not decode and moves that do not replay all end in the same message and an empty result.
std::optional<CGameRecord> RecordToReplay(CHost& host, std::int64_t id) {
    std::optional<CGameRecord> record;
    if (const auto bytes = GameHistory().Record(id)) {
        record = DecodeGameRecord(*bytes);
    }
    if (!record || !ReplayGame(*record)) {
        host.MessageBox(Translate(tr_context::kMessage, kNoRecord));
        return std::nullopt;
    }
    return record;
}

CRecords::CRecords(CHost& host)
    : m_host(host),
      m_resume(ReadSettingNumber(setting_key::kResume).value_or(host.ResumeByDefault()) != 0) {
    RecordStore().Tidy();
    GameHistory().ImportOnce([&host] {
        std::optional<CResult> carried;
        // A best score of zero or less carries nothing over; a positive one takes the stored name,
        // or the account's when cleaning leaves that empty.
        if (const int best = ReadBestScore(); best > 0) {
            carried = CResult{best, CResult::kNoTime,
                              CleanResultName(ReadSetting(setting_key::kBestName).value_or(""))};
            if (carried->name.empty()) {
                carried->name = CleanResultName(host.AccountName());
            }
        }
        // A table that is there but cannot be read now is taken in at a later start.
        const CRecordRead table =
            RecordStore().ReadRecord(CStoreArea::Data, kResultsRecord, kResultsMaxFileBytes + 1);
        if (table.status == CStoreStatus::Unreadable) {
            return std::optional<std::vector<CGameSummary>>();
        }
        // With no table read, the carried best result is still passed on by itself.
        return std::optional(EarlierResults(
            table.status == CStoreStatus::Done ? std::optional(table.text) : std::nullopt,
            carried));
    });
    m_nextRetry = CurrentTime() + kRetrySeconds;
}

CRecords::~CRecords() {
    RecordStore().Flush();
}

void CRecords::GameBegan() {
    m_startedAt = CurrentTime();
    m_undos = 0;
    m_turns.clear();
}

void CRecords::TurnPlayed(const std::vector<int>& runLengths) {
    std::array<int, kHistoryLineLengths> lines{};
    for (const int length : runLengths) {
        // Run lengths outside the table count in its end buckets: one of kHistoryShortestLine or
        // less in the first, an overlong one in the last.
        const int bucket =
            std::clamp(length - kHistoryShortestLine, 0, static_cast<int>(kHistoryLineLengths) - 1);
        ++lines[static_cast<std::size_t>(bucket)];
    }
    // A turn without runs is pushed too, as all zeros, because the size of m_turns is the number
    // of moves and an undo takes off one entry.
    m_turns.push_back(lines);
}

void CRecords::TurnUndone() {
    ++m_undos;
    // A game brought back by RestoreGame has earlier turns that were not pushed here, so an undo
    // can find the list empty; it still counts as an undo.
    if (!m_turns.empty()) {
        m_turns.pop_back();
    }
}

CGameSummary CRecords::Summary(const CPuzzle& game, int hintsUsed, bool ended) const {
    CGameSummary summary;
    summary.startedAt = m_startedAt;
    summary.endedAt = CurrentTime();
    summary.gameNumber = game.GetGameNumber();
    summary.score = game.GetScore();
    summary.moves = static_cast<int>(m_turns.size());
    summary.undos = m_undos;
    summary.hintsUsed = hintsUsed;
    for (const auto& turn : m_turns) {
        for (std::size_t i = 0; i < kHistoryLineLengths; ++i) {
            summary.linesByLength[i] += turn[i];
        }
    }
    summary.ended = ended;
    summary.record = game.EncodedGameRecord();
    return summary;
}

void CRecords::Record(CGameSummary game) {
    GameHistory().Add(std::move(game));
    TellMovedAside();
}

void CRecords::AddResult(const CPuzzle& game, int hintsUsed, const std::string& name) {
    CGameSummary summary = Summary(game, hintsUsed, true);
    // A game without points is recorded all the same, but gets no name and leaves m_lastResult as
    // it was.
    if (summary.score > 0) {
        summary.name = CleanResultName(name);
        if (summary.name.empty()) {
            summary.name = CleanResultName(ReadSetting(setting_key::kBestName).value_or(""));
        }
        if (summary.name.empty()) {
            summary.name = CleanResultName(m_host.AccountName());
        }
        m_lastResult = ResultOf(summary);
    }
    // Until it is stored (a full disk, a busy database) it waits, and the table shows it.
    Record(std::move(summary));
}

void CRecords::RecordLeft(const CPuzzle& game, int hintsUsed) {
    // An undo alone is enough: one move made and taken back leaves m_turns empty but m_undos at 1.
    // The game's own history covers a resumed game left before a new turn.
    if (!m_turns.empty() || m_undos > 0 || game.GetHistorySize() > 0) {
        Record(Summary(game, hintsUsed, false));
    }
    GameBegan();  // counted once
}

void CRecords::RetryWaiting() {
    TellMovedAside();
    const long long now = CurrentTime();
    if (now < m_nextRetry) {
        return;
    }
    // Set before the attempt, so that a failed retry also waits the full kRetrySeconds.
    m_nextRetry = now + kRetrySeconds;
    if (GameHistory().WaitingCount() > 0) {
        GameHistory().Retry();
        TellMovedAside();
    }
}

// Tries once more without regard to m_nextRetry, then counts again, so the message gives just the
// games that still wait.
void CRecords::TellUnstored() {
    if (GameHistory().WaitingCount() > 0) {
        GameHistory().Retry();
    }
    if (const auto lost = static_cast<long long>(GameHistory().WaitingCount()); lost > 0) {
        m_host.MessageBox(
            FormatNumber(TranslateCount(tr_context::kMessage, kUnstored, lost), lost, kUnstored));
    }
}

void CRecords::TellMovedAside() {
    if (GameHistory().TakeMovedAside()) {
        m_host.MessageBox(std::string(kMovedAside));
    }
}

std::optional<CGameRecord> CRecords::ShowTable() {
    CResultsDlg dialog(m_host, m_lastResult);
    if (dialog.DoModal(m_host) == IDC_RESULTS_REPLAY) {
        return dialog.ChosenRecord();
    }
    return std::nullopt;
}

// Switching off drops the kept game at once; switching on keeps the current one now instead of at
// its next turn. m_resume must be set first, as KeepGame does nothing while it is false.
void CRecords::SetResume(bool on, const CPuzzle* game) {
    m_resume = on;
    WriteSetting(setting_key::kResume, on ? "1" : "0");
    if (!on) {
        ForgetGame();
    } else if (game != nullptr) {
        KeepGame(*game);
    }
}

void CRecords::KeepGame(const CPuzzle& game) {
    if (m_resume) {
        RecordStore().Keep(CStoreArea::State, kSavedGameRecord, FormatSavedGame(game));
    }
}

void CRecords::ForgetGame() {
    RecordStore().Keep(CStoreArea::State, kSavedGameRecord, std::nullopt);
}

// The text is parsed in full before the game is touched, so on false the game is unchanged. The
// turn and undo counts are not part of what is restored.
bool CRecords::RestoreGame(CPuzzle& game) {
    if (!m_resume) {
        return false;
    }
    const auto text = RecordStore().Read(CStoreArea::State, kSavedGameRecord, kSavedGameMaxBytes);
    if (!text) {
        return false;
    }
    auto saved = ParseSavedGame(*text);
    if (!saved) {
        return false;
    }
    game.RestoreGame(saved->now, std::move(saved->history));
    return true;
}
