/*
 * Models the outsides of four shops, one function for each, into the mesh of the Building they are
 * given. Each starts with the shell, clads the lower part of it through ShopFront, and then adds
 * bands, signs and ornaments. Coordinates are relative to the site's front, with y up and -z
 * towards the street, so a more negative z puts a layer in front of another. OnEachWall repeats
 * its work for the walls and tells the front from the rest.
 */
#include "content/kit/palette.h"
#include "content/sites/facades.h"

namespace corvadine::content::facade {

namespace {

using namespace palette;

/// The outer face of a shop's front wall.
constexpr float skin = -plan::halfWallThickness;

/// Clads the ground floor round the door and the windows.
void ShopFront(const Building& building, Color color, float top) {
    const plan::Site& site = building.site;
    const plan::Volume storey{site.building, site.front.y, site.front.y + top};
    // The negative thickness lays the pieces outside the building's edge, 0.02 in front of the
    // wall's outer face, with the openings left free. The extra 0.01 of width makes neighbours
    // along the front overlap, so no slit shows between them.
    for (const plan::Volume& piece : plan::WallsAround(storey, skin - 0.02f, site.openings)) {
        building.mesh.Box(piece.Center() - site.front, piece.Size() + Vec3{0.01f, 0, 0},
                          Finish(color).LitAtNight(0.2f));
    }
    building.mesh.Floor({-1.2f, -1.4f}, {1.2f, skin}, 0.03f, charcoal);
}

void Awnings(const Building& building) {
    const auto wall = building.mesh.At({0, 0, skin});
    for (const plan::Opening& opening : building.site.openings) {
        if (opening.kind != plan::OpeningKind::Window) continue;
        // Just the x of a window is used, so the windows of a shop with awnings have to be in its
        // front wall.
        Awning(building.mesh, opening.spot.position.x - building.site.front.x, 3.5f, opening.width + 0.5f,
               building.brand);
    }
    for (const float x : {-1.75f, 1.75f}) Lantern(building.mesh, {x, 2.3f}, lamplight);
}

void Football(MeshBuilder& mesh, Vec3 centre, float radius) {
    const auto place = mesh.At(centre);
    Roundel(mesh, {}, radius, Finish(white).LitAtNight());
    Roundel(mesh, {0, 0, -0.03f}, radius * 0.32f, black, 5);
    // Five patches, 360 / 72, round the middle one. They reach out to 0.75 + 0.22 = 0.97 of the
    // radius, so they stay on the white.
    for (float degrees = 0; degrees < 360; degrees += 72) {
        Roundel(mesh, Quat::Euler(0, 0, degrees) * Vec3{0, radius * 0.75f, -0.03f}, radius * 0.22f, black, 5);
    }
}

void Clock(MeshBuilder& mesh, Vec3 centre, float radius) {
    // Everything below is measured in parts of the radius. Depth is not scaled, so the layers keep
    // their distances at any size.
    const auto place = mesh.At(centre, {}, {radius, radius, 1});
    Roundel(mesh, {}, 1, Finish(gold).Glossy().LitAtNight(0.6f), 24);
    Roundel(mesh, {0, 0, -0.04f}, 0.86f, Finish(white).LitAtNight(), 24);
    const auto mark = [&](float degrees, float from, float to, float width) {
        const auto turned = mesh.At({}, {0, 0, -degrees});
        mesh.Panel({0, (from + to) / 2, -0.07f}, {width, to - from}, navy);
    };
    for (float degrees = 0; degrees < 360; degrees += 30) mark(degrees, 0.66f, 0.8f, 0.05f);
    // The hands show ten past ten: the short one stands at 10 * 30 + 10 / 2 = 305 degrees, the
    // long one at 10 * 6 = 60. Both begin a little behind the centre, and the long one ends at
    // 0.62, short of the marks at 0.66.
    mark(305, -0.08f, 0.45f, 0.08f);
    mark(60, -0.08f, 0.62f, 0.06f);
}

}  // namespace

void GasStation(const Building& building) {
    MeshBuilder& mesh = building.mesh;
    building.Shell(white, building.brand);
    ShopFront(building, building.brand.Shaded(0.8f), 0.55f);
    building.Band(3.95f, 1.1f, 0.5f, Finish(building.brand).LitAtNight(0.6f));
    building.Band(3.3f, 0.2f, 0.55f, Finish(yellow).LitAtNight());
    building.RoofPlant(2);
    Signboard(mesh, "GAS STATION", {0, 4.2f, -0.75f}, {8.4f, 1.3f}, building.brand, white);
    for (const auto& [x, text] : {std::pair{-6.2f, "SHOP"}, {6.2f, "24/7"}}) {
        AddLettering(mesh, text, {x, 3.95f, -0.52f}, {.height = 0.55f}, Finish(yellow).LitAtNight());
    }
    building.OnEachWall([&](float, bool isFront) {
        if (isFront) return;
        // The board's face is at -0.08, so the lettering at -0.1 stands just in front of it.
        mesh.Box({-2, 2, -0.04f}, {3.4f, 1.7f, 0.08f}, Finish(yellow).LitAtNight(0.6f));
        AddLettering(mesh, "HOT COFFEE", {-2, 2.35f, -0.1f}, {.height = 0.4f, .maxWidth = 3}, darkWood);
        AddLettering(mesh, "$1.99", {-2, 1.65f, -0.1f}, {.height = 0.6f}, red);
        building.Window({3.5f, 2.3f}, {1.6f, 0.7f}, lightGrey);
    });
}

void BetCenter(const Building& building) {
    MeshBuilder& mesh = building.mesh;
    building.Shell(brick, cream);
    ShopFront(building, darkGreen, 3.7f);
    building.Band(3.8f, 0.25f, 0.3f, Finish(yellow).LitAtNight());
    building.RoofPlant(3);
    Awnings(building);
    Signboard(mesh, "BET CENTER", {0, 5.5f, -0.45f}, {11, 2}, darkGreen, yellow);
    for (const float x : {-7.3f, 7.3f}) Football(mesh, {x, 5.5f, -0.3f}, 1.1f);
    AddLettering(mesh, "SPORTS - RACES - LOTTO", {0, 7.25f, -0.18f}, {.height = 0.5f}, Finish(cream).LitAtNight());
    building.OnEachWall([&](float length, bool isFront) {
        // The front goes without this row, as the signboard and the footballs take up the same
        // height there.
        if (!isFront) building.WindowRow(length, 5.9f, {1.5f, 1.7f}, 3.5f, cream);
    });
}

void JewelryStore(const Building& building) {
    MeshBuilder& mesh = building.mesh;
    building.Shell(cream, white);
    ShopFront(building, building.brand.Shaded(0.6f), 5.1f);
    building.Band(5.2f, 0.3f, 0.4f, Finish(gold).Glossy());
    building.Band(building.height - 0.6f, 0.25f, 0.28f, white);
    building.RoofPlant(3);
    Awnings(building);
    Signboard(mesh, "JEWELRY STORE", {0, 4.3f, -0.4f}, {12, 1.15f}, black, gold);
    building.OnEachWall([&](float length, bool isFront) {
        // The front passes a different last argument because the roundel below, 4.3 across, takes
        // up the middle of that wall at the height of the windows.
        building.WindowRow(length, 7.8f, {1.5f, 2.7f}, 3.2f, white, isFront ? 6 : 0);
        // The strips run from 0.7 before the end of a wall to 0.2 past it, so they reach round the
        // corner.
        mesh.OnBothSides([&] { mesh.Block({length / 2 - 0.25f, 5.3f, -0.05f}, {0.9f, 5.3f, 0.1f}, white); });
    });
    Roundel(mesh, {0, 7.9f, -0.3f}, 2.15f, Finish(gold).Glossy(), 20);
    Roundel(mesh, {0, 7.9f, -0.34f}, 1.95f, navy, 20);
    // Flattened to half its depth and centred on the plane of the navy disc, so the front half of
    // the stone stands out from it.
    const auto diamond = mesh.At({0, 8.25f, -0.34f}, {}, {1, 1, 0.5f});
    mesh.Lathe({{0, -1.7f}, {1.55f, 0}, {0.9f, 0.75f}, {0, 0.75f}}, Finish(skyBlue).Glossy(1).LitAtNight(0.75f), 8,
               MeshBuilder::Shading::Flat);
}

void WatchShop(const Building& building) {
    MeshBuilder& mesh = building.mesh;
    const float top = building.height;
    building.Shell(sandstone, white);
    ShopFront(building, building.brand, 5);
    building.Band(5.1f, 0.25f, 0.35f, white);
    building.RoofPlant(2);
    Awnings(building);
    Signboard(mesh, "WATCH SHOP", {0, 4.25f, -0.4f}, {9.5f, 1.1f}, building.brand, lamplight);
    building.OnEachWall(
        [&](float length, bool isFront) { building.WindowRow(length, 7.1f, {1.4f, 2}, 2.6f, white, isFront ? 5 : 0); });
    mesh.ExtrudeZ({{-2.6f, 5.2f}, {-2.6f, top + 1}, {0, top + 2.4f}, {2.6f, top + 1}, {2.6f, 5.2f}}, -0.5f, 0.6f,
                  brick);
    // The slopes run about 0.1 above the gable's upper edges and end at x = 3, which is 0.4 beyond
    // its sides.
    mesh.OnBothSides([&] { mesh.Beam({0, top + 2.5f, 0}, {3, top + 0.9f, 0}, {1.5f, 0.25f}, slate); });
    Clock(mesh, {0, 8.3f, -0.62f}, 2);
}

}  // namespace corvadine::content::facade
