#pragma once

#include <string>

#include "render/Surface.h"

// Writes the picture as an 8-bit RGB PNG file (tools/render-frame/PngEncoder.h). Returns
// false when the file cannot be written or the picture is empty.
bool WritePng(const std::string& path, const CBitmap& picture);
