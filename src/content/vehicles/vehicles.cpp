/*
 * Furnishes a scene with vehicles and what they need. `BuildVehicleServices` sets up the follow
 * camera and the places to refuel and land. A single-player scene then gets a `VehicleStreamer`
 * with its pools of templates, garages that save, and parked vehicles built straight from those
 * templates. A multiplayer scene gets a streamer with one network template for each row of
 * `vehicleModels` and parks nothing itself.
 */
#include "content/vehicles/vehicles.h"

#include "content/plan/sites.h"
#include "content/scenes/city_scene.h"
#include "content/vehicles/fuel_stations.h"
#include "content/vehicles/garages.h"
#include "content/vehicles/helicopter.h"
#include "content/vehicles/vehicle_templates.h"
#include "net/model/vehicle_models.h"
#include "net/sync/mp_vehicles_streamer.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "player/camera/camera_follow_target.h"
#include "world/vehicles/car_camera_look.h"
#include "world/vehicles/car_input.h"
#include "world/vehicles/garage_save_space.h"
#include "world/vehicles/heli_input.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine::content {
namespace {

void BuildFollowCamera(PlayerController& controller) {
    Object& pivot = NewObject("CarCamera");
    // The rig starts switched off, so its camera and listener don't run beside the player's.
    pivot.SetActive(false);
    pivot.Add<Interpolated>();
    Object& view = pivot.AddChild("Camera", {0, 1.5f, -6});
    view.Add<Interpolated>();
    view.Add<AudioListener>();

    auto& camera = view.Add<Camera>();
    // `PlayerCamera` must be set by now: its mask and clear settings are taken over here, so that
    // the view keeps the same look on changing cameras.
    camera.cullingMask = controller.PlayerCamera->cullingMask;
    camera.clear = controller.PlayerCamera->clear;
    camera.nearClip = 0.3f;

    auto& look = pivot.Add<CAR_CameraLook>();
    look.Camera = view;
    look.cameraFollow = view.Add<CameraFollowTarget>();
    look.cameraFollow->objectToFollow = pivot;
    look.car_Input = controller.car_Input;
    look.heli_Input = controller.heli_Input;
    // The controller and both inputs share one look, so cars and the helicopter are followed by
    // the same camera.
    controller.CarCamera = controller.car_Input->cameraLook = controller.heli_Input->cameraLook = look;
}

void ParkVehicles(VehicleStreamer& streamer) {
    for (const auto& [modelId, colour, spot] : plan::ParkedVehicles()) {
        // A garage that keeps a parked car asks the streamer for its model again. One that the streamer cannot make
        // joins its templates all the same, so that it refuses the scene and names the model.
        const VehicleTemplate* model = FindVehicleTemplate(streamer.allCarPrefabs, modelId);
        // Adding a template may move the ones already stored, so the pointer is found afresh for
        // each spot and must not be kept beyond it.
        if (!model) model = &streamer.allCarPrefabs.emplace_back(LocalVehicle(modelId));
        if (!*model) continue;
        Object& vehicle = Instantiate(model->build, spot.position, spot.Rotation(), &streamer.object());
        vehicle.Get<VehicleInfo>()->SetColor(colour);
        // Asleep, a parked body costs the physics next to nothing until something disturbs it.
        vehicle.Get<RigidBody>()->startsAsleep = true;
    }
}

}  // namespace

void BuildVehicleServices(const CityScene& city) {
    BuildFollowCamera(city.controller);
    BuildFuelStations(city);
    BuildHelipad();
}

void BuildVehicleStreamer() {
    auto& streamer = NewObject("VehicleStreamer").Add<VehicleStreamer>();
    streamer.policeCarPrefabs = {LocalVehicle(VehicleStreamer::policeCar), LocalVehicle(108)};
    streamer.swatCarPrefab = LocalVehicle(VehicleStreamer::swatCar);
    streamer.fbiCarPrefab = LocalVehicle(VehicleStreamer::fbiCar);
    // Taken from the police fields, which therefore have to be filled first. The loop below adds
    // the ordinary models.
    streamer.allCarPrefabs = {streamer.policeCarPrefabs.front(), streamer.swatCarPrefab, streamer.fbiCarPrefab};
    for (const VehicleModelInfo& model : vehicleModels) {
        streamer.allCarPrefabs.push_back(LocalVehicle(model.modelId));
        // Police models can still be found by id in the full list, but they don't turn up among
        // civilian traffic.
        if (!model.police) streamer.civilianCarPrefabs.push_back(LocalVehicle(model.modelId));
    }

    for (const plan::Site& site : plan::Sites()) streamer.vehiclesRestrictedAreas.push_back(site.front);
    for (const plan::GaragePlace& place : plan::Garages()) {
        BuildGarage(place);
        streamer.garages.emplace_back(BuildGarageSaveSpace(place));
    }
    // Comes after the pools are filled: `ParkVehicles` searches `allCarPrefabs` and adds what it
    // misses, so run earlier it would add models that the loop then adds again.
    ParkVehicles(streamer);
}

void BuildRemoteVehicles() {
    auto& streamer = NewObject("MPVehiclesStreamer").Add<MPVehiclesStreamer>();
    for (const VehicleModelInfo& model : vehicleModels)
        streamer.allCarTemplates.push_back(NetworkVehicle(model.modelId));
    for (const plan::GaragePlace& place : plan::Garages()) BuildGarage(place);
}

}  // namespace corvadine::content
