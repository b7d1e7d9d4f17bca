/*
 * Models shop fittings, from cash machines and counters to stocked shelves, by adding parts to
 * piece.mesh in the piece's own space, with the floor at y = 0 and the front towards negative z.
 * Stock varies through piece.luck, and one list of colours serves packets, bottles and storage
 * cartons alike. piece.brand and piece.site adapt some fittings to the place they stand in.
 * Several measures are fixed rather than scaled, so those pieces suit a narrow range of sizes.
 */
#include "content/kit/lettering.h"
#include "content/kit/palette.h"
#include "content/sites/furniture.h"

namespace corvadine::content::furniture {

namespace {

using namespace palette;

constexpr std::array goods{red, orange, yellow, green, blue, purple, coral, teal};

/// Packets in threes, as a shop stacks them.
void RowOfGoods(const Piece& piece, float y, float z) {
    // These outlive a turn of the loop so that the second and third packet repeat the first. Turns
    // 0, 1 and 2 share a draw and turn 3 makes the next, so a row of seven splits into 3, 3 and 1.
    Color color;
    float height = 0;
    for (int i = 0; const float x : piece.Across(0.25f)) {
        if (i++ % 3 == 0) {
            color = piece.luck.Pick(goods);
            height = piece.luck.Range(0.18f, 0.32f);
        }
        Carton(piece.mesh, {x * 0.96f, y, z}, {0.19f, height, 0.2f}, color);
    }
}

}  // namespace

void Atm(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    const float front = piece.Front(), back = -front;
    // Points are z and y. Between 1.05 and 1.55 the outline lies 0.25 behind the front, which
    // leaves a recess for the screen, and the slope from 0.95 to 1.05 forms its ledge.
    mesh.ExtrudeX({{front, 0},
                   {front, 0.95f},
                   {front + 0.25f, 1.05f},
                   {front + 0.25f, 1.55f},
                   {front, 1.55f},
                   {front, piece.height},
                   {back, piece.height},
                   {back, 0}},
                  -piece.width / 2, piece.width / 2, Finish(steel).Glossy(0.3f));
    mesh.Panel({0, 1.675f, front - 0.005f}, {piece.width - 0.06f, 0.21f}, Finish(blue).Glowing());
    AddLettering(mesh, "ATM", {0, 1.675f, front - 0.01f}, {.height = 0.14f}, Finish(white).Glowing());
    mesh.Panel({0, 1.3f, front + 0.245f}, {0.5f, 0.34f}, Finish(shallows).Glowing());
    // The ledge has risen to 0.998 this far in, so a box centred on y = 1 sits half sunk in it.
    mesh.Box({0, 1, front + 0.12f}, {0.3f, 0.05f, 0.16f}, charcoal);
    mesh.Box({0, 0.75f, front}, {0.4f, 0.05f, 0.02f}, black);
}

void CanisterRack(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.OnBothSides([&] { mesh.Block({piece.width / 2, 0, 0}, {0.04f, piece.height, piece.depth}, yellow); });
    mesh.Box({0, piece.height, 0}, {piece.width, 0.04f, piece.depth}, darkGrey);
    // The spout is the tallest part, at about y + 0.47. On the lower shelf that is 0.57, clear of
    // the next board's underside at 0.66.
    for (const float y : {0.1f, 0.7f}) {
        mesh.Box({0, y - 0.02f, 0}, {piece.width, 0.04f, piece.depth}, darkGrey);
        for (const float x : piece.Across(0.45f)) {
            mesh.BevelBox({x, y + 0.2f, -0.1f}, {0.32f, 0.4f, 0.18f}, 0.04f, Finish(red).Glossy(0.4f));
            mesh.Box({x - 0.04f, y + 0.44f, -0.1f}, {0.16f, 0.03f, 0.03f}, red);
            mesh.Cylinder({x + 0.1f, y + 0.38f, -0.1f}, {x + 0.12f, y + 0.47f, -0.1f}, 0.03f, black, 5);
        }
    }
}

void Counter(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Block({}, {piece.width - 0.1f, 0.12f, piece.depth - 0.2f}, charcoal);
    // The body ends at 0.99 whatever the height, and the slab's underside is at height - 0.06, so
    // the two meet only up to a height of 1.05.
    mesh.Box({0, 0.55f, 0}, {piece.width, 0.88f, piece.depth - 0.1f}, darkWood);
    mesh.BevelBox({0, piece.height - 0.03f, 0}, {piece.width, 0.06f, piece.depth}, 0.015f, Finish(marble).Glossy());
    for (const float x : piece.Across(1)) mesh.Box({x, 0.55f, 0}, {0.82f, 0.62f, piece.depth - 0.07f}, piece.brand);
    // The gas station's counter bears its registers instead.
    if (piece.site == plan::SiteKind::GasStation) return;
    for (const float x : piece.Across(3)) {
        Monitor(mesh, {x + 0.8f, piece.height, 0.1f}, 180);
        mesh.Box({x, 2.35f, -0.1f}, {0.3f, 0.3f, 0.05f}, Finish(signalGreen).Glowing());
    }
    for (const float x : piece.Across(0.25f)) mesh.Box({x, 2.45f, 0}, {0.025f, 0.5f, 0.025f}, Finish(gold).Glossy());
    mesh.Box({0, 2.2f, 0}, {piece.width, 0.04f, 0.04f}, Finish(gold).Glossy());
}

void Crates(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Block({}, {piece.width, 0.12f, piece.depth}, wood);
    Carton(mesh, {-0.4f, 0.12f, 0}, {0.74f, 0.6f, 0.9f}, lightWood);
    Carton(mesh, {0.4f, 0.12f, 0}, {0.7f, 0.6f, 0.85f}, lightWood.Shaded(0.88f));
    // The cartons below reach 0.12 + 0.6 = 0.72, which is the foot of this one.
    const auto askew = mesh.At({-0.1f, 0.72f, 0}, {0, 14, 0});
    Carton(mesh, {}, {0.75f, 0.55f, 0.65f}, sandstone);
}

void DisplayCase(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    const Finish brass = Finish(gold).Glossy();
    mesh.Block({}, {piece.width - 0.16f, 0.14f, piece.depth - 0.16f}, brass);
    mesh.BevelBox({0, 0.49f, 0}, {piece.width, 0.72f, piece.depth}, 0.02f,
                  piece.site == plan::SiteKind::WatchShop ? darkWood : white);
    mesh.Box({0, 0.49f, 0}, {piece.width - 0.24f, 0.46f, piece.depth + 0.02f}, piece.brand);
    mesh.Box({0, piece.height - 0.03f, 0}, {piece.width + 0.03f, 0.04f, piece.depth + 0.03f}, brass);
    mesh.Block({0, piece.height - 0.02f, 0}, {piece.width - 0.08f, 0.02f, piece.depth - 0.08f},
               piece.site == plan::SiteKind::WatchShop ? cream : navy);
}

void Fridge(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    const float front = piece.Front();
    // This middle part is shallower than base and header. Its face lies at 0.15 - (depth - 0.3) /
    // 2, which is front + 0.3, so the glowing panel at front + 0.295 is just ahead of it and the
    // bottles stand in the niche.
    mesh.Block({0, 0, 0.15f}, {piece.width, piece.height, piece.depth - 0.3f}, charcoal);
    mesh.Panel({0, 1.05f, front + 0.295f}, {piece.width, 1.6f}, Finish(Color::Hex(0xD9F0F7)).Glowing());
    mesh.Block({}, {piece.width + 0.02f, 0.28f, piece.depth}, charcoal);
    mesh.Box({0, piece.height - 0.13f, 0}, {piece.width + 0.02f, 0.3f, piece.depth}, Finish(piece.brand).Glowing(0.6f));
    AddLettering(mesh, piece.site == plan::SiteKind::Casino ? "COCKTAILS" : "COLD DRINKS",
                 {0, piece.height - 0.13f, front - 0.01f}, {.height = 0.16f}, Finish(white).Glowing());
    // Posts stand 1 apart from the left edge. A width of 3 gives four, at -1.5, -0.5, 0.5 and 1.5;
    // only a whole width puts one on the right edge too.
    for (float x = -piece.width / 2; x <= piece.width / 2; ++x)
        mesh.Block({x, 0, front + 0.16f}, {0.06f, piece.height - 0.1f, 0.3f}, chrome);
    for (const float y : {0.3f, 0.7f, 1.1f, 1.48f}) {
        mesh.Box({0, y - 0.01f, front + 0.17f}, {piece.width, 0.02f, 0.26f}, white);
        for (const float bay : piece.Across(1)) {
            // One draw per bay, so its four bottles match.
            const Color drink = piece.luck.Pick(goods);
            for (const float x : {-0.3f, -0.1f, 0.1f, 0.3f}) Bottle(mesh, {bay + x, y, front + 0.14f}, drink);
        }
    }
}

void Shelf(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Block({}, {piece.width, piece.height, 0.06f}, white);
    mesh.Block({}, {piece.width, 0.16f, piece.depth}, darkGrey);
    mesh.OnBothSides(
        [&] { mesh.Block({piece.width / 2, 0, 0}, {0.04f, piece.height, piece.depth - 0.2f}, piece.brand); });
    for (const float y : {0.2f, 0.64f, 1.08f}) {
        mesh.Box({0, y - 0.02f, 0}, {piece.width - 0.02f, 0.04f, piece.depth}, white);
        for (const float yaw : {0.f, 180.f}) {
            // RowOfGoods draws through the same mesh, so this frame turns its row to the rear.
            // Packets are at most 0.32 high and fit the 0.4 between boards.
            const auto side = mesh.At({}, {0, yaw, 0});
            RowOfGoods(piece, y, piece.Front() + 0.16f);
        }
    }
}

void StorageRack(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.OnBothSides([&] {
        for (const float z : {piece.Front(), -piece.Front()})
            mesh.Block({piece.width / 2, 0, z * 0.9f}, {0.06f, piece.height, 0.06f}, slate);
    });
    for (const float y : {0.15f, 0.85f, 1.55f}) {
        mesh.Box({0, y - 0.03f, 0}, {piece.width, 0.06f, piece.depth}, steel);
        for (const float x : piece.Across(0.6f)) {
            // Gaps are drawn first: about 15% of the places stay empty, and a quarter of the rest,
            // some 21% overall, get a bright carton.
            if (piece.luck.Chance(0.15f)) continue;
            const Color color =
                piece.luck.Chance(0.25f) ? piece.luck.Pick(goods) : lightWood.Shaded(piece.luck.Range(0.8f, 1.f));
            Carton(mesh, {x, y, 0}, {piece.luck.Range(0.38f, 0.54f), piece.luck.Range(0.28f, 0.55f), 0.5f}, color);
        }
    }
}

}  // namespace corvadine::content::furniture
