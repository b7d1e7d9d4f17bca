/*
 * Renders glyphs on demand with FreeType and packs them into a square texture page, remembering
 * where each one went. A lookup that misses opens the face if need be, draws the shape and stores
 * its coverage on the current shelf. When the page is full, the cache is emptied and a new page
 * begins; glyphs handed out before share ownership of the old page, so it lives as long as they
 * do.
 */
#include "platform/ui/text/glyph_atlas.h"

#include FT_GLYPH_H

#include <algorithm>

#include "platform/ui/text/typeface.h"

namespace corvadine {
namespace {

constexpr int pageSize = 1024;
/// Clear pixels round each glyph, so that filtering never picks up a neighbour.
constexpr int margin = 1;
constexpr float outlineEms = 0.07f;
// FreeType gives stroke widths in 64ths of a pixel.
constexpr float subPixels = 64;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    FT_Init_FreeType(&library);
    FT_Stroker_New(library, &stroker);
}

GlyphAtlas::~GlyphAtlas() {
    // The stroker belongs to the library and must go first. Closing the library also closes the
    // faces.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
}

GlyphAtlas::Glyph GlyphAtlas::Find(const Key& key) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    const Glyph glyph = Render(key);
    // Added only after Render, which may empty the map by starting a page. Failures are kept too,
    // as empty glyphs.
    glyphs.emplace(key, glyph);
    return glyph;
}

FT_Face GlyphAtlas::Face(const Typeface& typeface) {
    const auto [entry, isNew] = faces.try_emplace(&typeface, nullptr);
    if (isNew) FT_New_Face(library, typeface.File().c_str(), 0, &entry->second);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Render(const Key& key) {
    FT_Face face = Face(*key.typeface);
    FT_Glyph shape = nullptr;
    if (!face || FT_Set_Pixel_Sizes(face, 0, key.pixelSize) ||
        FT_Load_Glyph(face, key.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape)) {
        return {};
    }
    if (key.fattened) {
        // At 40 pixels the outline is 2.8 wide; below 15 the minimum of 1 takes over.
        const float radius = std::max(1.0f, static_cast<float>(key.pixelSize) * outlineEms);
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(radius * subPixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    }

    Glyph glyph;
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
        glyph = Store(rendered->bitmap, Vec2(rendered->left, rendered->top));
    }
    // Stroking and rendering each replace `shape` and free its predecessor, so this frees
    // whichever is left, even after a failed rendering.
    FT_Done_Glyph(shape);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const FT_Bitmap& coverage, Vec2 topLeft) {
    const int columns = static_cast<int>(coverage.width);
    const int rows = static_cast<int>(coverage.rows);
    const int width = columns + 2 * margin;
    const int height = rows + 2 * margin;
    if (columns == 0 || rows == 0 || width > pageSize || height > pageSize) return {};

    // The shelf is closed before the page is checked, since moving up a shelf may be what
    // overflows the page.
    if (shelfX + width > pageSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (!page || shelfY + height > pageSize) StartPage();

    Bitmap& pixels = page->Edit();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The bitmap's first row is its top, while the page counts upwards: of 3 rows, row 0
            // lands 3 above the shelf's base.
            pixels.At(shelfX + margin + column, shelfY + margin + rows - 1 - row).a =
                coverage.buffer[row * coverage.pitch + column];
        }
    }

    const Vec2 corner(shelfX, shelfY);
    const Vec2 size(width, height);
    // With a top of 10, 8 rows and a margin of 1, the box runs from 1 to 11 and the ink from 2 to
    // 10.
    const Vec2 min = topLeft - Vec2(margin, margin + rows);
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return {page, min, min + size, corner / float{pageSize}, (corner + size) / float{pageSize}};
}

/// The glyphs of the full page are forgotten, which bounds the memory. Those still in use come back one by one.
void GlyphAtlas::StartPage() {
    glyphs.clear();
    page = std::make_shared<Texture>(Bitmap(pageSize, pageSize, {255, 255, 255, 0}), TextureOptions{.mipmaps = false});
    shelfX = shelfY = shelfHeight = 0;
}

}  // namespace corvadine
