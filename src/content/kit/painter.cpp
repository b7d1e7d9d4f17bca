/*
 * Turns paths into pixels in two stages. A shape first becomes a grid of shares between 0 and 1,
 * over just the part of the picture it can touch; the painter then mixes an ink into those pixels
 * or lowers their alpha by these shares. Fills get their shares by counting how edges wind round
 * each pixel, strokes by the distance to the line. The functions at the end wrap a drawing in a
 * texture or sprite that carries it along as a callback, to be run on a fresh painter.
 */
#include "content/kit/painter.h"

#include <algorithm>
#include <limits>

namespace corvadine::content {

/// How much of each pixel of a shape's bounding box the shape covers. Rows count from the top.
class Painter::Coverage {
public:
    // Edges leave only changes of winding in the grid; the running sum along each row turns them
    // into the winding itself. Two contours that run the same way add up to 2 and are capped at 1,
    // while opposite ones cancel to 0 and leave a hole.
    static Coverage OfFill(const Path& path, const Painter& painter, float margin = 0) {
        Coverage coverage(path, painter, margin);
        coverage.ForEachSegment(true, [&](Vec2 from, Vec2 to) { coverage.AddEdge(from, to); });
        for (int y = 0; y < coverage.height; ++y) {
            float winding = 0;
            for (int x = 0; x < coverage.width; ++x) {
                winding += coverage.At(x, y);
                coverage.At(x, y) = std::min(std::abs(winding), 1.0f);
            }
        }
        return coverage;
    }

    // The margin makes room for the half of the stroke that lies outside the path. The radius is
    // in pixels, as the segments are by then.
    static Coverage OfStroke(const Path& path, const Painter& painter, float width) {
        Coverage coverage(path, painter, width / 2);
        const float radius = width / 2 * painter.pixelsPerUnit;
        coverage.ForEachSegment(false, [&](Vec2 from, Vec2 to) { coverage.AddCapsule(from, to, radius); });
        return coverage;
    }

    /// Three box filters come close to a bell curve.
    void Blur(int radius) {
        for (int pass = 0; pass < 3; ++pass) {
            for (int y = 0; y < height; ++y) BlurLine(&At(0, y), width, 1, radius);
            // A step down a column is width + 2 floats, as each row ends in two spare ones. Those
            // aren't blurred, nor are they read afterwards.
            for (int x = 0; x < width; ++x) BlurLine(&At(x, 0), height, width + 2, radius);
        }
    }

    /// Calls `visit(column, row, share)` for each touched pixel, in the picture's terms.
    void ForEachPixel(const auto& visit) const {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (const float share = shares[y * (width + 2) + x]; share > 0.002f) visit(left + x, top + y, share);
            }
        }
    }

private:
    // Scales the path to pixels, then clips its box to the picture. The margin is in drawing
    // units; two more pixels leave room for smoothed edges.
    Coverage(const Path& drawn, const Painter& painter, float margin)
        : path(drawn.Scaled({painter.pixelsPerUnit, painter.pixelsPerUnit})) {
        const Vec2 picture(painter.pixels.Width(), painter.pixels.Height());
        Vec2 min = picture;
        Vec2 max;
        for (const Path::Contour& contour : path.contours) {
            for (const Vec2 point : contour.points) {
                min = {std::min(min.x, point.x), std::min(min.y, point.y)};
                max = {std::max(max.x, point.x), std::max(max.y, point.y)};
            }
        }
        const float reach = margin * painter.pixelsPerUnit + 2;
        left = FloorToInt(std::max(min.x - reach, 0.0f));
        top = FloorToInt(std::max(min.y - reach, 0.0f));
        width = std::max(FloorToInt(std::min(max.x + reach, picture.x)) - left, 0);
        // A path without points can make these sizes negative, hence the zero. Even then one row
        // of shares is allocated, so that `Blur` can point at the top of a column.
        height = std::max(FloorToInt(std::min(max.y + reach, picture.y)) - top, 0);
        // Two spare columns take the share of edges on or past the right border.
        shares.resize(static_cast<std::size_t>(width + 2) * std::max(height, 1));
    }

    float& At(int x, int y) { return shares[y * (width + 2) + x]; }

    // Points are passed on relative to the box. A fill closes open contours too, because the
    // winding only returns to 0 past a complete loop.
    void ForEachSegment(bool closeAll, const std::function<void(Vec2, Vec2)>& visit) const {
        const Vec2 corner(left, top);
        for (const auto& [points, closed] : path.contours) {
            for (std::size_t i = 1; i < points.size(); ++i) visit(points[i - 1] - corner, points[i] - corner);
            if ((closed || closeAll) && !points.empty()) visit(points.back() - corner, points.front() - corner);
        }
    }

    /// Notes by how much the edge changes the winding from one pixel of a row to the next.
    void AddEdge(Vec2 from, Vec2 to) {
        constexpr float samplesPerRow = 8;
        if (from.y == to.y) return;
        const float weight = Sign(to.y - from.y) / samplesPerRow;
        // Samples lie in the middle of each eighth of a row. An edge from y = 1 to 2 takes samples
        // 8 to 15, and one that goes on from 2 starts at 16, so a shared end is never counted
        // twice.
        const int first = CeilToInt(std::max(std::min(from.y, to.y), 0.0f) * samplesPerRow - 0.5f);
        const int end = CeilToInt(std::min(std::max(from.y, to.y), static_cast<float>(height)) * samplesPerRow - 0.5f);
        for (int sample = first; sample < end; ++sample) {
            const float y = (static_cast<float>(sample) + 0.5f) / samplesPerRow;
            // An edge left of the box still has to wind the whole row, so it is moved to column 0.
            // One past the right border ends up in the spare columns.
            const float x = Clamp(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)), 0, static_cast<float>(width));
            const int column = static_cast<int>(x);
            const float beyond = x - static_cast<float>(column);
            // The change is split by where the edge cuts the pixel. At x = 2.25, column 2 gets
            // 0.75 of the weight and column 3 the other 0.25; the running sum is then partial in
            // column 2 and full from column 3 on.
            At(column, static_cast<int>(y)) += weight * (1 - beyond);
            At(column + 1, static_cast<int>(y)) += weight * beyond;
        }
    }

    void AddCapsule(Vec2 from, Vec2 to, float radius) {
        const Vec2 along = to - from;
        // The lower limit keeps a segment of no length from dividing by zero; it comes out as a
        // round dot.
        const float inverseSquare = 1 / std::max(SqrLength(along), std::numeric_limits<float>::epsilon());
        const int firstX = std::max(FloorToInt(std::min(from.x, to.x) - radius - 1), 0);
        const int endX = std::min(CeilToInt(std::max(from.x, to.x) + radius + 1), width);
        const int endY = std::min(CeilToInt(std::max(from.y, to.y) + radius + 1), height);
        for (int y = std::max(FloorToInt(std::min(from.y, to.y) - radius - 1), 0); y < endY; ++y) {
            for (int x = firstX; x < endX; ++x) {
                const Vec2 offset = Vec2(x, y) + Vec2{0.5f, 0.5f} - from;
                const float distance = Length(offset - along * Clamp01(Dot(offset, along) * inverseSquare));
                // The edge is smoothed over one pixel: with a radius of 3, a distance of 2.5 gives
                // 1, 3 gives 0.5 and 3.5 gives 0. Taking the maximum keeps joints, which two
                // segments cover, from being counted twice.
                At(x, y) = std::max(At(x, y), Clamp01(radius + 0.5f - distance));
            }
        }
    }

    // Running totals make the cost the same for any radius, and let the line be overwritten while
    // it is averaged. Beyond the ends counts as 0, but the divisor stays whole: 0, 3, 0 with
    // radius 1 becomes 1, 1, 1.
    static void BlurLine(float* first, int count, int stride, int radius) {
        std::vector<float> sums(count + 1);
        for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * stride];
        for (int i = 0; i < count; ++i) {
            const float sum = sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)];
            first[i * stride] = sum / static_cast<float>(2 * radius + 1);
        }
    }

    Path path;
    int left = 0, top = 0, width = 0, height = 0;
    // Rows of width + 2. A fill keeps changes of winding here until its running sum replaces them
    // with shares.
    std::vector<float> shares;
};

Ink Ink::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    // Dividing by the squared distance makes the dot product run from 0 at `from` to 1 at `to`, so
    // the two points must differ. From (0, 0) to (0, 10), a point at y = 5 gets 0.5.
    const Vec2 slope = (to - from) / SqrDistance(from, to);
    return Ink([=](Vec2 point) { return Lerp(fromColor, toColor, Dot(point - from, slope)); });
}

Ink Ink::Radial(Vec2 center, float innerRadius, Color innerColor, float outerRadius, Color outerColor) {
    return Ink([=](Vec2 point) {
        return Lerp(innerColor, outerColor, InverseLerp(innerRadius, outerRadius, Distance(point, center)));
    });
}

// Clear pixels start out white, so that filtering gives a tinted icon no dark fringe.
Painter::Painter(Vec2 drawingSize, float pixelsPerUnit)
    : pixels(RoundToInt(drawingSize.x * pixelsPerUnit), RoundToInt(drawingSize.y * pixelsPerUnit), {255, 255, 255, 0}),
      pixelsPerUnit(pixelsPerUnit) {}

Painter::Painter(Bitmap background) : pixels(std::move(background)), pixelsPerUnit(1) {}

void Painter::Fill(const Path& path, const Ink& ink) {
    Blend(Coverage::OfFill(path, *this), ink);
}

void Painter::Stroke(const Path& path, float width, const Ink& ink) {
    Blend(Coverage::OfStroke(path, *this, width), ink);
}

void Painter::FillOutlined(const Path& path, const Ink& ink, float rimWidth, const Ink& rim) {
    // Half of a stroke lies on either side of the path, hence the double width. The fill has to
    // come second to cover the inner half.
    Stroke(path, 2 * rimWidth, rim);
    Fill(path, ink);
}

void Painter::Glow(const Path& path, float blur, const Ink& ink) {
    // Three passes reach 1.5 times `blur`, which the margin of twice `blur` has to hold. At 3
    // pixels per unit, a blur of 4 gives a radius of 6 and a reach of 18 pixels within a margin of
    // 24.
    Coverage coverage = Coverage::OfFill(path, *this, 2 * blur);
    coverage.Blur(std::max(RoundToInt(blur * pixelsPerUnit / 2), 1));
    Blend(coverage, ink);
}

void Painter::Erase(const Path& path) {
    Clear(Coverage::OfFill(path, *this));
}

void Painter::EraseStroke(const Path& path, float width) {
    Clear(Coverage::OfStroke(path, *this, width));
}

void Painter::Blend(const Coverage& coverage, const Ink& ink) {
    coverage.ForEachPixel([&](int x, int row, float share) {
        // Coverage counts rows from the top, the bitmap from the bottom.
        Color32& pixel = pixels.At(x, pixels.Height() - 1 - row);
        const Color below = pixel.ToColor();
        const Color above = ink.At((Vec2(x, row) + Vec2{0.5f, 0.5f}) / pixelsPerUnit);
        const float opacity = Clamp01(above.a) * share;
        const float alpha = opacity + below.a * (1 - opacity);
        // Colours aren't premultiplied, so the ink weighs by its part in the new alpha: 0.5 over
        // 0.5 gives 0.75, two thirds of it ink. Over a clear pixel that part is 1, which keeps the
        // white below out of the mix. The test avoids dividing by zero.
        pixel = (alpha > 0 ? Lerp(below, above, opacity / alpha) : above).WithAlpha(alpha);
    });
}

void Painter::Clear(const Coverage& coverage) {
    coverage.ForEachPixel([&](int x, int row, float share) {
        Color32& pixel = pixels.At(x, pixels.Height() - 1 - row);
        // Only alpha changes; the colour stays for filtering to use.
        pixel.a = ChannelToByte(pixel.ToColor().a * (1 - share));
    });
}

/// Clear pixels take on the colour of a painted neighbour, which is what filtering will mix into that neighbour.
Bitmap Painter::Finish() && {
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.At(x, y).a > 0) continue;
            for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Color32 beside =
                    pixels.At(std::clamp(x + dx, 0, pixels.Width() - 1), std::clamp(y + dy, 0, pixels.Height() - 1));
                // Alpha stays 0, so the colour isn't handed on to the next clear pixel and the
                // border is one pixel wide. At the picture's rim the clamp finds the pixel itself,
                // which is clear and changes nothing.
                if (beside.a > 0) pixels.At(x, y) = {beside.r, beside.g, beside.b, 0};
            }
        }
    }
    return std::move(pixels);
}

TexturePtr PaintedTexture(Vec2 drawingSize, float pixelsPerUnit, Drawing draw, TextureOptions options) {
    const auto paint = [=] {
        Painter painter(drawingSize, pixelsPerUnit);
        draw(painter);
        return std::move(painter).Finish();
    };
    // The size must be rounded just as the `Painter` constructor does it, so that the finished
    // bitmap fits the texture.
    return std::make_shared<const Texture>(RoundToInt(drawingSize.x * pixelsPerUnit),
                                           RoundToInt(drawingSize.y * pixelsPerUnit), paint, options);
}

SpritePtr PaintedSprite(Vec2 drawingSize, float pixelsPerUnit, Drawing draw) {
    return MakeSprite(PaintedTexture(drawingSize, pixelsPerUnit, std::move(draw)));
}

SpritePtr PaintedSprite(Vec2 drawingSize, float pixelsPerUnit, Drawing draw, Rect paintedWithin) {
    // Drawings run downwards, texture coordinates upwards; a pixel's worth of margin keeps the smoothed edges.
    const Rect margined = paintedWithin.Grown(1 / pixelsPerUnit);
    // Turning y round also swaps the ends, which is why the lower corner below is made from
    // `max.y`. In a drawing 100 high, y = 60 becomes 0.4 and y = 20 becomes 0.8.
    const auto toTexture = [&](float x, float y) {
        return Vec2{Clamp01(x / drawingSize.x), Clamp01(1 - y / drawingSize.y)};
    };
    return std::make_shared<const Sprite>(Sprite{.texture = PaintedTexture(drawingSize, pixelsPerUnit, std::move(draw)),
                                                 .paintedMin = toTexture(margined.min.x, margined.max.y),
                                                 .paintedMax = toTexture(margined.max.x, margined.min.y)});
}

SpritePtr ScreenSprite(Vec2 drawingSize, float pixelsPerUnit, Drawing draw) {
    return MakeSprite(PaintedTexture(drawingSize, pixelsPerUnit, std::move(draw), {.mipmaps = false}));
}

SpritePtr SlicedSprite(Vec2 drawingSize, float border, Drawing draw) {
    // Also converts the border: 8 units are 24 pixels of the texture.
    constexpr float pixelsPerUnit = 3;
    return std::make_shared<const Sprite>(
        Sprite{PaintedTexture(drawingSize, pixelsPerUnit, std::move(draw)), border * pixelsPerUnit, pixelsPerUnit});
}

}  // namespace corvadine::content
