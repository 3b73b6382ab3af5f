// What frames keep between calls: the bitmap each window composes its frames in, and
// the reduced balls worked out once from the cached ball strips. Neither may show: a
// frame is the same whatever the window drew before, and a reduction of a cached picture
// is the same as that of a private copy of its pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/Puzzle.h"
#include "render/BoardMarks.h"
#include "render/Catalogue.h"
#include "render/PictureCache.h"
#include "render/Surface.h"
#include "store/SettingsStore.h"
#include "tests/render/frame_support.h"
#include "tests/render/surface_support.h"

using namespace frame_test;

namespace {

auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

::testing::AssertionResult SameSurface(const CWindowDC& got, const CWindowDC& want) {
    if (got.Width() != want.Width() || got.Height() != want.Height()) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    const Color* a = got.Surface().Pixels();
    const Color* b = want.Surface().Pixels();
    const std::size_t count = static_cast<std::size_t>(want.Width()) * want.Height();
    if (std::equal(a, a + count, b)) {
        return ::testing::AssertionSuccess();
    }
    return RegionEquals(got, 0, 0, want.Width(), want.Height(), want.Surface(), 0, 0);
}

struct GameCase {
    std::string name;
    std::function<void(CPuzzle&)> setUp;
    int scheme;
};

// Games whose frames differ everywhere a frame can differ: balls and shadows at every
// offset, a selection, previews shown and hidden, another background and strip, and
// missing pictures after frames that had them.
std::vector<GameCase> Games() {
    const auto busy = [](CPuzzle& game) {
        StartEmptyGame(game, 7);
        for (int i = 0; i < 40; ++i) {
            game.SetCell((i * 3) % 8, (i * 5 + i / 8) % 8, i % 6);
        }
        game.SetAnimation(1);
        game.ClickCell(3 * 50 + 25, 7 * 50 + 25);
    };
    return {
        {"Busy", busy, 1},
        {"EmptyBoardHiddenPreviews",
         [](CPuzzle& game) {
             StartEmptyGame(game, 11);
             game.SetHideNext(1);
         },
         0},
        {"OtherBackgroundAndStrip",
         [&](CPuzzle& game) {
             busy(game);
             game.SetBackground(131);
             game.SetTileset(145);
         },
         3},
        {"MissingBackgroundAndStrip",
         [](CPuzzle& game) {
             StartEmptyGame(game, 3);
             game.SetCell(0, 0, 4);
             game.SetCell(5, 6, 2);
             game.SetBackground(-5);
             game.SetTileset(999);
         },
         2},
        {"MissingBackgroundOnly",
         [&](CPuzzle& game) {
             busy(game);
             game.SetBackground(-5);
         },
         1},
    };
}

// Every game at every scale, drawn in turn into one window that is resized between
// the scales: each full frame, and each pulse frame after it, equals the frame drawn in
// a window of its own.
TEST(ComposingBitmap, FrameIndependentOfWhatTheWindowDrewBefore) {
    PrivateSettings::Forget();
    CWindowDC shared(600, 401, 1);
    for (int s = 1; s <= 3; ++s) {
        shared.Resize(600 * s, 401 * s, s);
        for (const GameCase& c : Games()) {
            SCOPED_TRACE(c.name + " at scale " + std::to_string(s));
            CPuzzle game;
            c.setUp(game);
            CWindowDC own(600 * s, 401 * s, s);
            game.Draw(own, c.scheme);
            game.Draw(shared, c.scheme);
            EXPECT_TRUE(SameSurface(shared, own));
            for (int tick = 0; tick < 2; ++tick) {
                game.DrawPulse(shared);
                CWindowDC ownPulse(600 * s, 401 * s, s);
                game.Draw(ownPulse, c.scheme);
                EXPECT_TRUE(SameSurface(shared, ownPulse)) << "tick " << tick;
            }
        }
    }
}

// One game changed a little between frames, in every way a frame shows: each full
// frame, and the pulse frame after it, equals the frame drawn in a window of its own.
TEST(ComposingBitmap, EveryChangeShowsInTheNextFrame) {
    PrivateSettings::Forget();
    CPuzzle game;
    StartEmptyGame(game, 5);
    for (int i = 0; i < 30; ++i) {
        game.SetCell((i * 3) % 8, (i * 5 + i / 8) % 8, i % 6);
    }
    game.SetCell(1, 1, -1);
    game.SetCell(1, 2, -1);
    game.SetAnimation(1);
    CBoardMarks marks;
    marks.cursor = {4, 4};
    game.SetMarks(&marks);
    int scheme = 1;
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"Start", [] {}},
        {"CursorMoves",
         [&] {
             marks.cursor = {5, 4};
         }},
        {"CursorLeaves",
         [&] {
             marks.cursor = {-1, -1};
         }},
        {"SelectBall",
         [&] {
             game.SetCell(2, 1, 4);
             game.ClickCell(2 * 50 + 25, 1 * 50 + 25);
             ASSERT_EQ(game.GetSelX(), 2);
         }},
        {"ReachShown", [&] { marks.showReach = true; }},
        {"OtherSelection",
         [&] {
             game.SetCell(1, 0, 3);
             game.ClickCell(1 * 50 + 25, 0 * 50 + 25);
             ASSERT_EQ(game.GetSelY(), 0);
             ASSERT_EQ(game.NoPath(1, 1), 0);
         }},
        {"ReachHidden", [&] { marks.showReach = false; }},
        {"TravelStarts",
         [&] {
             marks.travelAt = {1, 1};
             marks.travelTo = {1, 2};
             marks.travelColor = 2;
             game.SetCell(1, 2, 2);
         }},
        {"TravelMoves",
         [&] {
             marks.travelAt = {1, 0};
         }},
        {"TravelEnds",
         [&] {
             marks.travelAt = {-1, -1};
         }},
        {"HintShown",
         [&] {
             marks.hintFrom = {2, 1};
             marks.hintTo = {0, 0};
         }},
        {"HintGone",
         [&] {
             marks.hintFrom = {-1, -1};
             marks.hintTo = {-1, -1};
         }},
        {"BallRemoved", [&] { game.SetCell(1, 2, -1); }},
        {"PreviewsHidden", [&] { game.SetHideNext(1); }},
        {"PreviewsShown", [&] { game.SetHideNext(0); }},
        {"NewComingBalls", [&] { game.PlaceNextBalls(); }},
        {"ScoreRises", [&] { game.AddLineScore(5); }},
        {"BestStored", [&] { ASSERT_TRUE(WriteSetting("Best\\Rez", "4321")); }},
        {"OtherScheme", [&] { scheme = 2; }},
        {"OtherBackground", [&] { game.SetBackground(131); }},
        {"StandartBackground", [&] { game.SetBackground(130); }},
        {"OtherStrip", [&] { game.SetTileset(146); }},
        {"PicturesFreed", [&] { FreePictures(); }},
        {"AnimationOff", [&] { game.SetAnimation(0); }},
    };
    for (int s = 1; s <= 3; s += 2) {
        CWindowDC shared(600 * s, 401 * s, s);
        for (const auto& [name, change] : steps) {
            SCOPED_TRACE(name + " at scale " + std::to_string(s));
            change();
            CWindowDC own(600 * s, 401 * s, s);
            game.Draw(own, scheme);
            game.Draw(shared, scheme);
            EXPECT_TRUE(SameSurface(shared, own));
            game.DrawPulse(shared);
            CWindowDC ownPulse(600 * s, 401 * s, s);
            game.Draw(ownPulse, scheme);
            EXPECT_TRUE(SameSurface(shared, ownPulse));
        }
        game.SetAnimation(1);
    }
    game.SetMarks(nullptr);
}

// The window composes its frames in its own pixels: whatever else draws into it
// between two frames (the spare row's fill of a paint, a fill over part of the board, a
// copy over the panel, a resize to the same size) is drawn over by the next full frame,
// and over the board by the next pulse frame. The full frame is shown as one copy of
// the frame.
TEST(ComposingBitmap, FrameWholeAfterTheWindowIsDrawnInto) {
    PrivateSettings::Forget();
    CPuzzle game;
    StartEmptyGame(game, 9);
    for (int i = 0; i < 20; ++i) {
        game.SetCell((i * 3) % 8, (i * 5 + i / 8) % 8, i % 6);
    }
    game.SetAnimation(1);
    const Memory picture(300, 300, Rgb(40, 50, 60));
    const std::vector<std::pair<std::string, std::function<void(CWindowDC&)>>> drawings = {
        {"WholeWindowFilled",
         [](CWindowDC& w) {
             w.FillRect(CRect{0, 0, w.Width(), w.Height()}, CBrush(Rgb(1, 2, 3)));
         }},
        {"CellFilled",
         [](CWindowDC& w) {
             w.FillRect(CRect{100, 150, 150, 200}, CBrush(Rgb(250, 0, 0)));
         }},
        {"PictureOverPanel", [&](CWindowDC& w) { w.BitBlt(350, 50, 300, 300, &picture.dc, 0, 0); }},
        {"SameSizeAgain", [](CWindowDC& w) { w.Resize(w.Width(), w.Height(), w.GetScale()); }},
    };
    for (const auto& [name, draw] : drawings) {
        SCOPED_TRACE(name);
        CWindowDC window(600, 401);
        game.Draw(window, 1);
        draw(window);
        std::vector<CRect> shown;
        window.SetListener([&](const CRect& r) { shown.push_back(r); });
        window.ResetFrameCount();
        game.Draw(window, 1);
        window.SetListener(nullptr);
        CWindowDC own(600, 401);
        game.Draw(own, 1);
        EXPECT_TRUE(RegionEquals(window, 0, 0, 600, 400, own, 0, 0));
        EXPECT_EQ(window.FrameCount(), 1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].right, 600);
        EXPECT_EQ(shown[0].bottom, 400);

        draw(window);
        game.DrawPulse(window);
        CWindowDC ownPulse(600, 401);
        game.Draw(ownPulse, 1);
        EXPECT_TRUE(RegionEquals(window, 0, 0, 400, 400, ownPulse, 0, 0));
    }
}

// A surface that is not a window composes off screen and receives the finished frame
// in one copy: the same frame, full and pulse, as a window's at every scale.
TEST(ComposingBitmap, MemorySurfaceReceivesTheWindowsFrame) {
    PrivateSettings::Forget();
    CPuzzle game;
    StartEmptyGame(game, 4);
    for (int i = 0; i < 20; ++i) {
        game.SetCell((i * 5) % 8, (i * 3 + i / 8) % 8, i % 6);
    }
    game.SetAnimation(1);
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE("scale " + std::to_string(s));
        Memory memory(600 * s, 400 * s, Rgb(9, 9, 9));
        memory.dc.SetScale(s);
        game.Draw(memory.dc, 2);
        CWindowDC window(600 * s, 401 * s, s);
        game.Draw(window, 2);
        EXPECT_TRUE(RegionEquals(memory.dc, 0, 0, 600 * s, 400 * s, window, 0, 0));
        game.DrawPulse(memory.dc);
        CWindowDC pulse(600 * s, 401 * s, s);
        game.Draw(pulse, 2);
        EXPECT_TRUE(RegionEquals(memory.dc, 0, 0, 400 * s, 400 * s, pulse, 0, 0));
    }
}

// The bitmap a surface keeps for composing its frames off screen (where the surface is
// not a window, which composes in its own pixels) is kept: it is made anew only when the
// frame's size changes.
TEST(ComposingBitmap, KeptWhileTheSizeStays) {
    CWindowDC window(600, 401);
    CComposing& first = window.Composing(600, 400);
    const Color* pixels = first.bitmap.Pixels();
    first.bitmap.Pixels()[0] = Rgb(1, 2, 3);
    first.looks.panel.generation = 7;
    first.looks.cells[2][5].generation = 7;
    CComposing& again = window.Composing(600, 400);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.bitmap.Pixels(), pixels);
    EXPECT_EQ(again.bitmap.GetPixel(0, 0), Rgb(1, 2, 3));
    EXPECT_EQ(again.looks.panel.generation, 7u);
    EXPECT_EQ(again.looks.cells[2][5].generation, 7u);
    // Another size: a new black bitmap, and no looks.
    CComposing& larger = window.Composing(1200, 800);
    EXPECT_EQ(larger.bitmap.Width(), 1200);
    EXPECT_EQ(larger.bitmap.Height(), 800);
    EXPECT_EQ(larger.looks.panel, CPanelLook{});
    EXPECT_EQ(larger.looks.cells[2][5], CCellLook{});
    EXPECT_TRUE(RegionIs(larger.bitmap, 0, 0, 1200, 800, Rgb(0, 0, 0)));
    // A size no bitmap can have: empty, and nothing draws into it.
    EXPECT_TRUE(window.Composing(-1, 5).bitmap.IsEmpty());
}

// A copy of `picture`'s pixels that the bitmap owns.
void OwnCopy(const CBitmap& picture, Memory& into) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            into.Set(x, y, picture.GetPixel(x, y));
        }
    }
}

// Reduces cell c of `from` (ball size `ball`) to size x size at (x, y) of a fresh
// marked surface, and returns that surface's pixels.
std::vector<Color> Reduce(const CDC& from, int ball, int c, int size, int x, int y) {
    Memory out(4 * ball, 2 * ball, Rgb(9, 9, 9));
    out.dc.StretchBlt(x, y, size, size, &from, ball * c, 0, ball, ball);
    const Color* pixels = out.bitmap.Pixels();
    return std::vector<Color>(pixels, pixels + 8 * ball * ball);
}

// Every ball strip at every scale, every colour, at the sizes the frames reduce balls
// to (previews and reach marks) and at sizes that enlarge: the reduction of the cached
// strip, first made and then reused, equals that of an owned copy of its pixels. A
// reduction that is clipped by the destination is worked out afresh each time.
TEST(MadePictures, ReducedCachedStripEqualsReducedCopy) {
    for (int s = 1; s <= 3; ++s) {
        FreePictures();
        for (const int number : {142, 143, 145, 146}) {
            SCOPED_TRACE("strip " + std::to_string(number) + " at scale " + std::to_string(s));
            CBitmap strip;
            ASSERT_TRUE(strip.LoadBitmap(number, s));
            ASSERT_NE(strip.SharedPicture(), nullptr);
            Memory copy(strip.Width(), strip.Height(), 0);
            OwnCopy(strip, copy);
            CDC cached;
            cached.CreateCompatibleDC(nullptr);
            cached.SelectObject(&strip);
            const int ball = 35 * s;
            for (int c = 0; c < 6; ++c) {
                for (const int size : {20 * s, 10 * s, 17, 36 * s}) {
                    const std::vector<Color> want = Reduce(copy.dc, ball, c, size, 3, 5);
                    for (int round = 0; round < 2; ++round) {
                        EXPECT_EQ(Reduce(cached, ball, c, size, 3, 5), want)
                            << "colour " << c << " size " << size << " round " << round;
                    }
                    // Partly outside the destination on the left and at the bottom.
                    const int bottom = 2 * ball - size / 2;
                    EXPECT_EQ(Reduce(cached, ball, c, size, -4, bottom),
                              Reduce(copy.dc, ball, c, size, -4, bottom))
                        << "clipped, colour " << c << " size " << size;
                }
            }
            cached.SelectObject(nullptr);
        }
        EXPECT_GT(MadePictureBytes(), 0u);
    }
    FreePictures();
    EXPECT_EQ(MadePictureBytes(), 0u);
}

// A picture the cache has let go of (a scale switch) while a bitmap still holds it is
// reduced afresh and nothing is kept for it: its address may later be another's.
TEST(MadePictures, NothingKeptForAPictureNoLongerCached) {
    FreePictures();
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(142, 1));
    Memory copy(strip.Width(), strip.Height(), 0);
    OwnCopy(strip, copy);
    CBitmap other;
    ASSERT_TRUE(other.LoadBitmap(142, 2));  // frees the pictures of scale 1
    CDC held;
    held.CreateCompatibleDC(nullptr);
    held.SelectObject(&strip);
    EXPECT_EQ(Reduce(held, 35, 4, 20, 7, 7), Reduce(copy.dc, 35, 4, 20, 7, 7));
    EXPECT_EQ(MadePictureBytes(), 0u);
    held.SelectObject(nullptr);
    FreePictures();
}

// The shadow under a ball whose strip holds only part of it: the part the strip lacks
// shows the shadow, as if the whole square had been filled before the ball.
TEST(ShadowUnderBall, StripTooNarrowForTheColourShowsTheWholeShadow) {
    PrivateSettings::Forget();
    CPuzzle game;
    StartEmptyGame(game);
    game.SetBackground(131);
    game.SetCell(2, 3, 5);
    CWindowDC window(600, 401);
    PulseTo(game, window, 3);
    ASSERT_EQ(game.GetPulse(), 3);
    const Color kStrip = Rgb(200, 10, 30);
    // A strip with 10 columns of colour 5's cell, with none of it, and with all of it.
    for (const int width : {35 * 5 + 10, 35 * 5, 35 * 6}) {
        SCOPED_TRACE("strip width " + std::to_string(width));
        Memory strip(width, 35, kStrip);
        Memory frame(600, 400, Rgb(9, 9, 9));
        game.DrawCell(frame.dc, strip.dc, 2, 3);
        const int ox = 50 * 2 + 7;
        const int oy = 50 * 3 + 7;
        const int shown = std::max(0, std::min(35, width - 35 * 5));
        // The ball's columns that the strip has, then the shadow behind the rest of it
        // (inside the shadow's square), then the background colour.
        EXPECT_TRUE(RegionIs(frame.dc, ox + 3, oy + 3, shown, 35, kStrip));
        EXPECT_TRUE(RegionIs(frame.dc, ox + 3 + shown, oy + 3, 29 - shown, 29, kShadowBlue));
        EXPECT_TRUE(RegionIs(frame.dc, ox - 3, oy - 3, 35, 6, kShadowBlue));
        EXPECT_TRUE(RegionIs(frame.dc, ox - 3, oy + 3, 6, 29, kShadowBlue));
        EXPECT_TRUE(
            RegionIs(frame.dc, ox + 32, oy + 32, 6, 6, shown == 35 ? kStrip : Rgb(9, 9, 9)));
    }
}

}  // namespace
