/*
 * Supplies the parts of a Coachwork that do not depend on the car's shape: the driver, the soft
 * ground shadow and lettering on both flanks. Each call appends to a mesh builder, and Build turns
 * all eight into finished meshes, so it comes last. AddLightFan stands apart and lays a fading
 * patch of light into whatever mesh it is given.
 */
#include "content/vehicles/coachwork.h"

#include "content/kit/lettering.h"

namespace corvadine::content {

void Coachwork::AddDriver(Vec3 seat, Color clothes, bool cap) {
    constexpr Color skin = Color::Hex(0xD9A47F);
    const auto seated = driver.At(seat);
    driver.TaperedBox({0, -0.3f, 0}, {0.46f, 0.24f}, {0.38f, 0.18f}, 0.4f, clothes);
    driver.Sphere({0, 0.22f, 0.02f}, {0.095f, 0.115f, 0.105f}, skin, 6);
    // One shape serves as cap or hair; only its colour differs.
    driver.Sphere({0, 0.27f, 0}, {0.105f, 0.08f, 0.115f}, cap ? clothes : palette::darkWood, 6);
    driver.OnBothSides([&] { driver.Beam({0.2f, 0.03f, 0}, {0.14f, 0.08f, 0.42f}, {0.07f, 0.07f}, clothes); });
}

void Coachwork::AddShadow(Vec2 size, float z) {
    constexpr Color shade{0.02f, 0.03f, 0.08f, 0.6f};
    constexpr float blur = 0.5f;
    // The negative inset grows the outline outwards. Both outlines need the same number of points,
    // because corners pairs them by index.
    const std::vector<Vec2> core = RoundedRectangle(size, 0.3f), edge = Inset(core, -blur);
    const auto middle = shadow.AddVertex({0, 0, z}, Vec3::up, shade);
    const auto corners = [&](std::size_t i) {
        // Wraps around, so that the last segment joins the first.
        i %= core.size();
        return std::pair{shadow.AddVertex({core[i].x, 0, core[i].y + z}, Vec3::up, shade),
                         shadow.AddVertex({edge[i].x, 0, edge[i].y + z}, Vec3::up, shade.WithAlpha(0))};
    };
    for (std::size_t i = 0; i < core.size(); ++i) {
        const auto [inner, outer] = corners(i);
        const auto [nextInner, nextOuter] = corners(i + 1);
        // Solid from the middle to the core; the two triangles after it fade to clear at the edge.
        shadow.AddTriangle(middle, nextInner, inner);
        shadow.AddTriangle(inner, nextInner, nextOuter);
        shadow.AddTriangle(inner, nextOuter, outer);
    }
}

void Coachwork::Inscribe(MeshBuilder& mesh, std::string_view text, Vec3 side, float height, Finish finish) {
    for (float way : {-1.f, 1.f}) {
        // Moves and turns the text for each flank instead of mirroring it, which would make one
        // side read backwards.
        const auto flank = mesh.At(side.WithX(side.x * way), {0, -90 * way, 0});
        AddLettering(mesh, text, {}, {.height = height, .weight = 0.2f}, finish);
    }
}

VehicleMeshes Coachwork::Build() {
    // The order must match the fields of VehicleMeshes, as they are filled by position.
    return {paint.Build(), secondPaint.Build(), trim.Build(),   glass.Build(),
            lamps.Build(), distant.Build(),     driver.Build(), shadow.Build()};
}

void AddLightFan(MeshBuilder& mesh, std::pair<Vec3, Vec3> near, std::pair<Vec3, Vec3> far, Color color) {
    const Color dark = color.WithAlpha(0);
    const auto corner = [&](Vec3 at, Color glow) { return mesh.AddVertex(at, Vec3::up, glow); };
    const Vec3 nearMiddle = (near.first + near.second) / 2, farMiddle = (far.first + far.second) / 2;

    const auto heart = corner(Lerp(nearMiddle, farMiddle, 0.2f), color);
    // Only the heart and the middle of the near edge are lit, so the light fades towards all four
    // corners. The first points of both pairs must lie on the same side, or the outline crosses
    // itself.
    const std::uint32_t rim[] = {corner(nearMiddle, color), corner(near.first, dark), corner(far.first, dark),
                                 corner(far.second, dark), corner(near.second, dark)};
    for (std::size_t i = 0; i < std::size(rim); ++i) mesh.AddTriangle(heart, rim[i], rim[(i + 1) % std::size(rim)]);
}

}  // namespace corvadine::content
