#pragma once

#include <span>

#include "platform/math/color.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui.h"

namespace corvadine {

/// Draws for one widget, in its local space.
class Brush {
public:
    struct Box {
        Vec2 min, max;
    };

    struct Corner {
        Vec2 position, uv;
    };

    Brush(DrawList& list, GlyphAtlas& glyphs, const PlacedWidget& place) : list(list), glyphs(glyphs), place(place) {}

    const UiFrame& Frame() const { return place.frame; }

    void Quad(const TexturePtr& texture, Box box, Box uv, Color color);
    /// Triangles that all share the first corner.
    void Fan(const TexturePtr& texture, std::span<const Corner> corners, Color color);
    /// A letter of a text that is laid out in this frame, or its outline.
    void Glyph(const TextLayout::Piece& letter, Color color, bool fattened);

private:
    Color32 Tint(Color color) const;

    DrawList& list;
    GlyphAtlas& glyphs;
    const PlacedWidget& place;
};

}  // namespace corvadine
