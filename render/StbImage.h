#pragma once

// stb_image (Debian's libstb-dev), reduced to PNG from memory. Its include folder is
// given to the compiler, so that a build with its own copy of the header works alike.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>
