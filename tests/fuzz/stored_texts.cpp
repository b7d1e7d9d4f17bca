// What the key-value store can hold after a crash, a downgrade or an edit by hand.

#include "core/profile/control_info_data.h"
#include "fuzz.h"
#include "platform/storage/key_value_store.h"
#include "support/engine/engine_test.h"
#include "world/vehicles/garage_storage.h"

namespace corvadine {

void Fuzz(std::span<const std::uint8_t> input) {
    ControlsLayout layout;
    ReadControlsLayout(AsText(input), layout);
    ReadControlsLayout(WriteControlsLayout(layout), layout);

    static const TemporaryFolder folder;
    static const auto store = KeyValueStore::Open(folder.Path());
    KeyValueStore::SetText("garage0", AsText(input));
    const std::vector<StoredVehicle> vehicles = ReadGarages();
    for (const StoredVehicle& vehicle : vehicles) Require(IsFinite(vehicle.position), "a car stands nowhere");
    StoreGarage(0, vehicles);
    Require(ReadGarages().size() <= vehicles.size(), "a garage has made up a car");
}

}  // namespace corvadine
