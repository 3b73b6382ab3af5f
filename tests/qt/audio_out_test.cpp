// The audio output: damaged images and a machine without sound are silent failures.
#include <QAudioDevice>
#include <QMediaDevices>
#include <cstdint>
#include <vector>

#include "app/qt/AudioSinkOut.h"
#include "tests/qt/QtTestSupport.h"

namespace {

TEST(AudioSinkOutTest, DamagedImagesPlayNothing) {
    CAudioSinkOut out;
    out.Play({});
    const std::vector<std::uint8_t> garbage(64, 0xAB);
    out.Play(garbage);
    const ResourceBytes down = FindResource("DOWN", "WAVE");
    if (!down.empty()) {
        // Cut inside the format chunk, and a header alone.
        out.Play(down.first(30));
        out.Play(down.first(12));
    }
    SUCCEED();
}

TEST(AudioSinkOutTest, WithoutAnOutputDeviceEverySoundFailsSilently) {
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        GTEST_SKIP() << "this machine has sound; the tests play none";
    }
    CAudioSinkOut out;
    for (const char* name : {"DOWN", "REMOVE", "WIN", "DOWN"}) {
        out.Play(FindResource(name, "WAVE"));
    }
    QApplication::processEvents();
    SUCCEED();
}

}  // namespace
