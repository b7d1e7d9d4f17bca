/*
 * Furnishes the rooms with lamps and wall decorations. ModelDecor goes through a site's rooms,
 * hangs lamps in a grid, and hands each tall enough wall face to DecorateWall, which divides it
 * into places and models one piece at each. The pieces are built in local frames: the value
 * returned by mesh.At or mesh.Within keeps its frame in force until it goes out of scope, so it
 * must be held in a variable even though nothing reads it. One random source seeded with the
 * site's id runs through everything, so a site comes out the same each time, while adding or
 * removing a draw changes the choices after it.
 */
#include "content/kit/lettering.h"
#include "content/kit/outlines.h"
#include "content/kit/palette.h"
#include "content/sites/rooms.h"

namespace corvadine::content {

// Whatever hangs on a wall is modelled on the plane z = 0 and stands out towards -z.
namespace {

using namespace palette;
using Decor = RoomFinish::Decor;
using Lamps = RoomFinish::Lamps;

constexpr Finish bulb = Finish(headlight).Glowing();
constexpr Finish brass = Finish(gold).Glossy();

void Chandelier(MeshBuilder& mesh, float drop) {
    constexpr int arms = 8;
    mesh.Cylinder({0, -drop, 0}, {}, 0.03f, brass, 4);
    mesh.Torus({0, -drop, 0}, 0.8f, 0.04f, brass, arms);
    mesh.Cone({0, -drop - 0.45f, 0}, {0, -drop + 0.1f, 0}, 0.03f, 0.36f, Finish(lamplight).Glowing(), 6);
    for (int arm = 0; arm < arms; ++arm) {
        // Eight arms give steps of 45 degrees. The tip is 0.8 from the axis, the same as the
        // ring's radius, so each arm ends on the ring.
        const Vec3 tip = Quat::Yaw(360.f / arms * static_cast<float>(arm)) * Vec3{0.8f, -drop, 0};
        mesh.Beam({0, -drop / 2, 0}, tip, {0.02f, 0.02f}, brass);
        mesh.Sphere(tip + Vec3{0, 0.14f, 0}, {0.11f, 0.14f, 0.11f}, bulb, 6);
    }
}

/// Hangs from the origin.
void Lamp(MeshBuilder& mesh, Lamps kind, float roomHeight) {
    switch (kind) {
    case Lamps::Panels:
        mesh.Box({0, -0.02f, 0}, {1.3f, 0.04f, 0.7f}, lightGrey);
        // The lit box is smaller than its frame but reaches 0.055 below the ceiling against the
        // frame's 0.04, so it shows underneath with the frame as a rim.
        mesh.Box({0, -0.03f, 0}, {1.2f, 0.05f, 0.6f}, bulb);
        break;
    case Lamps::Spots:
        mesh.Cylinder({0, -0.07f, 0}, {}, 0.36f, brass, 10);
        mesh.Cone({0, -0.16f, 0}, {0, -0.07f, 0}, 0.18f, 0.3f, bulb, 10);
        break;
    case Lamps::Tubes:
        mesh.Box({0, -0.04f, 0}, {1.6f, 0.08f, 0.28f}, darkGrey);
        mesh.Box({0, -0.1f, 0}, {1.5f, 0.06f, 0.16f}, bulb);
        break;
    // Higher rooms get a longer drop: 1 metre at a height of 5.4, 2 metres at 7.8. From 4.2 metres
    // downwards the minimum of half a metre applies.
    case Lamps::Chandeliers: Chandelier(mesh, std::max(0.5f, (roomHeight - 3) / 2.4f)); break;
    }
}

void Board(MeshBuilder& mesh, float y, Vec2 size, Finish frame, Finish ground) {
    mesh.Box({0, y, -0.02f}, {size.x + 0.12f, size.y + 0.12f, 0.04f}, frame);
    // The frame's face is at -0.04, so the ground lies 5 mm in front of it. In the same plane the
    // two would flicker.
    mesh.Panel({0, y, -0.045f}, size, ground);
}

/// The sun over hills.
void Painting(MeshBuilder& mesh, RandomSource& luck) {
    Board(mesh, 2.05f, {1.4f, 0.95f}, brass, luck.Pick(std::array{skyBlue, coral, cream, pink}));
    // Moves the origin to the lower edge of the picture, 2.05 - 0.95 / 2 = 1.575, so the hills can
    // start at y = 0. It also goes 5 mm in front of the ground.
    const auto canvas = mesh.At({0, 1.575f, -0.05f});
    {
        // A disc lies flat, so it is tipped up to face the room. The inner braces end this tilted
        // frame before the hills are drawn.
        const auto sun = mesh.At({luck.Range(-0.45f, 0.45f), 0.68f, 0}, {-90, 0, 0});
        mesh.Disc({}, 0.14f, yellow);
    }
    float z = 0;
    for (const Color hill :
         {luck.Pick(std::array{slate, purple, teal}), luck.Pick(std::array{darkGreen, navy, leaf})}) {
        // Each range stands 4 mm before the last, and the same z lowers its peaks: the first
        // triangle peaks at 0.7 - 0.18 = 0.52 in the far range and at 0.34 in the near one. The
        // far hills thus stay visible above the near ones.
        z -= 0.004f;
        mesh.Triangle({-0.7f, 0, z}, {luck.Range(-0.6f, -0.1f), 0.7f + z * 45, z}, {0.3f, 0, z}, hill);
        mesh.Triangle({-0.2f, 0, z}, {luck.Range(0.2f, 0.6f), 0.6f + z * 45, z}, {0.7f, 0, z}, hill);
    }
}

void Poster(MeshBuilder& mesh, plan::SiteKind site, RandomSource& luck) {
    // Both lists need the same number of texts, because the two sides of the conditional must be
    // of one array type.
    const std::array offers =
        site == plan::SiteKind::BetCenter ? std::array{"WIN!", "5/1", "DERBY"} : std::array{"SALE", "COFFEE", "$1.99"};
    Board(mesh, 2.1f, {0.9f, 1.2f}, white, luck.Pick(std::array{red, blue, orange, teal}));
    AddLettering(mesh, luck.Pick(offers), {0, 2.46f, -0.055f}, {.height = 0.2f, .maxWidth = 0.76f}, white);
    const auto badge = mesh.At({0, 1.92f, -0.055f}, {-90, 0, 0});
    mesh.Disc({}, 0.3f, yellow, 10);
    // Five segments make this a pentagon. In the tipped frame y points out of the wall, so 0.004
    // lifts it off the yellow disc.
    mesh.Disc({0, 0.004f, 0}, 0.17f, white, 5);
}

void NoticeBoard(MeshBuilder& mesh, RandomSource& luck) {
    Board(mesh, 1.9f, {1.6f, 0.95f}, darkWood, lightWood);
    for (const float x : {-0.55f, -0.18f, 0.18f, 0.55f}) {
        // Sheets are 0.28 wide and at least 0.36 apart, which leaves a gap even when two
        // neighbours tilt by the full 6 degrees. A larger tilt or sheet needs wider spacing.
        const auto sheet = mesh.At({x, 1.9f + luck.Range(-0.2f, 0.2f), -0.05f}, {0, 0, luck.Range(-6.f, 6.f)});
        mesh.Panel({}, {0.28f, 0.38f}, luck.Pick(std::array{white, white, yellow, skyBlue}));
        for (const float y : {0.1f, 0.02f, -0.06f}) mesh.Panel({0, y, -0.004f}, {0.2f, 0.02f}, darkGrey);
    }
}

void Sconce(MeshBuilder& mesh) {
    mesh.Box({0, 2.5f, -0.04f}, {0.12f, 0.5f, 0.08f}, brass);
    mesh.Cone({0, 2.5f, -0.18f}, {0, 2.85f, -0.18f}, 0.06f, 0.16f, Finish(lamplight).Glowing(), 6);
}

/// Lit shelves with vases and gift boxes.
void Niche(MeshBuilder& mesh, Color brand, RandomSource& luck) {
    Board(mesh, 2.2f, {1.9f, 1.3f}, brass, Finish(Lerp(brand, white, 0.55f)).Glowing());
    for (const float y : {1.6f, 2.2f}) {
        mesh.Box({0, y, -0.12f}, {1.9f, 0.03f, 0.2f}, brass);
        for (const float x : {-0.62f, 0.f, 0.62f}) {
            const auto shelf = mesh.At({x, y, -0.13f});
            const Finish glaze = Finish(luck.Pick(std::array{white, gold, brand, wine})).Glossy();
            if (luck.Chance(0.5f)) {
                mesh.Lathe({{0.04f, 0}, {0.1f, 0.18f}, {0.03f, 0.32f}, {0.06f, 0.4f}}, glaze, 7);
            } else {
                mesh.Block({}, {0.3f, 0.2f, 0.14f}, glaze);
                // Slightly taller and deeper than the box but much narrower, so it comes through
                // on the top and front as a ribbon.
                mesh.Block({}, {0.05f, 0.21f, 0.15f}, cream);
            }
        }
    }
}

void Pilaster(MeshBuilder& mesh, float height) {
    mesh.Block({0, 0, -0.04f}, {0.7f, height, 0.08f}, Finish(marble).Glossy(0.3f));
    mesh.Block({0, 0, -0.06f}, {0.85f, 0.4f, 0.12f}, sandstone);
    mesh.Box({0, height - 0.4f, -0.08f}, {0.9f, 0.3f, 0.16f}, brass);
    // The shaft is 0.08 deep, so this brings the sconce's wall plane to the shaft's face.
    const auto onIt = mesh.At({0, 0, -0.08f});
    Sconce(mesh);
}

void NeonDiamond(MeshBuilder& mesh, float y, RandomSource& luck) {
    // Squeezes the width to 0.7, so the square on its corner becomes a diamond 1.5 high and 1.05
    // wide.
    const auto frame = mesh.At({0, y, -0.03f}, {}, {0.7f, 1, 1});
    mesh.ExtrudeZ({{-0.75f, 0}, {0, 0.75f}, {0.75f, 0}, {0, -0.75f}}, -0.02f, 0.02f, Finish(gold).Glowing());
    // Each smaller diamond comes out 1 cm further than the one around it, which leaves the larger
    // one visible as a border.
    mesh.ExtrudeZ({{-0.65f, 0}, {0, 0.65f}, {0.65f, 0}, {0, -0.65f}}, -0.03f, 0.02f, black);
    mesh.ExtrudeZ({{-0.4f, 0}, {0, 0.4f}, {0.4f, 0}, {0, -0.4f}}, -0.04f, 0.02f,
                  Finish(luck.Pick(std::array{signalRed, pink, shallows})).Glowing());
}

void FuseBox(MeshBuilder& mesh, float height) {
    mesh.Box({0, 1.7f, -0.06f}, {0.5f, 0.65f, 0.12f}, steel);
    mesh.Triangle({-0.1f, 1.65f, -0.125f}, {0, 1.85f, -0.125f}, {0.1f, 1.65f, -0.125f}, yellow);
    // The conduit ends 0.4 below the top of the wall, where DecorateWall runs its long pipe.
    // Change both together.
    mesh.Cylinder({0, 2, -0.05f}, {0, height - 0.4f, -0.05f}, 0.025f, darkGrey, 5);
}

/// Whether furniture would hide or cut through something hung at this point.
bool IsBehindFurniture(const plan::Site& site, Vec3 point) {
    const auto hides = [&](const plan::Fixture& fixture) {
        // Furniture up to 1.45 high is ignored, as the pieces hang above it. Taller furniture also
        // blocks a margin of 0.9 around itself.
        return fixture.size.y > 1.45f && fixture.Box().area.Grown(0.9f).Contains(point);
    };
    const auto covers = [&](const plan::Opening& opening) {
        const bool isWide = opening.kind == plan::OpeningKind::Exit || opening.kind == plan::OpeningKind::Vault;
        // Only exits and vault doors keep a space clear here, 1.5 metres around their footprint.
        // Other kinds of opening are not tested.
        return isWide && opening.Footprint(0).Grown(1.5f).Contains(point);
    };
    return std::ranges::any_of(site.fixtures, hides) || std::ranges::any_of(site.openings, covers);
}

void DecorateWall(MeshBuilder& mesh, const plan::Site& site, const WallFace& face, Decor decor, RandomSource& luck) {
    const auto wall = mesh.Within(face.spot.ToPose());
    if (decor == Decor::Pipes) {
        mesh.Cylinder({-face.width / 2, face.top - 0.4f, -0.08f}, {face.width / 2, face.top - 0.4f, -0.08f}, 0.06f,
                      rust, 6);
    } else if (decor == Decor::Neon) {
        mesh.Box({0, face.top - 0.5f, -0.02f}, {face.width, 0.07f, 0.04f}, Finish(pink).Glowing());
    }
    // The pipe and the neon strip above also run over faces that start above the floor. The single
    // pieces need a wall that reaches down to it.
    if (face.bottom > 0) return;

    // Adding a quarter before rounding down lets a face have its first piece at three quarters of
    // the spacing: 2.7 metres, or 5.25 with pipes. Narrower faces get none, and the loop does not
    // run.
    const int count = FloorToInt(face.width / (decor == Decor::Pipes ? 7 : 3.6f) + 0.25f);
    for (int i = 0; i < count; ++i) {
        // Centres the pieces in equal shares of the width. A face of 8 metres has two shares, with
        // centres at -2 and 2.
        const float x = ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f) * face.width;
        const Vec3 foot = face.spot.Offset(x, 0, 0);
        // A blocked place is left empty and draws nothing from the random source. The others keep
        // their positions and their turn in the odd and even pattern.
        if (IsBehindFurniture(site, foot) || IsUnderSign(site, foot)) continue;
        const auto place = mesh.At({x, 0, 0});
        const bool isOdd = i % 2 == 1;
        switch (decor) {
        case Decor::Posters: Poster(mesh, site.kind, luck); break;
        case Decor::Paintings: isOdd ? Sconce(mesh) : Painting(mesh, luck); break;
        case Decor::Niches: isOdd ? Painting(mesh, luck) : Niche(mesh, BrandColor(site.kind), luck); break;
        case Decor::Columns: isOdd ? Painting(mesh, luck) : Pilaster(mesh, face.top); break;
        case Decor::Neon: isOdd ? Sconce(mesh) : NeonDiamond(mesh, face.top * 0.55f, luck); break;
        case Decor::Notices: isOdd ? Painting(mesh, luck) : NoticeBoard(mesh, luck); break;
        case Decor::Pipes: FuseBox(mesh, face.top); break;
        }
    }
}

}  // namespace

void ModelDecor(MeshBuilder& mesh, const plan::Site& site) {
    RandomSource luck(static_cast<std::uint64_t>(site.id) + 1);
    for (const plan::Room& room : site.rooms) {
        const RoomFinish finish = FinishOf(site.kind, room.style);
        const auto [columns, rows] = LampGrid(room, finish);
        // Counting from a half puts lamps in the middle of their cells: three columns give 1/6,
        // 1/2 and 5/6 of the room's width.
        for (float i = 0.5f; i < static_cast<float>(columns); ++i) {
            for (float j = 0.5f; j < static_cast<float>(rows); ++j) {
                const auto ceiling = mesh.At({Lerp(room.area.minX, room.area.maxX, i / static_cast<float>(columns)),
                                              site.FloorLevel() + room.height,
                                              Lerp(room.area.minZ, room.area.maxZ, j / static_cast<float>(rows))});
                Lamp(mesh, finish.lamps, room.height);
            }
        }
        for (const WallFace& face : FacesOf(site, room)) {
            // Faces that end more than 0.1 below the ceiling are left bare, since the decorations
            // measure their height from the face's top.
            if (face.top > room.height - 0.1f) DecorateWall(mesh, site, face, finish.decor, luck);
        }
    }
}

}  // namespace corvadine::content
