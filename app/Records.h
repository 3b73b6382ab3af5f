#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/GameRecord.h"
#include "store/GameHistory.h"
#include "store/ResultsTable.h"

class CHost;
class CPuzzle;

// The record of history game `id`, to replay. When the history keeps none for it (only the
// newest kHistoryKeptRecords games keep theirs, and results of earlier versions never had
// one) or it does not replay, the player is told so and nothing is given.
std::optional<CGameRecord> RecordToReplay(CHost& host, std::int64_t id);

// The player's records beside the single best result: every game played (the history,
// store/GameHistory.h, whose ten best ended games are the table of results) and the game
// kept for the next start (Continue Last Game). The view owns one.
class CRecords {
public:
    // How often games that wait to be stored are tried again.
    static constexpr long long kRetrySeconds = 10;

    // Tidies the folders the game writes, reads whether games are continued, and has the
    // history take in the results of an earlier version once.
    explicit CRecords(CHost& host);
    // Waits until the kept game is stored.
    ~CRecords();
    CRecords(const CRecords&) = delete;
    CRecords& operator=(const CRecords&) = delete;

    // The game under way, as the history counts it beside the game itself: a game
    // began (its clock and counts start), a move was completed with the lengths of the
    // runs it removed, a move was undone.
    void GameBegan();
    void TurnPlayed(const std::vector<int>& runLengths);
    void TurnUndone();

    // A finished game goes into the history; with points it is a result of the table.
    // `name` is the name just entered for a new best, empty when none was entered; then
    // the stored best name is used, and without one the system account's name.
    void AddResult(const CPuzzle& game, int hintsUsed, const std::string& name);
    // A game left unfinished (a new game over it, or the program ends without keeping
    // it) goes into the history when a move was made in it.
    void RecordLeft(const CPuzzle& game, int hintsUsed);
    // Tries the games that wait to be stored again when it is time (every kRetrySeconds).
    void RetryWaiting();
    // At exit: tries the waiting games once more and tells the player how many could not
    // be stored.
    void TellUnstored();
    // Opens the table (File > Best Results...); the record of the game chosen there to
    // replay, if one was.
    std::optional<CGameRecord> ShowTable();

    // Options > Continue Last Game.
    bool IsResumeOn() const { return m_resume; }
    // Switches it and stores the choice: on keeps the game at once, off removes the kept one.
    void SetResume(bool on, const CPuzzle* game);
    // After every finished turn and at exit: keeps the game when continuing is on.
    void KeepGame(const CPuzzle& game);
    // The game ended or a new one began: the kept game is removed.
    void ForgetGame();
    // At start: puts the kept game into `game` when continuing is on and a sound one is
    // kept; true when it did. A damaged kept game is left where it is.
    bool RestoreGame(CPuzzle& game);

private:
    // The game as the history keeps it.
    CGameSummary Summary(const CPuzzle& game, int hintsUsed, bool ended) const;
    void Record(CGameSummary game);
    // Tells the player once that a damaged history was moved aside.
    void TellMovedAside();

    CHost& m_host;
    bool m_resume;
    long long m_startedAt = 0;
    int m_undos = 0;
    // The runs each kept move removed, counted by length as the history counts them.
    std::vector<std::array<int, kHistoryLineLengths>> m_turns;
    long long m_nextRetry = 0;
    // The result of the last game this run added to the table, marked in it.
    std::optional<CResult> m_lastResult;
};
