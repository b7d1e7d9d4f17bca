/*
 * Models the cash registers and the piles of money, and places them in a site as elements that the
 * job can find by id. The registers and piles are built once, on the first call, and shared from
 * then on, while the leftovers are modelled anew for the table at hand. Parts that move together
 * are nested: the cash is a child of its drawer, and the drawer of its register.
 */
#include "content/kit/lettering.h"
#include "content/kit/palette.h"
#include "content/sites/money.h"
#include "content/sites/props.h"
#include "jobs/framework/site_elements.h"
#include "platform/render/mesh_renderer.h"

namespace corvadine::content {

namespace {

using namespace palette;

constexpr Vec3 drawerSize{0.44f, 0.1f, 0.42f};

/// A pile has many triangles, and is not to be drawn from the street above it. In metres.
constexpr float pileSeenWithin = 24;

// A register has the cashier's side towards -z.

MeshPtr RegisterModel() {
    MeshBuilder mesh;
    mesh.BevelBox({0, 0.075f, 0.01f}, {0.5f, 0.15f, 0.44f}, 0.01f, charcoal);
    mesh.ExtrudeX({{-0.18f, 0.15f}, {-0.18f, 0.18f}, {0.08f, 0.3f}, {0.2f, 0.3f}, {0.2f, 0.15f}}, -0.22f, 0.22f,
                  lightGrey);
    mesh.Box({0, 0.39f, 0.15f}, {0.32f, 0.18f, 0.06f}, charcoal);
    // The amount is shown to the cashier and to the customer. The display is 0.06 deep, so letters
    // at 0.034 from its middle stand 4 mm off either face.
    for (const float yaw : {0.f, 180.f}) {
        const auto display = mesh.At({0, 0.39f, 0.15f}, {0, yaw, 0});
        AddLettering(mesh, "$0.00", {0, 0, -0.034f}, {.height = 0.07f, .maxWidth = 0.26f},
                     Finish(signalGreen).Glowing());
    }
    // The keys lie on the slope of the body, which rises 0.12 over 0.26, or about 25 degrees. At z
    // = -0.05 its surface is at 0.18 + 0.13 * 0.12 / 0.26 = 0.24.
    const auto keys = mesh.At({0, 0.24f, -0.05f}, {-25, 0, 0});
    for (const float x : {-0.15f, -0.07f, 0.01f, 0.13f}) {
        for (const float z : {-0.08f, 0.f, 0.08f})
            mesh.Block({x, 0, z}, {0.06f, 0.015f, 0.06f}, x > 0.1f ? orange : darkGrey);
    }
    return mesh.Build();
}

MeshPtr DrawerModel() {
    MeshBuilder mesh;
    mesh.Block({}, drawerSize.WithY(0.03f), black);
    mesh.Block({0, 0, -drawerSize.z / 2}, {drawerSize.x, drawerSize.y, 0.02f}, steel);
    mesh.OnBothSides([&] { mesh.Block({drawerSize.x / 2 - 0.01f, 0, 0}, {0.02f, 0.08f, drawerSize.z}, darkGrey); });
    return mesh.Build();
}

MeshPtr BundlesModel(std::initializer_list<float> xs) {
    MeshBuilder mesh;
    // The scale holds for as long as this variable lives, and shrinks the spacing too: a bundle at
    // 0.18 ends up at 0.126.
    const auto smaller = mesh.At({}, {}, Vec3::one * 0.7f);
    for (const float x : xs) ModelBundle(mesh, {x, 0, 0}, 90);
    return mesh.Build();
}

MeshPtr PileModel(Vec3 table, bool withGold) {
    MeshBuilder mesh;
    const Vec3 top{0, table.y, 0};
    // With gold the notes stay 0.6 away from either end of the table instead of 0.15. The bars
    // reach from 0.16 to 0.54 from the end, so the two do not touch.
    ModelCashStacks(mesh, top, {table.x - (withGold ? 1.2f : 0.3f), table.z - 0.3f}, 5);
    if (!withGold) return mesh.Build();
    mesh.OnBothSides([&] {
        for (float layer = 0; layer < 4; ++layer) {
            // Every layer starts half a bar further in and has one bar less: 6, 5, 4 and 3. The
            // limit lies 0.05 beyond the last bar, so that rounding cannot drop it.
            for (float z = -0.45f + 0.09f * layer; z < 0.5f - 0.09f * layer; z += 0.18f) {
                mesh.TaperedBox(top + Vec3{table.x / 2 - 0.35f, 0.09f * layer, z}, {0.38f, 0.16f}, {0.33f, 0.11f},
                                0.09f, Finish(gold).Glossy().Glowing(0.3f));
            }
        }
    });
    return mesh.Build();
}

}  // namespace

void AddCashRegisters(const Premises& premises) {
    static const MeshPtr body = RegisterModel(), drawerModel = DrawerModel();
    static const MeshPtr takings = BundlesModel({-0.18f, 0, 0.18f}), bundle = BundlesModel({0});
    const plan::Site& site = premises.site;
    const plan::Fixture& counter = site.FirstFixture(plan::FixtureKind::Counter);
    for (const int i : {0, 1}) {
        // It stands a little back from the counter's front.
        const Vec3 place = site.Till(i) + counter.spot.Rotation() * Vec3{0, 0, -0.07f};
        // The till's place is in the site's coordinates, while a child of the root is placed
        // relative to the site's front.
        Object& till = premises.root.AddChild("Register", place - site.front, counter.spot.Rotation());
        ShowIndoors(till, body);
        // The ids are counted up from the first drawer, so Drawer1 and the next drawer must stay
        // neighbours in the enum, and so must the two DrawerCash ids.
        Object& drawer =
            premises.MakeElement(GasStationElement::Drawer1 + i, till.AddChild("Drawer", {0, 0.025f, -0.01f}));
        ShowIndoors(drawer, drawerModel);
        ShowIndoors(
            premises.MakeElement(GasStationElement::DrawerCash1 + i, drawer.AddChild("Cash", {0, 0.03f, -0.085f})),
            takings);
        // There is one loose bundle, and it lies beside the second register.
        if (i == 0) continue;
        ShowIndoors(premises.MakeElement(GasStationElement::CashSingle,
                                         till.AddChild("Bundle", {0.45f, 0, -0.1f}, Quat::Yaw(25))),
                    bundle);
    }
}

void AddCashPiles(const Premises& premises, int cashId) {
    const plan::Fixture& table = premises.site.FirstFixture(plan::FixtureKind::CashTable);
    static const MeshPtr vaultPile = PileModel(table.size, true), evidencePile = PileModel(table.size, false);
    const bool isEvidence = premises.site.kind == plan::SiteKind::PoliceStation;
    ShowIndoors(premises.AddElement(cashId, "Cash", ModelPose(table)), isEvidence ? evidencePile : vaultPile)
        .maxDistance = pileSeenWithin;

    MeshBuilder leftovers;
    ModelLeftovers(leftovers, {0, table.size.y, 0}, table.size.XZ());
    // The leftovers take the id right after the cash, so any site that calls this must keep the
    // two ids together.
    ShowIndoors(premises.AddElement(cashId + 1, "Leftovers", ModelPose(table)), leftovers.Build());
}

}  // namespace corvadine::content
