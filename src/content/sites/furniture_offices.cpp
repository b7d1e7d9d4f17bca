/*
 * Models the furniture of offices, waiting rooms and halls, with each function building one
 * fixture from its Piece. The side towards -z is the one visitors see, so people who work at a
 * desk or a reception sit on the +z side and their monitors are turned round. Parts given for one
 * side are mirrored by OnBothSides. Some measures follow the piece's size and others are fixed, so
 * a much smaller piece would leave parts hanging over its edges.
 */
#include "content/kit/palette.h"
#include "content/sites/furniture.h"

namespace corvadine::content::furniture {

using namespace palette;

void Bench(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.OnBothSides([&] {
        mesh.Block({piece.width / 2 - 0.2f, 0, 0}, {0.06f, 0.42f, 0.5f}, charcoal);
        mesh.Block({piece.width / 2 - 0.2f, 0, 0.27f}, {0.06f, piece.height, 0.05f}, charcoal);
    });
    // Slats of 0.15 at steps of 0.17 leave gaps of 0.02. The two of the backrest overlap its posts
    // slightly.
    for (const float z : {-0.19f, -0.02f, 0.15f}) mesh.Box({0, 0.44f, z}, {piece.width, 0.04f, 0.15f}, wood);
    for (const float y : {0.63f, 0.81f}) mesh.Box({0, y, 0.23f}, {piece.width, 0.14f, 0.04f}, wood);
}

void Cabinet(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Block({}, {piece.width, piece.height, piece.depth}, slate);
    for (const float x : piece.Across(0.6f)) {
        // Three drawers in each column, 0.44 apart and 0.39 high. They reach up to about 1.34,
        // which the cabinet's height has to cover.
        for (const float y : {0.26f, 0.7f, 1.14f}) {
            mesh.Panel({x, y, piece.Front() - 0.005f}, {0.54f, 0.39f}, steel);
            mesh.Box({x, y + 0.06f, piece.Front() - 0.02f}, {0.16f, 0.03f, 0.03f}, chrome);
        }
    }
    // Four files in a row, 0.09 apart. The first reaches to -0.74, so the cabinet must be at least
    // 1.48 wide.
    for (const float x : {-0.7f, -0.61f, -0.52f, -0.43f}) {
        Carton(mesh, {x, piece.height, 0}, {0.08f, 0.3f, 0.26f},
               piece.luck.Pick(std::array{red, blue, yellow, charcoal}));
    }
}

void Desk(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    // The surface that things stand on, and the middle of a top 0.84 deep, which puts its edge
    // flush with the front.
    const float top = piece.height - 0.03f, z = piece.Front() + 0.42f;
    mesh.BevelBox({0, top - 0.025f, z}, {piece.width, 0.05f, 0.84f}, 0.01f, lightWood);
    mesh.OnBothSides([&] { mesh.Block({piece.width / 2 - 0.25f, 0, z}, {0.42f, top - 0.05f, 0.76f}, white); });
    mesh.Box({0, 0.48f, piece.Front() + 0.1f}, {piece.width - 0.6f, 0.45f, 0.03f}, lightGrey);
    // Nearly half a turn, so that the screen faces the chair.
    Monitor(mesh, {0.1f, top, z - 0.12f}, 170);
    mesh.Block({-0.55f, top, z + 0.1f}, {0.22f, 0.04f, 0.3f}, white);
    mesh.Cylinder({0.62f, top, z + 0.2f}, {0.62f, top + 0.1f, z + 0.2f}, 0.04f, piece.brand, 6);
    // A chair faces +z by itself, so 180 turns it to the desk, give or take 25 degrees.
    Chair(mesh, {0, 0, z + 0.8f}, 180 + piece.luck.Range(-25.f, 25.f), charcoal);
}

void Kitchen(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Block({}, {piece.width, piece.height - 0.05f, piece.depth - 0.06f}, darkGrey);
    mesh.Box({0, piece.height - 0.025f, 0}, {piece.width, 0.05f, piece.depth}, lightWood);
    for (const float x : piece.Across(0.6f)) {
        mesh.Box({x, 0.5f, piece.Front() + 0.03f}, {0.56f, 0.74f, 0.02f}, white);
        // The wall cupboards fill only the rear 0.34, which leaves the worktop free in front of
        // them.
        mesh.Box({x, 1.95f, 0.17f}, {0.57f, 0.65f, 0.34f}, mint);
    }
    mesh.Floor({-1.3f, -0.2f}, {-0.7f, 0.2f}, piece.height + 0.005f, Finish(steel).Glossy());
    // The tap rises behind the sink and bends forward to end over it, so both must keep the same
    // x.
    mesh.Tube({{-1, piece.height, 0.25f}, {-1, piece.height + 0.28f, 0.22f}, {-1, piece.height + 0.24f, 0.05f}}, 0.015f,
              chrome);
    Carton(mesh, {0.3f, piece.height, 0.1f}, {0.3f, 0.4f, 0.3f}, black);
    Carton(mesh, {1.2f, piece.height, 0.1f}, {0.52f, 0.3f, 0.36f}, steel);
}

void MeetingTable(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    // The piece's depth includes the chairs. A depth of 2.5 leaves a top of 1.4, with 0.55 on each
    // side for them.
    mesh.BevelBox({0, 0.74f, 0}, {piece.width, 0.07f, piece.depth - 1.1f}, 0.025f, Finish(wood).Glossy(0.4f));
    mesh.OnBothSides([&] { mesh.Block({piece.width / 3, 0, 0}, {0.15f, 0.72f, 0.9f}, charcoal); });
    for (const float x : piece.Across(1.2f)) {
        for (const float side : {-1.f, 1.f}) {
            // Both rows face the table: a yaw of 0 looks towards +z, so only the row at +z is
            // turned.
            Chair(mesh, {x, 0, side * (piece.depth / 2 - 0.3f)}, side > 0 ? 180 : 0, piece.brand);
            mesh.Block({x, 0.775f, side * 0.45f}, {0.22f, 0.01f, 0.3f}, white);
        }
    }
}

void Pillar(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    const float top = piece.height;
    const Finish brass = Finish(gold).Glossy();
    mesh.Block({}, {piece.width, 0.5f, piece.depth}, Finish(piece.brand).Glossy(0.4f));
    mesh.Lathe({{0.49f, 0.5f}, {0.49f, 0.6f}, {0.41f, 0.72f}}, brass);
    // The shaft starts and ends inside the two brass rings, which hide its edges. Flat shading
    // makes its twelve sides show.
    mesh.Lathe({{0.42f, 0.7f}, {0.36f, top - 0.5f}}, Finish(marble).Glossy(0.4f), 12, MeshBuilder::Shading::Flat);
    mesh.Lathe({{0.36f, top - 0.6f}, {0.54f, top - 0.2f}}, brass);
    mesh.Box({0, top - 0.1f, 0}, {1.15f, 0.2f, 1.15f}, marble);
}

void Plant(const Piece& piece) {
    constexpr int leaves = 11;
    MeshBuilder& mesh = piece.mesh;
    // The outline goes up the outside, over the rim and down inside to 0.44, so the soil at 0.45
    // closes the pot below its rim.
    mesh.Lathe({{0.2f, 0}, {0.3f, 0.5f}, {0.26f, 0.5f}, {0.26f, 0.44f}}, terracotta, 8);
    mesh.Disc({0, 0.45f, 0}, 0.26f, soil, 8);
    for (int i = 0; i < leaves; ++i) {
        // Steps of 137.5 degrees, the golden angle, spread the leaves without any two lining up:
        // 0, 137.5, 275, then 52.5.
        const auto turn = mesh.At({0, 0.45f, 0}, {piece.luck.Range(4.f, 26.f), 137.5f * static_cast<float>(i), 0});
        const float length = piece.luck.Range(0.7f, 1.2f);
        mesh.ExtrudeZ({{0, 0}, {-0.11f, length * 0.6f}, {0, length}, {0.11f, length * 0.6f}}, 0, 0.01f,
                      i % 2 ? leaf : green);
    }
}

void Reception(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    const float front = piece.Front();
    mesh.BevelBox({0, 0.53f, front + 0.2f}, {piece.width, 1.04f, 0.36f}, 0.04f, piece.brand);
    mesh.BevelBox({0, piece.height - 0.025f, front + 0.2f}, {piece.width + 0.06f, 0.05f, 0.46f}, 0.015f,
                  Finish(marble).Glossy());
    mesh.Box({0, 0.85f, front + 0.02f}, {piece.width - 0.2f, 0.04f, 0.02f}, Finish(lamplight).Glowing());
    // Slightly squeezed towards the middle, so that the last slats stay clear of the rounded ends.
    for (const float x : piece.Across(0.2f)) mesh.Panel({x * 0.95f, 0.42f, front + 0.015f}, {0.1f, 0.66f}, lightWood);
    // The lower worktop begins just behind the tall front, which hides it and much of the monitors
    // from visitors.
    mesh.Block({0, 0, 0.2f}, {piece.width - 0.1f, 0.8f, piece.depth - 0.42f}, lightWood);
    mesh.OnBothSides([&] { Monitor(mesh, {piece.width / 4, 0.8f, 0.1f}, 180); });
}

void Sofa(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    // In these two kinds of site the sofa does not take the brand's colour.
    const Color cloth =
        piece.site == plan::SiteKind::BetCenter || piece.site == plan::SiteKind::CentralBank ? rust : piece.brand;
    mesh.Block({}, {piece.width - 0.1f, 0.3f, piece.depth - 0.1f}, cloth.Shaded(0.65f));
    mesh.OnBothSides([&] {
        // Each half runs from the middle to the arm. For a width of 2 the cushion is 0.8 and the
        // arm takes the last 0.2.
        const float cushion = piece.width / 2 - 0.2f;
        mesh.BevelBox({piece.width / 2 - 0.1f, 0.36f, 0}, {0.2f, 0.56f, piece.depth}, 0.06f, cloth.Shaded(0.85f));
        mesh.BevelBox({cushion / 2, 0.38f, -0.08f}, {cushion, 0.18f, piece.depth - 0.18f}, 0.05f, cloth);
        mesh.BevelBox({cushion / 2, 0.58f, 0.32f}, {cushion, 0.56f, 0.24f}, 0.07f, cloth);
    });
}

void Table(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Lathe({{0.34f, 0}, {0.05f, 0.07f}, {0.05f, piece.height - 0.05f}}, Finish(gunMetal).Glossy(), 8);
    // The top is round and its diameter is the width, so the depth has no effect.
    mesh.Cylinder({0, piece.height - 0.05f, 0}, {0, piece.height, 0}, piece.width / 2, Finish(wood).Glossy(0.4f), 14);
    mesh.Block({0.15f, piece.height, -0.1f}, {0.2f, 0.01f, 0.28f}, white);
    mesh.Cylinder({-0.2f, piece.height, 0.1f}, {-0.2f, piece.height + 0.11f, 0.1f}, 0.04f, piece.brand, 6);
}

void WaterCooler(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.BevelBox({0, 0.48f, 0}, {0.36f, 0.96f, 0.36f}, 0.03f, white);
    mesh.Panel({0, 0.72f, -0.183f}, {0.22f, 0.24f}, darkGrey);
    // The bottle closes on the axis at the piece's full height, which must be above 1.36 for its
    // top to bulge upwards.
    mesh.Lathe({{0.05f, 0.96f}, {0.15f, 1.04f}, {0.15f, 1.36f}, {0, piece.height}}, Finish(skyBlue).Glossy(1), 8);
}

}  // namespace corvadine::content::furniture
