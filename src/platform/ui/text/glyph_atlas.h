#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <map>
#include <memory>

#include "platform/math/vec2.h"
#include "platform/render/texture.h"

namespace corvadine {

class Typeface;

/// The glyphs drawn so far, each rendered at the size in pixels at which it shows.
class GlyphAtlas {
public:
    struct Key {
        const Typeface* typeface = nullptr;
        unsigned glyph = 0;
        int pixelSize = 0;
        /// The fattened shape that is drawn behind a letter as its outline.
        bool fattened = false;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        /// None for a glyph without ink.
        TexturePtr page;
        /// In pixels from the pen.
        Vec2 min, max;
        Vec2 uvMin, uvMax;
    };

    static constexpr int largestPixelSize = 320;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    Glyph Find(const Key& key);

private:
    FT_Face Face(const Typeface& typeface);
    Glyph Render(const Key& key);
    Glyph Store(const FT_Bitmap& coverage, Vec2 topLeft);
    void StartPage();

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<const Typeface*, FT_Face> faces;
    std::map<Key, Glyph> glyphs;
    std::shared_ptr<Texture> page;
    /// Glyphs stand side by side on shelves; these tell where the next one goes.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace corvadine
