#include "model/Random.h"

#include <chrono>

namespace {

std::uint32_t g_state = 1;

long long SystemTime() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

TimeSource g_timeSource = SystemTime;

}  // namespace

void SetTimeSource(TimeSource f) {
    g_timeSource = f != nullptr ? f : SystemTime;
}

long long CurrentTime() {
    return g_timeSource();
}

void SeedRandom(std::uint32_t seed) {
    g_state = seed;
}

void SeedRandomFromTime() {
    SeedRandom(static_cast<std::uint32_t>(CurrentTime()));
}

int DrawRandom() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7fffu);
}
