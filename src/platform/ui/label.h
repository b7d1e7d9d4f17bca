#pragma once

#include <optional>
#include <string>

#include "platform/ui/rich_text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/widget.h"

namespace corvadine {

/// A rich text in a rectangle. Pass whatever comes from outside through Literal() first.
class Label final : public Widget {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string richText);

    TextFormat format;
    /// A rim that keeps the letters readable over the city.
    bool outlined = false;

    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const { return LayoutFor(rect().Size()); }
    /// The target of the link at a pixel.
    std::optional<std::string> LinkAt(Vec2 pixel) const;

    void Draw(Brush& brush) const override;

private:
    struct Cache {
        TextFormat format;
        Vec2 box;
        TextLayout layout;
    };

    const TextLayout& LayoutFor(Vec2 box) const;

    std::string text;
    mutable std::optional<Cache> cache;
};

}  // namespace corvadine
