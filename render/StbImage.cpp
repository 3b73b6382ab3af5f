// The one translation unit that holds stb_image's implementation; it is compiled
// without the project's warnings (see render/CMakeLists.txt).
#define STB_IMAGE_IMPLEMENTATION
#include "render/StbImage.h"
