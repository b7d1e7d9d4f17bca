/*
 * Builds twelve solids from a table and compares the volume each encloses with the one geometry
 * gives, which shows up missing or inward faces. The same build functions then fill a single mesh
 * laid out as a shelf, with lettering above it, and that mesh goes to a studio picture.
 */
#include "content/kit/mesh_builder.h"

#include "content/kit/lettering.h"
#include "support/engine/engine_test.h"

namespace corvadine::content {
namespace {

using MeshKit = EngineTest;

/// Right only for a closed mesh whose faces all look outwards.
float Volume(const Mesh& mesh, Vec3 from) {
    float sixfold = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - from; };
        // Triangle and `from` span a tetrahedron, whose signed volume is a sixth of this product.
        // What lies outside the solid cancels between its near and far faces.
        sixfold += Dot(corner(0), Cross(corner(1), corner(2)));
    }
    return sixfold / 6;
}

TEST_F(MeshKit, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    static const Finish paint = palette::coral;
    static const MeshBuilder::Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Listed the other way round, and extruded from 1 to 0, the outline must still enclose plus 3.
    static const MeshBuilder::Outline ellBackwards(ell.rbegin(), ell.rend());
    const struct {
        const char* name;
        void (*build)(MeshBuilder&);
        float volume;
    } cases[] = {
        {"box", [](MeshBuilder& m) { m.BoxBetween({1, 2, 1}, {0, 0, -1}, paint); }, 4},
        {"bevel", [](MeshBuilder& m) { m.BevelBox({}, {2, 1, 2}, 0.1f, paint.Glossy()); }, 3.9f},
        {"pyramid", [](MeshBuilder& m) { m.TaperedBox({}, {2, 2}, {0, 0}, 3, paint); }, 4},
        {"beam", [](MeshBuilder& m) { m.Beam({0, 2, 0}, {0, 0, 0}, {1, 0.5f}, paint); }, 1},
        {"cone", [](MeshBuilder& m) { m.Cone({}, {0, 0, 3}, 1, 0, paint, 32); }, pi},
        {"sphere", [](MeshBuilder& m) { m.Sphere({}, Vec3::one, paint, 32); }, 4 * pi / 3},
        {"torus", [](MeshBuilder& m) { m.Torus({}, 1, 0.4f, paint, 32); }, 0.65f},
        {"tube", [](MeshBuilder& m) { m.Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 0.5f, paint, 32); }, pi / 2},
        {"lathe", [](MeshBuilder& m) { m.Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, paint, 32); }, pi},
        {"along x", [](MeshBuilder& m) { m.ExtrudeX(ell, 0, 1, paint); }, 3},
        {"along y", [](MeshBuilder& m) { m.ExtrudeY(ellBackwards, 1, 0, paint); }, 3},
        {"along z", [](MeshBuilder& m) { m.ExtrudeZ(ell, 0, 1, paint, 0.05f); }, 2.98f},
    };
    MeshBuilder shelf;
    for (const auto& shape : cases) {
        MeshBuilder builder;
        builder.OnBothSides([&] { shape.build(builder); });
        const MeshPtr mesh = builder.Build();
        // Both sides are summed, so a mirrored copy turned inside out would cancel the first
        // instead of doubling it. The tolerance leaves room for facets.
        EXPECT_NEAR(Volume(*mesh, {3, 5, 7}) / 2, shape.volume, shape.volume * 0.03f) << shape.name;

        // `shape` must stay a reference for this subtraction to give its index: the tube is 7,
        // hence column 1, row 1.
        const auto index = static_cast<int>(&shape - cases);
        const int column = index % 6, row = index / 6;
        const auto place = shelf.At({column * 3.f, 0, row * 4.f});
        shape.build(shelf);
    }
    const auto wall = shelf.At({7, 5, 0}, {0, 180, 0});
    AddLettering(shelf, "Sphinx of black quartz,", {0, 1.4f, 0}, {.depth = 0.1f}, palette::navy);
    AddLettering(shelf, "judge my vow! $1234567890 & +/-%:'", {}, {.maxWidth = 20}, palette::navy);
    StudioShot("mesh-kit", shelf.Build());
}

}  // namespace
}  // namespace corvadine::content
