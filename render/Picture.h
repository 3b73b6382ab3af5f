#pragma once

#include <vector>

#include "render/Color.h"

// A decoded picture: rows top first, pixels in the screen's layout (render/Color.h).
struct CPicture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};
