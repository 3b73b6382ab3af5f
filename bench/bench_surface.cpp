// Costs of the surface layer: loading and decoding each catalogue picture from the
// embedded resources, loading one and copying it whole (decoded on the copy), a black
// frame bitmap, a 400 x 400 plain copy, the 35 x 35 -> 20 x 20 reduced copy, a shadow fill,
// and a memcpy of a whole 600 x 400 frame as the reference.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "render/Catalogue.h"
#include "render/Surface.h"
#include "res/Resources.h"

namespace {

struct Memory {
    CDC dc;
    CBitmap bitmap;
    Memory(int w, int h) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(dc, w, h);
        for (int i = 0; i < w * h; ++i) {
            bitmap.Pixels()[i] = Rgb(i & 0xFF, (i >> 8) & 0xFF, 7);
        }
        dc.SelectObject(&bitmap);
    }
};

// Argument: the index into the catalogue.
void BM_LoadPicture(benchmark::State& state) {
    const CatalogueEntry& e = Catalogue()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::to_string(e.number) + " " + std::to_string(e.width) + "x" +
                   std::to_string(e.height) + " " + std::to_string(e.bitsPerPixel) + "bpp");
    if (FindBitmapResource(e.number).empty()) {
        state.SkipWithError("picture not embedded");
        return;
    }
    for (auto _ : state) {
        CBitmap b;
        benchmark::DoNotOptimize(b.LoadBitmap(e.number));
        benchmark::DoNotOptimize(b.Pixels());
    }
    state.SetItemsProcessed(state.iterations() * e.width * e.height);
}
BENCHMARK(BM_LoadPicture)->DenseRange(0, static_cast<int>(Catalogue().size()) - 1);

// Loading a picture and copying it whole into a frame, as a drawing does: the copy
// decodes straight from the embedded file into the frame. Argument: catalogue index.
void BM_LoadAndCopyPicture(benchmark::State& state) {
    const CatalogueEntry& e = Catalogue()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::to_string(e.number) + " " + std::to_string(e.width) + "x" +
                   std::to_string(e.height) + " " + std::to_string(e.bitsPerPixel) + "bpp");
    Memory frame(600, 400);
    CDC source;
    source.CreateCompatibleDC(&frame.dc);
    for (auto _ : state) {
        CBitmap b;
        b.LoadBitmap(e.number);
        CBitmap* previous = source.SelectObject(&b);
        frame.dc.BitBlt(0, 0, e.width, e.height, &source, 0, 0);
        source.SelectObject(previous);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * e.width * e.height);
}
BENCHMARK(BM_LoadAndCopyPicture)->DenseRange(0, static_cast<int>(Catalogue().size()) - 1);

// A black 600 x 400 frame bitmap, made and freed.
void BM_CreateFrameBitmap(benchmark::State& state) {
    CDC dc;
    for (auto _ : state) {
        CBitmap b;
        b.CreateCompatibleBitmap(dc, 600, 400);
        benchmark::DoNotOptimize(b.Pixels());
    }
    state.SetBytesProcessed(state.iterations() * 600 * 400 * 4);
}
BENCHMARK(BM_CreateFrameBitmap);

// The pictures one full frame loads: background, ball strip, panel, digit strip twice.
void BM_LoadFramePictures(benchmark::State& state) {
    const int numbers[] = {151, 142, 148, 147, 147};
    for (auto _ : state) {
        for (int n : numbers) {
            CBitmap b;
            benchmark::DoNotOptimize(b.LoadBitmap(n));
        }
    }
}
BENCHMARK(BM_LoadFramePictures);

void BM_BitBlt400(benchmark::State& state) {
    Memory src(400, 400), dst(600, 400);
    for (auto _ : state) {
        dst.dc.BitBlt(0, 0, 400, 400, &src.dc, 0, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 400 * 400 * 4);
}
BENCHMARK(BM_BitBlt400);

void BM_BitBltFrameToWindow(benchmark::State& state) {
    Memory frame(600, 400);
    CWindowDC window(600, 401);
    for (auto _ : state) {
        window.BitBlt(0, 0, 600, 400, &frame.dc, 0, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 600 * 400 * 4);
}
BENCHMARK(BM_BitBltFrameToWindow);

void BM_StretchPreview(benchmark::State& state) {
    Memory strip(350, 35), dst(400, 400);
    for (auto _ : state) {
        dst.dc.StretchBlt(15, 15, 20, 20, &strip.dc, 105, 0, 35, 35);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchPreview);

void BM_FillShadow(benchmark::State& state) {
    Memory dst(400, 400);
    const CBrush brush(Rgb(6, 61, 143));
    for (auto _ : state) {
        dst.dc.FillRect(CRect{104, 254, 139, 289}, brush);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillShadow);

// The reference: the cheapest possible copy of a whole frame.
void BM_MemcpyFrame(benchmark::State& state) {
    std::vector<Color> src(600 * 400, Rgb(1, 2, 3)), dst(600 * 400);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(Color));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 600 * 400 * 4);
}
BENCHMARK(BM_MemcpyFrame);

}  // namespace
