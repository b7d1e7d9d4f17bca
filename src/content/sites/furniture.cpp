/*
 * Places every fixture of a site and lays dark patches under them. ModelFurniture sets a frame for
 * each fixture, looks its model up by kind and passes it a Piece, so that the models can work
 * about their own origin. They draw from one random source in the order of the fixtures, so a
 * fixture added early changes the look of later ones. The small parts here are shared by several
 * models.
 */
#include "content/sites/furniture.h"

#include "content/kit/palette.h"
#include "content/sites/rooms.h"

namespace corvadine::content {

namespace furniture {

using namespace palette;

std::vector<float> Piece::Across(float spacing) const {
    // There is at least one part, however narrow the piece. A width of 3.2 at a spacing of 1.1
    // gives three parts, with middles near -1.07, 0 and 1.07.
    const float count = std::max(1.f, std::round(width / spacing));
    std::vector<float> middles;
    for (float i = 0.5f; i < count; ++i) middles.push_back((i / count - 0.5f) * width);
    return middles;
}

void Chair(MeshBuilder& mesh, Vec3 foot, float yaw, Color cloth) {
    // Unlike the fixtures, a chair with a yaw of 0 faces +z, with its back at -z.
    const auto frame = mesh.At(foot, {0, yaw, 0});
    mesh.Cone({}, {0, 0.1f, 0}, 0.27f, 0.03f, charcoal, 5);
    mesh.Cylinder({}, {0, 0.44f, 0}, 0.03f, chrome, 4, MeshBuilder::Ends::Open);
    mesh.BevelBox({0, 0.47f, 0}, {0.46f, 0.08f, 0.46f}, 0.03f, cloth);
    mesh.BevelBox({0, 0.78f, -0.22f}, {0.44f, 0.48f, 0.07f}, 0.03f, cloth);
}

void Stool(MeshBuilder& mesh, Vec3 foot, Color cloth) {
    const auto frame = mesh.At(foot);
    mesh.Lathe({{0.17f, 0}, {0.025f, 0.06f}, {0.025f, 0.62f}}, Finish(gold).Glossy(), 6);
    mesh.Cylinder({0, 0.62f, 0}, {0, 0.7f, 0}, 0.18f, cloth);
}

void Monitor(MeshBuilder& mesh, Vec3 foot, float yaw) {
    const auto frame = mesh.At(foot, {0, yaw, 0});
    mesh.TaperedBox({0, 0, 0.03f}, {0.2f, 0.14f}, {0.05f, 0.02f}, 0.15f, charcoal);
    mesh.Box({0, 0.28f, 0}, {0.52f, 0.32f, 0.03f}, charcoal);
    // The screen is on the -z side, just clear of the case, and the window on it is just clear of
    // the screen.
    mesh.Panel({0, 0.28f, -0.018f}, {0.48f, 0.28f}, Finish(blue).Glowing());
    mesh.Panel({0.05f, 0.29f, -0.021f}, {0.28f, 0.18f}, Finish(white).Glowing(0.8f));
    mesh.Block({0, 0, -0.22f}, {0.42f, 0.02f, 0.14f}, darkGrey);
}

void Bottle(MeshBuilder& mesh, Vec3 foot, Color color) {
    const auto frame = mesh.At(foot);
    mesh.Lathe({{0.045f, 0}, {0.045f, 0.17f}, {0.012f, 0.28f}}, Finish(color).Glossy().Glowing(0.5f), 5);
}

void Carton(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color) {
    mesh.Block(foot, size, color);
    mesh.Panel(foot + Vec3{0, size.y * 0.55f, -size.z / 2 - 0.004f}, {size.x * 0.6f, size.y * 0.35f}, white);
}

}  // namespace furniture

namespace {

using Model = void (*)(const furniture::Piece&);

Model ModelOf(plan::FixtureKind kind) {
    using namespace furniture;
    // In the order of the kinds.
    constexpr Model models[] = {Atm,       Bar,         Bench,   Bunk,       Cabinet,      CanisterRack, CardTable,
                                CashTable, Console,     Counter, Crates,     DepositBoxes, Desk,         DisplayCase,
                                Fridge,    GunRack,     Kitchen, Lockers,    MeetingTable, Pillar,       Plant,
                                Reception, Roulette,    Safe,    Screens,    ServerRack,   Shelf,        SlotMachines,
                                Sofa,      StorageRack, Table,   WaterCooler};
    // This catches a missing or surplus entry but not two in the wrong order. It relies on
    // WaterCooler being the last kind.
    static_assert(std::size(models) == static_cast<size_t>(plan::FixtureKind::WaterCooler) + 1);
    return models[static_cast<int>(kind)];
}

}  // namespace

void ModelFurniture(MeshBuilder& mesh, const plan::Site& site) {
    RandomSource luck(static_cast<std::uint64_t>(site.id) + 1);
    for (const auto& [kind, spot, size] : site.fixtures) {
        // The models face -z, so half a turn is added to the plan's yaw. The shadows can do
        // without it, as they are the same both ways round.
        const auto frame = mesh.At(spot.position, {0, spot.yaw + 180, 0});
        ModelOf(kind)({mesh, size.x, size.y, size.z, site.kind, BrandColor(site.kind), luck});
    }
}

void ModelFurnitureShadows(MeshBuilder& mesh, const plan::Site& site) {
    for (const plan::Fixture& fixture : site.fixtures) {
        // Screens hang well above the floor, so they get no patch.
        if (fixture.kind == plan::FixtureKind::Screens) continue;
        const auto frame = mesh.At(fixture.spot.Offset(0, floorLift + 0.01f, 0), {0, fixture.spot.yaw, 0});
        // Half the patch's size: a fixture 2 wide gets 1.54 each way, so the dark shows beyond its
        // edges.
        const float x = fixture.size.x * 0.62f + 0.3f, z = fixture.size.z * 0.62f + 0.3f;
        mesh.TexturedQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, Color{0.03f, 0.02f, 0.06f, 0.42f});
    }
}

}  // namespace corvadine::content
