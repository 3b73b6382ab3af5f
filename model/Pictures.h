#pragma once

// The pictures a new game shows before any stored choice applies, by number: the
// "Snow" ball strip and the "Blue" background. The catalogue of all pictures is in
// render/Catalogue.h.
constexpr int kInitialBallStrip = 142;
constexpr int kInitialBackground = 151;
