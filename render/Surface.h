#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "render/BmpReader.h"
#include "render/Color.h"

// Software drawing surfaces of 32-bit pixels. A pixel is 0xFFRRGGBB (the layout of
// QImage::Format_RGB32). Every copy and fill is clipped to its source and destination.

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;   // excluded
    int bottom = 0;  // excluded
};

class CDC;

// Storage for pixels that leaves them unset when it grows: every bitmap writes each of
// its pixels as soon as it has them (black, or the decoded picture).
template <typename T>
struct UnsetAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <typename U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A picture: a width, a height and its pixels. Empty when it holds no picture.
//
// A loaded picture is checked in full at once but decoded only when it is used: a plain
// copy from it decodes the copied rectangle straight into the destination, reading the
// embedded (constant) file bytes. Any other use (its pixels, GetPixel, a reduced copy,
// being drawn into, more copies than the picture has pixels) first decodes the whole
// picture into the bitmap's own pixels, once. Nothing outlives the bitmap object.
class CBitmap {
public:
    // Loads catalogue picture `number` from the embedded resources, drawn for frames at
    // `scale` (1..3; any other scale loads as the nearest of them). On any failure
    // (missing or damaged picture) the bitmap stays empty and the result is false.
    bool LoadBitmap(int number, int scale = 1);
    // The same for a picture held in memory; `bytes` must outlive the bitmap (or the
    // next LoadBitmap / DeleteObject).
    bool LoadBitmap(std::span<const std::uint8_t> bytes);
    // A bitmap of the given size in the surface's format; every pixel black.
    bool CreateCompatibleBitmap(const CDC& dc, int width, int height);
    void DeleteObject();

    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Color GetPixel(int x, int y) const;  // 0 outside the picture
    const Color* Pixels() const {
        Decode();
        return m_pixels.data();
    }
    Color* Pixels() {
        Decode();
        return m_pixels.data();
    }

private:
    friend class CDC;

    bool IsEncoded() const { return !m_encoded.empty(); }
    // Decodes a still encoded picture into m_pixels.
    void Decode() const {
        if (IsEncoded()) {
            DecodeAll();
        }
    }
    void DecodeAll() const;
    // Whether a plain copy of `area` pixels should decode straight into its destination:
    // yes until the copies have decoded as many pixels as the picture has, so a picture
    // copied piecemeal many times is decoded whole once instead.
    bool TakeDirectCopy(std::int64_t area) const;

    int m_width = 0;
    int m_height = 0;
    // The pixels, or nothing while the picture is encoded (decoded on demand, hence
    // mutable: reading a loaded picture decodes it).
    mutable std::vector<Color, UnsetAllocator<Color>> m_pixels;
    mutable std::span<const std::uint8_t> m_encoded;
    mutable BmpFormat m_format;
    mutable std::int64_t m_directPixels = 0;
};

// A solid brush.
class CBrush {
public:
    explicit CBrush(Color color) : m_color(color) {}
    Color GetColor() const { return m_color; }

private:
    Color m_color;
};

// A drawing surface. A memory surface draws into the bitmap selected into it;
// with no bitmap selected every operation on it does nothing.
class CDC {
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    bool CreateCompatibleDC(const CDC* dc);
    void DeleteDC();
    // Selects a bitmap (or none) and returns the one it replaces.
    CBitmap* SelectObject(CBitmap* bitmap);

    // Plain copy of a w x h rectangle from (sx, sy) of src to (x, y). Only the pixels
    // that lie in both surfaces are copied; a copy within one surface acts as if the
    // source were read in full first. Without a bitmap on either side nothing happens.
    void BitBlt(int x, int y, int w, int h, const CDC* src, int sx, int sy);
    // Reduced (or enlarged) copy of sw x sh from (sx, sy) of src into w x h at (x, y),
    // by area average: each destination pixel is the mean of the source area it covers,
    // every source pixel weighted by the fraction of it that is covered (all four
    // channels, rounded). Source area outside src is left out of the mean; a destination
    // pixel that covers none of src keeps its value. Zero or negative sizes copy nothing
    // (no mirroring). Source and destination may be the same surface.
    void StretchBlt(int x, int y, int w, int h, const CDC* src, int sx, int sy, int sw, int sh);
    // Fills left..right-1, top..bottom-1, clipped to the surface; an empty or inverted
    // rectangle fills nothing.
    void FillRect(const CRect& rect, const CBrush& brush);

    Color GetPixel(int x, int y) const;  // 0 outside the surface
    int Width() const;
    int Height() const;

    // The scale the surface's frames are drawn at, 1..3 (see model/FrameGeometry.h):
    // every length of the frame is multiplied by it. A surface made compatible with
    // another takes that one's scale; a new surface has scale 1.
    int GetScale() const { return m_scale; }
    void SetScale(int scale);

protected:
    virtual CBitmap* Target() const { return m_selected; }
    // Called after an operation has written the (clipped) rectangle.
    virtual void Changed(const CRect& rect, bool isCopy) {
        (void)rect;
        (void)isCopy;
    }

private:
    CBitmap* m_selected = nullptr;
    int m_scale = 1;
};

// The surface that stands for the view's client area. Copies into it are what the
// player sees: each copy that writes pixels counts as one frame, and the listener hears
// of every change (copy or fill) with the changed rectangle, clipped to the surface, so
// that a front end can show it at once. A fill notifies but counts no frame. Surfaces
// made compatible with it are ordinary memory surfaces.
class CWindowDC : public CDC {
public:
    CWindowDC(int width, int height, int scale = 1);

    // A new surface of the given size and scale, every pixel black; the frame count
    // and the listener stay.
    void Resize(int width, int height, int scale);

    int FrameCount() const { return m_frames; }
    void ResetFrameCount() { m_frames = 0; }
    void SetListener(std::function<void(const CRect&)> listener);
    const CBitmap& Surface() const { return m_surface; }

protected:
    CBitmap* Target() const override { return &m_surface; }
    void Changed(const CRect& rect, bool isCopy) override;

private:
    mutable CBitmap m_surface;
    int m_frames = 0;
    std::function<void(const CRect&)> m_listener;
};
