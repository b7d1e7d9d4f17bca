#pragma once

#include <array>

namespace corvadine {

/// A kind of network vehicle. `modelId` is that of its template.
struct VehicleModelInfo {
    static constexpr int helicopterId = 116;

    /// The wire carries it as a byte.
    int modelId = 0;
    /// The number of paints, which must be that of the paints in the model's design; 0 for a fixed livery.
    int colors = 0;
    /// The driver's included.
    int seats = 0;
    bool police = false;

    constexpr bool IsHelicopter() const { return modelId == helicopterId; }
};

/// The kinds that the server may place. A new one takes the next id after the last row's.
constexpr auto vehicleModels = std::to_array<VehicleModelInfo>({
    {.modelId = 101, .colors = 6, .seats = 4},
    {.modelId = 102, .colors = 6, .seats = 4},
    {.modelId = 103, .colors = 5, .seats = 2},
    {.modelId = 104, .colors = 6, .seats = 6},
    {.modelId = 105, .colors = 5, .seats = 2},
    {.modelId = 106, .colors = 6, .seats = 2},
    {.modelId = 107, .colors = 0, .seats = 4, .police = true},
    {.modelId = 108, .colors = 0, .seats = 4, .police = true},
    {.modelId = 109, .colors = 7, .seats = 2},
    {.modelId = 110, .colors = 7, .seats = 2},
    {.modelId = 111, .colors = 4, .seats = 5},
    {.modelId = 112, .colors = 0, .seats = 6, .police = true},
    {.modelId = 113, .colors = 7, .seats = 4},
    {.modelId = 114, .colors = 1, .seats = 5, .police = true},
    {.modelId = 115, .colors = 0, .seats = 4},
    {.modelId = 116, .colors = 0, .seats = 4, .police = true},
});

/// Null for an id that is not in the table.
constexpr const VehicleModelInfo* FindVehicleModel(int modelId) {
    for (const VehicleModelInfo& model : vehicleModels) {
        if (model.modelId == modelId) return &model;
    }
    return nullptr;
}

namespace detail {

/// The single-player streamer reads a number up to 100 as a kind of car, and a greater one as a model.
constexpr bool VehicleModelIdsAreDistinctBytes() {
    for (const VehicleModelInfo& model : vehicleModels) {
        if (model.modelId <= 100 || model.modelId > 255 || FindVehicleModel(model.modelId) != &model) return false;
    }
    return true;
}

}  // namespace detail

static_assert(detail::VehicleModelIdsAreDistinctBytes(), "each vehicle model needs its own id from 101 to 255");

}  // namespace corvadine
