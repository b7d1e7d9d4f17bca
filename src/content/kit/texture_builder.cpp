/*
 * Paints into a square bitmap, with all drawing going through Cover, which visits the pixels of an
 * area and blends in what a paint function returns for each. That function is given the colour
 * already there, so the order of calls matters: shading and mottling change only what was painted
 * before them. The random patterns depend on cell and seed alone, so a texture comes out the same
 * each time it is painted.
 */
#include "content/kit/texture_builder.h"

#include "platform/math/random.h"

namespace corvadine::content {
namespace {

constexpr Rect whole{{0, 0}, {1, 1}};

/// A steady random number in 0..1 for each cell of a grid.
float Luck(int x, int y, int seed) {
    // Seed, row and column get bits of their own, so cells do not share a number as long as both
    // coordinates are at least 0 and below 2^20.
    return RandomSource((static_cast<std::uint64_t>(seed) << 40) + (static_cast<std::uint64_t>(y) << 20) + x).Value();
}

}  // namespace

void TextureBuilder::Cover(Rect area, const std::function<Color(Vec2, Color)>& paint) {
    const int size = pixels.Width();
    const Vec2 low = area.min * size, high = area.max * size;
    // The share of a pixel that the area covers along one axis. An area from 2.25 to 4.5 pixels
    // covers pixel 2 by 0.75, pixel 3 fully and pixel 4 by 0.5.
    const auto overlap = [](float pixel, float from, float to) {
        return std::min(pixel + 1, to) - std::max(pixel, from);
    };
    // Limits the loop to the picture, so areas may reach beyond its edges.
    for (int y = std::max(FloorToInt(low.y), 0); y < std::min(CeilToInt(high.y), size); ++y) {
        for (int x = std::max(FloorToInt(low.x), 0); x < std::min(CeilToInt(high.x), size); ++x) {
            const Color below = pixels.At(x, y).ToColor();
            pixels.At(x, y) = Lerp(below, paint(Vec2{x + 0.5f, y + 0.5f} / size, below),
                                   overlap(x, low.x, high.x) * overlap(y, low.y, high.y));
        }
    }
}

void TextureBuilder::Fill(Rect area, Color color) {
    Cover(area, [&](Vec2, Color) { return color; });
}

void TextureBuilder::Gradient(Rect area, Color bottom, Color top) {
    Cover(area, [&](Vec2 at, Color) { return Lerp(bottom, top, InverseLerp(area.min.y, area.max.y, at.y)); });
}

void TextureBuilder::Disc(Vec2 centre, float radius, Color color) {
    const float pixel = 1.f / pixels.Width();
    // The colour fades in over one pixel, half of it inside the radius and half outside. The extra
    // pixel around the area keeps Cover from cutting that edge off.
    Cover(Rect{centre, centre}.Grown(radius + pixel),
          [&](Vec2 at, Color below) { return Lerp(below, color, (radius - Distance(at, centre)) / pixel + 0.5f); });
}

void TextureBuilder::Shade(Rect area, float factor) {
    Cover(area, [&](Vec2, Color below) { return below.Shaded(factor); });
}

void TextureBuilder::Masonry(int columns, int rows, float jointShade, float variation, bool staggered) {
    const float pixel = 1.f / pixels.Width();
    Each([&](Vec2 at, Color below) {
        const int row = FloorToInt(at.y * rows);
        const float across = at.x * columns + (staggered && row % 2 ? 0.5f : 0);
        // Joints are one pixel wide, along the left and bottom of each slab. The pixel's width is
        // converted into slabs, the unit of the values it is compared with.
        const bool joint = Repeat(across, 1) < pixel * columns || at.y * rows - row < pixel * rows;
        // In a shifted row of 4 columns, the half slab at the right end has number 4, which wraps
        // to 0 and matches the half at the left end. A staggered pattern also needs an even number
        // of rows to repeat upwards.
        return below.Shaded(joint ? jointShade : 1 - variation * Luck(FloorToInt(across) % columns, row, columns));
    });
}

void TextureBuilder::Mottle(int cells, float strength, int seed) {
    Each([&](Vec2 at, Color below) { return below.Shaded(1 - strength * TilingNoise(at, cells, seed)); });
}

void TextureBuilder::Each(const std::function<Color(Vec2, Color)>& paint) {
    Cover(whole, paint);
}

float TilingNoise(Vec2 point, int cells, int seed) {
    const Vec2 grid = Vec2{Repeat(point.x, 1), Repeat(point.y, 1)} * cells;
    const int x = FloorToInt(grid.x), y = FloorToInt(grid.y);
    const auto along = [&](int row) {
        // The last cell takes its neighbour from cell 0, which makes opposite edges of the square
        // meet. `cells` must be at least 1.
        return SmoothStep(Luck(x % cells, row % cells, seed), Luck((x + 1) % cells, row % cells, seed), grid.x - x);
    };
    return SmoothStep(along(y), along(y + 1), grid.y - y);
}

TexturePtr PaintTexture(int size, std::function<void(TextureBuilder&)> paint, TextureOptions options) {
    // The painter keeps its own copy of the size and the paint function, as it runs after this
    // call has returned. Anything `paint` captures by reference must live until then.
    const std::function<Bitmap()> painter = [size, paint = std::move(paint)] {
        TextureBuilder builder(size, Color::clear);
        paint(builder);
        return builder.Finish();
    };
    return std::make_shared<Texture>(size, size, painter, options);
}

}  // namespace corvadine::content
