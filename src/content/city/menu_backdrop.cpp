/*
 * Builds the scene behind the main menu: the town around the bank's door, police cars with
 * flashing beacons, smoke, a sky at dusk and a camera that sways. Places are worked out from
 * `bank.front`, so the picture moves along if the plan moves the bank. `BuildMenuBackdrop` calls
 * the helpers in turn with one root, tunes the sky they leave behind and returns what the menu
 * needs to switch. The camera is an object of its own and not a child of that root.
 */
#include "content/city/menu_backdrop.h"

#include "content/city/props/prop_types.h"
#include "content/city/scenery.h"
#include "content/city/sky.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/vehicles/vehicles.h"
#include "platform/base/lists.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/lens_flare.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"
#include "world/sky/flickering_light.h"

namespace corvadine::content {
namespace {

using namespace town;

// The police have drawn up before the Central Bank. Places are metres east, up and north of its door.
constexpr Vec3 eye{-21, 1.7f, -28};
// From `eye` this is 14 m east, 5.8 m up and 28 m north, so the camera looks north-north-east and
// about 10 degrees upwards.
constexpr Vec3 gaze{-7, 7.5f, 0};
// Reaches far to the east and north, where the camera looks, and only 50 to 60 m the other ways.
// If the view turns, this has to follow, or the town will end in plain sight.
constexpr Area inSight{-60, -50, 190, 150};

constexpr struct {
    int model;
    Vec3 place;
    float yaw;
    float beaconHeight;
} vehicles[] = {
    {107, {-13.5f, -0.15f, -22}, 305, 1.6f},
    {108, {-3, -0.15f, -19.5f}, 250, 1.6f},
    {112, {6, -0.15f, -17}, 285, 2.6f},
};

// At 90 degrees the light would point straight down and at 180 level again, so here it points
// slightly up: the sun stands 6.5 degrees below the horizon.
constexpr float duskSunPitch = 186.5f;

/// Lets the camera drift, as if held by someone who shifts his feet.
class Drift final : public Component {
public:
    Vec3 home;
    Vec3 target;

private:
    void LateUpdate() override {
        const float time = Time::Now();
        // Sways 0.9 m to either side in 37 seconds and 0.15 m up and down in 27. The two fall into
        // step again only after some ten minutes, so the loop is hard to notice.
        transform().SetPosition(home + Vec3{0.9f * std::sin(time * 0.17f), 0.15f * std::sin(time * 0.23f), 0});
        // Has to come after the move, so that the target stays in the middle of the picture.
        transform().LookAt(target);
    }
};

void AddTown(Object& root, const plan::Site& bank) {
    const Vec3 door = bank.front;
    const Area seen{door.x + inSight.minX, door.z + inSight.minZ, door.x + inSight.maxX, door.z + inSight.maxZ};
    const Scenery scenery(CityLight(root, seen).AlwaysNight());
    for (int block = 0; block < Count(plan::Blocks()); ++block) {
        const plan::Block& tile = plan::Blocks()[block];
        if (tile.area.Overlaps(seen)) scenery.AddGround(root.AddChild(tile.name, tile.Pivot()), block);
    }
    for (const Quarter& quarter : Quarters()) {
        if (!quarter.area.Overlaps(seen)) continue;
        Object& group = root.AddChild("Quarter", quarter.Pivot());
        scenery.AddBuildings(group, quarter);
        for (const Cluster& cluster : ClustersOf(quarter, PropType::Role::Breakable))
            scenery.AddBreakables(group, cluster);
        for (const Prop& prop : quarter.props) {
            // Of the quarter's props only the street lamps get a halo here.
            if (prop.kind != PropKind::StreetLamp) continue;
            scenery.AddHalo(root.AddChild("Lamp", prop.spot.position, prop.spot.Rotation()), prop.kind);
        }
    }
    scenery.AddSite(root, bank);
}

void AddBeacon(Object& car, Vec3 place, Color color, float phase) {
    Object& lamp = car.AddChild("Beacon", place);
    LensFlare& flare = lamp.Add<LensFlare>(StarMaterial());
    flare.color = color;
    flare.size = 2.6f;
    FlickeringLight& flicker = lamp.Add<FlickeringLight>();
    flicker.mainMenu = true;
    // With base and amplitude equal, a wave between -1 and 1 swings the light between 0 and 1.
    flicker.baseStart = flicker.amplitude = 0.5f;
    flicker.frequency = 1;
    flicker.phase = phase;
}

void AddPolice(Object& root, Vec3 door) {
    const CityLight light = CityLight(root, Area::Around(door.x, door.z, 30, 30)).AlwaysNight();
    for (float phase = 0; const auto& vehicle : vehicles) {
        Object& car = root.AddChild("Police", door + vehicle.place, Quat::Yaw(vehicle.yaw));
        for (MeshRenderer* part : AddVehicleProp(car, vehicle.model).GetAllInChildren<MeshRenderer>()) {
            // Parts with another material, such as one of their own, keep it as it is.
            if (part->SharedMaterial() == SolidMaterial()) light.Apply(*part);
        }
        AddBeacon(car, {-0.4f, vehicle.beaconHeight, 0}, palette::signalRed, phase);
        AddBeacon(car, {0.4f, vehicle.beaconHeight, 0}, palette::signalBlue, phase + 0.5f);
        // Red lamps get the phases 0, 0.2 and 0.4 and blue ones 0.5, 0.7 and 0.9, so no two of the
        // six share a phase.
        phase += 0.2f;
    }
}

Object& AddSmoke(Object& root, Vec3 door) {
    Object& smoke = root.AddChild("Smoke", door + Vec3{-2, 0.3f, -9}, Quat::Euler(-55, 80, 0));
    ParticleSystem& puffs = smoke.Add<ParticleSystem>(SmokeMaterial());
    puffs.playWhenEnabled = puffs.looping = true;
    puffs.rate = 2.5f;
    // At 2.5 puffs a second this keeps 15 to 20 of them in the air.
    puffs.lifetime = {6, 8};
    puffs.startSpeed = {0.6f, 1.1f};
    puffs.startSize = {0.8f, 1.2f};
    puffs.growth = 6;
    puffs.spin = {-12, 12};
    puffs.startColor = {0.85f, 0.75f, 0.68f, 0.4f};
    // Ends at an alpha of 0, so that a puff fades away instead of vanishing at once.
    puffs.endColor = {0.5f, 0.48f, 0.6f, 0};
    return smoke;
}

}  // namespace

MenuBackdrop BuildMenuBackdrop() {
    const plan::Site& bank = plan::SiteOf(plan::SiteId::CentralBank);
    Object& root = NewObject("Backdrop");
    AddTown(root, bank);
    AddPolice(root, bank.front);

    const Sky sky = AddSky(root, Color{0.42f, 0.48f, 1});
    sky.sun.transform().SetLocalEulerAngles({duskSunPitch, 0, 0});
    sky.sunDisc.SetActive(false);
    sky.skyboxMaterial->SetFloat("_AtmosphereThickness", 0.7f);
    sky.skyboxMaterial->SetFloat("_Exposure", 3);
    sky.cloudsMaterial->SetColor("_EmisColor", Color::white.Shaded(0.55f));
    sky.starsMaterial->SetColor("_EmisColor", Color::white.Shaded(0.5f));
    // Fog belongs to the environment and not to the root, so removing the backdrop does not put it
    // back.
    Graphics::Environment().fogColor = dayFogColor.Shaded(0.66f);

    Object& stand = NewObject("Camera", bank.front + eye, Quat::LookRotation(gaze - eye));
    // `Drift` places the camera anew from `home` in each late update, so moving the stand itself
    // has no lasting effect.
    Drift& drift = stand.Add<Drift>();
    drift.home = bank.front + eye;
    drift.target = bank.front + gaze;
    Camera& camera = stand.Add<Camera>();
    camera.fieldOfView = 52;
    // The struct holds references to the objects, so it is good only for as long as they exist.
    return {camera, AddSmoke(root, bank.front), sky.dome, sky.domeMaterial};
}

}  // namespace corvadine::content
