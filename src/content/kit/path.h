#pragma once

#include <string_view>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/vec2.h"

namespace corvadine::content {

/// Outlines for a Painter, flattened to straight segments. As in all drawings, y points down.
class Path {
public:
    struct Contour {
        std::vector<Vec2> points;
        bool closed = true;
    };

    Path() = default;
    /// SVG path data with the commands M L H V Q C Z, in capitals or relative. "O x y r" adds a circle, and
    /// "R x y w h r" a rounded rectangle.
    Path(const char* data);

    static Path Polygon(std::vector<Vec2> points);
    static Path Line(std::vector<Vec2> points);
    static Path Rectangle(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
    static Path Circle(Vec2 center, float radius) { return Ellipse(center, {radius, radius}); }
    static Path Ellipse(Vec2 center, Vec2 radii);
    /// Open. Degrees run clockwise from twelve o'clock.
    static Path Arc(Vec2 center, float radius, float fromDegrees, float toDegrees);
    /// One tip points up.
    static Path Star(Vec2 center, float radius, float innerRadius, int tips = 5);
    /// One line in the game's bold type, its capitals centred on `center`. It is made smaller to fit `maxWidth`.
    static Path Text(std::string_view text, Vec2 center, float size, float maxWidth = 1e9f);

    Path Moved(Vec2 offset) const;
    /// About `center`. A negative factor mirrors.
    Path Scaled(Vec2 factors, Vec2 center = {}) const;
    /// Clockwise.
    Path Turned(float degrees, Vec2 center) const;
    /// Leans to the right above `baseline`, like italics.
    Path Slanted(float slope, float baseline) const;

    /// What holds all of its points.
    Rect Bounds() const;

    Path& operator+=(const Path& other);
    friend Path operator+(Path a, const Path& b) { return a += b; }

    std::vector<Contour> contours;
};

}  // namespace corvadine::content
