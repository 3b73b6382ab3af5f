#include "render/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "model/FrameGeometry.h"
#include "render/BmpReader.h"
#include "render/PictureCache.h"
#include "res/Resources.h"

namespace {

// The largest bitmap a surface makes: 8192 x 8192 pixels (256 MiB).
constexpr int kMaxSide = 8192;

// One axis of a plain copy, clipped to both surfaces. Returns false when nothing is
// left. Works in 64 bits so that no argument can overflow.
bool ClipSpan(std::int64_t& dst, std::int64_t& src, std::int64_t& len, std::int64_t dstSize,
              std::int64_t srcSize) {
    if (len <= 0) {
        return false;
    }
    if (dst < 0) {
        src -= dst;
        len += dst;
        dst = 0;
    }
    if (src < 0) {
        dst -= src;
        len += src;
        src = 0;
    }
    len = std::min({len, dstSize - dst, srcSize - src});
    return len > 0;
}

// A plain copy's part that lies inside both bitmaps: to (dx, dy) from (fx, fy), w x h.
struct CCopySpan {
    std::int64_t dx, dy, fx, fy, w, h;

    CRect Target() const {
        return CRect{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dx + w),
                     static_cast<int>(dy + h)};
    }
};

// The part of a copy of w x h pixels from (sx, sy) of `from` to (x, y) of `dst` that lies
// inside both; nothing when either bitmap is missing or empty, or no pixel is left.
std::optional<CCopySpan> ClipCopy(const CBitmap* dst, const CBitmap* from, int x, int y, int w,
                                  int h, int sx, int sy) {
    if (!dst || !from || dst->IsEmpty() || from->IsEmpty()) {
        return std::nullopt;
    }
    CCopySpan span{x, y, sx, sy, w, h};
    if (!ClipSpan(span.dx, span.fx, span.w, dst->Width(), from->Width()) ||
        !ClipSpan(span.dy, span.fy, span.h, dst->Height(), from->Height())) {
        return std::nullopt;
    }
    return span;
}

// The interval [begin, end) of one axis, clipped to [0, size).
bool ClipInterval(std::int64_t& begin, std::int64_t& end, std::int64_t size) {
    begin = std::max<std::int64_t>(begin, 0);
    end = std::min<std::int64_t>(end, size);
    return begin < end;
}

// One axis of a reduced copy: destination pixel i (of dstLen) stands for the source
// interval [srcStart + i * srcLen / dstLen, srcStart + (i + 1) * srcLen / dstLen). For
// each destination pixel the source pixels it covers, [first, last) (empty when none lies
// in the source), and for each of them the covered length, in source pixels.
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t weightAt = 0;  // index of the first weight
};

struct Axis {
    std::vector<Span> spans;
    std::vector<double> weights;
    bool any = false;
};

// Destination pixels [from, to) of the axis; all positions are exact integers in
// units of 1 / dstLen of a source pixel, and every product stays below 2^63 because
// all factors are 32-bit values.
Axis MakeAxis(std::int64_t from, std::int64_t to, std::int64_t dstLen, std::int64_t srcStart,
              std::int64_t srcLen, std::int64_t srcSize) {
    Axis axis;
    axis.spans.resize(static_cast<std::size_t>(to - from));
    const double unit = static_cast<double>(dstLen);
    for (std::int64_t i = from; i < to; ++i) {
        const std::int64_t begin = srcStart * dstLen + i * srcLen;
        const std::int64_t end = begin + srcLen;
        const std::int64_t lo = std::max<std::int64_t>(begin, 0);
        const std::int64_t hi = std::min<std::int64_t>(end, srcSize * dstLen);
        if (lo >= hi) {
            continue;
        }
        Span& span = axis.spans[static_cast<std::size_t>(i - from)];
        span.first = static_cast<std::size_t>(lo / dstLen);
        span.last = static_cast<std::size_t>((hi + dstLen - 1) / dstLen);
        span.weightAt = axis.weights.size();
        for (std::size_t k = span.first; k < span.last; ++k) {
            const std::int64_t pixelLo = static_cast<std::int64_t>(k) * dstLen;
            const std::int64_t covered = std::min(pixelLo + dstLen, hi) - std::max(pixelLo, lo);
            axis.weights.push_back(static_cast<double>(covered) / unit);
        }
        axis.any = true;
    }
    return axis;
}

// The area averages of the destination pixels of two axes, row by row; a pixel whose
// span is empty on either axis is left 0.
std::vector<Color> AreaAverage(const Axis& across, const Axis& down, const Color* in,
                               int sourceWidth) {
    const std::size_t cols = across.spans.size();
    const std::size_t rows = down.spans.size();
    const std::size_t srcStride = static_cast<std::size_t>(sourceWidth);
    std::vector<Color> result(cols * rows);
    for (std::size_t r = 0; r < rows; ++r) {
        const Span& fy = down.spans[r];
        if (fy.first == fy.last) {
            continue;
        }
        for (std::size_t c = 0; c < cols; ++c) {
            const Span& fx = across.spans[c];
            if (fx.first == fx.last) {
                continue;
            }
            double sum[4] = {0, 0, 0, 0};
            double total = 0;
            for (std::size_t k = fy.first; k < fy.last; ++k) {
                const double wy = down.weights[fy.weightAt + k - fy.first];
                const Color* line = in + k * srcStride;
                const double* wx = across.weights.data() + fx.weightAt - fx.first;
                for (std::size_t m = fx.first; m < fx.last; ++m) {
                    const double weight = wy * wx[m];
                    const Color p = line[m];
                    sum[0] += weight * static_cast<double>(p >> 24);
                    sum[1] += weight * static_cast<double>((p >> 16) & 0xFF);
                    sum[2] += weight * static_cast<double>((p >> 8) & 0xFF);
                    sum[3] += weight * static_cast<double>(p & 0xFF);
                    total += weight;
                }
            }
            const double scale = 1.0 / total;
            Color out = 0;
            for (double channel : sum) {
                const double v = std::floor(channel * scale + 0.5);
                out = (out << 8) | static_cast<Color>(std::clamp(v, 0.0, 255.0));
            }
            result[r * cols + c] = out;
        }
    }
    return result;
}

// Sets runs of pixels to one colour, in blocks that the compiler writes with wide
// stores; the block is made once for all the rows of a fill.
class ColorRun {
public:
    explicit ColorRun(Color color) : m_color(color) {
        std::fill(std::begin(m_block), std::end(m_block), color);
    }
    void Fill(Color* out, std::size_t n) const {
        std::size_t i = 0;
        for (; i + kBlock <= n; i += kBlock) {
            std::memcpy(out + i, m_block, sizeof m_block);
        }
        std::fill(out + i, out + n, m_color);
    }

private:
    static constexpr std::size_t kBlock = 32;
    Color m_color;
    Color m_block[kBlock];
};

// Fills `rows` rows of `width` pixels, `stride` pixels apart, from `first`: the first row
// pixel by pixel, every other row a copy in the library's widest copies. Rows that touch
// (the whole width of a surface) are copied in blocks that double each time, a dozen
// copies for a surface at a phone's scale.
void FillRows(Color* first, std::size_t stride, std::size_t width, std::size_t rows, Color color) {
    if (rows == 0) {
        return;
    }
    ColorRun(color).Fill(first, width);
    if (stride == width) {
        const std::size_t total = width * rows;
        for (std::size_t done = width; done < total; done *= 2) {
            std::memcpy(first + done, first, std::min(done, total - done) * sizeof(Color));
        }
        return;
    }
    for (std::size_t r = 1; r < rows; ++r) {
        std::memcpy(first + r * stride, first, width * sizeof(Color));
    }
}

}  // namespace

// --- CBitmap

bool CBitmap::Share(std::shared_ptr<const CPicture> picture) {
    DeleteObject();
    m_shared = std::move(picture);
    if (!m_shared) {
        return false;
    }
    m_width = m_shared->width;
    m_height = m_shared->height;
    return true;
}

bool CBitmap::LoadBitmap(int number, int scale) {
    return Share(FindPicture(number, scale));
}

bool CBitmap::LoadPanelWords(int scheme, int scale) {
    return Share(FindPanelWords(scheme, scale));
}

bool CBitmap::LoadBitmap(std::span<const std::uint8_t> bytes) {
    DeleteObject();
    std::optional<CPicture> picture = ReadBmp(bytes);
    if (!picture) {
        return false;
    }
    m_width = picture->width;
    m_height = picture->height;
    m_pixels.assign(picture->pixels.begin(), picture->pixels.end());
    return true;
}

Color* CBitmap::Pixels() {
    if (m_shared) {
        // Drawn into: the cached picture stays as it is, this bitmap takes a copy.
        m_pixels.assign(m_shared->pixels.begin(), m_shared->pixels.end());
        m_shared.reset();
    }
    return m_pixels.data();
}

bool CBitmap::CreateCompatibleBitmap(const CDC& dc, int width, int height) {
    (void)dc;  // every surface has the same 32-bit format
    DeleteObject();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return false;
    }
    // One pass: the storage is not cleared before it is made black.
    m_width = width;
    m_height = height;
    m_pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    FillRows(m_pixels.data(), static_cast<std::size_t>(width), static_cast<std::size_t>(width),
             static_cast<std::size_t>(height), Rgb(0, 0, 0));
    return true;
}

void CBitmap::DeleteObject() {
    m_width = 0;
    m_height = 0;
    m_pixels = {};
    m_shared.reset();
}

Color CBitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return Pixels()[static_cast<std::size_t>(y) * m_width + x];
}

// --- CDC

bool CDC::CreateCompatibleDC(const CDC* dc) {
    // A memory surface; it draws into the bitmap selected into it.
    m_selected = nullptr;
    m_scale = dc ? dc->m_scale : 1;
    m_layout = dc ? dc->m_layout : FrameLayout::Landscape;
    return true;
}

void CDC::SetScale(int scale) {
    m_scale = CFrameGeometry(scale).Scale();
}

void CDC::DeleteDC() {
    m_selected = nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return std::exchange(m_selected, bitmap);
}

int CDC::Width() const {
    const CBitmap* target = Target();
    return target ? target->Width() : 0;
}

int CDC::Height() const {
    const CBitmap* target = Target();
    return target ? target->Height() : 0;
}

Color CDC::GetPixel(int x, int y) const {
    const CBitmap* target = Target();
    return target ? target->GetPixel(x, y) : 0;
}

void CDC::BitBlt(int x, int y, int w, int h, const CDC* src, int sx, int sy) {
    CBitmap* dst = Target();
    const CBitmap* from = src ? src->Target() : nullptr;
    const std::optional<CCopySpan> span = ClipCopy(dst, from, x, y, w, h, sx, sy);
    if (!span) {
        return;
    }
    const auto [dx, dy, fx, fy, cw, ch] = *span;
    const std::size_t dstStride = static_cast<std::size_t>(dst->Width());
    Color* out = dst->Pixels();
    const std::size_t srcStride = static_cast<std::size_t>(from->Width());
    const std::size_t rowBytes = static_cast<std::size_t>(cw) * sizeof(Color);
    const Color* in = from->Pixels();
    if (static_cast<std::size_t>(cw) == dstStride && dstStride == srcStride) {
        // Whole rows of equal bitmaps' width: one block, a single copy (memmove also
        // when it overlaps itself).
        std::memmove(out + static_cast<std::size_t>(dy) * dstStride,
                     in + static_cast<std::size_t>(fy) * srcStride,
                     rowBytes * static_cast<std::size_t>(ch));
        Changed(span->Target(), true);
        return;
    }
    // Within one bitmap the rows are copied in the order that never reads a row
    // already overwritten; memmove handles an overlap inside a row.
    const bool upward = dst == from && dy > fy;
    for (std::int64_t r = 0; r < ch; ++r) {
        const std::int64_t row = upward ? ch - 1 - r : r;
        std::memmove(out + static_cast<std::size_t>(dy + row) * dstStride + dx,
                     in + static_cast<std::size_t>(fy + row) * srcStride + fx, rowBytes);
    }
    Changed(span->Target(), true);
}

void CDC::TransparentBlt(int x, int y, int w, int h, const CDC* src, int sx, int sy,
                         Color transparent) {
    CBitmap* dst = Target();
    const CBitmap* from = src ? src->Target() : nullptr;
    const std::optional<CCopySpan> span =
        dst == from ? std::nullopt : ClipCopy(dst, from, x, y, w, h, sx, sy);
    if (!span) {
        return;
    }
    const auto [dx, dy, fx, fy, cw, ch] = *span;
    const std::size_t dstStride = static_cast<std::size_t>(dst->Width());
    const std::size_t srcStride = static_cast<std::size_t>(from->Width());
    Color* out = dst->Pixels();
    const Color* in = from->Pixels();
    for (std::int64_t r = 0; r < ch; ++r) {
        Color* o = out + static_cast<std::size_t>(dy + r) * dstStride + dx;
        const Color* i = in + static_cast<std::size_t>(fy + r) * srcStride + fx;
        for (std::int64_t c = 0; c < cw; ++c) {
            if (i[c] != transparent) {
                o[c] = i[c];
            }
        }
    }
    Changed(span->Target(), true);
}

// Area average: destination pixel (i, j) stands for the source rectangle
// [sx + i*sw/w, sx + (i+1)*sw/w) x [sy + j*sh/h, sy + (j+1)*sh/h), and takes the mean of
// the source pixels it covers, each weighted by the covered fraction of its area. Each
// channel (alpha included) is averaged and rounded to the nearest value. Parts of the
// rectangle outside the source are left out of the mean; a destination pixel that
// covers no source pixel at all is left unchanged. The result is computed before any
// pixel is written, so source and destination may be the same surface.
void CDC::StretchBlt(int x, int y, int w, int h, const CDC* src, int sx, int sy, int sw, int sh) {
    CBitmap* dst = Target();
    const CBitmap* from = src ? src->Target() : nullptr;
    if (!dst || !from || dst->IsEmpty() || from->IsEmpty() || w <= 0 || h <= 0 || sw <= 0 ||
        sh <= 0) {
        return;
    }
    // Destination pixels inside the destination surface.
    std::int64_t x0 = x, x1 = std::int64_t{x} + w, y0 = y, y1 = std::int64_t{y} + h;
    if (!ClipInterval(x0, x1, dst->Width()) || !ClipInterval(y0, y1, dst->Height())) {
        return;
    }
    const std::size_t dstStride = static_cast<std::size_t>(dst->Width());
    const CRect changed{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                        static_cast<int>(y1)};
    // Wholly inside both surfaces, the result depends on the source pixels alone: from a
    // cached picture it is made once.
    const bool inside = x0 == x && x1 == std::int64_t{x} + w && y0 == y &&
                        y1 == std::int64_t{y} + h && sx >= 0 && sy >= 0 &&
                        std::int64_t{sx} + sw <= from->Width() &&
                        std::int64_t{sy} + sh <= from->Height();
    if (inside && from->SharedPicture() != nullptr) {
        const CPicture* made = FindMadePicture(from->SharedPicture(), {sx, sy, sw, sh, w, h}, [&] {
            CPicture reduced;
            reduced.width = w;
            reduced.height = h;
            reduced.pixels = AreaAverage(MakeAxis(0, w, w, sx, sw, from->Width()),
                                         MakeAxis(0, h, h, sy, sh, from->Height()), from->Pixels(),
                                         from->Width());
            return reduced;
        });
        if (made != nullptr) {
            Color* out = dst->Pixels();
            for (int r = 0; r < h; ++r) {
                std::memcpy(out + (static_cast<std::size_t>(y) + r) * dstStride + x,
                            made->pixels.data() + static_cast<std::size_t>(r) * w,
                            static_cast<std::size_t>(w) * sizeof(Color));
            }
            Changed(changed, true);
            return;
        }
    }
    const Axis across = MakeAxis(x0 - x, x1 - x, w, sx, sw, from->Width());
    const Axis down = MakeAxis(y0 - y, y1 - y, h, sy, sh, from->Height());
    if (!across.any || !down.any) {
        return;
    }
    const std::size_t cols = static_cast<std::size_t>(x1 - x0);
    const std::size_t rows = static_cast<std::size_t>(y1 - y0);
    const std::vector<Color> result = AreaAverage(across, down, from->Pixels(), from->Width());
    Color* outPixels = dst->Pixels();
    for (std::size_t r = 0; r < rows; ++r) {
        if (down.spans[r].first == down.spans[r].last) {
            continue;
        }
        Color* line = outPixels + (static_cast<std::size_t>(y0) + r) * dstStride +
                      static_cast<std::size_t>(x0);
        for (std::size_t c = 0; c < cols; ++c) {
            if (across.spans[c].first != across.spans[c].last) {
                line[c] = result[r * cols + c];
            }
        }
    }
    Changed(changed, true);
}

void CDC::FillRect(const CRect& rect, const CBrush& brush) {
    CBitmap* dst = Target();
    if (!dst || dst->IsEmpty()) {
        return;
    }
    std::int64_t x0 = rect.left, x1 = rect.right, y0 = rect.top, y1 = rect.bottom;
    if (!ClipInterval(x0, x1, dst->Width()) || !ClipInterval(y0, y1, dst->Height())) {
        return;
    }
    const std::size_t stride = static_cast<std::size_t>(dst->Width());
    const std::size_t width = static_cast<std::size_t>(x1 - x0);
    Color* first =
        dst->Pixels() + static_cast<std::size_t>(y0) * stride + static_cast<std::size_t>(x0);
    FillRows(first, stride, width, static_cast<std::size_t>(y1 - y0), brush.GetColor());
    Changed(CRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                  static_cast<int>(y1)},
            false);
}

CComposing& CDC::Composing(int width, int height) {
    if (!m_composing) {
        m_composing = std::make_unique<CComposing>();
    }
    if (m_composing->bitmap.Width() != width || m_composing->bitmap.Height() != height) {
        m_composing->bitmap.CreateCompatibleBitmap(*this, width, height);
        m_composing->looks = CFrameLooks{};
    }
    return *m_composing;
}

// --- CWindowDC

CWindowDC::CWindowDC(int width, int height, int scale, FrameLayout layout) {
    Resize(width, height, scale, layout);
}

void CWindowDC::Resize(int width, int height, int scale, FrameLayout layout) {
    SetScale(scale);
    SetLayout(layout);
    m_frame.bitmap.CreateCompatibleBitmap(*this, width, height);
    m_frame.looks = CFrameLooks{};
}

CComposing& CWindowDC::FrameTarget(int width, int height) {
    // Whatever the frame's size: the parts outside the surface are clipped away, as
    // they would be by a copy.
    (void)width;
    (void)height;
    return m_frame;
}

void CWindowDC::ShowFrame(const CDC& frame, int width, int height) {
    (void)frame;  // composed in the surface itself
    // What a copy of the frame from (0, 0) would have written.
    const CRect shown{0, 0, std::min(width, Width()), std::min(height, Height())};
    if (shown.right > 0 && shown.bottom > 0) {
        Tell(shown, true);
    }
}

void CWindowDC::ShowFrameParts(const CDC& frame, int width, int height,
                               std::span<const CRect> parts) {
    (void)frame;  // composed in the surface itself
    const int right = std::min(width, Width());
    const int bottom = std::min(height, Height());
    if (right <= 0 || bottom <= 0) {
        return;
    }
    CountFrame();
    for (const CRect& part : parts) {
        const CRect shown{std::max(part.left, 0), std::max(part.top, 0),
                          std::min(part.right, right), std::min(part.bottom, bottom)};
        if (shown.right > shown.left && shown.bottom > shown.top) {
            Tell(shown, false);
        }
    }
}

void CWindowDC::SetListener(std::function<void(const CRect&)> listener) {
    m_listener = std::move(listener);
}

void CWindowDC::Changed(const CRect& rect, bool isCopy) {
    // Drawn into other than by a composer: its notes no longer hold.
    m_frame.looks = CFrameLooks{};
    Tell(rect, isCopy);
}

void CWindowDC::Tell(const CRect& rect, bool isCopy) {
    if (isCopy) {
        ++m_frames;
    }
    if (m_listener) {
        m_listener(rect);
    }
}
