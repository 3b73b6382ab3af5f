#pragma once

#include <array>
#include <cstdint>

#include "model/Board.h"
#include "render/Color.h"

struct CPicture;

// What one part of a composed frame shows, as its composer describes it: equal looks
// stand for equal pixels of that part. A look as constructed matches no drawn one, as
// the generation of the pictures is never 0.

// A board cell: its background, its ball with the ball's shadow, a preview of a coming
// ball and the marks over it.
struct CCellLook {
    std::uint64_t generation = 0;  // of the picture cache, PictureGeneration()
    int scale = 0;
    const CPicture* background = nullptr;
    const CPicture* strip = nullptr;
    int ball = 0;      // -1: none drawn
    int pulse = 0;     // the shadow's offset; -1 for no ball or the flat selected one
    Color shadow = 0;  // 0 where pulse is -1
    int preview = 0;   // the colour of the coming ball shown small, -1: none
    int reach = 0;     // the marks: see CCellMarks
    int travel = 0;
    bool cursor = false;
    bool hint = false;
    bool operator==(const CCellLook&) const = default;
};

// The side panel: its picture, the words of its language over it, its digits and the
// two numbers they show.
struct CPanelLook {
    std::uint64_t generation = 0;
    int scale = 0;
    const CPicture* panel = nullptr;
    const CPicture* words = nullptr;  // null: the picture's own English words
    const CPicture* digits = nullptr;
    int score = 0;
    int best = 0;
    bool operator==(const CPanelLook&) const = default;
};

// The looks of every part of a composed frame: the cells, indexed [x][y], and the
// panel.
struct CFrameLooks {
    std::array<std::array<CCellLook, kBoardCells>, kBoardCells> cells;
    CPanelLook panel;
};
