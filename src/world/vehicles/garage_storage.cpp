/*
 * Turns parked cars into text in the key-value store and back. Each garage has its own key, and
 * its cars follow one another as groups of seven fields. Reading walks the keys upwards from 0 and
 * returns one list, which no longer tells the garages apart.
 */
#include "world/vehicles/garage_storage.h"

#include <span>

#include "platform/base/text.h"
#include "platform/storage/key_value_store.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr std::size_t fieldsPerVehicle = 7;

std::string KeyOf(int garageId) {
    return fmt::format("garage{}", garageId);
}

// Needs at least seven fields and takes the first seven, in the order in which `StoreGarage`
// writes them; what follows belongs to later cars.
std::optional<StoredVehicle> ParseVehicle(std::span<const std::string> fields) {
    const auto model = ParseInt(fields[0]), color = ParseInt(fields[5]);
    const auto x = ParseFloat(fields[1]), y = ParseFloat(fields[2]), z = ParseFloat(fields[3]);
    const auto yaw = ParseFloat(fields[4]), fuel = ParseFloat(fields[6]);
    if (!model || !x || !y || !z || !yaw || !color || !fuel) return std::nullopt;
    return StoredVehicle{*model, {*x, *y, *z}, *yaw, *color, *fuel};
}

}  // namespace

StoredVehicle StoredVehicle::Of(const VehicleInfo& vehicle) {
    return {vehicle.modelId, vehicle.position(), vehicle.transform().EulerAngles().y, vehicle.currentColor,
            vehicle.GetFuel()};
}

void StoreGarage(int garageId, const std::vector<StoredVehicle>& vehicles) {
    // Reading stops at the first missing key.
    for (int lower = 0; lower < garageId; ++lower) {
        // Only missing keys are filled in, so cars stored in lower garages are kept.
        if (!KeyValueStore::HasKey(KeyOf(lower))) KeyValueStore::SetText(KeyOf(lower), "");
    }

    std::string text;
    for (const auto& [modelId, position, yaw, color, fuel] : vehicles) {
        // Seven significant digits turn 1234.5678 into 1234.568. The decimal sign is a point in
        // every locale, so a comma can only separate fields.
        text += fmt::format("{},{:.7G},{:.7G},{:.7G},{:.7G},{},{:.7G},", modelId, position.x, position.y, position.z,
                            yaw, color, fuel);
    }
    KeyValueStore::SetText(KeyOf(garageId), text);
}

std::vector<StoredVehicle> ReadGarages() {
    std::vector<StoredVehicle> vehicles;
    for (int garageId = 0; KeyValueStore::HasKey(KeyOf(garageId)); ++garageId) {
        const std::vector<std::string> fields = Split(KeyValueStore::GetText(KeyOf(garageId)), ",");
        // What follows the last comma is not a field.
        for (std::span rest(fields); rest.size() > fieldsPerVehicle; rest = rest.subspan(fieldsPerVehicle)) {
            // An unreadable car is skipped by its full seven fields, which keeps the next one
            // aligned.
            if (const auto vehicle = ParseVehicle(rest)) vehicles.push_back(*vehicle);
        }
    }
    return vehicles;
}

}  // namespace corvadine
