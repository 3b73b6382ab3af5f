#pragma once

// Helpers shared by the frame, panel, pulse and lines tests: pictures loaded by number,
// pixel comparisons of a window against the picture a region must come from, a game
// with a known board, and a private settings folder for the best result.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "model/Puzzle.h"
#include "model/Random.h"
#include "render/Surface.h"

namespace frame_test {

constexpr Color kShadowStandart = Rgb(150, 69, 4);
constexpr Color kShadowBlue = Rgb(6, 61, 143);

inline CBitmap Picture(int number) {
    CBitmap bitmap;
    bitmap.LoadBitmap(number);
    return bitmap;
}

// Every pixel of the w x h region at (x, y) of `surface` equals the pixel at
// (sx + dx, sy + dy) of `source`.
template <typename Surface, typename Source>
::testing::AssertionResult RegionEquals(const Surface& surface, int x, int y, int w, int h,
                                        const Source& source, int sx, int sy) {
    int wrong = 0;
    std::string first;
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const Color got = surface.GetPixel(x + dx, y + dy);
            const Color want = source.GetPixel(sx + dx, sy + dy);
            if (got != want) {
                if (wrong == 0) {
                    first = "first at (" + std::to_string(x + dx) + ", " + std::to_string(y + dy) +
                            "): got " + std::to_string(got) + ", want " + std::to_string(want);
                }
                ++wrong;
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong << " pixels differ, " << first;
}

// Every pixel of the region is `color`.
template <typename Surface>
::testing::AssertionResult RegionIs(const Surface& surface, int x, int y, int w, int h,
                                    Color color) {
    int wrong = 0;
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            if (surface.GetPixel(x + dx, y + dy) != color) {
                ++wrong;
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong << " pixels are not " << color;
}

// Cell (x, y) of the board holding a ball of colour c drawn from `strip` at shadow
// offset p on `background` (flat when p < 0): the ball's square, the visible band of
// the shadow, and the background around both.
template <typename Surface>
::testing::AssertionResult CellShowsBall(const Surface& surface, int x, int y, int c, int p,
                                         const CBitmap& strip, const CBitmap& background,
                                         Color shadow) {
    const int ox = 50 * x + 7;
    const int oy = 50 * y + 7;
    const int shift = p < 0 ? 0 : p;
    int wrong = 0;
    std::string first;
    for (int py = 50 * y; py < 50 * y + 50; ++py) {
        for (int px = 50 * x; px < 50 * x + 50; ++px) {
            Color want;
            const bool inBall = px >= ox + shift && px < ox + shift + 35 && py >= oy + shift &&
                                py < oy + shift + 35;
            const bool inShadow =
                p >= 0 && px >= ox - p && px < ox - p + 35 && py >= oy - p && py < oy - p + 35;
            if (inBall) {
                want = strip.GetPixel(35 * c + px - ox - shift, py - oy - shift);
            } else if (inShadow) {
                want = shadow;
            } else {
                want = background.GetPixel(px, py);
            }
            if (surface.GetPixel(px, py) != want) {
                if (wrong == 0) {
                    first = "first at (" + std::to_string(px) + ", " + std::to_string(py) + ")";
                }
                ++wrong;
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << wrong << " pixels of cell (" << x << ", " << y << ") are wrong, " << first;
}

// Cell c of ball strip `tileset` reduced to a 20 x 20 preview by the surface layer.
inline CBitmap ReducedBall(int tileset, int c, const CDC& like) {
    CBitmap strip = Picture(tileset);
    CBitmap reduced;
    reduced.CreateCompatibleBitmap(like, 20, 20);
    CDC source;
    CDC target;
    source.CreateCompatibleDC(&like);
    target.CreateCompatibleDC(&like);
    CBitmap* previousSource = source.SelectObject(&strip);
    CBitmap* previousTarget = target.SelectObject(&reduced);
    target.StretchBlt(0, 0, 20, 20, &source, 35 * c, 0, 35, 35);
    source.SelectObject(previousSource);
    target.SelectObject(previousTarget);
    return reduced;
}

// The seed of every new game comes from this clock, so that a test can pick one.
inline long long g_seconds = 0;
inline long long TestClock() {
    return g_seconds;
}

// A new game whose board is then emptied: score 0, no selection, the coming balls
// chosen by the seed `seconds`.
inline void StartEmptyGame(CPuzzle& game, long long seconds = 0) {
    SetTimeSource(&TestClock);
    g_seconds = seconds;
    game.NewGame();
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            game.SetCell(x, y, -1);
        }
    }
}

// Starts empty games from successive seeds until `wanted` holds for the coming balls.
inline bool StartEmptyGameWhere(CPuzzle& game, const std::function<bool(const CPuzzle&)>& wanted) {
    for (long long seconds = 1; seconds < 100000; ++seconds) {
        StartEmptyGame(game, seconds);
        if (wanted(game)) {
            return true;
        }
    }
    return false;
}

// Coming ball i has colour c and stands on cell (x, y).
inline bool ComingBall(const CPuzzle& game, int c, int x, int y) {
    for (int i = 0; i < 3; ++i) {
        if (game.GetNextColor(i) == c && game.GetNextX(i) == x && game.GetNextY(i) == y) {
            return true;
        }
    }
    return false;
}

// Some coming ball is previewed on cell (x, y).
inline bool PreviewOn(const CPuzzle& game, int x, int y) {
    for (int i = 0; i < 3; ++i) {
        if (game.GetNextColor(i) >= 0 && game.GetNextX(i) == x && game.GetNextY(i) == y) {
            return true;
        }
    }
    return false;
}

// Brings the shadow offset to p (0..3) with the animation on, by pulse ticks.
inline void PulseTo(CPuzzle& game, CDC& dc, int p) {
    game.SetAnimation(1);
    for (int tick = 0; tick < 8 && game.GetPulse() != p; ++tick) {
        game.DrawPulse(dc);
    }
}

// A settings folder of its own for the whole test program, so that the best result
// read by every panel is the one the test stores, and nothing of the user's is touched.
class PrivateSettings : public ::testing::Environment {
public:
    // Removes whatever the tests stored so far.
    static void Forget() {
        const char* folder = getenv("XDG_CONFIG_HOME");
        if (folder == nullptr || std::string(folder).find("pebrix-frame-") == std::string::npos) {
            return;
        }
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pebrix-frame-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_folder = pattern;
            setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        }
    }
    void TearDown() override {
        std::error_code ignored;
        if (!m_folder.empty()) {
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

private:
    std::string m_folder;
};

}  // namespace frame_test
