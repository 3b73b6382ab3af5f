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
    const CFrameGeometry g = frame.Geometry();
    CDC panel;
    panel.CreateCompatibleDC(&frame);
    CBitmap picture;
    picture.LoadBitmap(PanelForScheme(m_skin), g.Scale());
    // The panel's parts where the layout shows them. Drawn over the last frame's panel:
    // where the picture does not cover the panel (a missing or damaged picture) it
    // starts black, as on a new bitmap.
    const bool covered = picture.Width() >= g.PanelWidth() &&
                         picture.Height() >= g.Scaled(frame_geometry::kFrameHeight);
    CBitmap* previous = panel.SelectObject(&picture);
    for (const PanelPiece& piece : g.PanelPieces()) {
        const int width = g.Scaled(piece.source.right - piece.source.left);
        const int height = g.Scaled(piece.source.bottom - piece.source.top);
        const int left = g.Scaled(piece.left);
        const int top = g.Scaled(piece.top);
        if (!covered) {
            frame.FillRect(CRect{left, top, left + width, top + height}, CBrush(Rgb(0, 0, 0)));
        }
        frame.BitBlt(left, top, width, height, &panel, g.Scaled(piece.source.left),
                     g.Scaled(piece.source.top));
    }
    // Another language's words: the pixels where its panel differs from the English one.
    // Without them (English, a language without words, damaged words) the English stay.
    CBitmap words;
    if (!picture.IsEmpty() && words.LoadPanelWords(m_skin, g.Scale())) {
        panel.SelectObject(&words);
        for (const PanelPiece& piece : g.PanelPieces()) {
            frame.TransparentBlt(g.Scaled(piece.left), g.Scaled(piece.top),
                                 g.Scaled(piece.source.right - piece.source.left),
                                 g.Scaled(piece.source.bottom - piece.source.top), &panel,
                                 g.Scaled(piece.source.left), g.Scaled(piece.source.top),
                                 kPanelWordsKey);
        }
        panel.SelectObject(&picture);
    }

    DrawNumber(frame, m_score, g.ScoreTop());
    DrawNumber(frame, best, g.BestTop());

    panel.SelectObject(previous);
    picture.DeleteObject();
    panel.DeleteDC();
}

void CPuzzle::DrawNumber(CDC& frame, int value, int y) {
    const CFrameGeometry g = frame.Geometry();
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
