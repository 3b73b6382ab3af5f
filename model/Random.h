#pragma once

#include <cstdint>

// The game's one random generator: a 32-bit linear congruential generator.
// Seeding sets the state; each draw sets state := state * 214013 + 2531011
// (mod 2^32) and yields bits 16..30 of the new state, 0..32767.

// Seconds since 1 January 1970, 00:00 UTC.
using TimeSource = long long (*)();

// Replaces the clock that seeds the generator; null restores the real clock.
void SetTimeSource(TimeSource f);

// The current calendar time in whole seconds, from the time source.
long long CurrentTime();

// Sets the state to `seed`.
void SeedRandom(std::uint32_t seed);

// Seeds from the calendar time, cut to its low 32 bits.
void SeedRandomFromTime();

// One draw, 0..32767.
int DrawRandom();

// Numbered games: instead of the clock, a game number and how far the game has come seed
// the generator, so that the same number and the same moves give the same balls.
inline constexpr std::uint32_t kMinGameNumber = 1;
inline constexpr std::uint32_t kMaxGameNumber = 999999999;

// What a seed of a numbered game is for.
enum class CSeedUse : std::uint32_t {
    Spawn = 0,    // the new game's balls, or the colours and cells of the coming balls
    NewCell = 1,  // a coming ball whose cell was filled looks for another while it drops
};

// The seed of game `number` after `spawns` earlier spawns (the new game counts as the
// first). Computed in 32-bit unsigned arithmetic only, so every build gives the same.
std::uint32_t GameSeed(std::uint32_t number, std::uint32_t spawns, CSeedUse use);
