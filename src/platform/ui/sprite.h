#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/render/texture.h"

namespace corvadine {

/// A picture for a widget.
struct Sprite {
    TexturePtr texture;
    /// The rim, in texture pixels, that keeps its shape while the middle stretches. 0 stretches the whole picture.
    float border = 0;
    /// How many texture pixels of the rim cover one canvas unit.
    float pixelsPerUnit = 1;
    /// In texture coordinates, what holds all of the picture that is not wholly transparent. An image of a sprite
    /// without a border draws only that.
    Vec2 paintedMin{0, 0};
    Vec2 paintedMax{1, 1};

    /// Width over height.
    float Aspect() const { return static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(TexturePtr texture) {
    return std::make_shared<const Sprite>(Sprite{std::move(texture)});
}

/// The pictures that a label's `<sprite>` tags stand for.
struct SpriteSheet {
    struct Entry {
        /// May be empty, for an index that is not in use.
        SpritePtr sprite;
        std::string name = {};
    };

    std::vector<Entry> entries;
    /// A picture's height as a multiple of the type size. Its width follows from its aspect.
    float height = 1.1f;

    /// None for an unknown index or name.
    SpritePtr Find(int index) const;
    SpritePtr Find(std::string_view name) const;
};

using SpriteSheetPtr = std::shared_ptr<const SpriteSheet>;

}  // namespace corvadine
