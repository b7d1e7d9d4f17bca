#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace corvadine {

// A label's text may hold these tags, nested freely:
//   <color=red>, <color=#RRGGBB>, <color=#RRGGBBAA>, <b>, <i>, <size=12>, <voffset=0.1em>, <link="address">,
//   each closed by </name>; and <sprite=3>, <sprite name="star">, both with an optional color=#RRGGBB.
// Anything else between angle brackets shows as it stands.

/// Makes text from outside (a name, a web reply) safe to put into a rich text: it shows as it is, on one line.
std::string Literal(std::string_view text);

/// What a reader sees of a rich text: no tags and no sprites.
std::string PlainText(std::string_view richText);

/// `richText` between colour tags.
std::string Colored(std::string_view richText, Color color);

/// A stretch of text in one style, or one sprite.
struct TextRun {
    struct Style {
        /// None is the label's own colour.
        std::optional<Color> color;
        float size = 0;
        /// How far the baseline is raised, in canvas units.
        float rise = 0;
        bool bold = false;
        bool italic = false;
        /// The target of the link that the run lies in.
        std::string link;
    };

    struct SpriteTag {
        int index = -1;
        std::string name;
        std::optional<Color> color;
    };

    std::string text;
    std::optional<SpriteTag> sprite;
    Style style;
};

/// `size` is the type size outside all size tags.
std::vector<TextRun> ParseRichText(std::string_view richText, float size);

}  // namespace corvadine
