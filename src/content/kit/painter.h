#pragma once

#include <functional>
#include <vector>

#include "content/kit/path.h"
#include "platform/math/color.h"
#include "platform/render/bitmap.h"
#include "platform/ui/sprite.h"

namespace corvadine::content {

/// A colour, or a colour for each point of the drawing.
class Ink {
public:
    Ink(Color color) : color(color) {}
    explicit Ink(std::function<Color(Vec2)> shade) : shade(std::move(shade)) {}

    static Ink Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    static Ink Radial(Vec2 center, float innerRadius, Color innerColor, float outerRadius, Color outerColor);

    Color At(Vec2 point) const { return shade ? shade(point) : color; }

private:
    Color color;
    std::function<Color(Vec2)> shade;
};

/// Paints smooth shapes into a picture. Coordinates are those of the drawing, whatever the number of pixels: from
/// (0, 0) at the top left to its size at the bottom right. May be used on any thread.
class Painter {
public:
    Painter(Vec2 drawingSize, float pixelsPerUnit);
    /// Paints over a picture, a unit to a pixel.
    explicit Painter(Bitmap background);

    Vec2 Size() const { return Vec2(pixels.Width(), pixels.Height()) / pixelsPerUnit; }

    /// Where contours overlap, one that runs the other way round cuts a hole.
    void Fill(const Path& path, const Ink& ink = Color::white);
    /// With round ends and joins.
    void Stroke(const Path& path, float width, const Ink& ink = Color::white);
    /// Fills the path over a rim of this width.
    void FillOutlined(const Path& path, const Ink& ink, float rimWidth, const Ink& rim);
    /// The filled path, softened over about `blur` units: a shadow or a glow.
    void Glow(const Path& path, float blur, const Ink& ink);
    void Erase(const Path& path);
    void EraseStroke(const Path& path, float width);

    Bitmap Finish() &&;

private:
    class Coverage;

    void Blend(const Coverage& coverage, const Ink& ink);
    void Clear(const Coverage& coverage);

    Bitmap pixels;
    float pixelsPerUnit;
};

using Drawing = std::function<void(Painter&)>;

/// The drawing is painted only when it is first on the screen, so it must capture by value. Keep the result in a
/// function-local static. Aim for two to three pixels to a canvas unit.
TexturePtr PaintedTexture(Vec2 drawingSize, float pixelsPerUnit, Drawing draw, TextureOptions options = {});
SpritePtr PaintedSprite(Vec2 drawingSize, float pixelsPerUnit, Drawing draw);
/// One that paints nothing outside `paintedWithin`, in drawing units: only that part of it is drawn on the screen.
SpritePtr PaintedSprite(Vec2 drawingSize, float pixelsPerUnit, Drawing draw, Rect paintedWithin);
/// A picture that is drawn over the whole screen. It has no smaller copies, since it is never drawn much smaller.
SpritePtr ScreenSprite(Vec2 drawingSize, float pixelsPerUnit, Drawing draw);
/// A sprite whose rim of `border` units keeps its shape. Its drawing units are canvas units.
SpritePtr SlicedSprite(Vec2 drawingSize, float border, Drawing draw);

}  // namespace corvadine::content
