/*
 * Builds the models of seafront props, from bollard to freighter, by adding coloured solids round
 * the origin to a mesh builder. `MeshOf` calls these functions through the pointers in `PropType`,
 * wraps the variant into the kind's count and keeps the result, so a model must depend on its
 * variant alone. Both ships stack hulls from `Deck` outlines, and `Sail` makes the thin sheets.
 * The solids that stop cars are set apart in `Describe`, so a change of size here may need one
 * there.
 */
#include "content/city/props/prop_models.h"
#include "content/kit/palette.h"
#include "platform/math/random.h"

namespace corvadine::content::town::model {
namespace {

using Ends = MeshBuilder::Ends;

// Variants index this unchecked. A parasol and a sailboat also take the next colour, so their four
// variants already reach index 4, the last; a hut takes one and has five.
constexpr Color holidayColors[] = {palette::red, palette::teal, palette::yellow, palette::blue, palette::coral};

/// A hull's outline from above, with the bow along z.
MeshBuilder::Ring Deck(float halfBeam, float stern, float bow, float y) {
    // With a stern at -43 and a bow at 45, the full beam runs from -34.2 to 25.64. The points keep
    // one order, so outlines at different heights match point for point.
    const float shoulder = Lerp(stern, bow, 0.78f), hip = Lerp(stern, bow, 0.1f);
    return {{0, y, bow},
            {halfBeam * 0.65f, y, Lerp(shoulder, bow, 0.55f)},
            {halfBeam, y, shoulder},
            {halfBeam, y, hip},
            {halfBeam * 0.75f, y, stern},
            {-halfBeam * 0.75f, y, stern},
            {-halfBeam, y, hip},
            {-halfBeam, y, shoulder},
            {-halfBeam * 0.65f, y, Lerp(shoulder, bow, 0.55f)}};
}

void Sail(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Color color) {
    // Wound both ways, so that a sheet without thickness has a face on either side.
    mesh.Triangle(a, b, c, color);
    mesh.Triangle(a, c, b, color);
}

void DeckHouse(MeshBuilder& mesh, Color funnel) {
    constexpr int decks = 4;
    constexpr Finish windows = Finish(Color::Hex(0xD8BE82)).Glossy().LitAtNight();
    for (int deck = 0; deck < decks; ++deck) {
        const float y = 7 + 2.7f * static_cast<float>(deck), beam = deck + 1 == decks ? 16 : 12;
        mesh.Box({0, y + 1.35f, -32}, {beam, 2.7f, 8}, palette::white);
        // This band juts out 0.05 fore and aft, the next one 0.05 to each side, so neither lies in
        // the plane of the walls.
        mesh.Block({0, y + 1.3f, -32}, {beam - 1.5f, 0.7f, 8.1f}, windows);
        mesh.Block({0, y + 1.3f, -32}, {beam + 0.1f, 0.7f, 6}, windows);
    }
    mesh.TaperedBox({0, 7, -38.5f}, {4.5f, 4}, {3.2f, 3}, 13, funnel);
    mesh.Block({0, 20, -38.5f}, {3.2f, 1.2f, 3}, palette::black);
    mesh.Cylinder({0, 17, -31}, {0, 25, -31}, 0.18f, palette::white, 4);
}

}  // namespace

void Bollard(MeshBuilder& mesh, int) {
    mesh.Cone({}, {0, 0.45f, 0}, 0.24f, 0.16f, palette::charcoal, 6, Ends::Open);
    mesh.Cone({0, 0.45f, 0}, {0, 0.6f, 0}, 0.29f, 0.22f, palette::yellow, 6);
}

void Parasol(MeshBuilder& mesh, int variant) {
    constexpr int gores = 8;
    constexpr float top = parasolHeight;
    mesh.Cylinder({}, {0, top, 0}, 0.035f, palette::white, 4, Ends::Open);
    for (int gore = 0; gore < gores; ++gore) {
        const auto turned = mesh.At({}, {0, static_cast<float>(gore) * 360 / gores, 0});
        // A gore spans 45 degrees, and 1.45 times the tangent of half that is about 0.6, so
        // neighbours meet edge to edge. Another count of gores needs another half width.
        Sail(mesh, {0, top, 0}, {-0.6f, 2.05f, 1.45f}, {0.6f, 2.05f, 1.45f},
             gore % 2 ? palette::white : holidayColors[variant]);
    }
    mesh.OnBothSides([&] {
        mesh.Block({0.75f, 0, 0.9f}, {0.66f, 0.24f, 1.4f}, palette::white);
        mesh.Block({0.75f, 0.24f, 0.9f}, {0.56f, 0.05f, 1.34f}, holidayColors[variant + 1]);
        mesh.Beam({0.75f, 0.24f, 0.24f}, {0.75f, 0.72f, -0.3f}, {0.6f, 0.07f}, holidayColors[variant + 1]);
    });
}

void BeachHut(MeshBuilder& mesh, int variant) {
    constexpr int stripes = 7;
    constexpr float width = 2.6f, stripe = width / stripes;
    // The walls fall from 3.1 in the middle to about 2.29 at the sides. The roof beams drop 0.96
    // over 1.55, nearly the same slope, and must follow if it changes.
    const auto eaves = [](float x) { return 3.1f - 0.62f * std::abs(x); };
    for (int index = 0; index < stripes; ++index) {
        const float left = static_cast<float>(index) * stripe - width / 2, right = left + stripe;
        mesh.ExtrudeZ({{left, 0}, {right, 0}, {right, eaves(right)}, {left, eaves(left)}}, -1.5f, 1.5f,
                      index % 2 ? palette::white : holidayColors[variant]);
    }
    mesh.OnBothSides([&] { mesh.Beam({0, 3.12f, 0}, {1.55f, 2.16f, 0}, {3.4f, 0.12f}, palette::white); });
    mesh.Block({0, 0.1f, 1.5f}, {0.9f, 1.9f, 0.08f}, holidayColors[variant].Shaded(0.7f));
    mesh.Block({0, 0, 1.85f}, {width, 0.12f, 0.7f}, palette::lightWood);
}

void LifeguardTower(MeshBuilder& mesh, int) {
    constexpr float legs = lifeguardLegs;
    mesh.OnBothSides([&] {
        for (float z : {-legs, legs}) mesh.Block({legs, 0, z}, {0.16f, 4.6f, 0.16f}, palette::white);
        mesh.Beam({legs, 0.3f, -legs}, {legs, 2.2f, legs}, {0.08f, 0.12f}, palette::white);
        mesh.Beam({0.35f, 0, -2.5f}, {0.35f, 2.4f, -1.5f}, {0.07f, 0.1f}, palette::white);
    });
    // Braced on every side, so that what stops a car under its floor is seen.
    for (float z : {-legs, legs}) mesh.Beam({-legs, 0.3f, z}, {legs, 2.2f, z}, {0.08f, 0.12f}, palette::white);
    for (float up : {0.2f, 0.4f, 0.6f, 0.8f}) mesh.Box({0, 2.4f * up, up - 2.5f}, {0.7f, 0.06f, 0.1f}, palette::white);
    // A box is placed by its middle: 2.35 plus half of 0.16 puts the top at 2.43, which is
    // `lifeguardFloor`.
    mesh.Box({0, 2.35f, 0}, {3.1f, 0.16f, 3.1f}, palette::lightWood);
    mesh.Block({0, 2.4f, 0}, {2.3f, 1, 2.3f}, palette::red);
    mesh.TaperedBox({0, 4.6f, 0}, {3.3f, 3.3f}, {0.2f, 0.2f}, 0.9f, palette::red);
    mesh.Cylinder({0, 5.4f, 0}, {0, 6.9f, 0}, 0.03f, palette::white, 3);
    Sail(mesh, {0, 6.9f, 0}, {0, 6.35f, 0}, {0.9f, 6.6f, 0.2f}, palette::yellow);
}

void Sailboat(MeshBuilder& mesh, int variant) {
    mesh.Loft({Deck(1.1f, -3.8f, 3.8f, -0.4f), Deck(1.45f, -4.1f, 4.6f, 0.5f)}, holidayColors[variant]);
    // Starts from the outline that ends the loft below, so the two colours meet without a gap.
    mesh.Loft({Deck(1.45f, -4.1f, 4.6f, 0.5f), Deck(1.55f, -4.2f, 5, 0.95f)}, palette::white);
    mesh.TaperedBox({0, 0.95f, -0.4f}, {1.8f, 3.4f}, {1.4f, 2.6f}, 0.6f, palette::lightWood);
    mesh.Cylinder({0, 0.9f, 1}, {0, 11, 1}, 0.07f, palette::lightGrey, 4, Ends::Open);
    Sail(mesh, {0, 2.1f, 0.9f}, {0, 10.8f, 0.9f}, {0.9f, 2.1f, -3.6f}, palette::white);
    Sail(mesh, {0, 1.2f, 4.8f}, {0, 9.4f, 1.1f}, {0.8f, 1.7f, 1.2f}, holidayColors[variant + 1]);
}

void Freighter(MeshBuilder& mesh, int variant) {
    constexpr Color cargo[] = {palette::red,  palette::blue,   palette::orange,
                               palette::teal, palette::yellow, palette::lightGrey};
    mesh.Loft({Deck(7, -40, 38, -1), Deck(7.5f, -41, 40, 1.6f)}, palette::wine, MeshBuilder::Shading::Flat, Ends::Open);
    mesh.Loft({Deck(7.5f, -41, 40, 1.6f), Deck(8, -43, 45, 6.4f)}, variant ? palette::darkGreen : palette::navy);
    mesh.Loft({Deck(8, -43, 45, 6.4f), Deck(8, -43, 45.4f, 7)}, palette::lightGrey);
    DeckHouse(mesh, variant ? palette::yellow : palette::red);
    mesh.Cylinder({0, 7, 37}, {0, 15, 37}, 0.2f, palette::white, 4);

    // Seeded by the variant, so a rebuilt ship carries the same cargo. Reordering the loops or the
    // draws reshuffles it.
    RandomSource random(variant + 1);
    for (float z : {-19.f, -6.f, 7.f, 20.f}) {
        for (float x : {-5.2f, -2.6f, 0.f, 2.6f, 5.2f}) {
            // The height is drawn once for a stack, then counted down to 0: a draw of 2 stacks
            // three containers, with bases at 12.2, 9.6 and 7, the lowest on the deck.
            for (int level = random.Range(0, 3); level >= 0; --level) {
                mesh.Block({x, 7 + 2.6f * static_cast<float>(level), z}, {2.45f, 2.6f, 12.2f}, random.Pick(cargo));
            }
        }
    }
}

}  // namespace corvadine::content::town::model
