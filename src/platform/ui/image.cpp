/*
 * Draws an image as a fan for round fills, as up to nine quads for a sprite, or as one plain quad
 * without one. The straight fills carry two boxes along: the whole box, from which texture
 * coordinates are worked out, and the shown part, which only cuts. That is why a partly filled
 * sprite is cut off rather than squeezed.
 */
#include "platform/ui/image.h"

#include <array>
#include <vector>

#include "platform/ui/brush.h"

namespace corvadine {
namespace {

using Box = Brush::Box;
using FillFrom = Image::FillFrom;

Box FitAspect(Box box, float aspect) {
    const Vec2 size = box.max - box.min;
    // A box of 200 x 100 with aspect 1 gets height 100, and the spare width of 100 is split into
    // 50 on either side.
    const float height = std::min(size.y, size.x / aspect);
    const Vec2 spare = (size - Vec2{height * aspect, height}) / 2;
    return {box.min + spare, box.max - spare};
}

Box FilledPart(Box box, FillFrom from, float share) {
    // A share of 0.25 from the left keeps the first quarter of the width. The round fills match
    // none of the cases and would leave the box whole.
    const Vec2 empty = (box.max - box.min) * (1 - share);
    if (from == FillFrom::Left) box.max.x -= empty.x;
    if (from == FillFrom::Right) box.min.x += empty.x;
    if (from == FillFrom::Bottom) box.max.y -= empty.y;
    if (from == FillFrom::Top) box.min.y += empty.y;
    return box;
}

/// What a sprite without a border paints of the box, so that the wholly transparent rest is not drawn.
Box PaintedPart(Box box, Box shown, const Sprite& sprite) {
    // Rims keep their size while the middle stretches, so the painted fractions do not apply to a
    // sprite with a border.
    if (sprite.border > 0) return shown;
    const Vec2 size = box.max - box.min;
    const Vec2 min = box.min + size * sprite.paintedMin, max = box.min + size * sprite.paintedMax;
    return {{std::max(shown.min.x, min.x), std::max(shown.min.y, min.y)},
            {std::min(shown.max.x, max.x), std::min(shown.max.y, max.y)}};
}

/// The part of a rim or middle along one axis that is drawn.
struct Slice {
    float from, to;
    float uvFrom, uvTo;
};

/// Cuts the span `min`..`max` into rim, middle and rim, and keeps what lies within `shownMin`..`shownMax`.
std::vector<Slice> Slices(float min, float max, float rim, float uvRim, float shownMin, float shownMax) {
    const std::array edges{min, min + rim, max - rim, max};
    const std::array uvs{0.0f, uvRim, 1 - uvRim, 1.0f};
    std::vector<Slice> slices;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const float from = std::max(edges[i], shownMin);
        const float to = std::min(edges[i + 1], shownMax);
        const auto uvAt = [&](float at) { return Lerp(uvs[i], uvs[i + 1], InverseLerp(edges[i], edges[i + 1], at)); };
        // Without a border both rims have no length and are dropped here, leaving one slice. A
        // part whose end lies before its start, as when the fill stops short of the painted area,
        // is dropped too. The test also keeps `uvAt` from dividing by an empty span.
        if (from < to) slices.push_back({from, to, uvAt(from), uvAt(to)});
    }
    return slices;
}

void DrawSliced(Brush& brush, const Sprite& sprite, Box box, Box shown, Color color) {
    const Vec2 size = box.max - box.min;
    // Half the box is the most a rim may take, or the edges would cross. A rim of 16 units in a
    // box 20 high becomes 10, with its full texture share squeezed in.
    const float rim = std::min({sprite.border / sprite.pixelsPerUnit, size.x / 2, size.y / 2});
    const float uvRimX = sprite.border / static_cast<float>(sprite.texture->Width());
    const float uvRimY = sprite.border / static_cast<float>(sprite.texture->Height());
    const std::vector<Slice> columns = Slices(box.min.x, box.max.x, rim, uvRimX, shown.min.x, shown.max.x);
    for (const Slice& y : Slices(box.min.y, box.max.y, rim, uvRimY, shown.min.y, shown.max.y)) {
        for (const Slice& x : columns) {
            brush.Quad(sprite.texture, {{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}},
                       color);
        }
    }
}

/// `turn` is the share of a full turn from twelve o'clock, negative against the clock.
void DrawSector(Brush& brush, const TexturePtr& texture, Box box, float turn, Color color) {
    const auto cornerAt = [&](Vec2 uv) { return Brush::Corner{box.min + (box.max - box.min) * uv, uv}; };
    const auto edgeAt = [&](float share) {
        const Vec2 direction{std::sin(share * 2 * pi) * Sign(turn), std::cos(share * 2 * pi)};
        // Dividing by twice the larger component moves the point from a circle onto the edge of
        // the square. A share of 0.125 points diagonally and lands on the corner at uv 1, 1.
        return cornerAt(Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    std::vector corners{cornerAt({0.5f, 0.5f}), edgeAt(0)};
    // The box's corners lie at these shares of a turn. Each one passed needs its own point, or the
    // fan would cut straight across it.
    for (const float boxCorner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (boxCorner < std::abs(turn)) corners.push_back(edgeAt(boxCorner));
    }
    corners.push_back(edgeAt(std::abs(turn)));
    brush.Fan(texture, corners, color);
}

}  // namespace

void Image::Draw(Brush& brush) const {
    Box box{brush.Frame().min, brush.Frame().max};
    const float share = Clamp01(fill);
    if (share <= 0 || box.min.x >= box.max.x || box.min.y >= box.max.y) return;
    if (sprite && keepsAspect) box = FitAspect(box, sprite->Aspect());

    if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::CounterClockwise) {
        const float turn = fillFrom == FillFrom::Clockwise ? share : -share;
        DrawSector(brush, sprite ? sprite->texture : nullptr, box, turn, GetColor());
    } else if (sprite) {
        DrawSliced(brush, *sprite, box, PaintedPart(box, FilledPart(box, fillFrom, share), *sprite), GetColor());
    } else {
        brush.Quad(nullptr, FilledPart(box, fillFrom, share), {}, GetColor());
    }
}

}  // namespace corvadine
