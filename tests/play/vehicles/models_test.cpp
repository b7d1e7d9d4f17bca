/*
 * Holds the table of vehicle models against the vehicles that are really built. The first test
 * builds each row's network vehicle and compares its paints, seats and police equipment with the
 * row. The second registers two scenes whose streamers are given a model that the table lacks, and
 * expects each scene to be refused with an error that names the model.
 */
#include "content/vehicles/vehicle_templates.h"
#include "net/model/vehicle_models.h"
#include "net/sync/mp_vehicles_streamer.h"
#include "platform/base/lists.h"
#include "platform/scene/scenes.h"
#include "support/engine/engine_test.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

using VehicleModels = EngineTest;

TEST_F(VehicleModels, AreWhatTheServerTakesThemFor) {
    for (const VehicleModelInfo& model : vehicleModels) {
        SCOPED_TRACE(model.modelId);
        const VehicleTemplate made = content::NetworkVehicle(model.modelId);
        ASSERT_TRUE(made) << "it has no design";
        VehicleInfo& vehicle = *Instantiate(made.build).Get<VehicleInfo>();
        EXPECT_EQ(Count(vehicle.car_Colors), model.colors);
        EXPECT_EQ(Count(vehicle.seats), model.seats);
        EXPECT_EQ(vehicle.IsPoliceVehicle(), model.police);
        // A police helicopter is the exception: it counts as police but carries no siren.
        EXPECT_EQ(vehicle.policeSiren != nullptr, model.police && !model.IsHelicopter());
        // Even seats are on the left and odd ones on the right, so in a car of four, 0 and 2 have
        // x at or below zero and 1 and 3 above it.
        for (int seat = 0; seat < model.seats; ++seat) EXPECT_EQ(vehicle.seats[seat]->position().x > 0, seat % 2 == 1);

        vehicle.driverFigure->SetActive(true);
        StudioShot(fmt::format("vehicle-{}", model.modelId), vehicle.object());
        // Put away so that it does not stand in the next model's picture.
        vehicle.object().SetActive(false);
    }
}

TEST_F(VehicleModels, AStreamerGivenAModelWithNoRowOrDesignRefusesItsSceneAndNamesTheModel) {
    // One past the last row, which is a free number as long as the last row has the highest id.
    constexpr int newModel = vehicleModels.back().modelId + 1;
    Scenes::Register("Showroom", [] {
        auto& streamer = NewObject("VehicleStreamer").Add<VehicleStreamer>();
        streamer.civilianCarPrefabs = {content::LocalVehicle(101)};
        streamer.policeCarPrefabs = {content::LocalVehicle(VehicleStreamer::policeCar)};
        streamer.swatCarPrefab = content::LocalVehicle(VehicleStreamer::swatCar);
        streamer.fbiCarPrefab = content::LocalVehicle(VehicleStreamer::fbiCar);
        // The other lists hold known models, so the new one here is the single thing to complain
        // of.
        streamer.allCarPrefabs = {content::LocalVehicle(101), content::LocalVehicle(newModel)};
    });
    Scenes::Register("RemoteShowroom", [] {
        auto& streamer = NewObject("MPVehiclesStreamer").Add<MPVehiclesStreamer>();
        for (const VehicleModelInfo& model : vehicleModels)
            streamer.allCarTemplates.push_back(content::NetworkVehicle(model.modelId));
        // It replaces the last entry, so the list keeps its full length and only the model is
        // wrong.
        streamer.allCarTemplates.back() = content::NetworkVehicle(newModel);
    });
    // The errors are announced before the scenes load, since loading is what raises them.
    ExpectError(
        fmt::format("VehicleStreamer on Showroom/VehicleStreamer: allCarPrefabs cannot make model {}", newModel));
    ExpectError(fmt::format(
        "MPVehiclesStreamer on RemoteShowroom/MPVehiclesStreamer: allCarTemplates cannot make model {}", newModel));
    ExpectError("wiring is incomplete");

    for (const char* scene : {"Showroom", "RemoteShowroom"}) {
        Scenes::Load(scene);
        RunFrames(2);
        EXPECT_FALSE(Scenes::IsLoaded(scene)) << scene;
    }
}

}  // namespace
}  // namespace corvadine
