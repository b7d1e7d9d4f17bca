/*
 * Turns model ids into templates that build a vehicle on demand. `CanMake` decides first whether
 * an id has what it takes; only then do `LocalVehicle` and `NetworkVehicle` hand out a builder,
 * because `BuildVehicle` dereferences the design without a check. A builder captures nothing but
 * the id, so it can be kept, copied and called as often as needed.
 */
#include "content/vehicles/vehicle_templates.h"

#include "content/streets/car_drivers.h"
#include "content/vehicles/car_builder.h"
#include "content/vehicles/helicopter.h"
#include "content/vehicles/vehicles.h"
#include "net/model/vehicle_models.h"
#include "net/sync/mp_vehicle_identity.h"
#include "platform/base/log.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine::content {
namespace {

/// The police send the cars that stand in their yards.
int ModelOf(int modelId) {
    // Only the police ids are translated; any other id stands for itself. The result serves for
    // looking up rows and designs, not as the vehicle's own id.
    switch (modelId) {
    case VehicleStreamer::policeCar: return 107;
    case VehicleStreamer::swatCar: return 112;
    case VehicleStreamer::fbiCar: return 114;
    default: return modelId;
    }
}

/// A model needs its row, which the server goes by too, and a design unless it is the helicopter.
bool CanMake(int modelId) {
    const int model = ModelOf(modelId);
    return FindVehicleModel(model) && (model == VehicleModelInfo::helicopterId || FindCarDesign(model));
}

VehicleInfo& BuildVehicle(int modelId) {
    // The car is given the id that was asked for and only its design comes from the translated
    // one: a `policeCar` is built to design 107 yet still goes by `policeCar`.
    return modelId == VehicleModelInfo::helicopterId ? BuildHelicopter()
                                                     : BuildCar(*FindCarDesign(ModelOf(modelId)), modelId);
}

}  // namespace

VehicleTemplate LocalVehicle(int modelId) {
    if (!CanMake(modelId)) return {modelId, nullptr};
    return {modelId, [modelId]() -> Object& {
                VehicleInfo& vehicle = BuildVehicle(modelId);
                // A vehicle without a car controller has nothing for the AI to steer, so it is
                // left as it is.
                if (vehicle.carController) AddCarAI(vehicle);
                return vehicle.object();
            }};
}

VehicleTemplate NetworkVehicle(int modelId) {
    if (!CanMake(modelId)) return {modelId, nullptr};
    return {modelId, [modelId]() -> Object& {
                VehicleInfo& vehicle = BuildVehicle(modelId);
                // Single-player vehicles do without this link; here it ties the object to its
                // network identity, and no AI is added.
                vehicle.object().Add<MPVehicleIdentity>().vehicleInfo = vehicle;
                return vehicle.object();
            }};
}

Object& AddVehicleProp(Object& parent, int modelId, int color) {
    if (!CanMake(modelId)) {
        LogError("there is no vehicle model {} to show", modelId);
        // An empty child, so the caller still gets an object that it can place.
        return parent.AddChild("Vehicle");
    }
    return modelId == VehicleModelInfo::helicopterId ? AddHelicopterProp(parent)
                                                     : AddCarProp(parent, *FindCarDesign(modelId), color);
}

}  // namespace corvadine::content
