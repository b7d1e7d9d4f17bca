#include "content/vehicles/vehicle_templates.h"

#include "content/streets/car_drivers.h"
#include "content/vehicles/car_builder.h"
#include "content/vehicles/helicopter.h"
#include "content/vehicles/vehicles.h"
#include "net/sync/mp_vehicle_identity.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine::content {
namespace {

const CarDesign& DesignOf(int modelId) {
    switch (modelId) {
    case VehicleStreamer::policeCar: return DesignOf(107);
    case VehicleStreamer::swatCar: return DesignOf(112);
    case VehicleStreamer::fbiCar: return DesignOf(114);
    default: return CarDesigns().at(modelId - CarDesigns().front().modelId);
    }
}

VehicleInfo& BuildVehicle(int modelId) {
    return modelId == VehicleModelInfo::helicopterId ? BuildHelicopter() : BuildCar(DesignOf(modelId), modelId);
}

}  // namespace

VehicleTemplate LocalVehicle(int modelId) {
    return {modelId, [modelId]() -> Object& {
                VehicleInfo& vehicle = BuildVehicle(modelId);
                if (vehicle.carController) AddCarAI(vehicle);
                return vehicle.object();
            }};
}

VehicleTemplate NetworkVehicle(int modelId) {
    return {modelId, [modelId]() -> Object& {
                VehicleInfo& vehicle = BuildVehicle(modelId);
                vehicle.object().Add<MPVehicleIdentity>().vehicleInfo = vehicle;
                return vehicle.object();
            }};
}

Object& AddVehicleProp(Object& parent, int modelId, int color) {
    return modelId == VehicleModelInfo::helicopterId ? AddHelicopterProp(parent)
                                                     : AddCarProp(parent, DesignOf(modelId), color);
}

}  // namespace corvadine::content
