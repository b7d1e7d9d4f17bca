#pragma once

#include <array>

namespace corvadine {

/// A kind of network vehicle. `modelId` is that of its template.
struct VehicleModelInfo {
    static constexpr int helicopterId = 116;

    int modelId = 0;
    /// The number of paints; 0 for a fixed livery.
    int colors = 0;
    /// The driver's included.
    int seats = 0;
    bool police = false;

    constexpr bool IsHelicopter() const { return modelId == helicopterId; }
};

constexpr std::array<VehicleModelInfo, 16> vehicleModels = {{
    {101, 6, 4},
    {102, 6, 4},
    {103, 5, 2},
    {104, 6, 6},
    {105, 5, 2},
    {106, 6, 2},
    {107, 0, 4, true},
    {108, 0, 4, true},
    {109, 7, 2},
    {110, 7, 2},
    {111, 4, 5},
    {112, 0, 6, true},
    {113, 7, 4},
    {114, 1, 5, true},
    {115, 0, 4},
    {116, 0, 4, true},
}};

/// Null for an id that is not in the table.
constexpr const VehicleModelInfo* FindVehicleModel(int modelId) {
    for (const VehicleModelInfo& model : vehicleModels) {
        if (model.modelId == modelId) return &model;
    }
    return nullptr;
}

}  // namespace corvadine
