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
