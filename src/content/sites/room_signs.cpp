/*
 * Adds the fixed lettering, the rugs and the exit door to a site's rooms. Signs and rugs are rows
 * of two tables, and ModelSigns draws each row whose kind matches the site. IsUnderSign reads the
 * same table of signs for the wall decorations, so a sign that is moved there also moves the space
 * kept free for it. Positions are added to the site's front without turning, so the tables count
 * along the world's axes.
 */
#include "content/kit/lettering.h"
#include "content/kit/palette.h"
#include "content/sites/doors.h"
#include "content/sites/rooms.h"

namespace corvadine::content {

namespace {

using namespace palette;

/// Words on a wall, in metres from the street door. They name the place or show the way to its loot.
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
    // The front's height is replaced by the floor level, so a sign's y is its height above the
    // floor.
    const auto wall = mesh.At(site.front.WithY(site.FloorLevel()) + sign.centre, {0, sign.yaw, 0});
    // The letters stand 0.17 off the wall's face. The board behind them spans 0.01 to 0.17 in this
    // frame, so its back just touches the wall and its front stays 1 cm behind the letters.
    const auto face = mesh.At({0, 0, -plan::halfWallThickness - 0.17f});
    const LetterStyle style{.height = sign.height};
    // The board follows the text: half a letter height to spare on the left and right, and 0.3 of
    // one above and below.
    mesh.Box({0, 0, 0.09f}, {LetteringWidth(sign.text, style) + sign.height, sign.height * 1.6f, 0.16f},
             BrandColor(site.kind).Shaded(0.75f));
    AddLettering(mesh, sign.text, {}, style, Finish(lamplight).Glowing());
}

void ModelExit(MeshBuilder& mesh, const plan::Site& site) {
    // Starts from the wall's face instead of its middle and turns by 180 degrees, because the door
    // and its sign are modelled with their front towards -z. The site must have an Exit opening.
    const auto wall =
        mesh.At(site.FirstOpening(plan::OpeningKind::Exit).spot.Offset(0, 0, plan::halfWallThickness), {0, 180, 0});
    ModelStreetDoor(mesh, site.kind, Finish(skyBlue).Glowing(0.8f));
    mesh.Box({0, 3.2f, -0.05f}, {0.9f, 0.36f, 0.1f}, Finish(green).Glowing());
    // The green box ends at -0.1, so the letters sit 1 cm in front of it.
    AddLettering(mesh, "EXIT", {0, 3.2f, -0.11f}, {.height = 0.2f}, Finish(white).Glowing());
}

/// In metres from the street door.
struct Rug {
    plan::SiteKind site;
    // Given as least x, least z, greatest x, greatest z.
    plan::Area area;
    Color cloth, border;
};

constexpr Rug rugs[] = {
    {GasStation, {-1.1f, 0.3f, 1.1f, 1.7f}, charcoal, red},
    {JewelryStore, {-1.1f, 0.4f, 1.1f, 11.4f}, teal, gold},
    {JewelryStore, {-6.2f, 8.6f, -2.6f, 10.6f}, cream, gold},
    {WatchShop, {-4, 2.4f, 4, 7.4f}, Color::Hex(0x3D5380), cream},
    {CentralBank, {-1.5f, 0.5f, 1.5f, 13.8f}, wine, gold},
    {CentralBank, {-14.6f, 8.6f, -11, 15}, darkGreen, gold},
    {CentralBank, {11, 8.6f, 14.6f, 15}, darkGreen, gold},
    {CentralBank, {0, 39.6f, 4, 41.7f}, darkGrey, yellow},
    {Casino, {-1.8f, 0.5f, 1.8f, 5.8f}, red, gold},
    {Casino, {-2, 44.6f, 2, 46.7f}, darkGrey, yellow},
    {BlueCorp, {-1.4f, 0.5f, 1.4f, 11.6f}, navy, skyBlue},
    {BlueCorp, {7, 2.6f, 10.7f, 9}, skyBlue, white},
    {PoliceStation, {-1.6f, 0.5f, 1.6f, 3}, navy, yellow},
};

void ModelRug(MeshBuilder& mesh, const plan::Site& site, const Rug& rug) {
    const auto floor = mesh.At(site.front.WithY(site.FloorLevel() + floorLift));
    const auto lay = [&](float inset, float height, Color color) {
        const plan::Area area = rug.area.Grown(-inset);
        mesh.Floor({area.minX, area.minZ}, {area.maxX, area.maxZ}, height, color);
    };
    // Three sheets lie on top of each other, 3 mm apart so that they don't flicker. Each is 0.1
    // smaller on every side, so the border shows as a band between 0.1 and 0.2 from the edge. A
    // rug must be more than 0.4 wide and deep, or the innermost sheet has no size left.
    lay(0, 0.003f, rug.cloth);
    lay(0.1f, 0.006f, rug.border);
    lay(0.2f, 0.009f, rug.cloth);
}

}  // namespace

void ModelSigns(MeshBuilder& mesh, const plan::Site& site) {
    for (const WallSign& sign : wallSigns) {
        if (sign.site == site.kind) ModelSign(mesh, site, sign);
    }
    for (const Rug& rug : rugs) {
        if (rug.site == site.kind) ModelRug(mesh, site, rug);
    }
    // ModelExit looks up an Exit opening, so it is called only for sites with an interior.
    if (site.hasInterior) ModelExit(mesh, site);
}

bool IsUnderSign(const plan::Site& site, Vec3 point) {
    return std::ranges::any_of(wallSigns, [&](const WallSign& sign) {
        // Brings the point into the sign's own frame, where x runs along the wall and the reader
        // stands at negative z. The height is not compared, so a point at the foot of the wall is
        // found too.
        const Vec3 offset = plan::Spot{site.front + sign.centre, sign.yaw}.ToPose().ToLocal(point);
        // Half the text's width and a metre more, as a decoration has a width of its own.
        // Lettering 3 metres wide keeps 2.5 metres free on either side of its centre.
        const float reach = LetteringWidth(sign.text, {.height = sign.height}) / 2 + 1;
        // Limiting z to half a metre on the reader's side leaves the back of the same wall free
        // for decorations.
        return sign.site == site.kind && std::abs(offset.x) < reach && offset.z < 0 && offset.z > -0.5f;
    });
}

}  // namespace corvadine::content
