#include "content/vehicles/vehicle_templates.h"
#include "net/model/vehicle_models.h"
#include "platform/base/lists.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

using VehicleModels = EngineTest;

TEST_F(VehicleModels, AreWhatTheServerTakesThemFor) {
    for (const VehicleModelInfo& model : vehicleModels) {
        SCOPED_TRACE(model.modelId);
        VehicleInfo& vehicle = *Instantiate(content::NetworkVehicle(model.modelId).build).Get<VehicleInfo>();
        EXPECT_EQ(Count(vehicle.car_Colors), model.colors);
        EXPECT_EQ(Count(vehicle.seats), model.seats);
        EXPECT_EQ(vehicle.IsPoliceVehicle(), model.police);
        EXPECT_EQ(vehicle.policeSiren != nullptr, model.police && !model.IsHelicopter());
        for (int seat = 0; seat < model.seats; ++seat) EXPECT_EQ(vehicle.seats[seat]->position().x > 0, seat % 2 == 1);

        vehicle.driverFigure->SetActive(true);
        StudioShot(fmt::format("vehicle-{}", model.modelId), vehicle.object());
        vehicle.object().SetActive(false);
    }
}

}  // namespace
}  // namespace corvadine
