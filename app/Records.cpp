#include "app/Records.h"

#include <utility>

#include "app/Host.h"
#include "app/ResultsDialog.h"
#include "app/SavedGame.h"
#include "app/SettingKeys.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "store/RecordStore.h"
#include "store/SettingsStore.h"

CRecords::CRecords(CHost& host)
    : m_host(host),
      m_resume(ReadSettingNumber(setting_key::kResume).value_or(host.ResumeByDefault()) != 0) {
    RecordStore().Tidy();
}

CRecords::~CRecords() {
    RecordStore().Flush();
}

CRecords::Best CRecords::ReadBest() {
    return {ReadBestScore(), ReadSetting(setting_key::kBestName).value_or("")};
}

void CRecords::AddResult(int points, const std::string& name, const Best& before,
                         std::uint32_t game) {
    if (points <= 0) {
        return;
    }
    CResult result{points, CurrentTime(), CleanResultName(name), game};
    if (result.name.empty()) {
        result.name = CleanResultName(ReadSetting(setting_key::kBestName).value_or(""));
    }
    if (result.name.empty()) {
        result.name = CleanResultName(m_host.AccountName());
    }
    std::optional<CResult> carried;
    if (before.points > 0) {
        carried = CResult{before.points, CResult::kNoTime, before.name};
    }
    // Stored off this thread; until then (also while the table is locked or cannot be
    // read) it waits, and the table shows it.
    QueueResult(result, carried);
    m_lastResult = result;
}

void CRecords::ShowTable() {
    CResultsDlg dialog(m_host, m_lastResult);
    dialog.DoModal(m_host);
}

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
