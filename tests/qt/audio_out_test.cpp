// The audio output: damaged images and a machine without sound are silent failures.
#include <QAudioDevice>
#include <QMediaDevices>
#include <cstdint>
#include <vector>

#include "app/qt/AudioSinkOut.h"
#include "tests/qt/QtTestSupport.h"

namespace {

TEST(AudioSinkOutTest, DamagedImagesPlayNothingAndCutOffTheSoundBefore) {
    CAudioSinkOut out;
    const ResourceBytes down = FindResource("DOWN", "WAVE");
    ASSERT_FALSE(down.empty());
    const std::vector<std::uint8_t> garbage(64, 0xAB);
    // Empty, garbage, cut inside the format chunk, a header alone: each after a good
    // sound, which it stops whether or not that one could play here.
    for (const ResourceBytes damaged :
         {ResourceBytes{}, ResourceBytes(garbage), down.first(30), down.first(12)}) {
        out.Play(down);
        out.Play(damaged);
        EXPECT_FALSE(out.IsPlaying()) << damaged.size() << " bytes";
    }
}

TEST(AudioSinkOutTest, WithoutAnOutputDeviceEverySoundFailsSilently) {
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        GTEST_SKIP() << "this machine has sound; the tests play none";
    }
    CAudioSinkOut out;
    for (const char* name : {"DOWN", "REMOVE", "WIN", "DOWN"}) {
        const ResourceBytes wave = FindResource(name, "WAVE");
        ASSERT_FALSE(wave.empty()) << name;
        out.Play(wave);
        EXPECT_FALSE(out.IsPlaying()) << name;
    }
    QApplication::processEvents();
}

}  // namespace
