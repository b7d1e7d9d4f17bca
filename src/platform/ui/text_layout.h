#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/ui/sprite.h"

namespace corvadine {

class Typeface;

/// Where a text sits in its rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextFormat {
    /// The type size in canvas units. A line is 1.17 times as high.
    float size = 14;
    Align align = Align::Center;
    /// The lighter weight is for running text; `<b>` switches to bold.
    bool bold = true;
    /// Breaks lines at the rectangle's width.
    bool wrap = true;
    /// Makes the type smaller, down to half, until the text fits its rectangle.
    bool shrink = true;
    float lineSpacing = 1;
    SpriteSheetPtr sprites = nullptr;

    bool operator==(const TextFormat&) const = default;
};

/// A rich text set in a box. Positions are canvas units from the box's bottom left corner.
struct TextLayout {
    /// A glyph or a sprite.
    struct Piece {
        /// On the baseline.
        Vec2 position;
        float advance = 0;
        float size = 0;
        const Typeface* typeface = nullptr;
        unsigned glyph = 0;
        SpritePtr sprite;
        Vec2 spriteSize;
        /// None is the label's colour for a glyph and white for a sprite.
        std::optional<Color> color;
        bool italic = false;
        /// An index into `links`, or -1.
        int link = -1;
    };

    /// The parts of a line above and below its baseline, and the height of a capital, in type sizes.
    static constexpr float ascent = 0.93f;
    static constexpr float descent = 0.24f;
    static constexpr float capitalHeight = 0.71f;

    std::vector<Piece> pieces;
    std::vector<std::string> links;
    /// What the text covers; more than the box when it overflows.
    Vec2 extent;
    int lineCount = 0;
};

TextLayout LayOutText(std::string_view richText, const TextFormat& format, Vec2 box);

/// The closed contours of one line of bold text, for painting it into a picture. The baseline starts at the origin
/// and y is up.
struct TextOutline {
    std::vector<std::vector<Vec2>> contours;
    float width = 0;
};

/// May be called on any thread.
TextOutline OutlineText(std::string_view text, float size);

}  // namespace corvadine
