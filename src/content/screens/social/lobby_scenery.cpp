/*
 * Models the lobby's surroundings out of simple shapes and vertex colours: a dusk sky with towers,
 * a police yard and a robbers' hideout. Each of the three public functions fills one `MeshBuilder`
 * through the helpers and returns the finished mesh. Fronts face -z, the side the yard and the
 * hideout are seen from, so details are layered towards smaller z, a few hundredths apart, to stay
 * visible. Constants fed to `RandomSource` set the scatter of windows, bricks and banknotes.
 */
#include "content/screens/social/lobby_scenery.h"

#include "content/kit/lettering.h"
#include "platform/math/random.h"

namespace corvadine::content {
namespace {

using namespace palette;

// Builds the sky from rings of vertices at rising elevations, with normals pointing inwards. It
// must be the first thing added to the mesh, because the ring arithmetic below counts vertices
// from 0.
void AddSkyDome(MeshBuilder& mesh) {
    constexpr float radius = 700;
    constexpr int sides = 16;
    // Colours blend between neighbouring rings. The first two are equal, which keeps the sky one
    // colour from below the horizon up to 8 degrees.
    constexpr std::pair<float, Color> bands[] = {{-30, Color::Hex(0xF2A06A)},
                                                 {8, Color::Hex(0xF2A06A)},
                                                 {24, Color::Hex(0xB8608A)},
                                                 {42, Color::Hex(0x51468F)},
                                                 {90, Color::Hex(0x1B2152)}};
    for (const auto& [elevation, color] : bands) {
        // Runs to `sides` inclusive, so each ring has 17 vertices and the last repeats the first
        // to close the circle.
        for (int side = 0; side <= sides; ++side) {
            const Vec3 direction = Quat::Euler(-elevation, 360.f * static_cast<float>(side) / sides, 0) * Vec3::forward;
            const std::uint32_t corner = mesh.AddVertex(direction * radius, -direction, color);
            // The first vertex of a ring has no left neighbour, and the first ring, vertices 0 to
            // 16, has none below it. Vertex 18 is the first to pass: it makes the triangles 18,
            // 17, 1 and 17, 0, 1.
            if (side == 0 || corner <= sides) continue;
            mesh.AddTriangle(corner, corner - 1, corner - sides - 1);
            mesh.AddTriangle(corner - 1, corner - sides - 2, corner - sides - 1);
        }
    }
}

/// A grid of windows on a wall that faces -z, centred on `foot`.
void AddWindows(MeshBuilder& mesh, RandomSource& random, Vec3 foot, Vec2 wall, Vec2 pitch, Color dark) {
    const int columns = FloorToInt(wall.x / pitch.x);
    // `y` is the middle of a row, and a row is added only while it fits under the top. A wall 10
    // high with a pitch of 3 gets rows at 1.5, 4.5 and 7.5.
    for (float y = pitch.y / 2; y < wall.y - pitch.y / 2; y += pitch.y) {
        for (int column = 0; column < columns; ++column) {
            // Centres the columns on the wall. A wall 18 wide with a pitch of 2.6 has 6 columns,
            // from -6.5 to 6.5.
            const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitch.x;
            // About four panes in ten are lit. A lit pane draws a second number for its
            // brightness, so a change in the number of panes alters everything drawn later from
            // the same source.
            const Color pane = random.Chance(0.4f) ? lamplight.Shaded(random.Range(0.75f, 1.f)) : dark;
            mesh.Panel(foot + Vec3{x, y, -0.06f}, pitch * 0.58f, Finish(pane).Glowing());
        }
    }
}

void AddTower(MeshBuilder& mesh, RandomSource& random, Vec3 foot, float width, float height, Color wall) {
    // While `placed` lives, shapes are given relative to the tower's foot. The turn of about -90
    // degrees points the front, the only side with windows, towards +x, where the set lies.
    const auto placed = mesh.At(foot, {0, random.Range(-110.f, -70.f), 0});
    mesh.Block({}, {width, height, width}, wall.Shaded(0.72f));
    mesh.Block({0, height, 0}, {width * 0.7f, 5, width * 0.7f}, wall.Shaded(0.85f));
    mesh.Cone({0, height, 0}, {0, height + random.Range(6.f, 24.f), 0}, 0.6f, 0.1f, wall, 4);
    // Lays the unshaded wall colour just in front of the darker block, so the front looks brighter
    // than the sides. The windows then lie further out again.
    mesh.Panel({0, height / 2, -width / 2 - 0.02f}, {width, height}, wall);
    AddWindows(mesh, random, {0, 0, -width / 2 - 0.1f}, {width - 2, height}, {3, 3.8f}, wall.Shaded(1.3f));
}

void AddStationFront(MeshBuilder& mesh) {
    // The plane of the front wall: smaller z is nearer the viewer, larger z is inside the
    // building.
    constexpr float z = 12;
    RandomSource random(3);
    mesh.Block({0, 0, z + 5}, {60, 15, 10}, sandstone.Shaded(0.8f));
    mesh.Box({0, 15.3f, z + 4.8f}, {60.6f, 0.7f, 10.6f}, navy);
    mesh.Block({0, 0, z}, {60, 0.9f, 0.3f}, slate);
    AddWindows(mesh, random, {0, 5.6f, z}, {58, 10}, {2.6f, 3}, darkGlass);
    // The ground floor windows come in two groups, which leaves the middle free for the entrance.
    for (const float x : {-13.f, 13.f}) AddWindows(mesh, random, {x, 0.8f, z}, {18, 4}, {2.6f, 3}, darkGlass);

    mesh.Box({0, 5.5f, z - 0.8f}, {9.4f, 1.6f, 1.6f}, navy);
    AddLettering(mesh, "POLICE", {0, 5.4f, z - 1.62f}, {.height = 0.9f, .depth = 0.08f}, Finish(white).Glowing());
    mesh.Block({0, 0, z - 1}, {9.4f, 0.18f, 2.6f}, concrete);
    mesh.Panel({0, 1.8f, z - 0.17f}, {5.2f, 3.3f}, navy);
    // The shapes are written for +x and repeated mirrored at -x, here for door panes, pillars,
    // lamps and planters.
    mesh.OnBothSides([&] {
        mesh.Panel({1.2f, 1.7f, z - 0.2f}, {2.1f, 2.7f}, Finish(skyBlue.Shaded(0.7f)).Glowing());
        mesh.Block({4.2f, 0, z - 1.2f}, {0.6f, 4.7f, 0.6f}, marble);
        mesh.Sphere({4.2f, 2.7f, z - 1.7f}, Vec3::one * 0.22f, Finish(signalBlue).Glowing());
        mesh.BevelBox({8, 0.3f, z - 1.2f}, {5, 0.6f, 1.2f}, 0.06f, concrete);
        mesh.BevelBox({8, 0.9f, z - 1.2f}, {4.7f, 0.8f, 1}, 0.25f, darkGreen);
    });
}

void AddTrafficCone(MeshBuilder& mesh, Vec3 foot) {
    mesh.Block(foot, {0.36f, 0.04f, 0.36f}, orange);
    mesh.Cone(foot, foot + Vec3{0, 0.6f, 0}, 0.15f, 0.03f, orange);
    // The stripe is a slightly wider cone round the first. At height 0.27 the orange cone's radius
    // is 0.15 - 0.12 * 0.45 = 0.096, and the stripe's is 0.102. A change to the cone's slope needs
    // new radii here.
    mesh.Cone(foot + Vec3{0, 0.27f, 0}, foot + Vec3{0, 0.4f, 0}, 0.102f, 0.076f, white);
}

void AddWarehouse(MeshBuilder& mesh) {
    // There is no wall at `front`: the hall is open on the side it is seen from.
    constexpr float back = 7, front = -18, side = 8, height = 6.5f;
    mesh.Floor({-side, front}, {side, back}, 0, darkGrey);
    mesh.BoxBetween({-side, 0, back}, {side, height, back + 0.3f}, brick.Shaded(0.62f));
    mesh.BoxBetween({-side, height, front}, {side, height + 0.3f, back}, charcoal);
    mesh.OnBothSides([&] {
        mesh.BoxBetween({side, 0, front}, {side + 0.3f, height, back}, brick.Shaded(0.55f));
        // One bay every 5 metres, with pillar, roof beam, window and hanging lamp. The pillars
        // stand at 6.8, 1.8, -3.2, -8.2 and -13.2.
        for (float z = back - 0.2f; z > front; z -= 5) {
            mesh.Block({side - 0.2f, 0, z}, {0.4f, height, 0.4f}, gunMetal);
            mesh.Box({side / 2, height - 0.3f, z}, {side, 0.4f, 0.3f}, gunMetal);
            mesh.Box({side - 0.02f, 4, z - 2.5f}, {0.05f, 1.3f, 3}, Finish(navy.Shaded(1.6f)).Glowing());
            mesh.Cylinder({3, height, z - 3}, {3, 3.4f, z - 3}, 0.015f, black, 4);
            mesh.Cone({3, 3.15f, z - 3}, {3, 3.45f, z - 3}, 0.4f, 0.08f, darkGreen, 10);
            mesh.Sphere({3, 3.13f, z - 3}, Vec3::one * 0.13f, Finish(lamplight).Glowing());
        }
    });
    RandomSource random(5);
    for (int i = 0; i < 170; ++i) {
        // Whole multiples of 0.3 and 0.2 put the odd-coloured bricks on a regular grid, so they
        // read as courses. Each is 0.28 by 0.15, which leaves a joint between neighbours.
        const Vec3 place{0.3f * static_cast<float>(random.Range(-25, 26)),
                         0.2f * static_cast<float>(random.Range(1, 32)), back - 0.01f};
        mesh.Panel(place, {0.28f, 0.15f}, brick.Shaded(random.Range(0.48f, 0.76f)));
    }
    // A roller door of 12 slats. The step equals the slat's height, so they meet without gaps from
    // the floor to 3.6.
    for (float y = 0.15f; y < 3.6f; y += 0.3f) mesh.BevelBox({4, y, back - 0.1f}, {5, 0.3f, 0.12f}, 0.03f, slate);
}

/// The next job, pinned to the wall.
void AddPlanBoard(MeshBuilder& mesh) {
    // Depths on the board: its face is at -0.04, papers at -0.05, white lines and letters at
    // -0.06, and the red line at -0.08 on top.
    const auto placed = mesh.At({-3.2f, 2.1f, 6.9f});
    mesh.Box({}, {3.8f, 2.1f, 0.08f}, wood);
    mesh.Panel({-0.6f, 0, -0.05f}, {2.2f, 1.7f}, blue.Shaded(0.7f));
    AddLettering(mesh, "BANK", {-0.6f, 0.62f, -0.06f}, {.height = 0.22f}, white);
    // The last point repeats the first to close the outline of the floor plan.
    mesh.Tube({{-1.5f, 0.35f, -0.06f},
               {0.3f, 0.35f, -0.06f},
               {0.3f, -0.7f, -0.06f},
               {-1.5f, -0.7f, -0.06f},
               {-1.5f, 0.35f, -0.06f}},
              0.014f, white, 4);
    // The red line leaves the plan and passes over the first note, at 0.95, 0.5. Move the two
    // together.
    mesh.Tube({{-1.2f, -0.5f, -0.08f},
               {-0.6f, 0.1f, -0.08f},
               {0, -0.3f, -0.08f},
               {0.95f, 0.5f, -0.08f},
               {1.4f, -0.4f, -0.08f}},
              0.016f, red, 4);
    for (const Vec2 note : {Vec2{0.95f, 0.5f}, {1.5f, 0.35f}, {0.9f, -0.3f}, {1.45f, -0.5f}}) {
        mesh.Panel({note.x, note.y, -0.05f}, {0.38f, 0.48f}, cream);
    }
}

void AddLootTable(MeshBuilder& mesh) {
    const auto placed = mesh.At({-2.5f, 0, 2}, {0, -18, 0});
    mesh.BevelBox({0, 0.8f, 0}, {2, 0.07f, 0.95f}, 0.015f, lightWood);
    mesh.OnBothSides([&] {
        for (const float z : {-0.38f, 0.38f}) mesh.Block({0.88f, 0, z}, {0.07f, 0.78f, 0.07f}, darkWood);
    });
    RandomSource random(9);
    for (float x = -0.85f; x < 0.2f; x += 0.26f) {
        for (const float z : {-0.25f, 0.f, 0.25f}) {
            // Stacks vary in height by steps of 0.05. They start at 0.83, just under the table
            // top's surface at 0.835, so no gap shows.
            const float stack = 0.05f * static_cast<float>(random.Range(1, 6));
            mesh.Block({x, 0.83f, z}, {0.22f, stack, 0.11f}, green);
            // The paper band is a little taller and deeper than the notes, or it would be hidden
            // inside them.
            mesh.Block({x, 0.83f, z}, {0.05f, stack + 0.003f, 0.115f}, cream);
        }
    }
    // Two bars side by side and a third on top: 0.83 + 0.07 = 0.9 high, and midway between them at
    // 0.58.
    for (const Vec3 bar : {Vec3{0.5f, 0.83f, -0.1f}, {0.66f, 0.83f, -0.1f}, {0.58f, 0.9f, -0.1f}}) {
        mesh.TaperedBox(bar, {0.14f, 0.32f}, {0.1f, 0.27f}, 0.07f, Finish(gold).Glossy());
    }
}

/// Too full to be zipped up.
void AddMoneyBag(MeshBuilder& mesh) {
    const auto placed = mesh.At({-1.5f, 0, 1.3f}, {0, -30, 0});
    mesh.Cylinder({-0.4f, 0.19f, 0}, {0.4f, 0.19f, 0}, 0.2f, navy, 10);
    mesh.Box({0, 0.385f, 0}, {0.62f, 0.02f, 0.13f}, black);
    mesh.OnBothSides([&] { mesh.Cylinder({0.17f, 0.19f, 0}, {0.22f, 0.19f, 0}, 0.207f, lightWood, 10); });
    mesh.Tube({{-0.2f, 0.33f, -0.16f}, {-0.12f, 0.16f, -0.23f}, {0.12f, 0.16f, -0.23f}, {0.2f, 0.33f, -0.16f}}, 0.015f,
              lightWood);
    for (const float x : {-0.22f, -0.07f, 0.08f, 0.23f}) {
        // Fans the notes outwards: the one at -0.22 leans 24 degrees to the left, the one at 0.23
        // about 25 to the right.
        const auto tilted = mesh.At({x, 0.41f, 0}, {0, 0, -110 * x});
        mesh.Box({}, {0.11f, 0.2f, 0.05f}, green);
        mesh.Box({0, 0.03f, 0}, {0.115f, 0.04f, 0.055f}, cream);
    }
}

void AddCrate(MeshBuilder& mesh, Vec3 foot, float size, float yaw) {
    // The crate is modelled with a side of 1 and scaled, so `size` is its height and also the `y`
    // at which another can stand on it.
    const auto placed = mesh.At(foot, {0, yaw, 0}, Vec3::one * size);
    mesh.Block({}, {0.94f, 0.98f, 0.94f}, wood);
    for (const float y : {0.f, 0.88f}) mesh.Block({0, y, 0}, {1, 0.12f, 1}, lightWood);
    // Corner posts and the diagonal are on the -z face only, so a crate must not be turned far
    // from the viewer.
    mesh.OnBothSides([&] { mesh.Block({0.44f, 0, -0.44f}, {0.11f, 0.99f, 0.11f}, lightWood); });
    mesh.Beam({-0.42f, 0.1f, -0.47f}, {0.42f, 0.9f, -0.47f}, {0.04f, 0.11f}, lightWood);
}

/// A pool of light round the character's feet.
void AddSpot(MeshBuilder& mesh, Color floor) {
    constexpr int sides = 24;
    // A fan of triangles fades from lamplight in the middle to `floor` at the rim. The colour must
    // be that of the ground beneath, or the edge would show. It lies 0.004 up to stay clear of the
    // ground.
    const std::uint32_t middle = mesh.AddVertex({0, 0.004f, 0}, Vec3::up, Lerp(floor, lamplight, 0.5f));
    for (int side = 0; side <= sides; ++side) {
        const Vec3 rim = Quat::Yaw(360.f * static_cast<float>(side) / sides) * Vec3{0, 0.004f, 2.2f};
        const std::uint32_t corner = mesh.AddVertex(rim, Vec3::up, floor);
        if (side > 0) mesh.AddTriangle(middle, corner - 1, corner);
    }
}

}  // namespace

MeshPtr DuskSkylineMesh() {
    constexpr struct {
        float x, spacing, lowest, tallest;
        Color wall;
    } ranks[] = {{-210, 40, 90, 170, Color::Hex(0x5A4A80)}, {-110, 36, 50, 115, Color::Hex(0x2B2C52)}};
    MeshBuilder mesh;
    RandomSource random(11);
    AddSkyDome(mesh);
    for (const auto& rank : ranks) {
        // The row's length grows with its distance, so both ranks span the same angle, about 54
        // degrees either way as seen from z = 30. That is where the lobby's camera stands for the
        // choice of team, and it is wider than its view. The far rank gets 15 towers, the near one
        // 9.
        for (float z = 30 + 1.4f * rank.x; z < 30 - 1.4f * rank.x; z += rank.spacing) {
            AddTower(mesh, random, {rank.x + random.Range(-12.f, 12.f), 0, z}, random.Range(18.f, 26.f),
                     random.Range(rank.lowest, rank.tallest), rank.wall);
        }
    }
    return mesh.Build();
}

MeshPtr PoliceYardMesh() {
    MeshBuilder mesh;
    mesh.Floor({-30, -16}, {30, 12}, 0, asphalt);
    AddSpot(mesh, asphalt);
    for (float x = -15; x <= 15; x += 3.3f) mesh.Floor({x, 3}, {x + 0.12f, 8.5f}, 0.006f, lightGrey);
    AddStationFront(mesh);
    for (const Vec3 foot : {Vec3{-1.9f, 0, 0.9f}, {2.1f, 0, 1.3f}, {2.7f, 0, 0.7f}}) AddTrafficCone(mesh, foot);
    return mesh.Build();
}

MeshPtr HideoutMesh() {
    MeshBuilder mesh;
    AddWarehouse(mesh);
    AddSpot(mesh, darkGrey);
    AddPlanBoard(mesh);
    AddLootTable(mesh);
    AddMoneyBag(mesh);
    AddCrate(mesh, {-6.3f, 0, 5.6f}, 1.4f, 8);
    // Stands on the crate before it, whose size is 1.4.
    AddCrate(mesh, {-6.2f, 1.4f, 5.7f}, 1, -14);
    AddCrate(mesh, {-5.2f, 0, 3.6f}, 0.9f, -25);
    AddCrate(mesh, {-4, 0, -5}, 1.3f, 20);
    AddCrate(mesh, {4.6f, 0, -3.5f}, 1.1f, -10);
    for (const Vec3 foot : {Vec3{-4.2f, 0, 6.2f}, {-3.4f, 0, 6.4f}, {3.4f, 0, -3.9f}}) {
        mesh.Cylinder(foot, foot + Vec3{0, 0.95f, 0}, 0.32f, rust, 12);
        for (const float y : {0.3f, 0.65f}) mesh.Torus(foot + Vec3{0, y, 0}, 0.32f, 0.02f, rust.Shaded(0.7f));
    }
    return mesh.Build();
}

}  // namespace corvadine::content
