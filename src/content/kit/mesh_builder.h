#pragma once

#include <span>
#include <vector>

#include "content/kit/outlines.h"
#include "content/kit/palette.h"
#include "platform/math/mat4.h"
#include "platform/render/mesh.h"

namespace corvadine::content {

/// The colour and surface of a shape. A plain colour converts to it: `Finish(palette::red).Glossy()`.
struct Finish {
    Color32 color;
    Surface surface;
    /// Metres for each repeat of the material's texture, which is projected on each face along its nearest axis.
    float tileSize = 1;

    constexpr Finish(Color color) : color(color) {}

    /// Mirrors the sky: about 0.5 for car paint, 1 for glass and chrome.
    constexpr Finish Glossy(float amount = 0.6f) const { return With(&Surface::gloss, amount); }
    /// Shines by itself: screens, signal lamps.
    constexpr Finish Glowing(float amount = 1) const { return With(&Surface::glow, amount); }
    /// Shines while its renderer has a night lightmap: signs, street lamps, headlights.
    constexpr Finish LitAtNight(float amount = 1) const { return With(&Surface::nightGlow, amount); }

private:
    constexpr Finish With(std::uint8_t Surface::* property, float amount) const {
        Finish changed = *this;
        changed.surface.*property = ChannelToByte(amount);
        return changed;
    }
};

/// Puts a mesh together from shapes. Outlines may run either way round; the faces always end up looking outwards.
///
///     MeshBuilder bench;
///     bench.BevelBox({0, 0.45f, 0}, {1.8f, 0.06f, 0.5f}, 0.02f, palette::wood);
///     bench.OnBothSides([&] { bench.Box({0.8f, 0.2f, 0}, {0.06f, 0.4f, 0.45f}, palette::charcoal); });
///     return bench.Build();
class MeshBuilder {
public:
    using Outline = std::vector<Vec2>;
    using Ring = std::vector<Vec3>;

    /// Round shapes are shaded as if they were round, or show their facets.
    enum class Shading { Smooth, Flat };
    enum class Ends { Closed, Open };

    /// Undoes a change of frame when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        ~Scope() { builder.SetFrame(outer); }

    private:
        friend class MeshBuilder;
        Scope(MeshBuilder& builder, const Mat4& inner);

        MeshBuilder& builder;
        Mat4 outer;
    };

    /// Shapes are given in this frame, within the present one, while the result lives: `auto lid = mesh.At(...)`.
    Scope At(Vec3 position, Vec3 eulerDegrees = {}, Vec3 scale = {1, 1, 1});
    Scope Within(Pose pose, Vec3 scale = {1, 1, 1});

    /// Adds what `shape` builds, and its mirror image across x = 0.
    void OnBothSides(const auto& shape) {
        shape();
        const Scope mirrored = At({}, {}, {-1, 1, 1});
        shape();
    }

    /// Makes the mesh a skinned one; the vertices added from now on follow these bones.
    void SetBones(BoneWeight weight);

    // Flat, one-sided shapes, whose corners run clockwise seen from the front.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Finish finish);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Finish finish);
    /// From the bottom left corner `a`, which shows `uvMin`, up to `b` and across to `c`, which shows `uvMax`.
    void TexturedQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Finish finish, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    /// May be concave.
    void Polygon(std::span<const Vec3> corners, Finish finish);
    /// An upright rectangle that faces -z and shows the whole texture once: a screen, a poster.
    void Panel(Vec3 centre, Vec2 size, Finish finish);
    /// A level rectangle that faces up, between two (x, z) corners.
    void Floor(Vec2 min, Vec2 max, float y, Finish finish);
    /// A level disc that faces up.
    void Disc(Vec3 centre, float radius, Finish finish, int sides = 12);

    // Boxes
    void Box(Vec3 centre, Vec3 size, Finish finish);
    void BoxBetween(Vec3 corner, Vec3 oppositeCorner, Finish finish);
    /// A box that stands on `foot` and has no underside.
    void Block(Vec3 foot, Vec3 size, Finish finish);
    /// A box with all its edges cut off by `bevel` metres.
    void BevelBox(Vec3 centre, Vec3 size, float bevel, Finish finish);
    /// A box on `foot` whose top has another (x, z) size and may be shifted: a cabin, a roof, a pyramid.
    void TaperedBox(Vec3 foot, Vec2 bottomSize, Vec2 topSize, float height, Finish finish, Vec2 topShift = {});
    /// A bar of rectangular section (width, height) between two points.
    void Beam(Vec3 from, Vec3 to, Vec2 section, Finish finish);

    // Round shapes
    void Cylinder(Vec3 from, Vec3 to, float radius, Finish finish, int sides = 8, Ends ends = Ends::Closed);
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Finish finish, int sides = 8,
              Ends ends = Ends::Closed);
    void Sphere(Vec3 centre, Vec3 radii, Finish finish, int sides = 8, Shading shading = Shading::Smooth);
    /// A ring that lies level.
    void Torus(Vec3 centre, float radius, float thickness, Finish finish, int sides = 12);
    /// A round bar along a path.
    void Tube(const std::vector<Vec3>& path, float radius, Finish finish, int sides = 6);
    /// Turns a profile of (radius, y) points about the y axis. The solid lies to the left of the profile's way, so
    /// go up the outside. Sharp corners of the profile stay sharp.
    void Lathe(const Outline& profile, Finish finish, int sides = 12, Shading shading = Shading::Smooth);

    // Outlines, which may be concave, pushed along an axis. A bevel cuts the edges of both ends.
    /// An (x, y) outline, seen from the front.
    void ExtrudeZ(const Outline& outline, float fromZ, float toZ, Finish finish, float bevel = 0);
    /// A (z, y) outline, seen from the side: the profile of a gun or a car.
    void ExtrudeX(const Outline& outline, float fromX, float toX, Finish finish, float bevel = 0);
    /// An (x, z) outline, seen from above.
    void ExtrudeY(const Outline& outline, float fromY, float toY, Finish finish, float bevel = 0);

    /// Stretches a skin over closed rings that have equally many points.
    void Loft(const std::vector<Ring>& rings, Finish finish, Shading shading = Shading::Flat, Ends ends = Ends::Closed);

    /// Copies another mesh in, in the present frame.
    void Append(const Mesh& other);

    /// For shapes of one's own. The vertex is given in the present frame.
    std::uint32_t AddVertex(Vertex vertex);
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Finish finish);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Darkens everything built so far towards the ground: by `darkness` at `lowY` and not at all from `highY` on.
    void DarkenBelow(float lowY, float highY, float darkness = 0.3f);

    /// Where the next triangle's indices will start, for noting the run of a part that may be cut out later.
    int IndexCount() const { return static_cast<int>(mesh.indices.size()); }
    bool IsEmpty() const { return mesh.indices.empty(); }
    Mesh& Draft() { return mesh; }

    /// Hands the mesh over and leaves the builder empty.
    MeshPtr Build();

private:
    void SetFrame(const Mat4& placement);
    void ConvexFace(std::span<const Vec3> corners, Finish finish);
    void Skin(const std::vector<Ring>& rings, Finish finish, Shading shading);

    Mesh mesh;
    Mat4 frame;
    Mat4 normalFrame;
    bool mirrored = false;
    bool skinned = false;
    BoneWeight bones;
};

}  // namespace corvadine::content
