/*
 * Turns the plan of a site into meshes first and into scene objects later. PrepareSite does all
 * the modelling at once and returns a function that builds the objects from the finished meshes,
 * so the heavy work needs no scene. The models and collision meshes are shifted by `-site.front`,
 * because the facade and the premises both have their root at the street door. What can be walked
 * into hangs on the premises root, while the drawn rooms sit under one object that can be switched
 * off without taking the floor away.
 */
#include "content/sites/site_building.h"

#include "content/kit/materials.h"
#include "content/kit/models.h"
#include "content/sites/doors.h"
#include "content/sites/facades.h"
#include "content/sites/furniture.h"
#include "content/sites/props.h"
#include "content/sites/rooms.h"
#include "content/sites/show_cases.h"
#include "content/weapons/blast_effects.h"
#include "core/layers.h"
#include "jobs/framework/site_elements.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/occluders.h"
#include "player/effects/breakable_pane.h"
#include "player/effects/the_glass_break.h"

namespace corvadine::content {

namespace {

using plan::SiteKind;

/// Metres from which a shop's rooms, and what is in them, show through its windows.
constexpr float roomsSeenWithin = 130, furnitureSeenWithin = 55;
constexpr float slabThickness = 0.5f;

// One window's glass to draw and box to hit. Each window has its own pair, so that one pane can
// break while the others stand.
struct WindowModels {
    MeshPtr glass;
    CollisionMeshPtr pane;
};

// Everything BuildSite needs that takes time to make. It is complete before the first object
// exists and is only read from then on.
struct SiteModels {
    FacadeModels facade;
    MeshPtr rooms, furniture, shadows;
    std::vector<WindowModels> windows;
    /// Walls stop the sight of the police; furniture and glass do not.
    CollisionMeshPtr walls, obstacles;
    ShowCaseModels cases;
};

/// Runs modellers that work in world space, for a mesh about the street door.
MeshPtr AboutDoor(const plan::Site& site, auto... modellers) {
    MeshBuilder mesh;
    // Held in a named variable because the shift lasts as long as this does; a temporary would be
    // gone before the modellers run.
    const auto frame = mesh.At(-site.front);
    (modellers(mesh, site), ...);
    return mesh.Build();
}

// Takes volumes in world space and returns one collision mesh about the street door. The boxes go
// through the ordinary mesh builder, but only positions and indices are kept, so the colour has no
// effect.
CollisionMeshPtr Solid(const plan::Site& site, const std::vector<plan::Volume>& volumes) {
    MeshBuilder boxes;
    for (const plan::Volume& volume : volumes) boxes.Box(volume.Center() - site.front, volume.Size(), Color::white);
    std::vector<Vec3> corners;
    for (const Vertex& vertex : boxes.Draft().vertices) corners.push_back(vertex.position);
    // The corners were copied in vertex order, so the indices still point at the right ones and
    // can be moved out of the draft.
    return MakeCollisionMesh(std::move(corners), std::move(boxes.Draft().indices));
}

std::vector<plan::Volume> Walls(const plan::Site& site) {
    std::vector<plan::Volume> walls = site.Walls();
    const float floor = site.FloorLevel();
    // The floor slab lies wholly below floor level, so its top is exactly what people stand on.
    walls.push_back({site.inside.area, floor - slabThickness, floor});
    for (const plan::Room& room : site.rooms) {
        const float ceiling = floor + room.height;
        // With an interior, a ceiling is a slab 0.5 thick. Otherwise the space above each room is
        // filled up to the roof: with the floor at 0, a room 3 high and a site 8 high, the block
        // runs from 3 to 8.
        walls.push_back({room.area, ceiling, site.hasInterior ? ceiling + slabThickness : floor + site.height});
    }
    return walls;
}

std::vector<plan::Volume> Obstacles(const plan::Site& site) {
    std::vector<plan::Volume> obstacles;
    for (const plan::Fixture& fixture : site.fixtures) obstacles.push_back(fixture.Box());
    return obstacles;
}

std::vector<WindowModels> ModelWindows(const plan::Site& site) {
    std::vector<WindowModels> windows;
    const float floor = site.FloorLevel();
    for (const plan::Opening& opening : site.openings) {
        if (opening.kind != plan::OpeningKind::Window) continue;
        // The collider's box spans the opening from sill to top, in world space; Solid makes it
        // relative to the door.
        const plan::Volume pane{opening.Footprint(plan::halfWallThickness), floor + opening.SillHeight(),
                                floor + opening.TopHeight()};
        windows.push_back({AboutDoor(site, [&](MeshBuilder& mesh, const plan::Site&) { ModelWindow(mesh, opening); }),
                           Solid(site, {pane})});
    }
    return windows;
}

void AddCollider(Object& parent, std::string name, int layer, CollisionMeshPtr mesh) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLayer(layer);
    object.Add<MeshCollider>(std::move(mesh));
}

/// Only what is seen: an interior is switched off while the player is outside, and those in it still need a floor.
Object& AddRooms(Object& parent, const SiteModels& models) {
    Object& rooms = parent.AddChild("Rooms");
    // The walls show from 130 metres, but furniture and its shadows only from 55, so a distant
    // shop window shows bare rooms.
    AddModel(rooms, "Walls", models.rooms, RoomMaterial()).maxDistance = roomsSeenWithin;
    AddModel(rooms, "Furniture", models.furniture, IndoorMaterial()).maxDistance = furnitureSeenWithin;
    AddModel(rooms, "Shadows", models.shadows, ShadowMaterial()).maxDistance = furnitureSeenWithin;
    return rooms;
}

/// The glass is drawn with the rooms, and stops what comes at it until a shot shatters it.
void AddWindows(Object& parent, Object& rooms, const SiteModels& models) {
    for (const WindowModels& window : models.windows) {
        // The frame with its collider belongs to the premises, while the glass drawn below goes
        // under the rooms and disappears with them.
        Object& frame = parent.AddChild("Window");
        frame.SetLayer(Layer::InteriorCollider);
        BreakablePane& pane = frame.Add<BreakablePane>();
        pane.glass = frame.Add<MeshCollider>(window.pane);
        MeshRenderer& glass = AddModel(rooms, "Windows", window.glass, GlassMaterial());
        glass.maxDistance = roomsSeenWithin;
        pane.pane = glass.object();
        pane.shattering = AddPaneBreak(frame.AddChild("Shattering"));
        // Where the glass is no longer drawn, nobody sees it mended.
        pane.mendBeyondMetres = roomsSeenWithin;
    }
}

// Adds what is particular to one kind of site. The element enums differ from kind to kind, so
// shared helpers are told which id to use: the safe door is one element at a bet center and
// another at a jewelry store.
void AddProps(const Premises& premises, const ShowCaseModels& cases) {
    switch (premises.site.kind) {
    case SiteKind::GasStation: AddCashRegisters(premises); break;
    case SiteKind::BetCenter: AddSafeProps(premises, BetCenterElement::SafeDoor); break;
    case SiteKind::JewelryStore:
        AddSafeProps(premises, JewelryStoreElement::SafeDoor);
        AddShowCaseProps(premises, cases, JewelryStoreElement::Glass);
        break;
    case SiteKind::WatchShop: AddShowCaseProps(premises, cases, WatchShopElement::Glass); break;
    case SiteKind::Casino:
    case SiteKind::CentralBank: AddVaultProps(premises); break;
    case SiteKind::BlueCorp: AddConsoles(premises); break;
    case SiteKind::PoliceStation: AddCashPiles(premises, RaidElement::Cash); break;
    }
}

SiteObjects BuildSite(const plan::Site& site, const SiteModels& models) {
    Object& facade = NewObject(fmt::format("{} facade", site.name), site.front);
    facade.Add<MeshRenderer>(models.facade.body, SolidMaterial());
    // Most of the body's settings don't apply here: a site with nothing over its roof has an empty
    // mesh and gets no object for it.
    if (!models.facade.raised->indices.empty())
        facade.AddChild("Raised").Add<MeshRenderer>(models.facade.raised, SolidMaterial());
    // Where the rooms lie below the street, the building is solid from the pavement to its roof.
    if (site.hasInterior) {
        // These bounds stay in world space, unlike the meshes, which are about the door.
        facade.Add<Occluders>().boxes = {
            plan::Volume{site.building, site.front.y, site.front.y + site.height}.ToBounds()};
    }

    const Premises premises{site, NewObject(fmt::format("{} premises", site.name), site.front)};
    AddCollider(premises.root, "Walls", Layer::Default, models.walls);
    AddCollider(premises.root, "Obstacles", Layer::InteriorCollider, models.obstacles);
    Object& rooms = AddRooms(premises.root, models);
    AddWindows(premises.root, rooms, models);
    // Sites with an interior start with their rooms hidden; a shop's rooms stay on, as they are
    // seen through the windows.
    rooms.SetActive(!site.hasInterior);
    AddDoors(premises, rooms);
    AddProps(premises, models.cases);
    return {facade, premises.root};
}

}  // namespace

// Models the site before returning, so the caller's thread bears the cost.
std::function<SiteObjects()> PrepareSite(const plan::Site& site) {
    const SiteModels models{.facade = SiteFacade(site),
                            .rooms = AboutDoor(site, ModelRooms),
                            .furniture = AboutDoor(site, ModelFurniture, ModelDecor, ModelSigns),
                            .shadows = AboutDoor(site, ModelFurnitureShadows),
                            .windows = ModelWindows(site),
                            .walls = Solid(site, Walls(site)),
                            .obstacles = Solid(site, Obstacles(site)),
                            .cases = ModelShowCases(site)};
    // The meshes are captured by value but the site by reference, so the plan must outlive the
    // returned function.
    return [&site, models] { return BuildSite(site, models); };
}

FacadeModels SiteFacade(const plan::Site& site) {
    MeshBuilder body, raised;
    ModelFacade(body, raised, site);
    return {body.Build(), raised.Build()};
}

}  // namespace corvadine::content
