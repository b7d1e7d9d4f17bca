/*
 * Makes solids by laying flat outlines into space as rings and stretching a skin between
 * neighbouring rings. Extrusions, beams, cones, spheres, tori and tubes build their rings and pass
 * them to Loft, which settles the winding, calls Skin and closes the ends. Lathe calls Skin
 * directly, so there the profile's direction decides which side is out. Skin joins points by their
 * index, so the rings of one solid need equally many points in matching order. Block and Box are
 * put together from quads instead.
 */
#include <algorithm>

#include "content/kit/mesh_builder.h"

namespace corvadine::content {
namespace {

using Outline = MeshBuilder::Outline;
using Ring = MeshBuilder::Ring;

/// Lays an outline into the plane through `centre` that `right` and `up` span.
Ring Place(const Outline& outline, Vec3 centre, Vec3 right, Vec3 up) {
    Ring ring;
    ring.reserve(outline.size());
    for (Vec2 point : outline) ring.push_back(centre + right * point.x + up * point.y);
    return ring;
}

/// Lays an outline across an axis, as upright as it can be.
Ring PlaceAcross(const Outline& outline, Vec3 centre, Vec3 axis) {
    axis = Normalized(axis);
    // Near the vertical the cross product with the up axis shrinks towards zero and gives no
    // usable direction, so x is taken instead. The axis itself must have a length, so the two ends
    // of a beam or cone may not coincide.
    const Vec3 right = std::abs(axis.y) > 0.999f ? Vec3{1, 0, 0} : Normalized(Cross(Vec3{0, 1, 0}, axis));
    return Place(outline, centre, right, Cross(axis, right));
}

Ring PlaceLevel(const Outline& outline, Vec3 centre) {
    return Place(outline, centre, {1, 0, 0}, {0, 0, 1});
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2;
    // Starts at (+, +) and runs by way of (-, +): a size of (4, 2) gives (2, 1), (-2, 1), (-2,
    // -1), (2, -1).
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

Vec3 Centre(const Ring& ring) {
    Vec3 sum;
    for (Vec3 point : ring) sum += point;
    // The mean of the points, not the centre of the area; that is enough to tell which way a loft
    // runs. The ring may not be empty.
    return sum / static_cast<float>(ring.size());
}

/// Whether the rings run clockwise seen from further along the loft.
bool FacesForward(const std::vector<Ring>& rings) {
    float agreement = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        // Each step votes with both of its rings, and longer steps weigh more. A ring that has
        // shrunk to a point, such as the pole of a sphere, has no normal and leaves the vote to
        // its neighbour.
        agreement += Dot(FaceNormal(rings[i - 1]) + FaceNormal(rings[i]), Centre(rings[i]) - Centre(rings[i - 1]));
    }
    return agreement >= 0;
}

std::vector<Ring> Extrusion(const Outline& outline, Vec3 right, Vec3 up, Vec3 along, float from, float to,
                            float bevel) {
    if (from > to) std::swap(from, to);
    const auto ringAt = [&](const Outline& shape, float depth) { return Place(shape, along * depth, right, up); };
    if (bevel <= 0) return {ringAt(outline, from), ringAt(outline, to)};
    // Keeps the two cuts from crossing: from 0 to 1, a bevel of 0.7 becomes 0.5 and both middle
    // rings meet at 0.5.
    bevel = std::min(bevel, (to - from) / 2);
    const Outline face = Inset(outline, bevel);
    // From 0 to 1 with a bevel of 0.1 the rings lie at 0, 0.1, 0.9 and 1, the outer two inset.
    // Inset has to keep the number and order of the points, as Skin pairs them by index.
    return {ringAt(face, from), ringAt(outline, from + bevel), ringAt(outline, to - bevel), ringAt(face, to)};
}

}  // namespace

void MeshBuilder::Skin(const std::vector<Ring>& rings, Finish finish, Shading shading) {
    const std::size_t count = rings.front().size();
    const auto eachQuad = [&](const auto& visit) {
        for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
            for (std::size_t i = 0; i < count; ++i) {
                // `next` wraps round to close the ring. With 4 points, ring 1 and i = 3, the quad
                // joins points 7, 4, 8 and 11.
                const std::size_t next = (i + 1) % count, low = ring * count, high = low + count;
                visit(std::array{low + i, low + next, high + next, high + i},
                      std::array{rings[ring][i], rings[ring][next], rings[ring + 1][next], rings[ring + 1][i]});
            }
        }
    };
    if (shading == Shading::Flat) {
        eachQuad([&](auto, const auto& corners) { ConvexFace(corners, finish); });
        return;
    }

    // For smooth shading, each point sums the normals of the quads that touch it; AddVertex brings
    // the sum to unit length.
    std::vector<Vec3> normals(rings.size() * count, Vec3::zero);
    eachQuad([&](const auto& points, const auto& corners) {
        const Vec3 normal = FaceNormal(corners);
        for (std::size_t point : points) normals[point] += normal;
    });
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Adds the vertices in the numbering that eachQuad uses, so a point's number plus `first` is
    // its index.
    for (std::size_t i = 0; i < normals.size(); ++i) AddVertex(rings[i / count][i % count], normals[i], finish);
    eachQuad([&](const auto& points, const auto& corners) {
        const auto index = [&](int corner) { return first + static_cast<std::uint32_t>(points[corner]); };
        // Where one edge of the quad has shrunk to a point, as at the poles of a sphere, just one
        // triangle is left.
        if (corners[0] != corners[1]) AddTriangle(index(0), index(1), index(2));
        if (corners[2] != corners[3]) AddTriangle(index(0), index(2), index(3));
    });
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, Finish finish, Shading shading, Ends ends) {
    std::vector<Ring> turned = rings;
    if (!FacesForward(rings)) {
        // Turning all the rings keeps their points paired while reversing the faces.
        for (Ring& ring : turned) std::ranges::reverse(ring);
    }
    Skin(turned, finish, shading);
    if (ends == Ends::Open) return;
    // The first cap must look back, away from the loft. Turning its ring is possible only now that
    // Skin has used it. The caps get vertices of their own, so their edges stay sharp, and Polygon
    // skips an end that has shrunk to a point.
    std::ranges::reverse(turned.front());
    Polygon(turned.front(), finish);
    Polygon(turned.back(), finish);
}

void MeshBuilder::Block(Vec3 foot, Vec3 size, Finish finish) {
    const Vec3 low = foot - Vec3{size.x / 2, 0, size.z / 2}, high = low + size;
    const Vec2 corners[] = {{low.x, low.z}, {high.x, low.z}, {high.x, high.z}, {low.x, high.z}};
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side], to = corners[(side + 1) % 4];
        Quad({from.x, low.y, from.y}, {from.x, high.y, from.y}, {to.x, high.y, to.y}, {to.x, low.y, to.y}, finish);
    }
    Floor(corners[0], corners[2], high.y, finish);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, Finish finish) {
    // BoxBetween may give negative sizes, depending on the order of its corners; unchanged, they
    // could turn faces inwards.
    size = Abs(size);
    const Vec3 low = centre - size / 2, high = low + size;
    Block({centre.x, low.y, centre.z}, size, finish);
    // Runs the opposite way to Floor, so that it faces down.
    Quad(low, {high.x, low.y, low.z}, {high.x, low.y, high.z}, {low.x, low.y, high.z}, finish);
}

void MeshBuilder::BoxBetween(Vec3 corner, Vec3 oppositeCorner, Finish finish) {
    Box((corner + oppositeCorner) / 2, oppositeCorner - corner, finish);
}

void MeshBuilder::BevelBox(Vec3 centre, Vec3 size, float bevel, Finish finish) {
    // No cut may pass the middle of the box: at a size of (1, 0.1, 1), a bevel of 0.2 becomes
    // 0.05.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Outline waist = RoundedRectangle({size.x, size.z}, bevel, 1);
    // Made by the same function and with the same last argument as the waist, so that the points
    // of both outlines pair up in the loft.
    const Outline lid = RoundedRectangle(size.XZ() - Vec2{2, 2} * bevel, 0, 1);
    const Vec3 toLid{0, size.y / 2, 0}, toWaist{0, size.y / 2 - bevel, 0};
    Loft({PlaceLevel(lid, centre - toLid), PlaceLevel(waist, centre - toWaist), PlaceLevel(waist, centre + toWaist),
          PlaceLevel(lid, centre + toLid)},
         finish, Shading::Flat, Ends::Open);
    const Outline lidCorners = Rectangle(size.XZ() - Vec2{2, 2} * bevel);
    ConvexFace(PlaceLevel(lidCorners, centre - toLid), finish);
    // The negative x axis reverses the winding, so this face looks up while the one before looks
    // down.
    ConvexFace(Place(lidCorners, centre + toLid, {-1, 0, 0}, {0, 0, 1}), finish);
}

void MeshBuilder::TaperedBox(Vec3 foot, Vec2 bottomSize, Vec2 topSize, float height, Finish finish, Vec2 topShift) {
    // A top size of zero gives a pyramid: the top ring shrinks to a point, and neither its empty
    // triangles nor its cap are added.
    Loft({PlaceLevel(Rectangle(bottomSize), foot),
          PlaceLevel(Rectangle(topSize), foot + Vec3{topShift.x, height, topShift.y})},
         finish);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, Finish finish) {
    const Outline outline = Rectangle(section);
    // Both rings are laid across the same axis, so the bar does not twist.
    Loft({PlaceAcross(outline, from, to - from), PlaceAcross(outline, to, to - from)}, finish);
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, Finish finish, int sides, Ends ends) {
    Cone(from, to, radius, radius, finish, sides, ends);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Finish finish, int sides, Ends ends) {
    Loft({PlaceAcross(Circle(fromRadius, sides), from, to - from), PlaceAcross(Circle(toRadius, sides), to, to - from)},
         finish, Shading::Smooth, ends);
}

void MeshBuilder::Sphere(Vec3 centre, Vec3 radii, Finish finish, int sides, Shading shading) {
    // 8 sides give 5 bands and 4 sides give 3, which is also the least.
    const int bands = std::max(3, (sides + 1) / 2 + 1);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = pi * band / bands;
        // In floats sin(pi) is not quite 0. An exact 0 makes the points of a pole equal, which the
        // checks for collapsed edges rely on.
        const float girth = band == 0 || band == bands ? 0 : std::sin(angle);
        rings.push_back(
            PlaceLevel(Ellipse(Vec2{radii.x, radii.z} * girth, sides), centre - Vec3{0, radii.y * std::cos(angle), 0}));
    }
    Loft(rings, finish, shading, Ends::Open);
}

void MeshBuilder::Torus(Vec3 centre, float radius, float thickness, Finish finish, int sides) {
    constexpr int sectionSides = 6;
    std::vector<Ring> rings;
    for (Vec2 spoke : Ellipse({1, 1}, sides)) {
        const Vec3 outwards{spoke.x, 0, spoke.y};
        // `radius` reaches to the middle of the bar and `thickness` is its full width: 1 and 0.2
        // make a ring from about 0.9 to 1.1.
        rings.push_back(Place(Circle(thickness / 2, sectionSides), centre + outwards * radius, outwards, {0, 1, 0}));
    }
    // Skin joins only neighbouring rings, so the first is repeated to close the loop.
    rings.push_back(rings.front());
    Loft(rings, finish, Shading::Smooth, Ends::Open);
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, Finish finish, int sides) {
    const Outline section = Circle(radius, sides);
    // Placing the single point (1, 0) yields the sideways axis for the first ring. The path needs
    // at least two points.
    const Ring axes = PlaceAcross({{1, 0}}, Vec3::zero, path[1] - path[0]);
    // Each ring takes over the turn of the one before, so that the tube does not twist at a bend.
    Vec3 right = axes.front();
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i == 0 ? 0 : i - 1], after = path[std::min(i + 1, path.size() - 1)];
        // The direction half-way between the two segments, so the ring at a bend leans equally
        // towards both. At either end of the path one difference is zero and the other segment
        // decides.
        const Vec3 along = Normalized(Normalized(path[i] - before) + Normalized(after - path[i]));
        // Takes out the part that points along the path, which leaves the axis square to it.
        right = Normalized(right - along * Dot(right, along));
        rings.push_back(Place(section, path[i], right, Cross(along, right)));
    }
    Loft(rings, finish, Shading::Smooth);
}

void MeshBuilder::Lathe(const Outline& profile, Finish finish, int sides, Shading shading) {
    // The cosine of the sharpest bend of the profile that is still shaded as a curve.
    constexpr float softBend = 0.75f;
    const auto ringAt = [&](Vec2 point) {
        return Place(Circle(point.x, sides), {0, point.y, 0}, {1, 0, 0}, {0, 0, -1});
    };
    const auto way = [&](std::size_t i) { return Normalized(profile[i + 1] - profile[i]); };
    std::vector<Ring> stretch{ringAt(profile.front())};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        stretch.push_back(ringAt(profile[i]));
        // Below 0.75, a bend of more than about 41 degrees, the stretch ends here. The test for
        // the last point must come first, because way(i) reads the point after i.
        if (i + 1 == profile.size() || Dot(way(i - 1), way(i)) < softBend) {
            Skin(stretch, finish, shading);
            // The last ring also starts the next stretch. Each Skin call makes its own vertices,
            // so normals do not blend across the corner: the profile (1, 0), (1, 2), (0, 2) gets a
            // separate wall and lid.
            stretch.erase(stretch.begin(), stretch.end() - 1);
        }
    }
}

void MeshBuilder::ExtrudeZ(const Outline& outline, float fromZ, float toZ, Finish finish, float bevel) {
    Loft(Extrusion(outline, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, fromZ, toZ, bevel), finish);
}

void MeshBuilder::ExtrudeX(const Outline& outline, float fromX, float toX, Finish finish, float bevel) {
    // Seen along the push, this outline runs the other way round than in ExtrudeZ; Loft evens that
    // out.
    Loft(Extrusion(outline, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, fromX, toX, bevel), finish);
}

void MeshBuilder::ExtrudeY(const Outline& outline, float fromY, float toY, Finish finish, float bevel) {
    Loft(Extrusion(outline, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, fromY, toY, bevel), finish);
}

}  // namespace corvadine::content
