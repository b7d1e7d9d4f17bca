/*
 * Keeps a list of the cars that have entered the garage and stores the first three once they stand
 * still with their engines off. Entering only adds to the list; the regular check finds out who
 * has left, and writes only if something has changed.
 */
#include "world/vehicles/garage_save_space.h"

#include "core/tags.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "world/vehicles/garage_storage.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr int maxStoredVehicles = 3;
constexpr float checkSeconds = 5;
/// How soon it looks again after finding a car gone.
constexpr float recheckSeconds = 2;
constexpr float movedSqrMetres = 0.1f;

}  // namespace

void GarageSaveSpace::ReplaceVehicle(const VehicleInfo& old, VehicleInfo& copy) {
    for (VehicleInsideInfo& record : vehiclesInside) {
        // The copy inherits the place in the list and the saved position, so it does not count as
        // a newcomer.
        if (record.vehicleInfo == &old) record.vehicleInfo = copy;
    }
}

void GarageSaveSpace::Update() {
    if (Time::Now() - lastCheck <= checkSeconds) return;
    lastCheck = Time::Now();
    Check();
}

void GarageSaveSpace::OnTriggerEnter(Collider& other) {
    VehicleInfo* vehicle = other.HasTag(Tag::Car) ? other.object().Get<VehicleInfo>() : nullptr;
    const auto isIt = [vehicle](const VehicleInsideInfo& record) { return record.vehicleInfo == vehicle; };
    if (vehicle && std::ranges::none_of(vehiclesInside, isIt)) vehiclesInside.push_back({vehicle, {}});
}

void GarageSaveSpace::Check() {
    const int storedCount = std::min(Count(vehiclesInside), maxStoredVehicles);
    for (int i = 0; i < storedCount; ++i) {
        const VehicleInfo* vehicle = vehiclesInside[i].vehicleInfo;
        // Stops after one removal, because the later cars have moved up an index; a fourth car can
        // now become the third.
        if (!vehicle || !trigger->WorldBounds().Contains(vehicle->position())) return Forget(i);
        // One running engine puts off storing the whole garage until a later check.
        if (vehicle->EngineStarted()) return;
    }

    bool moved = false;
    std::vector<StoredVehicle> stored;
    for (auto& [vehicle, lastSavedPosition] : std::span(vehiclesInside).first(storedCount)) {
        stored.push_back(StoredVehicle::Of(*vehicle));
        // About 0.32 metres, as the distance is squared. Once one car has moved, those after it
        // are refreshed too.
        moved = moved || SqrDistance(lastSavedPosition, vehicle->position()) > movedSqrMetres;
        if (moved) {
            lastSavedPosition = vehicle->position();
            vehicle->savedInGarage = true;
        }
    }
    // The count catches a car that has left, which moves none of the others.
    if (moved || Count(vehiclesInside) != lastVehiclesCount) StoreGarage(garageId, stored);
    lastVehiclesCount = Count(vehiclesInside);
}

void GarageSaveSpace::Forget(int index) {
    if (VehicleInfo* vehicle = vehiclesInside[index].vehicleInfo) vehicle->savedInGarage = false;
    RemoveAt(vehiclesInside, index);
    // Leaves 3 of the 5 seconds already elapsed.
    lastCheck -= checkSeconds - recheckSeconds;
}

}  // namespace corvadine
