// libFuzzer target: copies and fills with arbitrary arguments between small surfaces,
// one of them a window context, another possibly a loaded picture, stay inside every
// surface.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "render/Surface.h"

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;

    int Int() {
        std::int32_t v = 0;
        const std::size_t n = size < sizeof v ? size : sizeof v;
        std::memcpy(&v, data, n);
        data += n;
        size -= n;
        return v;
    }
    std::uint8_t Byte() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    CWindowDC window(in.Byte() % 64, in.Byte() % 64);
    CDC a, b;
    a.CreateCompatibleDC(&window);
    b.CreateCompatibleDC(&window);
    CBitmap ba, bb;
    ba.CreateCompatibleBitmap(window, in.Byte() % 48, in.Byte() % 48);
    // The second bitmap is black, a catalogue picture, or a picture made of the input's
    // next bytes; the two pictures stay encoded until a copy or another use decodes them.
    const std::uint8_t kind = in.Byte();
    if (kind % 3 == 0) {
        bb.CreateCompatibleBitmap(window, in.Byte() % 48, in.Byte() % 48);
    } else if (kind % 3 == 1) {
        const int numbers[] = {130, 143, 142, 145, 156, 148, 147};
        bb.LoadBitmap(numbers[in.Byte() % 7]);
    } else {
        const std::size_t n =
            std::min<std::size_t>(in.size, static_cast<std::size_t>(in.Byte()) * 8);
        bb.LoadBitmap(std::span<const std::uint8_t>(in.data, n));
        in.data += n;
        in.size -= n;
    }
    a.SelectObject(&ba);
    b.SelectObject(&bb);
    CDC* surfaces[] = {&window, &a, &b, nullptr};
    while (in.size > 0) {
        const std::uint8_t op = in.Byte();
        CDC* dst = surfaces[op % 3];
        const CDC* src = surfaces[(op >> 2) % 4];
        switch ((op >> 4) % 3) {
            case 0: {
                const int x = in.Int(), y = in.Int(), w = in.Int(), h = in.Int();
                const int sx = in.Int(), sy = in.Int();
                dst->BitBlt(x, y, w, h, src, sx, sy);
                break;
            }
            case 1: {
                // Small sizes keep each call quick; positions stay arbitrary.
                const int x = in.Int(), y = in.Int(), w = in.Byte() - 64, h = in.Byte() - 64;
                const int sx = in.Int(), sy = in.Int(), sw = in.Byte() - 64, sh = in.Byte() - 64;
                dst->StretchBlt(x, y, w, h, src, sx, sy, sw, sh);
                break;
            }
            default: {
                const CRect r{in.Int(), in.Int(), in.Int(), in.Int()};
                dst->FillRect(r, CBrush(static_cast<Color>(in.Int())));
                break;
            }
        }
    }
    return 0;
}
