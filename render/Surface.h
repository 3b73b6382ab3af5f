#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "model/FrameGeometry.h"
#include "render/Color.h"
#include "render/FrameLooks.h"
#include "render/Picture.h"

// Software drawing surfaces of 32-bit pixels in the screen's layout (render/Color.h).
// Every copy and fill is clipped to its source and destination.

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
// A picture loaded by number shares the decoded pixels of the picture cache
// (render/PictureCache.h) and is only read; drawing into it first gives it pixels of
// its own. Any other bitmap owns its pixels.
class CBitmap {
public:
    // Loads catalogue picture `number` drawn for frames at `scale` (1..3; any other
    // scale loads as the nearest of them). On any failure (missing or damaged picture)
    // the bitmap stays empty and the result is false.
    bool LoadBitmap(int number, int scale = 1);
    // Loads the panel's words of the panel language for a colour scheme
    // (FindPanelWords); false, and empty, when there are none.
    bool LoadPanelWords(int scheme, int scale);
    // Decodes a BMP picture held in memory into pixels of the bitmap's own.
    bool LoadBitmap(std::span<const std::uint8_t> bytes);
    // A bitmap of the given size in the surface's format; every pixel black.
    bool CreateCompatibleBitmap(const CDC& dc, int width, int height);
    void DeleteObject();

    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Color GetPixel(int x, int y) const;  // 0 outside the picture
    const Color* Pixels() const { return m_shared ? m_shared->pixels.data() : m_pixels.data(); }
    Color* Pixels();
    // The cached picture whose pixels this bitmap shares; null when it has its own.
    const CPicture* SharedPicture() const { return m_shared.get(); }

private:
    // Shares a cached picture's pixels; false, and empty, when there is none.
    bool Share(std::shared_ptr<const CPicture> picture);

    int m_width = 0;
    int m_height = 0;
    std::vector<Color, UnsetAllocator<Color>> m_pixels;  // unless shared
    std::shared_ptr<const CPicture> m_shared;            // a cached picture
};

// A bitmap a surface keeps for composing its frames (CDC::Composing), and the look of
// each part of it as its composer last drew the part: a part whose look has not changed
// since is still in the bitmap and need not be drawn again. Whoever draws into the
// bitmap in any other way empties the looks.
struct CComposing {
    CBitmap bitmap;
    CFrameLooks looks;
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
    // The same copy of every pixel of src but those of colour `transparent`, which leave
    // the destination's pixels as they are.
    void TransparentBlt(int x, int y, int w, int h, const CDC* src, int sx, int sy,
                        Color transparent);
    // Reduced (or enlarged) copy of sw x sh from (sx, sy) of src into w x h at (x, y),
    // by area average: each destination pixel is the mean of the source area it covers,
    // every source pixel weighted by the fraction of it that is covered (all four
    // channels, rounded). Source area outside src is left out of the mean; a destination
    // pixel that covers none of src keeps its value. Zero or negative sizes copy nothing
    // (no mirroring). Source and destination may be the same surface. A reduction of a
    // cached picture that lies wholly inside both surfaces is worked out once and kept
    // in the picture cache (render/PictureCache.h); later ones are plain copies.
    void StretchBlt(int x, int y, int w, int h, const CDC* src, int sx, int sy, int sw, int sh);
    // Fills left..right-1, top..bottom-1, clipped to the surface; an empty or inverted
    // rectangle fills nothing.
    void FillRect(const CRect& rect, const CBrush& brush);

    Color GetPixel(int x, int y) const;  // 0 outside the surface
    int Width() const;
    int Height() const;

    // The bitmap of width x height that this surface keeps for composing its frames off
    // screen, so that drawing a frame allocates nothing, with its composer's notes. Made
    // black, without notes, when first asked for at that size; after that it holds
    // whatever the last frame left in it.
    CComposing& Composing(int width, int height);
    // Where a frame of width x height is composed: the bitmap of Composing, which
    // ShowFrame copies to this surface in one piece. A window composes in its own
    // pixels instead (CWindowDC).
    virtual CComposing& FrameTarget(int width, int height) { return Composing(width, height); }
    // Shows the top left width x height of the frame composed in FrameTarget, which
    // `frame` holds: a copy of it to this surface.
    virtual void ShowFrame(const CDC& frame, int width, int height) {
        BitBlt(0, 0, width, height, &frame, 0, 0);
    }
    // The same where only `parts` of the frame (inside its top left width x height) have
    // changed since the frame last shown: a surface that can show them alone does.
    virtual void ShowFrameParts(const CDC& frame, int width, int height,
                                std::span<const CRect> parts) {
        (void)parts;
        ShowFrame(frame, width, height);
    }

    // The scale the surface's frames are drawn at, 1..3 (see model/FrameGeometry.h):
    // every length of the frame is multiplied by it. A surface made compatible with
    // another takes that one's scale; a new surface has scale 1.
    int GetScale() const { return m_scale; }
    void SetScale(int scale);
    // The layout of the surface's frames, taken over like the scale; a new surface has
    // the landscape layout.
    FrameLayout GetLayout() const { return m_layout; }
    void SetLayout(FrameLayout layout) { m_layout = layout; }
    // The geometry of the surface's frames: its scale in its layout.
    CFrameGeometry Geometry() const { return CFrameGeometry(m_scale, m_layout); }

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
    FrameLayout m_layout = FrameLayout::Landscape;
    std::unique_ptr<CComposing> m_composing;
};

// The surface that stands for the view's client area. Copies into it are what the
// player sees: each copy that writes pixels counts as one frame, and the listener hears
// of every change (copy or fill) with the changed rectangle, clipped to the surface, so
// that a front end can show it at once. A fill notifies but counts no frame. Surfaces
// made compatible with it are ordinary memory surfaces.
//
// Frames are composed in the surface's own pixels, through a memory surface, so that no
// copy is needed: the player sees them only when ShowFrame tells of the finished frame,
// as one copy. The looks of the parts composed there hold while nothing else draws into
// the surface; any other change, and a new size, empties them.
class CWindowDC : public CDC {
public:
    CWindowDC(int width, int height, int scale = 1, FrameLayout layout = FrameLayout::Landscape);

    // A new surface of the given size, scale and layout, every pixel black; the frame
    // count and the listener stay.
    void Resize(int width, int height, int scale, FrameLayout layout = FrameLayout::Landscape);

    int FrameCount() const { return m_frames; }
    void ResetFrameCount() { m_frames = 0; }
    void SetListener(std::function<void(const CRect&)> listener);
    const CBitmap& Surface() const { return m_frame.bitmap; }

    CComposing& FrameTarget(int width, int height) override;
    void ShowFrame(const CDC& frame, int width, int height) override;
    // One frame, as ShowFrame; the listener hears of each part (none when none changed).
    void ShowFrameParts(const CDC& frame, int width, int height,
                        std::span<const CRect> parts) override;

protected:
    CBitmap* Target() const override { return &m_frame.bitmap; }
    void Changed(const CRect& rect, bool isCopy) override;

private:
    void Tell(const CRect& rect, bool isCopy);
    void CountFrame() { ++m_frames; }

    mutable CComposing m_frame;  // the surface, and the looks of the frame composed in it
    int m_frames = 0;
    std::function<void(const CRect&)> m_listener;
};
