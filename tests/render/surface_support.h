#pragma once

#include "render/Surface.h"

// A memory surface with its own bitmap, every pixel `fill`.
struct Memory {
    CDC dc;
    CBitmap bitmap;
    Memory(int w, int h, Color fill) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(dc, w, h);
        for (int i = 0; i < w * h; ++i) {
            bitmap.Pixels()[i] = fill;
        }
        dc.SelectObject(&bitmap);
    }
    void Set(int x, int y, Color c) { bitmap.Pixels()[y * bitmap.Width() + x] = c; }
};
