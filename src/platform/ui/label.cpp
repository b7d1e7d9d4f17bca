/*
 * Sets rich text into a box and draws it from the resulting pieces. Drawing and link lookup share
 * one cached layout, made on first use and again when text, format or box size has changed.
 */
#include "platform/ui/label.h"

#include "platform/ui/brush.h"

namespace corvadine {
namespace {

/// Dark, but light round letters that are dark themselves.
Color RimFor(Color ink) {
    constexpr Color dark{0.03f, 0.03f, 0.05f, 0.85f}, light{1, 0.98f, 0.94f, 0.95f};
    constexpr float brightestDarkInk = 0.67f;
    // The strongest channel decides: pure red has a 1 and gets a dark rim, while a green of 0.5
    // with less red and blue gets a light one.
    const Color rim = std::max({ink.r, ink.g, ink.b}) < brightestDarkInk ? light : dark;
    // Fading faster than the letter, the rim never shows through it.
    return rim.WithAlpha(rim.a * Square(Clamp01(ink.a)));
}

}  // namespace

void Label::SetText(std::string richText) {
    if (richText == text) return;
    text = std::move(richText);
    cache.reset();
}

const TextLayout& Label::LayoutFor(Vec2 box) const {
    // Format and box are compared here because they can change without notice; a new text empties
    // the cache itself. Making a new layout ends the life of references to the old one.
    if (!cache || cache->box != box || cache->format != format) cache = {format, box, LayOutText(text, format, box)};
    return cache->layout;
}

std::optional<std::string> Label::LinkAt(Vec2 pixel) const {
    const UiFrame frame = rect().Frame();
    const TextLayout& layout = LayoutFor(frame.Size());
    for (const TextLayout::Piece& piece : layout.pieces) {
        // Measured from the piece's start on the baseline, so descenders have a negative y.
        const Vec2 offset = frame.ToLocal(pixel) - frame.min - piece.position;
        const bool within = offset.x >= 0 && offset.x <= piece.advance &&
                            offset.y >= -piece.size * TextLayout::descent &&
                            offset.y <= piece.size * TextLayout::ascent;
        if (within && piece.link >= 0) return layout.links[piece.link];
    }
    return std::nullopt;
}

void Label::Draw(Brush& brush) const {
    const TextLayout& layout = LayoutFor(brush.Frame().Size());
    const Color opacity = Color::white.WithAlpha(Clamp01(Alpha()));
    const auto inkOf = [&](const TextLayout::Piece& piece) {
        // A piece with its own colour takes only the label's alpha, not its tint.
        return piece.color ? *piece.color * opacity : GetColor();
    };

    // All rims go first, or the rim of one letter would cover part of the letter before it.
    for (const TextLayout::Piece& piece : layout.pieces) {
        if (!outlined || !piece.typeface) continue;
        brush.Glyph(piece, RimFor(inkOf(piece)), true);
    }
    for (const TextLayout::Piece& piece : layout.pieces) {
        if (piece.typeface) brush.Glyph(piece, inkOf(piece), false);
    }
    for (const TextLayout::Piece& piece : layout.pieces) {
        if (!piece.sprite) continue;
        const Vec2 corner = brush.Frame().min + piece.position;
        brush.Quad(piece.sprite->texture, {corner, corner + piece.spriteSize}, {{0, 0}, {1, 1}},
                   piece.color.value_or(Color::white) * opacity);
    }
}

}  // namespace corvadine
