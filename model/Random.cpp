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

std::uint32_t GameSeed(std::uint32_t number, std::uint32_t spawns, CSeedUse use) {
    // Each input is spread over all bits and folded in, then the bits are mixed so that
    // neighbouring numbers and counts give unrelated seeds.
    std::uint32_t h = number * 0x9E3779B1u;
    h ^= spawns * 0x85EBCA77u + 0x7F4A7C15u + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint32_t>(use) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}
