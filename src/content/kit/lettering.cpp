/*
 * Builds text into a mesh out of broad strokes. Line lays out the glyphs of a text in grid units
 * and measures them, Edges gives each stroke its breadth, and AddStroke turns that into quads,
 * with sides if there is depth. AddLettering scales and centres the result. LetteringWidth uses
 * the same Line and scale without building anything, so it tells the width that AddLettering will
 * fill.
 */
#include "content/kit/lettering.h"

#include <algorithm>
#include <cctype>

namespace corvadine::content {
namespace {

/// A glyph is strokes on a grid that is 4 wide and 8 high. Each stroke is a run of "xy" digit pairs; one that ends
/// where it began is a loop.
struct Glyph {
    char character;
    std::string_view strokes;
};

// 'L', for one, runs from (0, 8) down to (0, 0) and on to (4, 0), while the space in 'T' parts its
// bar from its stem. Each stroke needs two points or more. M and W reach x = 6, which is fine
// because layout measures the points themselves.
constexpr Glyph glyphs[] = {
    {'A', "000718384740 0343"},
    {'B', "34434130000838474534 0434"},
    {'C', "4738180701103041"},
    {'D', "00083847413000"},
    {'E', "48080040 0434"},
    {'F', "480800 0434"},
    {'G', "47381807011030414424"},
    {'H', "0008 4048 0444"},
    {'I', "0008"},
    {'J', "383120100102"},
    {'K', "0008 4814 0414 1440"},
    {'L', "080040"},
    {'M', "0008336860"},
    {'N', "00084048"},
    {'O', "100107183847413010"},
    {'P', "00083847443303"},
    {'Q', "100107183847413010 2240"},
    {'R', "00083847453404 2440"},
    {'S', "473818070514344341301001"},
    {'T', "0848 2820"},
    {'U', "080110304148"},
    {'V', "082048"},
    {'W', "0810355068"},
    {'X', "0048 0840"},
    {'Y', "082448 2420"},
    {'Z', "08480040"},
    {'0', "100107183847413010"},
    {'1', "062820"},
    {'2', "0718384745020040"},
    {'3', "07183847453414 344341301001"},
    {'4', "30380242"},
    {'5', "480805354441301001"},
    {'6', "47381807011030414435 0535"},
    {'7', "084810"},
    {'8', "140507183847453414 140301103041433414"},
    {'9', "01103041473818070413 1343"},
    {'$', "463717060514344342311102 2028"},
    {'&', "40161728373602011020 2043"},
    {'+', "0444 2226"},
    {'-', "0434"},
    {'.', "0001"},
    {',', "1100"},
    {'\'', "0806"},
    {'!', "0803 0001"},
    {'/', "0038"},
    {':', "0102 0506"},
    {'%', "0048 0807 4140"},
};

constexpr float gridHeight = 8;
/// The grid is a little wider than it is high, in units.
constexpr float widthStretch = 1.15f;
constexpr float spaceWidth = 1.5f;
constexpr float letterGap = 1.2f;

using Stroke = std::vector<Vec2>;

std::vector<Stroke> StrokesOf(char character) {
    // The table has capitals only, so small letters are raised first. The cast is needed because
    // toupper does not accept negative values.
    const auto* glyph =
        std::ranges::find(glyphs, std::toupper(static_cast<unsigned char>(character)), &Glyph::character);
    // A character without a glyph yields no strokes, and Line then treats it as a space.
    if (glyph == std::end(glyphs)) return {};
    // Starts with one empty stroke, so that there is always a last one to add points to.
    std::vector<Stroke> strokes(1);
    for (std::size_t i = 0; i < glyph->strokes.size();) {
        if (glyph->strokes[i] == ' ') {
            strokes.emplace_back();
            ++i;
        } else {
            const auto digit = [&](std::size_t at) { return static_cast<float>(glyph->strokes[at] - '0'); };
            strokes.back().push_back({digit(i) * widthStretch, digit(i + 1)});
            i += 2;
        }
    }
    return strokes;
}

/// A text's strokes in grid units, starting at x = 0.
struct Line {
    std::vector<Stroke> strokes;
    float width = 0;
    float strokeWidth;

    // `weight` is the stroke's share of the full height, which is the grid plus half a stroke
    // above and below. A weight of 0.2 gives 8 * 0.2 / 0.8 = 2, and 2 is a fifth of 8 + 2. It must
    // be less than 1.
    Line(std::string_view text, float weight) : strokeWidth(gridHeight * weight / (1 - weight)) {
        // Half a stroke in, so that the ink, and not the middle of the stroke, starts at x = 0.
        float pen = strokeWidth / 2;
        for (char character : text) {
            std::vector<Stroke> letter = StrokesOf(character);
            float end = letter.empty() ? pen + spaceWidth : pen;
            for (Stroke& stroke : letter) {
                // Moves the point into place and measures it in one step.
                for (Vec2& point : stroke) end = std::max(end, point.x += pen);
                strokes.push_back(std::move(stroke));
            }
            width = end + strokeWidth / 2;
            // The strokes of both neighbours take up half a width each, which leaves exactly
            // `letterGap` clear between them. `width` is set before this, so no gap trails after
            // the last letter.
            pen = end + strokeWidth + letterGap;
        }
    }

    float MetresPerUnit(LetterStyle style) const {
        const float natural = style.height / (gridHeight + strokeWidth);
        // A `maxWidth` of zero or less means no limit, and an empty text has no width to divide
        // by. Otherwise text that is too long shrinks as a whole: at 0.1 m per unit, 60 units take
        // 6 m, and a limit of 3 m halves the height as well.
        return style.maxWidth > 0 && width > 0 ? std::min(natural, style.maxWidth / width) : natural;
    }
};

/// The left and right edge of a stroke at each of its points.
std::vector<std::array<Vec2, 2>> Edges(Stroke stroke, float halfWidth) {
    // Keeps the mitre of a sharp corner from shooting out.
    constexpr float sharpestCorner = 0.75f;
    const std::size_t last = stroke.size() - 1;
    // Both ends were worked out from the same digits and moved by the same pen, so comparing them
    // exactly is reliable.
    const bool loop = stroke.front() == stroke.back();
    std::vector<std::array<Vec2, 2>> edges;
    for (std::size_t i = 0; i <= last; ++i) {
        const auto way = [&](std::size_t from) { return Normalized(stroke[from + 1] - stroke[from]); };
        // At the seam of a loop the directions come from its last and first segments, so it is
        // joined like any other corner. An open end uses its one segment for both.
        const Vec2 in = way(i > 0 ? i - 1 : loop ? last - 1 : 0), out = way(i < last ? i : loop ? 0 : last - 1);
        // Gives the offset that keeps both edges half a width from their segments: 1 long on a
        // straight run, about 1.41 at a right angle. A stroke must not double straight back, as
        // the divisor would then be zero.
        const Vec2 sum = (in + out) / (1 + Dot(in, out));
        // Holds the outer corner to 1 / 0.75, or about 1.33 half-widths; a right angle is scaled
        // by about 0.94.
        const float reach = std::min(1.0f, 1 / (sharpestCorner * Length(sum)));
        const Vec2 left = Vec2{-sum.y, sum.x} * halfWidth;
        // Open ends are pushed out by half a width, which gives them square caps. A loop needs
        // none.
        const float cap = loop ? 0 : i == 0 ? -halfWidth : i == last ? halfWidth : 0;
        const Vec2 point = stroke[i] + in * cap;
        // Only the outer side of the corner is drawn in; the inner side keeps the stroke's width.
        const bool turnsLeft = in.x * out.y - in.y * out.x > 0;
        edges.push_back({point + left * (turnsLeft ? 1 : reach), point - left * (turnsLeft ? reach : 1)});
    }
    return edges;
}

void AddStroke(MeshBuilder& mesh, const Stroke& stroke, float halfWidth, float depth, Finish finish) {
    const auto edges = Edges(stroke, halfWidth);
    const auto face = [&](Vec2 point) { return Vec3{point.x, point.y, -depth}; };
    const auto side = [&](Vec2 from, Vec2 to) {
        // The face stands at -depth and the sides run back to the wall at 0. Without depth there
        // is only the face.
        if (depth > 0) mesh.Quad(face(from), face(from).WithZ(0), face(to).WithZ(0), face(to), finish);
    };
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const auto &from = edges[i - 1], &to = edges[i];
        mesh.Quad(face(from[0]), face(to[0]), face(to[1]), face(from[1]), finish);
        side(from[0], to[0]);
        // Runs the other way from the left side, so that both face outwards.
        side(to[1], from[1]);
    }
    side(edges.front()[1], edges.front()[0]);
    side(edges.back()[0], edges.back()[1]);
}

}  // namespace

void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, LetterStyle style, Finish finish) {
    const Line line(text, style.weight);
    const float unit = line.MetresPerUnit(style);
    // Only x and y are scaled, so `depth` stays in metres. Strokes stick out equally above and
    // below the grid, so half of its height is the true middle.
    const auto onWall = mesh.At(centre - Vec3{line.width, gridHeight, 0} * (unit / 2), {}, {unit, unit, 1});
    for (const Stroke& stroke : line.strokes) AddStroke(mesh, stroke, line.strokeWidth / 2, style.depth, finish);
}

float LetteringWidth(std::string_view text, LetterStyle style) {
    const Line line(text, style.weight);
    return line.width * line.MetresPerUnit(style);
}

}  // namespace corvadine::content
