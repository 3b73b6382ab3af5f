#pragma once

// Names of the stored settings, below the program's settings path.
namespace setting_key {
inline constexpr const char* kSoundOn = "SoundOn";      // the mute flag: "1" means muted
inline constexpr const char* kSkin = "SkinID";          // panel colour scheme 0..4
inline constexpr const char* kTileset = "Tileset";      // ball set, its "Select Tiles" position
inline constexpr const char* kBackground = "Fon";       // background, its "Back Picture" position
inline constexpr const char* kAnimation = "Anim";       // nonzero: the shadows pulse
inline constexpr const char* kHideNext = "NEXT";        // 1 hides the coming balls
inline constexpr const char* kMoveAnim = "MoveAnim";    // 1: a moved ball travels its way
inline constexpr const char* kShowReach = "ShowReach";  // 1: reachable cells are marked
inline constexpr const char* kZoom = "Zoom";            // 0 automatic, 1..3 the view's zoom
inline constexpr const char* kBestScore = "Best\\Rez";
inline constexpr const char* kBestName = "Best\\Name";
inline constexpr const char* kResume = "Resume";  // 1: the game goes on at the next start
}  // namespace setting_key
