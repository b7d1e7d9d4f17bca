#include "platform/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/ui/text/shaping.h"

namespace corvadine {
namespace {

constexpr float smallestShrink = 0.5f;
constexpr float shrinkStep = 0.04f;
/// Forgives rounding, so that a text measured to fit does fit.
constexpr float slack = 0.01f;

struct Line {
    std::span<const ShapedPiece> pieces;
    /// Without the spaces at its end.
    float width = 0;
    /// The largest type size in it.
    float size = 0;
};

Line Measure(std::span<const ShapedPiece> pieces) {
    Line line{pieces};
    float pen = 0;
    for (const ShapedPiece& piece : pieces) {
        pen += piece.advance;
        if (piece.kind == ShapedPiece::Kind::Ink) line.width = pen;
        line.size = std::max(line.size, piece.size);
    }
    return line;
}

/// How many pieces go on the first line. A word wider than the line is cut.
std::size_t FirstLineLength(std::span<const ShapedPiece> pieces, float width) {
    float pen = 0;
    std::size_t afterSpace = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ShapedPiece& piece = pieces[i];
        if (piece.kind == ShapedPiece::Kind::LineBreak) return i + 1;
        pen += piece.advance;
        if (piece.kind == ShapedPiece::Kind::Space) {
            afterSpace = i + 1;
        } else if (pen > width + slack && i > 0 && piece.startsCluster) {
            return afterSpace > 0 ? afterSpace : i;
        }
    }
    return pieces.size();
}

std::vector<Line> BreakLines(std::span<const ShapedPiece> pieces, float width) {
    std::vector<Line> lines;
    while (!pieces.empty()) {
        const std::size_t length = FirstLineLength(pieces, width);
        lines.push_back(Measure(pieces.first(length)));
        pieces = pieces.subspan(length);
    }
    return lines;
}

float Height(const Line& line) {
    return line.size * (TextLayout::ascent + TextLayout::descent);
}

Vec2 Extent(std::span<const Line> lines, float lineSpacing) {
    Vec2 extent{0, 0};
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        extent.y += Height(line) * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return extent;
}

/// The leading of the first and last line may stick out: only letters need room.
bool Fits(Vec2 extent, Vec2 box, float size) {
    const float leading = size * (TextLayout::ascent - TextLayout::capitalHeight);
    return extent.x <= box.x + slack && extent.y - leading <= box.y + slack;
}

}  // namespace

TextLayout LayOutText(std::string_view richText, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    const std::vector<ShapedPiece> shaped = Shape(richText, format, layout.links);

    // Smaller type in the same box is the same type in a larger box, so the text is shaped only once.
    float scale = 1;
    std::vector<Line> lines;
    for (;; scale -= shrinkStep) {
        lines = BreakLines(shaped, format.wrap ? box.x / scale : std::numeric_limits<float>::max());
        layout.extent = Extent(lines, format.lineSpacing) * scale;
        if (!format.shrink || scale <= smallestShrink || Fits(layout.extent, box, format.size * scale)) break;
    }
    layout.lineCount = static_cast<int>(lines.size());

    const int cell = static_cast<int>(format.align);
    const float acrossShare = static_cast<float>(cell % 3) / 2;
    const int row = cell / 3;
    const float downShare = static_cast<float>(row) / 2;
    float top = box.y - (box.y - layout.extent.y) * downShare;
    for (const Line& line : lines) {
        Vec2 pen{(box.x - line.width * scale) * acrossShare, top - line.size * TextLayout::ascent * scale};
        for (TextLayout::Piece piece : line.pieces) {
            piece.position = pen + piece.position * scale;
            piece.advance *= scale;
            piece.size *= scale;
            piece.spriteSize *= scale;
            pen.x += piece.advance;
            layout.pieces.push_back(std::move(piece));
        }
        top -= Height(line) * format.lineSpacing * scale;
    }
    return layout;
}

}  // namespace corvadine
