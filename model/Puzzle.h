#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/BackOne.h"
#include "model/Board.h"
#include "model/GameRecord.h"

class CDC;           // a drawing surface; see render/Surface.h
struct CBoardMarks;  // what the view shows over the board; see render/BoardMarks.h

// Cells of one run of like balls, in order from the run's starting cell.
struct CCellList {
    int x[10];
    int y[10];
};

// A board cell: column x and row y, each 0..7.
struct CCell {
    int x;
    int y;
    bool operator==(const CCell&) const = default;
};

// One game: the board, the coming balls, the selection, the score, the pulse
// animation, the display choices and the undo history. The rules live in model/,
// the drawing operations in render/.
class CPuzzle {
public:
    CPuzzle();
    virtual ~CPuzzle();
    CPuzzle(const CPuzzle&) = delete;
    CPuzzle& operator=(const CPuzzle&) = delete;

    // --- state (model/Puzzle.cpp)
    void Reset();
    int CountEmpty() const;
    int GetScore() const { return m_score; }
    void SetAnimation(int on);
    int GetAnimation() const { return m_pulseStep; }
    void SetHideNext(int v) { m_hideNext = v; }
    int GetHideNext() const { return m_hideNext; }
    void SetTileset(int id) { m_tileset = id; }
    int GetTileset() const { return m_tileset; }
    void SetBackground(int id) { m_background = id; }
    int GetBackground() const { return m_background; }

    // Read access for front ends and tests. Outside the board GetCell gives -1 and
    // SetCell does nothing; SetCell also ignores a colour outside -1..5. Outside
    // 0..2 the coming-ball getters give -1.
    int GetCell(int x, int y) const;
    void SetCell(int x, int y, int color);
    int GetSelX() const { return m_selX; }
    int GetSelY() const { return m_selY; }
    int GetNextColor(int i) const;
    int GetNextX(int i) const;
    int GetNextY(int i) const;
    // The colour of the coming ball shown on cell (x, y): the last one announced there, or
    // -1 when none is, or while the previews are hidden.
    int ShownComingBall(int x, int y) const;
    int GetHistorySize() const { return static_cast<int>(m_history.size()); }
    int GetPulse() const { return m_pulse; }
    int GetSkin() const { return m_skin; }
    // The marks every composed board shows over the game; null for none. The view
    // owns them; they must outlive the game or be taken back first.
    void SetMarks(const CBoardMarks* marks) { m_marks = marks; }
    const CBoardMarks* GetMarks() const { return m_marks; }

    // --- selecting and moving (model/PuzzleMoves.cpp)
    int ClickCell(int px, int py);
    // True when the selected ball cannot reach the empty cell (x, y), false when a way
    // through empty cells leads there; true without a selection or off the board.
    bool NoPath(int x, int y);
    // The way the selected ball takes to (x, y) when a click there moves it: the cells
    // from the selected one to (x, y), both included, each a side neighbour of the one
    // before, every one after the first empty, as few as any such way has. Empty when
    // a click there moves nothing (the reachability test above is the rule).
    std::vector<CCell> FindPath(int x, int y);
    // Drops the selection, if any; the board does not change.
    void DropSelection();

    // --- lines and scoring (model/PuzzleLines.cpp)
    // The fewest balls of one colour in a row that are removed.
    static constexpr int kShortestRun = 4;
    int FindLine(CCellList& list);
    int CollectRun(int x, int y, CCellList& list, int& n, int dx, int dy);
    void AddLineScore(int n);
    // One removal pass: finds the first run, empties its cells and scores it.
    // Returns the run's length, or 0 when the board holds no run.
    int RemoveFirstRun();

    // --- spawning and new game (model/PuzzleSpawn.cpp); the random generator and
    // its replaceable clock are in model/Random.h
    void NewGame();
    // The number of the games NewGame starts from now on: 0 for games seeded by the
    // clock, else kMinGameNumber..kMaxGameNumber (model/Random.h), whose balls follow
    // from the number and the moves alone.
    void SetGameNumber(std::uint32_t number) { m_gameNumber = number; }
    std::uint32_t GetGameNumber() const { return m_gameNumber; }
    // How many times this game has spawned balls, its first balls included.
    std::uint32_t GetSpawns() const { return m_spawns; }
    int PickNextPosition(int i);
    // What PlaceNextBalls did after dropping the coming balls.
    enum PlaceResult : int {
        kNextChosen = 0,  // new coming balls are announced
        kBoardFull = -1,  // fewer than kMinEmptyCells are left: none are chosen
    };
    PlaceResult PlaceNextBalls();
    // Drops the coming balls as a record says they dropped and announces the balls it
    // names, as PlaceNextBalls would have. False, changing nothing, when a ball would land
    // on a taken cell or off the board, or a colour is not one of the game's.
    bool PlaceRecordedBalls(const CRecordedDrops& drops);

    // --- undo (model/PuzzleUndo.cpp)
    void SaveUndo();
    int Undo();
    // The game as one snapshot (board, coming balls and their cells, score, game number
    // and spawns) and its undo
    // history, oldest first: what a continued game keeps.
    CBackOne GetSnapshot() const;
    const std::vector<CBackOne>& GetHistory() const { return m_history; }
    // Puts a kept game back: the snapshot becomes the game and `history` its undo
    // history; no ball is selected.
    void RestoreGame(const CBackOne& now, std::vector<CBackOne> history);

    // --- the game's full record (model/GameRecord.h), kept as the game is played
    const CGameRecord& GetRecord() const { return m_recorder.Record(); }
    // The record in its compact byte form, for the game history.
    std::string EncodedGameRecord() const { return EncodeGameRecord(GetRecord()); }

    // --- drawing (render/)
    // Removes the runs one pass at a time and redraws the frame after each; 1 when it
    // removed any. The length of each pass's run is added to `lengths` when given.
    int RemoveLines(CDC& dc, std::vector<int>* lengths = nullptr);
    void Draw(CDC& dc, int scheme);
    void DrawCell(CDC& frame, CDC& source, int x, int y);
    void DrawNextPreview(CDC& frame, CDC& source, int i);
    // The side panel with the score and `best`, the best result.
    void DrawPanel(CDC& frame, int best);
    void DrawNumber(CDC& frame, int value, int y);
    void DrawPulse(CDC& dc);
    // The board area alone, composed afresh and copied to `dc`; the pulse stays.
    void DrawBoard(CDC& dc);

private:
    void ApplySnapshot(const CBackOne& snapshot);
    int SearchPath(int x, int y, CBoard& grid);
    // Coming ball i (0..2) has a cell on the board.
    bool HasNextCell(int i) const;
    void ClearNextCell(int i);
    // Seeds the generator for a spawn: from the clock, or in a numbered game from the
    // number and the spawns so far; counts the spawn.
    void ReseedForSpawn();

    int m_colorCount;
    CBoard m_board;
    int m_nextColor[6];
    int m_nextPos[12];
    int m_selX;
    int m_selY;
    int m_score;
    int m_pulse;
    int m_pulseStep;
    int m_hideNext;
    int m_tileset;
    int m_background;
    std::vector<CBackOne> m_history;
    std::uint32_t m_gameNumber = 0;
    std::uint32_t m_spawns = 0;
    int m_skin;
    const CBoardMarks* m_marks = nullptr;
    CGameRecorder m_recorder;
};
