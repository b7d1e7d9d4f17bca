/*
 * Turns rich text into a flat list of glyphs, spaces, line breaks and sprites, measured in canvas
 * units. Each parsed run becomes a template piece that carries its style. Its text is cut at line
 * breaks and wherever another typeface must supply a character, and HarfBuzz shapes each stretch
 * by itself, so kerning and ligatures do not reach across a cut. The pieces are not placed:
 * whoever lays them out has to add up the advances.
 */
#include "platform/ui/text/shaping.h"

#include <algorithm>
#include <memory>

#include "platform/base/unicode.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text/typeface.h"

namespace corvadine {
namespace {

/// Appends the glyphs of `characters`, each a copy of `style`.
void ShapeStretch(std::u32string_view characters, const ShapedPiece& style, std::vector<ShapedPiece>& pieces) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::vector<hb_codepoint_t> codes(characters.begin(), characters.end());
    hb_buffer_add_codepoints(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset; otherwise a right-to-left
    // script would turn the direction.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(style.typeface->Shaper(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float scale = style.size * style.typeface->EmsPerUnit();
    for (unsigned i = 0; i < count; ++i) {
        ShapedPiece& piece = pieces.emplace_back(style);
        piece.glyph = glyphs[i].codepoint;
        // Added rather than assigned, because the position already holds the run's rise.
        piece.position += Vec2(places[i].x_offset, places[i].y_offset) * scale;
        piece.advance = static_cast<float>(places[i].x_advance) * scale;
        // Glyphs that come from the same characters, such as a letter and its accent, share a
        // cluster number, and only the first of them starts the cluster.
        piece.startsCluster = i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster;
        // The cluster number is an index into `characters`, since the buffer was filled from that
        // text starting at 0.
        if (characters[glyphs[i].cluster] == U' ') piece.kind = ShapedPiece::Kind::Space;
    }
}

void ShapeText(std::string_view text, bool bold, const ShapedPiece& style, std::vector<ShapedPiece>& pieces) {
    std::u32string characters = ToUtf32(text);
    // Tabs and other control characters become spaces; the line break is spared because the loop
    // below cuts at it.
    std::ranges::replace_if(characters, [](char32_t c) { return c < U' ' && c != U'\n'; }, U' ');

    for (auto begin = characters.begin(); begin != characters.end();) {
        if (*begin == U'\n') {
            pieces.emplace_back(style).kind = ShapedPiece::Kind::LineBreak;
            ++begin;
            continue;
        }
        ShapedPiece stretch = style;
        stretch.typeface = &Typeface::For(*begin, bold);
        const auto end = std::find_if(begin, characters.end(), [&](char32_t c) {
            // Typefaces are compared by address, so the stretch lasts as long as the lookup
            // returns the very same object.
            return c == U'\n' || &Typeface::For(c, bold) != stretch.typeface;
        });
        ShapeStretch({begin, end}, stretch, pieces);
        begin = end;
    }
}

void ShapeSprite(const TextRun::SpriteTag& tag, const SpriteSheet& sheet, ShapedPiece piece,
                 std::vector<ShapedPiece>& pieces) {
    // A name takes precedence over an index.
    piece.sprite = tag.name.empty() ? sheet.Find(tag.index) : sheet.Find(tag.name);
    if (!piece.sprite) return;
    piece.color = tag.color;
    piece.spriteSize = Vec2(piece.sprite->Aspect(), 1) * (piece.size * sheet.height);
    piece.advance = piece.spriteSize.x;
    // Centres the sprite on the capitals: if these are 14 high and the sprite is 22, it starts 4
    // below the baseline.
    piece.position.y += (piece.size * TextLayout::capitalHeight - piece.spriteSize.y) / 2;
    pieces.push_back(std::move(piece));
}

}  // namespace

std::vector<ShapedPiece> Shape(std::string_view richText, const TextFormat& format, std::vector<std::string>& links) {
    std::vector<ShapedPiece> pieces;
    for (const TextRun& run : ParseRichText(richText, format.size)) {
        ShapedPiece style;
        style.position = {0, run.style.rise};
        style.size = run.style.size;
        style.color = run.style.color;
        style.italic = run.style.italic;
        if (!run.style.link.empty()) {
            // The index is taken before the target is appended. A link that spans several runs
            // gets an entry for each of them, so targets may repeat.
            style.link = static_cast<int>(links.size());
            links.push_back(run.style.link);
        }
        if (!run.sprite) {
            ShapeText(run.text, format.bold || run.style.bold, style, pieces);
        } else if (format.sprites) {
            ShapeSprite(*run.sprite, *format.sprites, style, pieces);
        }
    }
    return pieces;
}

}  // namespace corvadine
