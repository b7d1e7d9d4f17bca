/*
 * Dresses the walls of four landmark buildings. An entry function first lays the Shell and Bands,
 * then decorates the walls in OnEachWall, whose callback works in a wall's own frame, and adds the
 * door, porch and signs about x = 0. Negative z points out to the street, so layered parts differ
 * by small steps in z. Flags, dome, dice and masts, which stand above the roof, go to
 * building.raised instead of building.mesh, in the same coordinates. Porch pillars come from the
 * site plan through EachPillar.
 */
#include <functional>
#include "content/kit/palette.h"
#include "content/sites/doors.h"
#include "content/sites/facades.h"

namespace corvadine::content::facade {

namespace {

using namespace palette;

constexpr Finish gilt = Finish(gold).Glossy().LitAtNight();
/// Stone that floodlights play on.
constexpr Finish floodlit = Finish(marble).LitAtNight(0.45f);

void Entrance(const Building& building) {
    ModelStreetDoor(building.mesh, building.site.kind, Finish(lamplight).Glossy(1).LitAtNight());
}

// Calls model for the pillars of the plan's porch, with the origin moved to the pillar's spot so
// that the model can start from zero. Spots are only shifted by site.front and not turned, so the
// building has to share the plan's axes.
void EachPillar(const Building& building, const std::function<void(Vec3 size)>& model) {
    for (const auto& [kind, spot, size] : building.site.porch) {
        if (kind != plan::FixtureKind::Pillar) continue;
        const auto place = building.mesh.At(spot.position - building.site.front);
        model(size);
    }
}

void Portico(const Building& building) {
    constexpr float eaves = 11, halfWidth = 13.6f, front = -3.7f;
    MeshBuilder& mesh = building.mesh;
    EachPillar(building, [&](Vec3 size) {
        // Only the footprint comes from the plan. The height follows eaves: base up to 0.6, shaft
        // up to 10.6, and cap from there to 11, where the beam begins.
        mesh.Block({}, size.WithY(0.6f), floodlit);
        mesh.Lathe({{0.7f, 0.6f}, {0.6f, 0.9f}, {0.5f, eaves - 0.9f}, {0.75f, eaves - 0.4f}}, floodlit, 12,
                   MeshBuilder::Shading::Flat);
        mesh.Box({0, eaves - 0.2f, 0}, {1.6f, 0.4f, 1.6f}, floodlit);
    });
    mesh.BoxBetween({-halfWidth, eaves, front}, {halfWidth, eaves + 2.4f, 0}, floodlit);
    AddLettering(mesh, "CENTRAL BANK", {0, eaves + 1.2f, front}, {.height = 1.5f, .depth = 0.05f},
                 Finish(darkGreen).LitAtNight());
    const float base = eaves + 2.4f, ridge = base + 4.4f;
    mesh.BoxBetween({-halfWidth - 0.5f, base, front - 0.5f}, {halfWidth + 0.5f, base + 0.4f, 0}, floodlit);
    mesh.ExtrudeZ({{-halfWidth, base}, {0, ridge}, {halfWidth, base}}, front + 0.2f, 0,
                  Finish(sandstone).LitAtNight(0.4f));
    // One slope of the roof, mirrored for the other. Its depth of 4.4 about z = -2 reaches -4.2,
    // flush with the cornice at front - 0.5.
    mesh.OnBothSides(
        [&] { mesh.Beam({0, ridge + 0.1f, -2}, {halfWidth + 0.5f, base + 0.3f, -2}, {4.4f, 0.5f}, floodlit); });
    Roundel(mesh, {0, base + 2, front}, 1.35f, gilt);
    AddLettering(mesh, "$", {0, base + 2, front - 0.02f}, {.height = 1.5f}, darkGreen);
    mesh.Floor({-halfWidth, front - 1}, {halfWidth, 0}, 0.03f, marble);
    mesh.Floor({-1.4f, front - 1}, {1.4f, 0}, 0.05f, wine);
}

void Dome(const Building& building) {
    MeshBuilder& mesh = building.raised;
    const auto place = mesh.At({0, building.height, 11});
    mesh.Lathe({{7, 0}, {7, 3.5f}, {7.5f, 3.7f}, {7.5f, 4.1f}, {6.6f, 4.1f}}, floodlit, 16, MeshBuilder::Shading::Flat);
    // It starts 0.1 wider than the drum's last ring and ends just above the foot of the gilt top
    // at 10.3, so no seam opens between the three parts.
    mesh.Lathe({{6.7f, 4.1f}, {6.2f, 6.5f}, {4.7f, 8.7f}, {2.6f, 10}, {0.9f, 10.4f}},
               Finish(Color::Hex(0x62AD96)).Glossy(0.3f).LitAtNight(0.3f), 16, MeshBuilder::Shading::Flat);
    mesh.Lathe({{0.9f, 10.3f}, {0.9f, 11.6f}, {1.2f, 11.6f}, {0, 13.4f}}, gilt, 8);
}

/// A row of lamps between two points.
void Bulbs(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    // The length is rounded to whole gaps so that lamps land on both ends: 14 makes 20 gaps and 21
    // lamps. The ends must be far enough apart for count to reach 1, since i / count divides by
    // it.
    const float count = std::round(Distance(from, to) / 0.7f);
    for (float i = 0; i <= count; ++i)
        mesh.Box(Lerp(from, to, i / count), Vec3::one * 0.22f, Finish(lamplight).Glowing());
}

void Marquee(const Building& building) {
    constexpr float halfWidth = 7, front = -7, top = 5.5f;
    MeshBuilder& mesh = building.mesh;
    // Unlike the bank's columns, these take their height from the plan, which must reach the
    // canopy's underside at 4.4.
    EachPillar(building, [&](Vec3 size) { mesh.Cylinder({}, {0, size.y, 0}, size.x / 2, gilt); });
    mesh.BoxBetween({-halfWidth, 4.4f, front}, {halfWidth, top, 0}, Finish(red).LitAtNight());
    mesh.BoxBetween({-halfWidth + 0.4f, 4.35f, front + 0.4f}, {halfWidth - 0.4f, 4.5f, 0},
                    Finish(lamplight).Glowing(0.8f));
    AddLettering(mesh, "POKER - SLOTS - ROULETTE", {0, 4.95f, front - 0.02f}, {.height = 0.55f},
                 Finish(white).Glowing());
    Bulbs(mesh, {-halfWidth, top, front}, {halfWidth, top, front});
    mesh.OnBothSides([&] { Bulbs(mesh, {halfWidth, top, front}, {halfWidth, top, 0}); });
    mesh.Floor({-1.9f, -11}, {1.9f, 0}, 0.03f, gold);
    mesh.Floor({-1.7f, -11}, {1.7f, 0}, 0.05f, Finish(red).LitAtNight(0.4f));
}

/// It shows five to the front and three to the side.
void Die(MeshBuilder& mesh, Vec3 centre, Vec3 turn) {
    constexpr float size = 4, pip = 1.05f;
    const auto place = mesh.At(centre, turn);
    mesh.BevelBox({}, Vec3::one * size, 0.35f, Finish(white).LitAtNight(0.85f));
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const auto side = mesh.At({}, {0, yaw, 0});
        for (const Vec2 at : {Vec2{0, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
            // The face at yaw 0 keeps the five spots. The others keep those with equal
            // coordinates, (0, 0), (1, 1) and (-1, -1), which makes three on a diagonal.
            if (yaw == 0 || at.x == at.y)
                Roundel(mesh, {at.x * pip, at.y * pip, -size / 2 - 0.03f}, 0.38f, Finish(red).LitAtNight(), 8);
        }
    }
}

void Sunburst(MeshBuilder& mesh, Vec3 centre, float radius) {
    constexpr float ray = 15;
    const auto place = mesh.At(centre);
    // Neighbouring rays ask for the same angle and so share an edge. Twelve rays of 15 degrees
    // make a half-circle, from the right over the top to the left.
    const auto rim = [&](float degrees) { return (Quat::Euler(0, 0, degrees) * Vec3::right * radius).XY(); };
    for (int i = 0; i < 12; ++i) {
        const float from = ray * static_cast<float>(i);
        mesh.ExtrudeZ({{0, 0}, rim(from), rim(from + ray)}, 0, 0.5f, i % 2 ? gilt : Finish(red).LitAtNight());
    }
}

void CurtainWall(const Building& building, float length, float bottom, float top) {
    constexpr float storey = 3.6f, bay = 2;
    MeshBuilder& mesh = building.mesh;
    // Only whole storeys are built. Bays fill a length exactly when it is a multiple of 2, and the
    // 0.1 in the inner loop keeps rounding from adding one past the end.
    for (float y = bottom; y + storey <= top; y += storey) {
        for (float x = -length / 2; x < length / 2 - 0.1f; x += bay) {
            const bool isLit = building.luck.Chance(0.35f);
            // y stays below top, so a lit pane blends from 0.55 to under 0.85 and a dark one from
            // 0.15 to under 0.45. Both near skyBlue with height, and at the same height a lit pane
            // is the nearer.
            const Color tint = Lerp(blue, skyBlue, (isLit ? 0.55f : 0.15f) + 0.3f * y / top);
            mesh.Panel({x + bay / 2, y + storey / 2, -0.06f}, {bay - 0.14f, storey - 0.6f},
                       Finish(tint).Glossy(1).LitAtNight(isLit ? 1 : 0));
        }
    }
}

}  // namespace

void CentralBank(const Building& building) {
    MeshBuilder& mesh = building.mesh;
    building.Shell(sandstone, marble);
    building.Band(13.2f, 0.6f, 0.4f, marble);
    building.OnEachWall([&](float length, bool isFront) {
        mesh.OnBothSides([&] {
            // Starting at 1.9 on the front leaves a gap of 3.8 for the door once mirrored; on
            // other walls the halves meet at 0. The extra 0.15 at the end covers the corner.
            mesh.BoxBetween({isFront ? 1.9f : 0, 0, -0.15f}, {length / 2 + 0.15f, 1.5f, 0}, concrete);
            mesh.Block({length / 2 - 0.5f, 0, -0.1f}, {1.4f, building.height, 0.2f}, marble);
        });
        building.WindowRow(length - 2, 4.4f, {1.9f, 3.8f}, 4.6f, marble, isFront ? 8 : 0);
        building.WindowRow(length - 2, 9.3f, {1.9f, 2.4f}, 4.6f, marble);
        building.WindowRow(length - 2, 15.1f, {1.5f, 1.3f}, 4.6f, marble, isFront ? 26 : 0);
    });
    Entrance(building);
    mesh.ExtrudeZ({{-2.2f, 2.95f}, {-2.2f, 3.5f}, {0, 4.6f}, {2.2f, 3.5f}, {2.2f, 2.95f}}, -0.35f, 0, floodlit);
    for (const float x : {-2.2f, 2.2f}) Lantern(mesh, {x, 2}, lamplight);
    for (const float x : {-17.f, 17.f}) Flag(building.raised, {x, building.height, 1.5f}, building.brand);
    Portico(building);
    Dome(building);
    building.Planters(false);
}

void Casino(const Building& building) {
    MeshBuilder& mesh = building.mesh;
    building.Shell(Color::Hex(0x5B2A55), gold);
    building.Band(13.6f, 0.2f, 0.15f, Finish(pink).Glowing());
    building.Band(5.6f, 0.2f, 0.15f, Finish(shallows).Glowing());
    building.OnEachWall([&](float length, bool isFront) {
        mesh.Block({0, 0, -0.01f}, {length, 5.5f, 0.02f}, wine);
        building.WindowRow(length, 2.7f, {2.4f, 3}, 4.4f, gold, isFront ? 6 : 0);
        for (float x = 2.2f; x < length / 2; x += 4.4f) {
            // On the front the places at 2.2 and 6.6 stay bare for the sunburst, which reaches 8
            // to either side.
            if (isFront && x < 11) continue;
            mesh.OnBothSides([&] {
                mesh.ExtrudeZ({{x - 1, 9.6f}, {x, 11.6f}, {x + 1, 9.6f}, {x, 7.6f}}, -0.12f, 0,
                              Finish(coral).LitAtNight());
                // It runs from 5.7 to 13.5, just between the two glowing bands, and stands midway
                // between diamonds.
                mesh.Block({x - 2.2f, 5.7f, -0.1f}, {0.3f, 7.8f, 0.2f}, gilt);
            });
        }
    });
    Entrance(building);
    Marquee(building);
    Sunburst(mesh, {0, 12.4f, -0.6f}, 8);
    Signboard(mesh, "CASINO", {0, 10.2f, -0.95f}, {18, 4.4f}, wine, lamplight);
    for (const float y : {7.8f, 12.6f}) Bulbs(mesh, {-9, y, -1}, {9, y, -1});
    Star(mesh, {0, 15.6f, -0.9f}, 2.4f, Finish(white).Glowing());
    // Tilted by 18 degrees, a die reaches about 2 * (0.951 + 0.309) = 2.52 below its centre, so at
    // 2.5 above the roof it rests on an edge.
    Die(building.raised, {-15, building.height + 2.5f, 3}, {0, -20, 18});
    Die(building.raised, {15, building.height + 2.5f, 3}, {0, 25, -14});
    building.RoofPlant(4);
    building.Planters(true);
}

void BlueCorp(const Building& building) {
    constexpr float podium = 8.4f;
    MeshBuilder& mesh = building.mesh;
    const float crown = building.height - 7;
    building.Shell(navy, white);
    building.Band(podium - 0.4f, 0.8f, 0.6f, white);
    building.OnEachWall([&](float length, bool) {
        // The extra 0.1 lets a storey that ends right at crown pass the test in CurtainWall
        // despite rounding.
        CurtainWall(building, length, podium, crown + 0.1f);
        for (float x = -length / 2 + 1; x < length / 2; x += 2) {
            for (const float y : {2.1f, 6.f})
                mesh.Panel({x, y, -0.02f}, {1.85f, 3.6f}, Finish(glass).Glossy(1).LitAtNight(0.7f));
        }
        mesh.OnBothSides([&] {
            for (const float x : {length / 2 - 0.2f, 6.f}) mesh.Block({x, 0, -0.15f}, {0.7f, crown, 0.3f}, white);
        });
        AddLettering(mesh, "BLUE CORP", {0, crown + 3.4f, -0.05f}, {.height = 3.4f, .maxWidth = length - 3},
                     Finish(white).LitAtNight());
    });
    building.Band(crown, 0.6f, 0.4f, Finish(skyBlue).LitAtNight());
    Entrance(building);
    mesh.BoxBetween({-5.6f, 3.6f, -3.2f}, {5.6f, 3.9f, 0}, Finish(white).LitAtNight(0.7f));
    Signboard(mesh, "BLUE CORP", {0, 4.8f, -3.2f}, {10.6f, 1.7f}, building.brand, white);
    MeshBuilder& mast = building.raised;
    mast.Block({0, building.height, building.depth / 2}, {12, 4, 10}, steel);
    mast.Cone({0, building.height + 4, building.depth / 2}, {0, building.height + 18, building.depth / 2}, 0.4f, 0.08f,
              white, 5);
    mast.Box({0, building.height + 18, building.depth / 2}, Vec3::one * 0.5f, Finish(signalRed).Glowing());
    building.Planters(false);
}

void PoliceStation(const Building& building) {
    MeshBuilder& mesh = building.mesh;
    const float top = building.height;
    building.Shell(Color::Hex(0xD9D6CC), navy);
    building.Band(4.3f, 0.7f, 0.12f, building.brand);
    building.OnEachWall([&](float length, bool isFront) {
        mesh.Block({0, 0, -0.01f}, {length, 1, 0.02f}, slate);
        for (const float y : {2.4f, 6.5f, 10.2f})
            building.WindowRow(length, y, {2.2f, 1.7f}, 3.6f, navy, isFront ? 10 : 0);
        // Two rows of squares, offset by one square, form a chequer on the band. They meet at 4.3,
        // the band's middle, and fill its height of 0.7. At z = -0.14 they lie just outside the
        // band, which stands out 0.12.
        for (float x = -length / 2 + 0.35f; x < length / 2; x += 1.4f) {
            mesh.Panel({x, 4.475f, -0.14f}, {0.7f, 0.35f}, white);
            mesh.Panel({x + 0.7f, 4.125f, -0.14f}, {0.7f, 0.35f}, white);
        }
    });
    mesh.BoxBetween({-4.6f, 3.6f, -0.5f}, {4.6f, top + 1.6f, 0.6f}, navy);
    // The discs and the star step outwards, from -0.62 over -0.66 to -0.75, so that none is
    // hidden. Radius 2.8 behind 2.5 leaves a gilt rim of 0.3.
    Roundel(mesh, {0, 10.2f, -0.62f}, 2.8f, gilt, 20);
    Roundel(mesh, {0, 10.2f, -0.66f}, 2.5f, Finish(building.brand).LitAtNight(), 20);
    Star(mesh, {0, 10.2f, -0.75f}, 2.2f, gilt);

    Entrance(building);
    EachPillar(building, [&](Vec3 size) { mesh.Block({}, size, white); });
    mesh.BoxBetween({-4, 3.6f, -3.3f}, {4, 3.95f, 0}, Finish(white).LitAtNight(0.7f));
    Signboard(mesh, "POLICE", {0, 4.8f, -3.3f}, {7.4f, 1.6f}, building.brand, white);
    for (const float x : {-2.3f, 2.3f}) Lantern(mesh, {x, 2.2f}, signalBlue);
    Flag(building.raised, {-13, top, 1.5f}, building.brand);
    building.raised.Cone({11, top, 14}, {11, top + 11, 14}, 0.3f, 0.05f, red, 4);
    building.RoofPlant(3);
    building.Planters(false);
}

}  // namespace corvadine::content::facade
