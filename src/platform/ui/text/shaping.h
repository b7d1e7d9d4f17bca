#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text_layout.h"

namespace corvadine {

/// A piece that is not on a line yet: its position is its offset from the pen.
struct ShapedPiece : TextLayout::Piece {
    enum class Kind { Ink, Space, LineBreak };

    Kind kind = Kind::Ink;
    /// False for a mark that must stay with the letter before it.
    bool startsCluster = true;
};

/// Turns a rich text into glyphs and sprites, always from left to right, and appends the targets of its links.
std::vector<ShapedPiece> Shape(std::string_view richText, const TextFormat& format, std::vector<std::string>& links);

}  // namespace corvadine
