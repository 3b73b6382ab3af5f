#include "render/PictureCache.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "model/FrameGeometry.h"
#include "render/BmpReader.h"
#include "render/Catalogue.h"
#include "render/PngReader.h"
#include "res/Resources.h"

namespace {

// The frames make a dozen (the coming balls' previews and the reach marks, six colours
// each); the bound keeps any other use from growing the cache without end.
constexpr std::size_t kMaxMadePictures = 64;

struct Cache {
    int scale = 1;
    std::map<int, std::shared_ptr<const CPicture>> pictures;
    // Those of the pictures above made while their own bytes were missing: a larger one
    // from the scale-1 picture, or none.
    std::set<int> standIns;
    // Made from the pictures above; emptied whenever they are.
    std::map<std::pair<const CPicture*, std::array<int, 6>>, CPicture> made;
    // The panel's words, by language and scheme.
    std::map<std::pair<std::string, int>, std::shared_ptr<const CPicture>> words;
    std::string language;
    int decodes = 0;
    std::uint64_t generation = 1;
    MissingPictureHandler missing = nullptr;
    MissingPanelWordsHandler missingWords = nullptr;
};

void Clear(Cache& cache) {
    cache.made.clear();
    cache.pictures.clear();
    cache.standIns.clear();
    cache.words.clear();
    ++cache.generation;
}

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
                                      std::span<const std::uint8_t> small, int width, int height,
                                      int scale) {
    const int s = CFrameGeometry(scale).Scale();
    if (s > 1) {
        std::optional<CPicture> larger = ReadPng(png, width * s, height * s);
        if (larger) {
            return larger;
        }
    }
    std::optional<CPicture> picture = IsPng(small) ? ReadPng(small, width, height) : ReadBmp(small);
    if (!picture || picture->width != width || picture->height != height) {
        return std::nullopt;
    }
    if (s == 1) {
        return picture;
    }
    return Enlarged(*picture, s);
}

// The cache for pictures at `scale`, emptied when it held another scale's.
Cache& CacheAt(int s) {
    Cache& cache = TheCache();
    if (s != cache.scale) {
        Clear(cache);
        cache.scale = s;
    }
    return cache;
}

std::shared_ptr<const CPicture> FindPicture(int number, int scale) {
    const int s = CFrameGeometry(scale).Scale();
    Cache& cache = CacheAt(s);
    const auto found = cache.pictures.find(number);
    if (found != cache.pictures.end()) {
        return found->second;
    }
    const CatalogueEntry* entry = FindCatalogueEntry(number);
    if (entry == nullptr) {
        return nullptr;
    }
    ++cache.decodes;
    const ResourceBytes small = FindBitmapResource(number, 1);
    const ResourceBytes larger = s > 1 ? FindBitmapResource(number, s) : ResourceBytes{};
    if (s > 1 ? larger.empty() : small.empty()) {
        cache.standIns.insert(number);
        if (cache.missing != nullptr) {
            cache.missing(number, s);
        }
    }
    std::optional<CPicture> picture = DecodePicture(larger, small, entry->width, entry->height, s);
    std::shared_ptr<const CPicture> shared;
    if (picture) {
        shared = std::make_shared<const CPicture>(std::move(*picture));
    }
    // A damaged picture is remembered too: it is not decoded again for every frame.
    cache.pictures.emplace(number, shared);
    return shared;
}

bool IsDecodedPictureSize(int number, int scale, int width, int height) {
    const int s = CFrameGeometry(scale).Scale();
    const CatalogueEntry* entry = FindCatalogueEntry(number);
    return s == scale && entry != nullptr && width == entry->width * s &&
           height == entry->height * s;
}

bool AddDecodedPicture(int number, int scale, CPicture picture) {
    if (!IsDecodedPictureSize(number, scale, picture.width, picture.height) ||
        picture.pixels.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        return false;
    }
    Cache& cache = CacheAt(scale);
    if (cache.pictures.contains(number)) {
        return false;
    }
    cache.pictures.emplace(number, std::make_shared<const CPicture>(std::move(picture)));
    return true;
}

const CPicture* FindMadePicture(const CPicture* picture, const std::array<int, 6>& key,
                                const std::function<CPicture()>& make) {
    Cache& cache = TheCache();
    // Only a picture the cache holds: its address cannot be taken by another picture
    // before the made ones are freed with it.
    const bool held = std::any_of(cache.pictures.begin(), cache.pictures.end(),
                                  [&](const auto& entry) { return entry.second.get() == picture; });
    if (picture == nullptr || !held) {
        return nullptr;
    }
    const auto at = std::make_pair(picture, key);
    auto found = cache.made.find(at);
    if (found == cache.made.end()) {
        if (cache.made.size() >= kMaxMadePictures) {
            return nullptr;
        }
        found = cache.made.emplace(at, make()).first;
    }
    return &found->second;
}

void SetPanelLanguage(std::string language) {
    TheCache().language = std::move(language);
}

std::string PanelLanguage() {
    return TheCache().language;
}

std::shared_ptr<const CPicture> FindPanelWords(int scheme, int scale) {
    const int s = CFrameGeometry(scale).Scale();
    Cache& cache = CacheAt(s);
    const CatalogueEntry* panel = FindCatalogueEntry(PanelForScheme(scheme));
    if (cache.language.empty() || panel == nullptr) {
        return nullptr;
    }
    const auto key = std::make_pair(cache.language, panel->choice);
    const auto found = cache.words.find(key);
    if (found != cache.words.end()) {
        return found->second;
    }
    const auto part = [&](const char* name) {
        const ResourceBytes bytes = FindPanelWordsResource(cache.language, name, s);
        if (bytes.empty() && cache.missingWords != nullptr) {
            cache.missingWords(cache.language, name, s);
        }
        return bytes;
    };
    const ResourceBytes wordsBytes = part("words");
    const ResourceBytes palettesBytes = part("palettes");
    std::optional<CPicture> words = ReadPng(wordsBytes, panel->width * s, panel->height * s);
    const std::optional<CPicture> palettes = ReadPng(palettesBytes, 256, kPanelSchemes);
    std::shared_ptr<const CPicture> shared;
    if (words && palettes) {
        ++cache.decodes;
        const Color* palette =
            palettes->pixels.data() + static_cast<std::size_t>(panel->choice) * 256;
        // A grey level holds the index in every channel.
        for (Color& pixel : words->pixels) {
            const unsigned index = pixel & 0xFFu;
            pixel = index == kPanelWordsLeave ? kPanelWordsKey : palette[index];
        }
        shared = std::make_shared<const CPicture>(std::move(*words));
    }
    // Missing or damaged words are remembered too, until the pictures are freed (missing
    // ones also when fetched words arrive).
    cache.words.emplace(key, shared);
    return shared;
}

void SetMissingPanelWordsHandler(MissingPanelWordsHandler handler) {
    TheCache().missingWords = handler;
}

void FreePictures() {
    Clear(TheCache());
}

void FreeStandInPictures() {
    Cache& cache = TheCache();
    std::size_t freed = 0;
    for (int number : cache.standIns) {
        freed += cache.pictures.erase(number);
    }
    cache.standIns.clear();
    freed += std::erase_if(cache.words, [](const auto& entry) { return entry.second == nullptr; });
    if (freed > 0) {
        // Made pictures are known by their source's address, which a freed picture gives up.
        cache.made.clear();
        ++cache.generation;
    }
}

std::uint64_t PictureGeneration() {
    return TheCache().generation;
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
    for (const auto& [key, picture] : TheCache().words) {
        if (picture) {
            bytes += picture->pixels.size() * sizeof(Color);
        }
    }
    return bytes;
}

std::size_t MadePictureBytes() {
    std::size_t bytes = 0;
    for (const auto& [key, picture] : TheCache().made) {
        bytes += picture.pixels.size() * sizeof(Color);
    }
    return bytes;
}
