/*
 * Builds each planned forecourt as one model with box colliders and trigger zones, and a single
 * purchase button for the canister stores. BuildStation hangs it all on the station's place in the
 * plan. The mesh is shared and drawn about the forecourt's own origin, while the zones and the
 * pump islands come in world coordinates and are shifted where a child or a collider needs them.
 * The canopy's and the price sign's sizes feed both mesh and colliders, so what is seen and what
 * is hit change together.
 */
#include "content/vehicles/fuel_stations.h"

#include "content/city/city_light.h"
#include "content/kit/captions.h"
#include "content/kit/lettering.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/plan/island.h"
#include "content/scenes/city_scene.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "world/vehicles/fuel_station.h"
#include "world/vehicles/physical_gas_store.h"
#include "world/vehicles/physical_stores_ui.h"

namespace corvadine::content {
namespace {

// Relative to the ground below the middle of the canopy; the street is to the south.
constexpr float islandX = 4.2f;
constexpr Vec3 islandSize{1.2f, 0.2f, 6.4f};
constexpr Vec3 canopySize{16, 0.9f, 11};
// Clear height under the canopy, whose box therefore spans 4.8 to 5.7. The columns are exactly
// this tall and end at its underside.
constexpr float headroom = 4.8f;
constexpr Vec3 priceSignFoot{-20, 0, -12.5f};
constexpr Vec3 priceSignSize{2.2f, 6.5f, 0.45f};
constexpr float seenWithin = 320;
/// Round the forecourt: the pavement, the road and the far lane in front of it.
constexpr float payingRoom = plan::streetHalfWidth + plan::laneOffset;

constexpr Finish brand = Finish(palette::red).Glossy(0.3f).LitAtNight(0.6f);
constexpr Finish lettering = Finish(palette::white).LitAtNight();

/// It shows the same to the east and to the west.
void AddPump(MeshBuilder& mesh, Vec3 foot) {
    // What At returns shifts all that is added until it goes out of scope, so it must be kept in a
    // named local even though nothing reads it.
    const auto standing = mesh.At(foot);
    mesh.BevelBox({0, 0.45f, 0}, {0.55f, 0.9f, 0.95f}, 0.04f, Finish(palette::red).Glossy(0.4f));
    mesh.BevelBox({0, 1.3f, 0}, {0.5f, 0.8f, 0.9f}, 0.04f, palette::white);
    mesh.BevelBox({0, 1.8f, 0}, {0.6f, 0.22f, 1}, 0.05f, brand);
    mesh.OnBothSides([&] {
        // The front of the panel lies at x 0.26 and that of the glowing rows at 0.27, so the rows
        // are not buried in the black.
        mesh.Box({0.25f, 1.42f, 0}, {0.02f, 0.34f, 0.66f}, palette::black);
        for (float y : {1.35f, 1.49f})
            mesh.Box({0.26f, y, 0}, {0.02f, 0.08f, 0.5f}, Finish(palette::mint).Glowing(0.8f));
        for (float z : {-0.25f, 0.25f}) {
            mesh.Box({0.3f, 1.05f, z}, {0.1f, 0.22f, 0.07f}, z < 0 ? palette::green : palette::yellow);
            // The hose sags from the nozzle to 0.4 and climbs to the head at 1.7. Scaling z
            // spreads the pair apart on the way, from 0.25 at the nozzle to 0.5 at the head.
            mesh.Tube({{0.32f, 0.95f, z}, {0.38f, 0.45f, z * 1.4f}, {0.3f, 0.4f, z * 2.1f}, {0.15f, 1.7f, z * 2}},
                      0.022f, palette::rubber, 4);
        }
    });
}

void AddCanopy(MeshBuilder& mesh) {
    const Vec3 middle{0, headroom + canopySize.y / 2, 0};
    mesh.BevelBox(middle, canopySize, 0.08f, Finish(palette::white).LitAtNight(0.45f));
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const bool longSide = yaw == 0 || yaw == 180;
        // How far this side is from the middle, and how long it is: 5.5 and 16 at yaw 0, but 8 and
        // 11 at yaw 90.
        const float reach = (longSide ? canopySize.z : canopySize.x) / 2,
                    length = longSide ? canopySize.x : canopySize.z;
        const auto side = mesh.At(middle, {0, yaw, 0});
        // The band is 0.1 thick and centred on the canopy's edge, so it stands out by 0.05. The
        // extra 0.1 of length adds the same 0.05 at either end, which closes the corners between
        // neighbouring bands.
        mesh.Box({0, 0.08f, -reach}, {length + 0.1f, 0.58f, 0.1f}, brand);
        mesh.Box({0, -0.29f, -reach}, {length + 0.1f, 0.1f, 0.1f}, Finish(palette::yellow).LitAtNight());
        AddLettering(mesh, longSide ? "GAS STATION" : "GAS", {0, 0.08f, -reach - 0.06f}, {.height = 0.38f}, lettering);
    }
    for (float x : {-6.3f, -1.8f, 1.8f, 6.3f}) {
        // Half sunk in the underside, so that 0.04 of each lamp shows below it.
        for (float z : {-3.f, 3.f})
            mesh.Box({x, headroom, z}, {0.9f, 0.08f, 0.9f}, Finish(palette::headlight).Glowing());
    }
}

void AddPriceSign(MeshBuilder& mesh) {
    const auto standing = mesh.At(priceSignFoot);
    mesh.BevelBox(Vec3::up * priceSignSize.y / 2, priceSignSize, 0.06f, palette::white);
    mesh.BevelBox({0, 5.5f, 0}, {2.4f, 1.7f, 0.6f}, 0.08f, brand);
    for (float yaw : {0.f, 180.f}) {
        const auto face = mesh.At({}, {0, yaw, 0});
        AddLettering(mesh, "GAS", {0, 5.5f, -0.31f}, {.height = 0.7f, .maxWidth = 2}, lettering);
        for (auto [y, text] : {std::pair{3.9f, "$2.00"}, {2.9f, "24/7"}}) {
            // The panel's front is at -0.24, just ahead of the sign's own face at -0.225, and the
            // text lies another 0.01 before it.
            mesh.Box({0, y, -0.22f}, {1.85f, 0.75f, 0.04f}, palette::black);
            AddLettering(mesh, text, {0, y, -0.25f}, {.height = 0.42f, .maxWidth = 1.6f},
                         Finish(palette::signalAmber).Glowing());
        }
    }
}

const MeshPtr& ForecourtMesh() {
    // Made on the first call and then shared by all stations, so nothing that differs from one
    // station to another may go in here.
    static const MeshPtr forecourt = [] {
        MeshBuilder mesh;
        // Drawn at +x and mirrored to -x: one island with two pumps becomes two islands with four.
        mesh.OnBothSides([&] {
            // The box is centred on the ground, so its height is doubled: of 0.4 in all, 0.2
            // shows, which is where the pumps' feet are put.
            mesh.BevelBox({islandX, 0, 0}, islandSize * Vec3{1, 2, 1}, 0.06f, palette::concrete);
            mesh.Block({islandX, 0, 0}, {0.45f, headroom, 0.6f}, palette::white);
            mesh.Block({islandX, 0, 0}, {0.5f, 1.1f, 0.65f}, palette::red);
            for (float way : {-1.f, 1.f}) {
                AddPump(mesh, {islandX, islandSize.y, 1.6f * way});
                mesh.Cylinder({islandX, 0, 2.9f * way}, {islandX, 1.1f, 2.9f * way}, 0.1f, palette::yellow);
            }
        });
        AddCanopy(mesh);
        AddPriceSign(mesh);
        return mesh.Build();
    }();
    return forecourt;
}

// The object sits at the middle of the volume, so its box needs a size but no offset. Children of
// a zone must be placed relative to that middle.
Object& NewZone(std::string name, const plan::Volume& volume) {
    Object& zone = NewObject(std::move(name), volume.Center());
    zone.SetLayer(Layer::IgnoreRaycast);
    zone.Add<BoxCollider>(volume.Size()).SetTrigger(true);
    return zone;
}

void BuildStation(const plan::FuelStationPlace& place) {
    Object& root = NewObject("Forecourt", place.position.WithY(plan::groundLevel));
    MeshRenderer& model = AddModel(root, "Model", ForecourtMesh());
    model.maxDistance = seenWithin;
    CityLight(root, place.forecourt).Apply(model);

    // The islands are in world coordinates, but a collider's centre is relative to its object.
    for (const plan::Volume& island : PumpIslands(place))
        root.Add<BoxCollider>(island.Size(), island.Center() - root.position());
    root.Add<BoxCollider>(canopySize, Vec3::up * (headroom + canopySize.y / 2));
    root.Add<BoxCollider>(priceSignSize, priceSignFoot + Vec3::up * priceSignSize.y / 2);

    // The pay check below is linked to this component, so this zone has to be made first.
    auto& pump = NewZone("FuelStation", {place.pumpArea, plan::streetLevel, plan::groundLevel + 3}).Add<FuelStation>();
    pump.id = place.id;
    // A robber who drives off with the bill is still paying while he pulls out into the street, and leaves without
    // paying only once he is across it or past the neighbours: at a town's speed that gives him a few seconds to
    // find the button.
    NewZone("PayCheck", {place.forecourt.Grown(payingRoom), plan::streetLevel, plan::groundLevel + 8})
        .Add<FuelStationPayCheck>()
        .fuelStation = pump;

    Object& corner = NewZone("CanisterStore", place.canisterCorner);
    corner.Add<PhysicalGasStore>().fuelCanisterLocation =
        corner.AddChild("Canisters", place.canisterRack - corner.position());
}

void BuildStoreButton(const CityScene& city) {
    static const SpritePtr canister = Pictogram{.fill = "M4.5 8 8 4.5 H19.5 V22 H4.5Z",
                                                .stroke = "M6 6 3.4 3.4",
                                                .cutFill = "R10 6.2 7.5 2 1",
                                                .cutStroke = "M8.5 12 15.5 19 M15.5 12 8.5 19"}
                                          .MakeSprite();

    Canvas& canvas = AddCanvas(nullptr, "StoreCanvas", theme::order::hud);
    canvas.SetEnabled(false);
    city.SetCanvas(PlayerController::CanvasType::PStore, canvas);
    auto& store = canvas.object().Add<PhysicalStoresUI>();
    store.canvas = canvas;
    store.uiCamera = city.controller.UICamera;

    Image& face = AddImage(canvas, "BuyCanister", Place::Centered({104, 48}), theme::ButtonShape(), theme::text);
    MakeButton(face).Calls(store, &PhysicalStoresUI::FuelCanisterButtonPressed).WithKey(Key::E, 2);
    AddKeyCap(face, "E");
    // The icon starts 8 from the left and is 30 wide, so it ends at 38, where the price begins.
    AddImage(face, "Icon", Place::At(Align::Left, {8, 2}, {30, 30}), canister, theme::danger);
    store.fuelCanisterButton = face.object();
    store.fuelCanisterPriceText = AddLabel(face, "Price", Place::Filling(38, 6, 6, 2), "", {.size = theme::titleSize});
    // It hangs on the canvas and not on the button, so it does not depend on the button's object
    // being shown.
    store.confirmationText =
        AddOutlinedLabel(canvas, "Confirmation", Place::Centered({220, 60}), "", {.size = theme::headingSize});
}

}  // namespace

void BuildFuelStations(const CityScene& city) {
    for (const plan::FuelStationPlace& place : plan::FuelStations()) BuildStation(place);
    BuildStoreButton(city);
}

// World volumes, the one at -x first. They are narrower than the kerb: 0.35 to either side takes
// in the pumps' heads, which are 0.6 wide. The half length of 3.2 - 0.2 = 3 reaches the outer side
// of the yellow posts, at 2.9 with a radius of 0.1.
std::array<plan::Volume, 2> PumpIslands(const plan::FuelStationPlace& station) {
    const auto islandAt = [&](float x) {
        return plan::Volume{
            plan::Area::Around(station.position.x + x, station.position.z, 0.35f, islandSize.z / 2 - 0.2f),
            plan::groundLevel, plan::groundLevel + 2.1f};
    };
    return {islandAt(-islandX), islandAt(islandX)};
}

}  // namespace corvadine::content
