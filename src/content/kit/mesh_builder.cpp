/*
 * Collects vertices and triangles into one growing mesh, placing them by the current frame. The
 * flat shapes work out one normal for the whole face and then go through AddVertex and
 * AddTriangle, which apply the frame, the bones and the mirroring. SetFrame keeps the three frame
 * fields in step, and a Scope puts the former frame back when it ends. Build hands over the result
 * and starts afresh.
 */
#include "content/kit/mesh_builder.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvadine::content {
namespace {

/// The coordinates of a point on the plane of the two axes that are furthest from the normal, upright for walls.
Vec2 Flatten(Vec3 point, Vec3 normal) {
    const Vec3 lean = Abs(normal);
    // Dropping the axis that leans most keeps a face from collapsing to a line. Ties go to y, so a
    // 45-degree ramp is mapped like a floor.
    if (lean.y >= lean.x && lean.y >= lean.z) return {point.x, point.z};
    return {lean.x > lean.z ? point.z : point.x, point.y};
}

}  // namespace

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& inner) : builder(builder), outer(builder.frame) {
    // A point goes through `inner` first and then through the outer frame. Scopes must end in
    // reverse order, since each restores a whole frame.
    builder.SetFrame(outer * inner);
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return Within({position, Quat::Euler(eulerDegrees)}, scale);
}

MeshBuilder::Scope MeshBuilder::Within(Pose pose, Vec3 scale) {
    return {*this, Mat4::Placing(pose, scale)};
}

void MeshBuilder::SetFrame(const Mat4& placement) {
    frame = placement;
    mirrored = frame.Mirrors();
    // The inverse transpose keeps normals upright on their faces under uneven scaling. Scaled by
    // (2, 1, 1), a slope along (1, -1, 0) runs along (2, -1, 0), and its normal (1, 1, 0) becomes
    // (0.5, 1, 0).
    normalFrame = Transposed(Inverse(frame));
}

void MeshBuilder::SetBones(BoneWeight weight) {
    // Vertices added before this call get default weights, so that weights and vertices stay
    // parallel.
    mesh.weights.resize(mesh.vertices.size());
    skinned = true;
    bones = weight;
}

std::uint32_t MeshBuilder::AddVertex(Vertex vertex) {
    vertex.position = frame.Point(vertex.position);
    vertex.normal = Normalized(normalFrame.Direction(vertex.normal));
    mesh.vertices.push_back(vertex);
    if (skinned) mesh.weights.push_back(bones);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Finish finish) {
    // The texture coordinates come from the position before the frame is applied, so the pattern
    // moves and stretches with the part. With a tileSize of 2, 3 metres give 1.5 repeats.
    return AddVertex({position, normal, Flatten(position, normal) / finish.tileSize, finish.color, finish.surface});
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirroring frame reverses the winding; the swap turns the triangle outwards again.
    if (mirrored) std::swap(b, c);
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
}

void MeshBuilder::Append(const Mesh& other) {
    // The other mesh's indices count from 0, so they are shifted past the vertices already here.
    // Its weights are not read: in a skinned mesh the copies follow the current bones.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vertex& vertex : other.vertices) AddVertex(vertex);
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
}

void MeshBuilder::ConvexFace(std::span<const Vec3> corners, Finish finish) {
    const Vec3 normal = FaceNormal(corners);
    if (normal == Vec3::zero) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec3 corner : corners) AddVertex(corner, normal, finish);
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        // Repeated corners would give triangles without area. A quad whose first two corners
        // coincide still yields the triangle of corners 0, 2 and 3.
        if (corners[i] != corners[i - 1] && corners[i] != corners[0] && corners[i - 1] != corners[0]) {
            AddTriangle(first, first + i - 1, first + i);
        }
    }
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Finish finish) {
    ConvexFace(std::array{a, b, c}, finish);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Finish finish) {
    ConvexFace(std::array{a, b, c, d}, finish);
}

void MeshBuilder::TexturedQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Finish finish, Vec2 uvMin, Vec2 uvMax) {
    const Vec3 normal = FaceNormal(std::array{a, b, c, d});
    const std::uint32_t first = AddVertex({a, normal, uvMin, finish.color, finish.surface});
    AddVertex({b, normal, {uvMin.x, uvMax.y}, finish.color, finish.surface});
    AddVertex({c, normal, uvMax, finish.color, finish.surface});
    AddVertex({d, normal, {uvMax.x, uvMin.y}, finish.color, finish.surface});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::Polygon(std::span<const Vec3> corners, Finish finish) {
    const Vec3 normal = FaceNormal(corners);
    if (normal == Vec3::zero) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    Outline flat;
    for (Vec3 corner : corners) {
        AddVertex(corner, normal, finish);
        flat.push_back(Flatten(corner, normal));
    }
    // The triples index the corners in the order their vertices were added, so adding `first` is
    // enough.
    for (auto [a, b, c] : Triangulate(flat)) AddTriangle(first + a, first + b, first + c);
}

void MeshBuilder::Panel(Vec3 centre, Vec2 size, Finish finish) {
    const Vec3 right{size.x / 2, 0, 0}, up{0, size.y / 2, 0};
    TexturedQuad(centre - right - up, centre - right + up, centre + right + up, centre + right - up, finish);
}

void MeshBuilder::Floor(Vec2 min, Vec2 max, float y, Finish finish) {
    // Swapping min and max on just one axis would reverse the winding and make the floor face
    // down.
    Quad({min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}, finish);
}

void MeshBuilder::Disc(Vec3 centre, float radius, Finish finish, int sides) {
    Ring rim;
    // Negating y reverses the way the points run seen from above, which makes the disc face up.
    for (Vec2 point : Circle(radius, sides)) rim.push_back(centre + Vec3{point.x, 0, -point.y});
    ConvexFace(rim, finish);
}

void MeshBuilder::DarkenBelow(float lowY, float highY, float darkness) {
    for (Vertex& vertex : mesh.vertices) {
        // With lowY 0, highY 2 and darkness 0.3, a vertex at y = 1 keeps 0.85 of its colour. The
        // heights are those after placing, and they must differ. A second call darkens again.
        const float brightness = 1 - darkness * std::clamp((highY - vertex.position.y) / (highY - lowY), 0.0f, 1.0f);
        for (std::uint8_t* channel : {&vertex.color.r, &vertex.color.g, &vertex.color.b}) {
            *channel = static_cast<std::uint8_t>(*channel * brightness);
        }
    }
}

MeshPtr MeshBuilder::Build() {
    // The next mesh starts without weights, but the frame stays, so a live Scope still applies to
    // it.
    skinned = false;
    return ShareMesh(std::exchange(mesh, {}));
}

}  // namespace corvadine::content
