#include "render/PictureCache.h"

#include <map>
#include <optional>
#include <utility>

#include "model/FrameGeometry.h"
#include "render/BmpReader.h"
#include "render/Catalogue.h"
#include "render/PngReader.h"
#include "res/Resources.h"

namespace {

struct Cache {
    int scale = 1;
    std::map<int, std::shared_ptr<const CPicture>> pictures;
    int decodes = 0;
    MissingPictureHandler missing = nullptr;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Each pixel of `small` as an s x s block.
CPicture Enlarged(const CPicture& small, int s) {
    CPicture big;
    big.width = small.width * s;
    big.height = small.height * s;
    big.pixels.resize(static_cast<std::size_t>(big.width) * static_cast<std::size_t>(big.height));
    for (int y = 0; y < big.height; ++y) {
        const Color* in = small.pixels.data() + static_cast<std::size_t>(y / s) * small.width;
        Color* out = big.pixels.data() + static_cast<std::size_t>(y) * big.width;
        for (int x = 0; x < big.width; ++x) {
            out[x] = in[x / s];
        }
    }
    return big;
}

}  // namespace

std::optional<CPicture> DecodePicture(std::span<const std::uint8_t> png,
                                      std::span<const std::uint8_t> bmp, int width, int height,
                                      int scale) {
    const int s = CFrameGeometry(scale).Scale();
    if (s > 1) {
        std::optional<CPicture> larger = ReadPng(png, width * s, height * s);
        if (larger) {
            return larger;
        }
    }
    std::optional<CPicture> small = ReadBmp(bmp);
    if (!small || small->width != width || small->height != height) {
        return std::nullopt;
    }
    if (s == 1) {
        return small;
    }
    return Enlarged(*small, s);
}

std::shared_ptr<const CPicture> FindPicture(int number, int scale) {
    Cache& cache = TheCache();
    const int s = CFrameGeometry(scale).Scale();
    if (s != cache.scale) {
        cache.pictures.clear();
        cache.scale = s;
    }
    const auto found = cache.pictures.find(number);
    if (found != cache.pictures.end()) {
        return found->second;
    }
    const CatalogueEntry* entry = FindCatalogueEntry(number);
    if (entry == nullptr) {
        return nullptr;
    }
    ++cache.decodes;
    const ResourceBytes larger = s > 1 ? FindBitmapResource(number, s) : ResourceBytes{};
    if (s > 1 && larger.empty() && cache.missing != nullptr) {
        cache.missing(number, s);
    }
    std::optional<CPicture> picture =
        DecodePicture(larger, FindBitmapResource(number, 1), entry->width, entry->height, s);
    std::shared_ptr<const CPicture> shared;
    if (picture) {
        shared = std::make_shared<const CPicture>(std::move(*picture));
    }
    // A damaged picture is remembered too: it is not decoded again for every frame.
    cache.pictures.emplace(number, shared);
    return shared;
}

void FreePictures() {
    TheCache().pictures.clear();
}

void SetMissingPictureHandler(MissingPictureHandler handler) {
    TheCache().missing = handler;
}

int PictureDecodeCount() {
    return TheCache().decodes;
}

std::size_t PictureCacheBytes() {
    std::size_t bytes = 0;
    for (const auto& [number, picture] : TheCache().pictures) {
        if (picture) {
            bytes += picture->pixels.size() * sizeof(Color);
        }
    }
    return bytes;
}
