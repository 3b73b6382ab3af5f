// The side panel: the scheme's picture, with the words of the player's language over
// its English ones, and the score and the best result written in the scheme's digit
// glyphs.

#include <cstdint>

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/Catalogue.h"
#include "render/PictureCache.h"
#include "render/Surface.h"

void CPuzzle::DrawPanel(CDC& frame, int best) {
    const CFrameGeometry g(frame.GetScale());
    CDC panel;
    panel.CreateCompatibleDC(&frame);
    CBitmap picture;
    picture.LoadBitmap(PanelForScheme(m_skin), g.Scale());
    // Drawn over the last frame's panel: where the picture does not cover the panel (a
    // missing or damaged picture) it starts black, as on a new bitmap.
    if (picture.Width() < g.PanelWidth() || picture.Height() < g.FrameHeight()) {
        frame.FillRect(CRect{g.PanelLeft(), 0, g.PanelLeft() + g.PanelWidth(), g.FrameHeight()},
                       CBrush(Rgb(0, 0, 0)));
    }
    CBitmap* previous = panel.SelectObject(&picture);
    frame.BitBlt(g.PanelLeft(), 0, g.PanelWidth(), g.FrameHeight(), &panel, 0, 0);
    // Another language's words: the pixels where its panel differs from the English one.
    // Without them (English, a language without words, damaged words) the English stay.
    CBitmap words;
    if (!picture.IsEmpty() && words.LoadPanelWords(m_skin, g.Scale())) {
        panel.SelectObject(&words);
        frame.TransparentBlt(g.PanelLeft(), 0, g.PanelWidth(), g.FrameHeight(), &panel, 0, 0,
                             kPanelWordsKey);
        panel.SelectObject(&picture);
    }

    DrawNumber(frame, m_score, g.ScoreTop());
    DrawNumber(frame, best, g.BestTop());

    panel.SelectObject(previous);
    picture.DeleteObject();
    panel.DeleteDC();
}

void CPuzzle::DrawNumber(CDC& frame, int value, int y) {
    const CFrameGeometry g(frame.GetScale());
    CDC glyphs;
    glyphs.CreateCompatibleDC(&frame);
    CBitmap strip;
    strip.LoadBitmap(DigitsForScheme(m_skin), g.Scale());
    CBitmap* previous = glyphs.SelectObject(&strip);

    // Six glyphs, the last digit rightmost: short numbers get leading zeros and a
    // million or more shows its last six digits. The score never falls below zero,
    // but the best result comes from the settings file and may be negative: such a
    // number shows the digits of its magnitude, so every glyph is one of 0..9 and no
    // copy reaches left of the strip. The magnitude is taken in 64 bits, where the
    // magnitude of INT_MIN fits.
    const std::int64_t signedValue = value;
    std::uint64_t magnitude =
        static_cast<std::uint64_t>(signedValue < 0 ? -signedValue : signedValue);
    const int size = g.DigitSize();
    for (int i = frame_geometry::kDigitCount - 1; i >= 0; --i) {
        const int digit = static_cast<int>(magnitude % 10);
        frame.BitBlt(g.DigitLeft(i), y, size, size, &glyphs, size * digit, 0);
        magnitude /= 10;
    }

    glyphs.SelectObject(previous);
    strip.DeleteObject();
    glyphs.DeleteDC();
}
