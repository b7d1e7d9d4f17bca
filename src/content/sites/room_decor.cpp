#include "content/kit/lettering.h"
#include "content/kit/outlines.h"
#include "content/kit/palette.h"
#include "content/sites/doors.h"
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
    case Lamps::Chandeliers: Chandelier(mesh, std::max(0.5f, (roomHeight - 3) / 2.4f)); break;
    }
}

void Board(MeshBuilder& mesh, float y, Vec2 size, Finish frame, Finish ground) {
    mesh.Box({0, y, -0.02f}, {size.x + 0.12f, size.y + 0.12f, 0.04f}, frame);
    mesh.Panel({0, y, -0.045f}, size, ground);
}

/// The sun over hills.
void Painting(MeshBuilder& mesh, RandomSource& luck) {
    Board(mesh, 2.05f, {1.4f, 0.95f}, brass, luck.Pick(std::array{skyBlue, coral, cream, pink}));
    const auto canvas = mesh.At({0, 1.575f, -0.05f});
    {
        const auto sun = mesh.At({luck.Range(-0.45f, 0.45f), 0.68f, 0}, {-90, 0, 0});
        mesh.Disc({}, 0.14f, yellow);
    }
    float z = 0;
    for (const Color hill :
         {luck.Pick(std::array{slate, purple, teal}), luck.Pick(std::array{darkGreen, navy, leaf})}) {
        z -= 0.004f;
        mesh.Triangle({-0.7f, 0, z}, {luck.Range(-0.6f, -0.1f), 0.7f + z * 45, z}, {0.3f, 0, z}, hill);
        mesh.Triangle({-0.2f, 0, z}, {luck.Range(0.2f, 0.6f), 0.6f + z * 45, z}, {0.7f, 0, z}, hill);
    }
}

void Poster(MeshBuilder& mesh, plan::SiteKind site, RandomSource& luck) {
    const std::array offers =
        site == plan::SiteKind::BetCenter ? std::array{"WIN!", "5/1", "DERBY"} : std::array{"SALE", "COFFEE", "$1.99"};
    Board(mesh, 2.1f, {0.9f, 1.2f}, white, luck.Pick(std::array{red, blue, orange, teal}));
    AddLettering(mesh, luck.Pick(offers), {0, 2.46f, -0.055f}, {.height = 0.2f, .maxWidth = 0.76f}, white);
    const auto badge = mesh.At({0, 1.92f, -0.055f}, {-90, 0, 0});
    mesh.Disc({}, 0.3f, yellow, 10);
    mesh.Disc({0, 0.004f, 0}, 0.17f, white, 5);
}

void NoticeBoard(MeshBuilder& mesh, RandomSource& luck) {
    Board(mesh, 1.9f, {1.6f, 0.95f}, darkWood, lightWood);
    for (const float x : {-0.55f, -0.18f, 0.18f, 0.55f}) {
        const auto sheet = mesh.At({x, 1.9f + luck.Range(-0.2f, 0.2f), -0.05f}, {0, 0, luck.Range(-6.f, 6.f)});
        mesh.Panel({}, {0.28f, 0.38f}, luck.Pick(std::array{white, white, yellow, skyBlue}));
        for (const float y : {0.1f, 0.02f, -0.06f}) mesh.Panel({0, y, -0.004f}, {0.2f, 0.02f}, darkGrey);
    }
}

void Sconce(MeshBuilder& mesh) {
    mesh.Box({0, 2.5f, -0.04f}, {0.12f, 0.5f, 0.08f}, brass);
    mesh.Cone({0, 2.5f, -0.18f}, {0, 2.85f, -0.18f}, 0.06f, 0.16f, Finish(lamplight).Glowing(), 6);
}

void Pilaster(MeshBuilder& mesh, float height) {
    mesh.Block({0, 0, -0.04f}, {0.7f, height, 0.08f}, Finish(marble).Glossy(0.3f));
    mesh.Block({0, 0, -0.06f}, {0.85f, 0.4f, 0.12f}, sandstone);
    mesh.Box({0, height - 0.4f, -0.08f}, {0.9f, 0.3f, 0.16f}, brass);
    const auto onIt = mesh.At({0, 0, -0.08f});
    Sconce(mesh);
}

void NeonDiamond(MeshBuilder& mesh, float y, RandomSource& luck) {
    const auto frame = mesh.At({0, y, -0.03f}, {}, {0.7f, 1, 1});
    mesh.ExtrudeZ({{-0.75f, 0}, {0, 0.75f}, {0.75f, 0}, {0, -0.75f}}, -0.02f, 0.02f, Finish(gold).Glowing());
    mesh.ExtrudeZ({{-0.65f, 0}, {0, 0.65f}, {0.65f, 0}, {0, -0.65f}}, -0.03f, 0.02f, black);
    mesh.ExtrudeZ({{-0.4f, 0}, {0, 0.4f}, {0.4f, 0}, {0, -0.4f}}, -0.04f, 0.02f,
                  Finish(luck.Pick(std::array{signalRed, pink, shallows})).Glowing());
}

void FuseBox(MeshBuilder& mesh, float height) {
    mesh.Box({0, 1.7f, -0.06f}, {0.5f, 0.65f, 0.12f}, steel);
    mesh.Triangle({-0.1f, 1.65f, -0.125f}, {0, 1.85f, -0.125f}, {0.1f, 1.65f, -0.125f}, yellow);
    mesh.Cylinder({0, 2, -0.05f}, {0, height - 0.4f, -0.05f}, 0.025f, darkGrey, 5);
}

/// Whether furniture would hide or cut through something hung at this point.
bool IsBehindFurniture(const plan::Site& site, Vec3 point) {
    const auto hides = [&](const plan::Fixture& fixture) {
        return fixture.size.y > 1.45f && fixture.Box().area.Grown(0.9f).Contains(point);
    };
    const auto covers = [&](const plan::Opening& opening) {
        const bool isWide = opening.kind == plan::OpeningKind::Exit || opening.kind == plan::OpeningKind::Vault;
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
    if (face.bottom > 0) return;

    const int count = FloorToInt(face.width / (decor == Decor::Pipes ? 7 : 3.6f) + 0.25f);
    for (int i = 0; i < count; ++i) {
        const float x = ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f) * face.width;
        if (IsBehindFurniture(site, face.spot.Offset(x, 0, 0))) continue;
        const auto place = mesh.At({x, 0, 0});
        const bool isOdd = i % 2 == 1;
        switch (decor) {
        case Decor::Posters: Poster(mesh, site.kind, luck); break;
        case Decor::Paintings: isOdd ? Sconce(mesh) : Painting(mesh, luck); break;
        case Decor::Columns: isOdd ? Painting(mesh, luck) : Pilaster(mesh, face.top); break;
        case Decor::Neon: isOdd ? Sconce(mesh) : NeonDiamond(mesh, face.top * 0.55f, luck); break;
        case Decor::Notices: isOdd ? Painting(mesh, luck) : NoticeBoard(mesh, luck); break;
        case Decor::Pipes: FuseBox(mesh, face.top); break;
        }
    }
}

/// Words on a south-facing wall, in metres from the street door. They name the place or show the way to its loot.
struct WallSign {
    plan::SiteKind site;
    const char* text;
    Vec3 centre;
    float height;
    /// The way that a reader looks.
    float yaw = plan::north;
};

using enum plan::SiteKind;
constexpr WallSign wallSigns[] = {
    {GasStation, "PAY HERE", {0, 3.12f, 7.5f}, 0.3f},
    {GasStation, "STAFF", {5.5f, 2.7f, 7.5f}, 0.16f},
    {BetCenter, "PLACE YOUR BETS", {-2, 3.12f, 12}, 0.3f},
    {BetCenter, "STAFF", {-7.3f, 2.7f, 12}, 0.16f},
    {JewelryStore, "PRIVATE", {-0.5f, 2.7f, 12}, 0.16f},
    {JewelryStore, "SAFE", {2, 2.7f, 14.6f}, 0.16f, plan::east},
    {WatchShop, "FINE WATCHES", {1, 3.05f, 11}, 0.28f},
    {CentralBank, "CENTRAL BANK", {0, 5.2f, 25}, 1.1f},
    {CentralBank, "TELLERS", {-9.5f, 3.25f, 25}, 0.35f},
    {CentralBank, "TELLERS", {2.5f, 3.25f, 25}, 0.35f},
    {CentralBank, "VAULT", {12, 2.85f, 25}, 0.28f},
    {CentralBank, "VAULT", {10, 2.75f, 35}, 0.2f, plan::west},
    {Casino, "CASHIER", {1, 3.9f, 30}, 0.8f},
    {Casino, "VAULT", {-10, 2.85f, 30}, 0.28f},
    {Casino, "VAULT", {-8, 2.75f, 41}, 0.2f, plan::east},
    {Casino, "HIGH ROLLERS", {19, 3.4f, 19}, 0.4f, plan::east},
    {Casino, "GOOD LUCK!", {0, 3.5f, 6}, 0.5f},
    {BlueCorp, "BLUE CORP", {-6, 4, 12}, 0.8f},
    {BlueCorp, "SERVERS", {9, 3.03f, 40}, 0.2f},
    {BlueCorp, "SERVERS", {0, 3.03f, 36}, 0.2f},
    {PoliceStation, "POLICE", {0, 3.4f, 8}, 0.5f},
    {PoliceStation, "CELLS", {-20, 2.7f, 24}, 0.2f},
    {PoliceStation, "EVIDENCE", {-20, 2.7f, 36}, 0.2f},
    {PoliceStation, "EVIDENCE", {10, 2.7f, 38}, 0.2f, plan::east},
};

void ModelSign(MeshBuilder& mesh, const plan::Site& site, const WallSign& sign) {
    const auto wall = mesh.At(site.front.WithY(site.FloorLevel()) + sign.centre, {0, sign.yaw, 0});
    const auto face = mesh.At({0, 0, -plan::halfWallThickness - 0.17f});
    const LetterStyle style{.height = sign.height};
    mesh.Box({0, 0, 0.09f}, {LetteringWidth(sign.text, style) + sign.height, sign.height * 1.6f, 0.16f},
             BrandColor(site.kind).Shaded(0.75f));
    AddLettering(mesh, sign.text, {}, style, Finish(lamplight).Glowing());
}

void ModelExit(MeshBuilder& mesh, const plan::Site& site) {
    const auto wall =
        mesh.At(site.FirstOpening(plan::OpeningKind::Exit).spot.Offset(0, 0, plan::halfWallThickness), {0, 180, 0});
    ModelStreetDoor(mesh, site.kind, Finish(skyBlue).Glowing(0.8f));
    mesh.Box({0, 3.2f, -0.05f}, {0.9f, 0.36f, 0.1f}, Finish(green).Glowing());
    AddLettering(mesh, "EXIT", {0, 3.2f, -0.11f}, {.height = 0.2f}, bulb);
}

}  // namespace

void ModelDecor(MeshBuilder& mesh, const plan::Site& site) {
    RandomSource luck(static_cast<std::uint64_t>(site.id) + 1);
    for (const plan::Room& room : site.rooms) {
        const RoomFinish finish = FinishOf(site.kind, room.style);
        const auto [columns, rows] = LampGrid(room, finish);
        for (float i = 0.5f; i < static_cast<float>(columns); ++i) {
            for (float j = 0.5f; j < static_cast<float>(rows); ++j) {
                const auto ceiling = mesh.At({Lerp(room.area.minX, room.area.maxX, i / static_cast<float>(columns)),
                                              site.FloorLevel() + room.height,
                                              Lerp(room.area.minZ, room.area.maxZ, j / static_cast<float>(rows))});
                Lamp(mesh, finish.lamps, room.height);
            }
        }
        for (const WallFace& face : FacesOf(site, room)) {
            if (face.top > room.height - 0.1f) DecorateWall(mesh, site, face, finish.decor, luck);
        }
    }
    for (const WallSign& sign : wallSigns) {
        if (sign.site == site.kind) ModelSign(mesh, site, sign);
    }
    if (site.hasInterior) ModelExit(mesh, site);
}

}  // namespace corvadine::content
