#pragma once

#include <functional>

#include "platform/math/bounds.h"
#include "platform/render/texture.h"

namespace corvadine::content {

/// Paints the textures of surfaces. Positions run from 0 to 1 across the picture, y up, and edges are smoothed. Alpha
/// is a channel like the others, which a shape overwrites, as some shaders give it a meaning of their own.
class TextureBuilder {
public:
    TextureBuilder(int size, Color background) : pixels(size, size, background) {}

    void Fill(Rect area, Color color);
    void Gradient(Rect area, Color bottom, Color top);
    void Disc(Vec2 centre, float radius, Color color);
    /// Multiplies the brightness of an area.
    void Shade(Rect area, float factor);
    /// Joints between `columns` x `rows` slabs, each slab of its own brightness. Bricks shift every other row.
    void Masonry(int columns, int rows, float jointShade, float variation, bool staggered);
    /// Blotches of about 1 / `cells` of the picture, which join up when the texture repeats.
    void Mottle(int cells, float strength, int seed = 0);
    /// Sets every pixel from its position and its present colour.
    void Each(const std::function<Color(Vec2, Color)>& paint);

    Bitmap Finish() { return std::move(pixels); }

private:
    void Cover(Rect area, const std::function<Color(Vec2, Color)>& paint);

    Bitmap pixels;
};

/// Smooth noise in 0..1 with `cells` bumps along each side of the unit square, which repeats without a seam.
float TilingNoise(Vec2 point, int cells, int seed = 0);

/// A square texture that is painted, on a clear background, when it is first drawn.
TexturePtr PaintTexture(int size, std::function<void(TextureBuilder&)> paint, TextureOptions options = {});

}  // namespace corvadine::content
