/*
 * Copies a bitmap's pixels into RGB rows, has EncodePng build the file in memory, and only then
 * opens the path and writes it.
 */
#include "tools/render-frame/PngWriter.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "tools/render-frame/PngEncoder.h"

bool WritePng(const std::string& path, const CBitmap& picture) {
    if (picture.IsEmpty()) {
        return false;
    }
    PngImage image;
    image.width = picture.Width();
    image.height = picture.Height();
    image.colourType = 2;  // RGB
    // A picture 2 wide and 3 high needs 3 * (1 + 6) = 21 bytes.
    image.rows.reserve(static_cast<std::size_t>(image.height) *
                       (1 + 3 * static_cast<std::size_t>(image.width)));
    for (int y = 0; y < image.height; ++y) {
        image.rows.push_back(0);  // no filter
        for (int x = 0; x < image.width; ++x) {
            const Color c = picture.GetPixel(x, y);
            image.rows.insert(image.rows.end(), {Red(c), Green(c), Blue(c)});
        }
    }
    const std::vector<std::uint8_t> file = EncodePng(image);
    // Binary mode keeps the 0x0A bytes from being expanded to line ends on Windows, which would
    // corrupt the PNG.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}
