/*
 * Builds paths, which are lists of contours made of straight pieces, from a compact text form,
 * from basic shapes or from lettering. Curves and arcs are cut into points at once, so whatever
 * handles a path later sees only points and whether a contour is closed. Coordinates run downwards
 * and angles clockwise from the top. The moving and scaling methods leave their path alone and
 * return a changed copy, so calls can be chained, and their order matters.
 */
#include "content/kit/path.h"

#include <limits>

#include <cctype>
#include <charconv>

#include "platform/base/log.h"
#include "platform/ui/text_layout.h"

namespace corvadine::content {
namespace {

// The number of pieces is fixed, whatever the curve's size.
constexpr int stepsPerCurve = 12;
constexpr float degreesPerStep = 5;

// With y downwards, 0 degrees gives (0, -1), which is up, and 90 gives (1, 0), to the right.
Vec2 Clockwise(float degrees) {
    return {std::sin(Radians(degrees)), -std::cos(Radians(degrees))};
}

template <class Map>
Path Mapped(Path path, Map map) {
    for (Path::Contour& contour : path.contours) {
        for (Vec2& point : contour.points) point = map(point);
    }
    return path;
}

// Reads one command at a time, carrying the pen from each to the next. The text has to open a
// contour before it draws a line or closes one, since those work on the last contour. Circles (O)
// and rectangles (R) leave the pen where it was.
class PathReader {
public:
    explicit PathReader(std::string_view data) : data(data) {}

    Path Read() && {
        char command = 'M';
        while (SkipSeparators()) {
            // Without a new letter the last command is repeated, so "L 1 0 2 0" draws two lines.
            if (std::isalpha(data.front())) {
                command = data.front();
                data.remove_prefix(1);
            }
            // Lower-case commands count from the pen. The origin is set once per command, so all
            // points of a curve are relative to its start, even while the pen moves along it.
            origin = std::islower(command) ? pen : Vec2{};
            Apply(static_cast<char>(std::toupper(command)));
            // Further pairs after a move are lines.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
        }
        return std::move(path);
    }

private:
    bool SkipSeparators() {
        // When only separators are left the search finds no position, and the minimum then drops
        // the whole rest.
        data.remove_prefix(std::min(data.find_first_not_of(" ,\n"), data.size()));
        return !data.empty();
    }

    float Number() {
        SkipSeparators();
        float number = 0;
        // Stops at the first character that can't belong to the number, so "10-5" reads as 10 and
        // then -5.
        const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), number);
        if (error != std::errc{}) Fatal(fmt::format("a path lacks a number at \"{}\"", data));
        data.remove_prefix(end - data.data());
        return number;
    }

    // Braces guarantee that x is read before y; the arguments of an ordinary call could be read in
    // either order.
    Vec2 Pair() { return Vec2{Number(), Number()}; }
    Vec2 Point() { return origin + Pair(); }

    void LineTo(Vec2 point) { path.contours.back().points.push_back(pen = point); }

    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = pen;
        // Starts at 1 because the pen's point is already in the contour. At the last step t is 1
        // and the curve lands on `end`.
        for (int step = 1; step <= stepsPerCurve; ++step) {
            const float t = static_cast<float>(step) / stepsPerCurve;
            const float u = 1 - t;
            LineTo(start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
        }
    }

    void Apply(char command) {
        switch (command) {
        case 'M': path += Path::Line({pen = Point()}); return;
        case 'L': return LineTo(Point());
        case 'H': return LineTo({origin.x + Number(), pen.y});
        case 'V': return LineTo({pen.x, origin.y + Number()});
        case 'Q': {
            const Vec2 points[] = {Point(), Point()};
            // The same curve as a cubic has its control points two thirds of the way to the single
            // one. From (0, 0) by (3, 3) to (6, 0), they are (2, 2) and (4, 2).
            return CurveTo(Lerp(pen, points[0], 2.0f / 3), Lerp(points[1], points[0], 2.0f / 3), points[1]);
        }
        case 'C': {
            const Vec2 points[] = {Point(), Point(), Point()};
            return CurveTo(points[0], points[1], points[2]);
        }
        case 'Z':
            path.contours.back().closed = true;
            // A relative command after closing counts from the contour's first point.
            pen = path.contours.back().points.front();
            return;
        case 'O': {
            // Kept in a variable so that the centre is read before the radius.
            const Vec2 center = Point();
            path += Path::Circle(center, Number());
            return;
        }
        case 'R': {
            const Vec2 box[] = {Point(), Pair()};
            path += Path::Rectangle(box[0], box[1], Number());
            return;
        }
        default: Fatal(fmt::format("a path has the unknown command {}", command));
        }
    }

    std::string_view data;
    Path path;
    Vec2 pen;
    Vec2 origin;
};

}  // namespace

Path::Path(const char* data) : Path(PathReader(data).Read()) {}

Path Path::Polygon(std::vector<Vec2> points) {
    Path path;
    path.contours.push_back({std::move(points), true});
    return path;
}

Path Path::Line(std::vector<Vec2> points) {
    Path path = Polygon(std::move(points));
    path.contours.front().closed = false;
    return path;
}

Path Path::Rectangle(Vec2 topLeft, Vec2 size, float cornerRadius) {
    // Capped so that opposite corners can't overlap: a 10 by 4 box with a radius of 5 gets 2.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const Vec2 near = topLeft + Vec2{radius, radius};
    const Vec2 far = topLeft + size - Vec2{radius, radius};
    std::vector<Vec2> points;
    float degrees = 0;
    // Goes clockwise from the top right corner, in step with the angle. Without a radius each
    // corner is a single point.
    for (const Vec2 center : {Vec2{far.x, near.y}, far, Vec2{near.x, far.y}, near}) {
        const Path corner = radius > 0 ? Arc(center, radius, degrees, degrees + 90) : Line({center});
        points.insert(points.end(), corner.contours[0].points.begin(), corner.contours[0].points.end());
        degrees += 90;
    }
    return Polygon(std::move(points));
}

Path Path::Ellipse(Vec2 center, Vec2 radii) {
    return Polygon(Arc({}, 1, 0, 360).contours[0].points).Scaled(radii).Moved(center);
}

Path Path::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    // At least one step, so that equal angles don't divide by zero. A quarter turn takes 18 steps
    // and 19 points. When the angle falls, the points run the other way round.
    const int steps = std::max(1, CeilToInt(std::abs(toDegrees - fromDegrees) / degreesPerStep));
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        points.push_back(center + Clockwise(Lerp(fromDegrees, toDegrees, share)) * radius);
    }
    return Line(std::move(points));
}

Path Path::Star(Vec2 center, float radius, float innerRadius, int tips) {
    std::vector<Vec2> points;
    for (int corner = 0; corner < 2 * tips; ++corner) {
        // Tips and notches alternate, starting with a tip at the top; five tips put a corner every
        // 36 degrees.
        const float degrees = 180 * static_cast<float>(corner) / static_cast<float>(tips);
        points.push_back(center + Clockwise(degrees) * (corner % 2 == 0 ? radius : innerRadius));
    }
    return Polygon(std::move(points));
}

Path Path::Text(std::string_view text, Vec2 center, float size, float maxWidth) {
    TextOutline outline = OutlineText(text, size);
    Path path;
    for (std::vector<Vec2>& contour : outline.contours) path += Polygon(std::move(contour));
    const float scale = outline.width > maxWidth ? maxWidth / outline.width : 1;
    // Centres the text on the origin first, so that scaling leaves its middle in place, then flips
    // it to run downwards. A text 200 wide with room for 150 shrinks to 0.75 in both directions.
    return path.Moved(Vec2{outline.width, size * TextLayout::capitalHeight} / -2).Scaled({scale, -scale}).Moved(center);
}

Rect Path::Bounds() const {
    // Starts inside out so that the first point sets both corners. A path without points returns
    // it like this, with min above max.
    Rect bounds{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Contour& contour : contours) {
        for (Vec2 point : contour.points) {
            bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
            bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
        }
    }
    return bounds;
}

Path Path::Moved(Vec2 offset) const {
    return Mapped(*this, [&](Vec2 point) { return point + offset; });
}

Path Path::Scaled(Vec2 factors, Vec2 center) const {
    return Mapped(*this, [&](Vec2 point) { return center + (point - center) * factors; });
}

Path Path::Turned(float degrees, Vec2 center) const {
    // Where the x and y axes end up after the turn. At 0 degrees they are (1, 0) and (0, 1), which
    // changes nothing.
    const Vec2 right = Clockwise(degrees + 90);
    const Vec2 down = Clockwise(degrees + 180);
    return Mapped(*this,
                  [&](Vec2 point) { return center + right * (point.x - center.x) + down * (point.y - center.y); });
}

Path Path::Slanted(float slope, float baseline) const {
    // Points on the baseline stay put and those above it move right: with a slope of 0.2, a point
    // 10 above moves by 2.
    return Mapped(*this, [&](Vec2 point) { return Vec2{point.x + (baseline - point.y) * slope, point.y}; });
}

Path& Path::operator+=(const Path& other) {
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

}  // namespace corvadine::content
