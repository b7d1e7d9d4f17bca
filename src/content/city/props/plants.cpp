/*
 * Builds the meshes of trees, palms, bushes, hedges, flowers and boulders from a few low-faced
 * shapes. Crowns are either a `Lump`, an uneven ball shaped by a seed, or a `Spindle`, a ring with
 * a point above it and sometimes one below. Tree, poplar, pine and palm also have a `Far` version
 * with fewer faces, which shares their colours and keeps near their height, so that a change
 * between the two hardly shows. `variant` indexes the colour lists without a check, so it has to
 * stay within the list that a builder uses.
 */
#include "content/city/props/prop_models.h"
#include "content/kit/palette.h"
#include "platform/math/random.h"

namespace corvadine::content::town::model {
namespace {

using Ends = MeshBuilder::Ends;

// `Tree` and `FarTree` can use all six entries. `Bush` also reads two places further on and
// `Hedge` every second place, so their variants end at 3 and 2.
constexpr Color treeLeaves[] = {palette::leaf,        Color::Hex(0x7DB548), Color::Hex(0x4C9450),
                                Color::Hex(0x93BD4C), Color::Hex(0xF2A9BE), Color::Hex(0x68A844)};
constexpr Color poplarLeaves[] = {Color::Hex(0x5A9E4C), Color::Hex(0x86B549)};
constexpr Color needles[] = {Color::Hex(0x357552), Color::Hex(0x43844E)};
constexpr Color flowers[] = {palette::red, palette::yellow, palette::pink, Color::Hex(0xA98AE0)};
constexpr Color palmTrunk = Color::Hex(0xA5835A);

/// A face that is lighter the more it looks up, as leaves are.
void LeafyFace(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Color color) {
    // The shade runs from 0.85 for a face that looks straight down to 1.11 for one that looks
    // straight up. The normal comes from the order of the corners, so swapping two of them changes
    // the shade as well as the side that shows.
    mesh.Triangle(a, b, c, color.Shaded(0.98f + 0.13f * Normalized(Cross(b - a, c - a)).y));
}

/// The plainest stand-in for a crown: a ring of corners with a point above and below.
void Spindle(MeshBuilder& mesh, float bottom, float waist, float top, float radius, Color color, int sides) {
    const auto corner = [&](int index) {
        return Quat::Yaw(360.f * static_cast<float>(index) / static_cast<float>(sides)) * Vec3{0, waist, radius};
    };
    for (int side = 0; side < sides; ++side) {
        LeafyFace(mesh, corner(side), corner(side + 1), {0, top, 0}, color);
        // A `bottom` equal to the waist leaves the underside open and saves its faces, as for
        // `FarPine` and the blooms. The corners are swapped because this face looks down.
        if (bottom < waist) LeafyFace(mesh, corner(side + 1), corner(side), {0, bottom, 0}, color);
    }
}

// The trunk runs out to a point, so `top` should lie inside or close to the crown, where the
// missing thickness is not seen.
void FarTrunk(MeshBuilder& mesh, Vec3 top, float radius, Color color) {
    mesh.Cone({}, top, radius, 0, color, 3, Ends::Open);
}

/// A leaf that arches out from `root`, with a face on each side.
void Frond(MeshBuilder& mesh, Vec3 root, float yaw, float lift, Color color) {
    // A negative pitch raises the leaf, so `lift` is the angle above level in degrees.
    const auto turned = mesh.At(root, {-lift, yaw, 0});
    const Vec3 left{-0.5f, 0.2f, 1.4f}, right{0.5f, 0.2f, 1.4f}, spine{0, 0.5f, 1.5f}, tip{0, -0.6f, 3};
    for (const auto& [a, b, c] :
         {std::array{Vec3{}, left, spine}, {Vec3{}, spine, right}, {left, tip, spine}, {spine, tip, right}}) {
        mesh.Triangle(a, b, c, color);
        // The same corners in reverse order make the face for the other side, slightly darker.
        // Without it the leaf would disappear when seen from below.
        mesh.Triangle(a, c, b, color.Shaded(0.9f));
    }
}

// Shared by both palms, so that the crown stays in place when one replaces the other. Each variant
// is 0.6 m taller, and the top leans 0.9 m to one side.
Vec3 PalmTop(int variant) {
    return {0, 6.8f + 0.6f * static_cast<float>(variant), 0.9f};
}

}  // namespace

// Twelve corners and twenty faces: a point above, a point below and two rings of five, turned half
// a step against each other. The seed fixes the shape, but so does the order of the draws, so
// another draw in between would reshape what is already in use.
void Lump(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Color color, int seed) {
    constexpr int around = 5;
    RandomSource random(seed);
    const float twist = random.Range(0.f, 360.f);
    const auto corner = [&](float turn, float height) {
        const Vec3 direction = Quat::Yaw(twist + 360 * turn / around) * Vec3{0, height, std::sqrt(1 - Square(height))};
        // Each call draws a new distance. Corners are therefore made once and kept, since asking
        // again for one that faces share would tear the surface open.
        return centre + direction * radii * random.Range(0.9f, 1.12f);
    };
    Vec3 upper[around], lower[around];
    for (int index = 0; index < around; ++index) {
        upper[index] = corner(static_cast<float>(index), 0.45f);
        lower[index] = corner(static_cast<float>(index) + 0.5f, -0.45f);
    }
    const Vec3 top = corner(0, 1), bottom = corner(0, -1);
    for (int index = 0; index < around; ++index) {
        const int next = (index + 1) % around;
        LeafyFace(mesh, upper[index], upper[next], top, color);
        LeafyFace(mesh, upper[index], lower[index], upper[next], color);
        LeafyFace(mesh, lower[index], lower[next], upper[next], color);
        LeafyFace(mesh, lower[next], lower[index], bottom, color);
    }
}

void Tree(MeshBuilder& mesh, int variant) {
    const Color leaves = treeLeaves[variant];
    mesh.Cone({}, {0, 4, 0}, 0.22f, 0.12f, palette::bark, 5, Ends::Open);
    Lump(mesh, {0, 5.6f, 0}, {1.9f, 1.7f, 1.9f}, leaves.Shaded(1.06f), variant);
    // The boughs end at 4.2, 4.5 and 4.8 m and grow lighter with height. The seeds `variant * 3 +
    // bough` give 0 to 2 for the first variant and 3 to 5 for the next, so no two boughs share
    // one.
    for (int bough = 0; bough < 3; ++bough) {
        const Vec3 end =
            Quat::Yaw(120.f * static_cast<float>(bough)) * Vec3{0, 4.2f + 0.3f * static_cast<float>(bough), 1.2f};
        mesh.Cone({0, 2.4f, 0}, end, 0.11f, 0, palette::bark, 3, Ends::Open);
        Lump(mesh, end, {1.4f, 1.15f, 1.4f}, leaves.Shaded(0.9f + 0.05f * static_cast<float>(bough)),
             variant * 3 + bough);
    }
}

void FarTree(MeshBuilder& mesh, int variant) {
    FarTrunk(mesh, {0, 5, 0}, 0.35f, palette::bark);
    // One lump in place of four, so 20 faces of leaves instead of 80. Its 2.45 m comes close to
    // the 1.2 + 1.4 = 2.6 m that the boughs reach.
    Lump(mesh, {0, 5, 0}, {2.45f, 2.15f, 2.45f}, treeLeaves[variant], variant);
}

void Poplar(MeshBuilder& mesh, int variant) {
    mesh.Cone({}, {0, 3, 0}, 0.17f, 0.11f, palette::bark, 5, Ends::Open);
    Lump(mesh, {0, 4, 0}, {1.35f, 1.7f, 1.35f}, poplarLeaves[variant].Shaded(0.93f), variant);
    // The seeds 0 and 2 for one variant and 1 and 3 for the other keep all four lumps different.
    Lump(mesh, {0, 5.9f, 0}, {1, 1.9f, 1}, poplarLeaves[variant].Shaded(1.05f), variant + 2);
}

void FarPoplar(MeshBuilder& mesh, int variant) {
    FarTrunk(mesh, {0, 4, 0}, 0.28f, palette::bark);
    Spindle(mesh, 2, 4.1f, 8, 1.55f, poplarLeaves[variant], 5);
}

void Pine(MeshBuilder& mesh, int variant) {
    mesh.Cone({}, {0, 2.4f, 0}, 0.24f, 0.17f, palette::darkWood, 5, Ends::Open);
    for (float tier : {0.f, 1.f, 2.f}) {
        // Turns each tier by 25 degrees against the one below. The six corners are 60 degrees
        // apart, so they do not line up.
        const auto turned = mesh.At({}, {0, tier * 25, 0});
        const float skirt = 2 + tier * 1.8f;
        // The tiers start at 2, 3.8 and 5.6 m and are 3.3 m high, so each covers the tip of the
        // one below by 1.5 m. The last ends at 8.9 m, which is also the top of `FarPine`.
        Spindle(mesh, skirt - 0.3f, skirt, skirt + 3.3f, 2.3f - tier * 0.52f,
                needles[variant].Shaded(0.92f + tier * 0.08f), 6);
    }
}

void FarPine(MeshBuilder& mesh, int variant) {
    FarTrunk(mesh, {0, 4, 0}, 0.35f, palette::darkWood);
    Spindle(mesh, 1.9f, 1.9f, 8.9f, 2.4f, needles[variant], 5);
}

void Palm(MeshBuilder& mesh, int variant) {
    constexpr int lengths = 4, fronds = 9;
    const Vec3 top = PalmTop(variant);
    // The lean grows with the square of the height, which bends the trunk: halfway up it has made
    // a quarter of its way to the side.
    const auto along = [&](float share) { return Vec3{0, top.y * share, top.z * Square(share)}; };
    for (int length = 0; length < lengths; ++length) {
        const float from = static_cast<float>(length) / lengths, to = from + 1.f / lengths;
        // Runs a hundredth further than its share, so that the bend opens no crack between two
        // lengths.
        mesh.Cone(along(from), along(to + 0.01f), Lerp(0.23f, 0.14f, from), Lerp(0.23f, 0.14f, to),
                  palmTrunk.Shaded(length % 2 ? 1 : 0.9f), 5, Ends::Open);
    }
    for (int frond = 0; frond < fronds; ++frond) {
        // Every third frond stands up at 35 degrees in a lighter green; the others lie at 5 and
        // -14 degrees, so the crown has three layers.
        const bool young = frond % 3 == 0;
        Frond(mesh, top, static_cast<float>(frond) * 360 / fronds + static_cast<float>(variant) * 17,
              young            ? 35.f
              : frond % 3 == 1 ? 5
                               : -14,
              young ? Color::Hex(0x7DBB4C) : Color::Hex(0x4F9E48));
    }
}

void FarPalm(MeshBuilder& mesh, int variant) {
    constexpr int fronds = 6;
    const Vec3 top = PalmTop(variant);
    // Goes a tenth beyond the top, because at its very end the trunk has no thickness left.
    FarTrunk(mesh, top * 1.1f, 0.36f, palmTrunk);
    for (int frond = 0; frond < fronds; ++frond) {
        const auto turned = mesh.At(top, {0, static_cast<float>(frond) * 360 / fronds, 0});
        // One edge is higher than the other, so that the flat leaf still shows from the side. The
        // tips take turns at hanging and rising.
        const Vec3 left{-0.5f, 0.1f, 0.3f}, right{0.5f, 0.9f, 0.6f}, tip{0, frond % 2 ? -0.9f : 0.4f, 3};
        mesh.Triangle(left, tip, right, palette::leaf);
        mesh.Triangle(left, right, tip, palette::leaf);
    }
}

void Bush(MeshBuilder& mesh, int variant) {
    Lump(mesh, {0, 0.45f, 0}, {0.8f, 0.65f, 0.8f}, treeLeaves[variant].Shaded(0.92f), variant);
    Lump(mesh, {0.6f, 0.3f, 0.2f}, {0.5f, 0.45f, 0.5f}, treeLeaves[variant + 2], variant + 5);
}

void Hedge(MeshBuilder& mesh, int variant) {
    mesh.ExtrudeX({{-0.36f, 0}, {0.36f, 0}, {0.42f, 0.72f}, {0.25f, 0.95f}, {-0.25f, 0.95f}, {-0.42f, 0.72f}}, -2, 2,
                  treeLeaves[variant * 2].Shaded(0.92f));
    mesh.DarkenBelow(0, 0.9f);
}

void FlowerBed(MeshBuilder& mesh, int variant) {
    constexpr int blooms = 8;
    mesh.Block({}, {2.6f, 0.2f, 1}, palette::sandstone);
    mesh.TaperedBox({0, 0.2f, 0}, {2.4f, 0.85f}, {2.1f, 0.55f}, 0.2f, palette::leaf.Shaded(0.85f));
    for (int bloom = 0; bloom < blooms; ++bloom) {
        // Sets the blooms in a zigzag from x = -1 to 0.96, on top of the soil at 0.4 m. Numbers 0,
        // 3 and 6 are white.
        const auto there = mesh.At({static_cast<float>(bloom) * 0.28f - 1, 0.4f, bloom % 2 ? 0.17f : -0.17f});
        Spindle(mesh, 0.04f, 0.04f, 0.2f, 0.2f, bloom % 3 ? flowers[variant] : palette::white, 4);
    }
}

void Boulder(MeshBuilder& mesh, int variant) {
    // Centred on the origin, so the lower half is sunk into the ground and it sits well on a
    // slope. The variants 0 to 3 run from grey to concrete.
    Lump(mesh, {}, {1.25f, 0.8f, 0.95f}, Lerp(palette::grey, palette::concrete, static_cast<float>(variant) / 3),
         variant);
}

}  // namespace corvadine::content::town::model
