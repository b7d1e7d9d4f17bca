/*
 * Turns the shapes and letters of one widget into textured, tinted vertices in a draw list.
 * Positions come in the widget's local units and go through its frame to the screen, while colours
 * go through Tint. Letters also need a bitmap from the glyph atlas, chosen by typeface, glyph,
 * pixel size and fattening.
 */
#include "platform/ui/brush.h"

#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/widget.h"

namespace corvadine {
namespace {

constexpr float italicSlant = 0.2f;

}  // namespace

Color32 Brush::Tint(Color color) const {
    // The colour's own alpha is clamped before it is multiplied, so 3 under a place alpha of 0.5
    // gives 0.5, not 1.5.
    return color.Shaded(place.widget->shade).WithAlpha(Clamp01(color.a) * place.alpha);
}

void Brush::Quad(const TexturePtr& texture, Box box, Box uv, Color color) {
    const Color32 tint = Tint(color);
    const UiFrame& frame = place.frame;
    list.AddQuad(texture, {frame.ToScreen(box.min), uv.min, tint},
                 {frame.ToScreen({box.max.x, box.min.y}), {uv.max.x, uv.min.y}, tint},
                 {frame.ToScreen(box.max), uv.max, tint},
                 {frame.ToScreen({box.min.x, box.max.y}), {uv.min.x, uv.max.y}, tint});
}

void Brush::Fan(const TexturePtr& texture, std::span<const Corner> corners, Color color) {
    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        vertices.push_back({place.frame.ToScreen(corners[i].position), corners[i].uv, Tint(color)});
        // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three corners give none.
        if (i >= 2) triangles.insert(triangles.end(), {0, i - 1, i});
    }
    list.Add(texture, vertices, triangles);
}

void Brush::Glyph(const TextLayout::Piece& letter, Color color, bool fattened) {
    const UiFrame& frame = place.frame;
    // A panel that scales in uses the glyphs of its final size, rather than a new set in each frame.
    const float magnification = std::max(1.0f, std::round(Length(frame.xAxis) / place.pixelsPerUnit));
    const int pixelSize =
        std::clamp(RoundToInt(letter.size * place.pixelsPerUnit * magnification), 1, GlyphAtlas::largestPixelSize);
    const GlyphAtlas::Glyph glyph = glyphs.Find({letter.typeface, letter.glyph, pixelSize, fattened});
    if (!glyph.page) return;

    // Size 15 at 1.35 pixels per unit asks for 20 pixels, so a texel covers 0.75 units. A clamped
    // pixel size makes texels larger, not the letter smaller.
    const float unitsPerTexel = letter.size / static_cast<float>(pixelSize);
    Vec2 pen = frame.ToScreen(frame.min + letter.position);
    Vec2 right = frame.xAxis * unitsPerTexel;
    Vec2 up = frame.yAxis * unitsPerTexel;
    // Upright text at its natural size is sharpest with each texel on one pixel.
    if (frame.xAxis == Vec2{place.pixelsPerUnit, 0} && frame.yAxis == Vec2{0, place.pixelsPerUnit} &&
        pixelSize < GlyphAtlas::largestPixelSize) {
        // Only the height is rounded; x keeps its fraction, so the spacing of the letters stays as
        // laid out.
        pen.y = std::round(pen.y);
        // Rounding the pixel size leaves a texel slightly off one pixel, 1.0125 in the case above,
        // which would blur it.
        right = {1, 0};
        up = {0, 1};
    }
    // Ten texels above the pen shift two to the right. This has to follow the snapping, which
    // overwrites `up`.
    if (letter.italic) up += right * italicSlant;

    const Color32 tint = Tint(color);
    const auto corner = [&](float x, float y, float u, float v) {
        return DrawList::Vertex{pen + right * x + up * y, {u, v}, tint};
    };
    list.AddQuad(glyph.page, corner(glyph.min.x, glyph.min.y, glyph.uvMin.x, glyph.uvMin.y),
                 corner(glyph.max.x, glyph.min.y, glyph.uvMax.x, glyph.uvMin.y),
                 corner(glyph.max.x, glyph.max.y, glyph.uvMax.x, glyph.uvMax.y),
                 corner(glyph.min.x, glyph.max.y, glyph.uvMin.x, glyph.uvMax.y));
}

}  // namespace corvadine
