#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/ResultsTable.h"

class CHost;
class CPuzzle;

// The player's records beside the single best result: the table of the ten best results
// and the game kept for the next start (Continue Last Game). The view owns one.
class CRecords {
public:
    // Tidies the folders the game writes, and reads whether games are continued.
    explicit CRecords(CHost& host);
    // Waits until the kept game is stored.
    ~CRecords();
    CRecords(const CRecords&) = delete;
    CRecords& operator=(const CRecords&) = delete;

    // The single best result as it stood before the game ended: it joins the table when
    // the table does not exist yet (a player of an earlier version).
    struct Best {
        int points;
        std::string name;
    };
    static Best ReadBest();

    // A finished game: its result joins the table when it has points and belongs in the
    // ten. `name` is the name just entered for a new best, empty when none was entered;
    // then the stored best name is used, and without one the system account's name.
    // `game`: the game's number, 0 for a game seeded by the clock.
    void AddResult(int points, const std::string& name, const Best& before, std::uint32_t game);
    // Opens the table (File > Best Results...).
    void ShowTable();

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
    CHost& m_host;
    bool m_resume;
    // The result of the last game this run added to the table, marked in it.
    std::optional<CResult> m_lastResult;
};
