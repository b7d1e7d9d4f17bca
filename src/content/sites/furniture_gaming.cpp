/*
 * Models the gaming fixtures from their Piece. The card table and the roulette share GamingTable
 * and Chips, Screens draws a Picture in each frame, and SlotMachines sets out single machines.
 * Flat details lie a few millimetres off the surface behind them, because faces in one plane would
 * flicker. The fixed positions suit a piece of a certain size and do not scale with it.
 */
#include "content/kit/lettering.h"
#include "content/kit/outlines.h"
#include "content/kit/palette.h"
#include "content/sites/furniture.h"

namespace corvadine::content::furniture {

namespace {

using namespace palette;

constexpr Color felt = Color::Hex(0x23864F);
constexpr Finish brass = Finish(gold).Glossy();

void GamingTable(const Piece& piece, float cornerRadius) {
    MeshBuilder& mesh = piece.mesh;
    const Vec2 size{piece.width, piece.depth};
    // The legs end at 0.78, inside the top, which begins at 0.76, so no gap shows.
    mesh.OnBothSides([&] { mesh.TaperedBox({piece.width / 4, 0, 0}, {0.6f, 0.8f}, {0.35f, 0.5f}, 0.78f, darkWood); });
    mesh.ExtrudeY(RoundedRectangle(size, cornerRadius, 4), 0.76f, piece.height - 0.01f, Finish(darkWood).Glossy(0.4f),
                  0.03f);
    // The felt is 0.12 smaller on each side and its radius shrinks by as much, which keeps the
    // wooden rim even. The radius must therefore exceed 0.12. The felt ends at the full height,
    // 0.01 above the wood, and things on the table stand on that.
    mesh.ExtrudeY(RoundedRectangle(size - Vec2{0.24f, 0.24f}, cornerRadius - 0.12f, 4), 0.85f, piece.height, felt);
}

void Chips(const Piece& piece, float x, float z) {
    const Vec3 foot{x, piece.height, z};
    piece.mesh.Cylinder(foot, foot + Vec3{0, piece.luck.Range(0.03f, 0.11f), 0}, 0.035f,
                        piece.luck.Pick(std::array{red, blue, white, yellow}), 6);
}

/// A football pitch, or a table of figures.
void Picture(const Piece& piece, Vec2 size, bool showsMatch) {
    MeshBuilder& mesh = piece.mesh;
    const Finish chalk = Finish(white).Glowing();
    // Drawn about the origin of the current frame, so the caller has to set one on the screen
    // first.
    mesh.Panel({}, size, Finish(showsMatch ? green : navy).Glowing());
    if (showsMatch) {
        mesh.Panel({0, 0, -0.004f}, {0.02f, size.y}, chalk);
        mesh.OnBothSides([&] {
            mesh.Panel({size.x * 0.44f, 0, -0.004f}, {size.x * 0.12f, size.y * 0.45f}, Finish(mint).Glowing());
        });
        for (int player = 0; player < 12; ++player) {
            // The ranges keep the players inside the pitch, and the greater distance keeps them in
            // front of its markings.
            const Vec3 at{piece.luck.Range(-0.36f, 0.36f) * size.x, piece.luck.Range(-0.4f, 0.4f) * size.y, -0.008f};
            mesh.Panel(at, {0.04f, 0.08f}, player % 2 ? chalk : Finish(red).Glowing());
        }
        return;
    }
    // Five rows, from -0.36 to 0.36 of the height.
    for (float y = -0.36f; y < 0.4f; y += 0.18f) {
        const float length = piece.luck.Range(0.25f, 0.6f) * size.x;
        // The middle depends on the length, so that all bars begin at -0.44 of the width. The
        // longest ends at 0.16, clear of the coloured marks, which begin at 0.29.
        mesh.Panel({length / 2 - size.x * 0.44f, y * size.y, -0.004f}, {length, size.y * 0.08f},
                   Finish(skyBlue).Glowing());
        mesh.Panel({size.x * 0.36f, y * size.y, -0.004f}, {size.x * 0.14f, size.y * 0.1f},
                   Finish(piece.luck.Pick(std::array{signalAmber, signalGreen, signalRed})).Glowing());
    }
}

void SlotMachine(const Piece& piece, Color color) {
    MeshBuilder& mesh = piece.mesh;
    // The face stands 0.25 behind the front, and the slope between them carries the buttons.
    const float front = piece.Front(), back = -front - 0.02f, face = front + 0.25f;
    mesh.ExtrudeX({{front + 0.1f, 0}, {front, 0.85f}, {face, 1}, {face, piece.height}, {back, piece.height}, {back, 0}},
                  -0.4f, 0.4f, Finish(color).Glossy());
    mesh.Panel({0, 1.26f, face - 0.004f}, {0.72f, 0.4f}, Finish(gold).Glowing(0.7f));
    // Each reel stacks three layers, the backing, the white strip and the sign, each 0.004 nearer
    // to the player. The signs are drawn one by one, so three sevens are a matter of chance.
    for (const float x : {-0.22f, 0.f, 0.22f}) {
        mesh.Panel({x, 1.26f, face - 0.008f}, {0.19f, 0.3f}, Finish(white).Glowing());
        AddLettering(mesh, piece.luck.Chance(0.7f) ? "7" : "+", {x, 1.26f, face - 0.012f},
                     {.height = 0.16f, .weight = 0.24f}, Finish(red).Glowing());
        mesh.Box({x, 0.93f, front + 0.11f}, {0.1f, 0.05f, 0.08f}, Finish(x == 0 ? signalGreen : signalAmber).Glowing());
    }
    mesh.Panel({0, 1.68f, face - 0.004f}, {0.72f, 0.3f}, Finish(Lerp(color, white, 0.55f)).Glowing());
    AddLettering(mesh, "WIN", {0, 1.68f, face - 0.01f}, {.height = 0.17f}, Finish(color.Shaded(0.7f)).Glowing());
    // The lever is outside the cabinet's side at 0.4. Its knob reaches 0.485, still within the
    // metre or so that SlotMachines allows each machine.
    mesh.Beam({0.43f, 1, 0}, {0.45f, 1.4f, -0.12f}, {0.025f, 0.025f}, chrome);
    mesh.Box({0.45f, 1.42f, -0.125f}, {0.07f, 0.07f, 0.07f}, red);
}

}  // namespace

void Bar(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    // Moved back by 0.1 and 0.2 less deep, so the body is flush at the rear and the top overhangs
    // it by 0.2 on the stools' side.
    mesh.Block({0, 0, 0.1f}, {piece.width, piece.height - 0.06f, piece.depth - 0.2f}, darkWood);
    mesh.BevelBox({0, piece.height - 0.03f, 0}, {piece.width + 0.1f, 0.07f, piece.depth}, 0.02f,
                  Finish(black).Glossy(1));
    mesh.Box({0, 0.95f, piece.Front() + 0.19f}, {piece.width, 0.05f, 0.02f}, Finish(shallows).Glowing());
    // Each part of the width gets one panel, one stool and one bottle, so a longer bar repeats
    // them and does not stretch them.
    for (const float x : piece.Across(1.1f)) {
        mesh.Box({x, 0.5f, piece.Front() + 0.2f}, {0.85f, 0.65f, 0.04f}, piece.brand);
        Stool(mesh, {x, 0, piece.Front() - 0.1f}, red);
        Bottle(mesh, {x + piece.luck.Range(-0.4f, 0.4f), piece.height, 0.2f},
               piece.luck.Pick(std::array{green, orange, wine}));
    }
}

void CardTable(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    GamingTable(piece, 0.7f);
    for (const float x : {-0.75f, 0.f, 0.75f}) {
        Stool(mesh, {x, 0, piece.Front() - 0.1f}, red);
        Chips(piece, x + 0.2f, -0.3f);
        // Two cards of 0.08 with 0.02 between them, at the edge nearest to the stool.
        for (const float card : {-0.1f, 0.f})
            mesh.Floor({x + card, -0.45f}, {x + card + 0.08f, -0.33f}, piece.height + 0.004f, white);
    }
    mesh.Block({0, piece.height, 0.4f}, {0.5f, 0.03f, 0.2f}, brass);
}

void Roulette(const Piece& piece) {
    constexpr int pockets = 18;
    MeshBuilder& mesh = piece.mesh;
    GamingTable(piece, 0.35f);
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 3; ++row) {
            // A step of 0.17 for fields of 0.15 leaves lines of felt 0.02 wide. The fields run
            // from -0.2 to 1.31, and the wheel ends at -0.38, so the two stay apart.
            const Vec2 corner{-0.2f + 0.17f * static_cast<float>(column), -0.3f + 0.2f * static_cast<float>(row)};
            mesh.Floor(corner, corner + Vec2{0.15f, 0.18f}, piece.height + 0.004f, (column + row) % 2 ? red : black);
        }
        Chips(piece, piece.luck.Range(-0.2f, 1.3f), piece.luck.Range(-0.5f, 0.5f));
    }
    const auto wheel = mesh.At({-0.9f, piece.height, 0});
    // The bowl has as many sides as there are pockets, which keeps its facets in step with the
    // wedges.
    mesh.Lathe({{0.52f, 0}, {0.52f, 0.1f}, {0.46f, 0.1f}, {0.4f, 0.04f}}, Finish(wood).Glossy(), pockets);
    mesh.Lathe({{0.24f, 0.04f}, {0.04f, 0.1f}, {0.02f, 0.2f}, {0, 0.22f}}, brass, 9);
    for (int pocket = 0; pocket < pockets; ++pocket) {
        const auto rim = [](int at) {
            return Quat::Yaw(360.f / pockets * static_cast<float>(at)) * Vec3{0, 0.045f, 0.42f};
        };
        // Each wedge spans 20 degrees, and the last one closes at 360. The number of pockets must
        // be even, or two of the same colour would meet there.
        mesh.Triangle({0, 0.045f, 0}, rim(pocket), rim(pocket + 1), pocket % 2 ? red : black);
    }
}

void Screens(const Piece& piece) {
    const std::vector<float> middles = piece.Across(2);
    // Across gives at least one middle, so this never divides by zero. A width of 6 makes three
    // screens of 1.8 with gaps of 0.2.
    const Vec2 size{piece.width / static_cast<float>(middles.size()) - 0.2f, 1.1f};
    for (bool showsMatch = false; const float x : middles) {
        piece.mesh.Box({x, 2.15f, 0.04f}, {size.x + 0.1f, size.y + 0.1f, 0.1f}, black);
        const auto screen = piece.mesh.At({x, 2.15f, -0.015f});
        // In a bet centre the pictures alternate, beginning with a match. Elsewhere the flag stays
        // false and all show figures.
        showsMatch = !showsMatch && piece.site == plan::SiteKind::BetCenter;
        Picture(piece, size, showsMatch);
    }
}

void SlotMachines(const Piece& piece) {
    for (const float x : piece.Across(1)) {
        const auto place = piece.mesh.At({x, 0, 0});
        SlotMachine(piece, piece.luck.Pick(std::array{red, purple, blue, teal, orange}));
    }
}

}  // namespace corvadine::content::furniture
