#pragma once

#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class Renderer;

/// A renderer whose lightmap vehicles copy to switch their lamps on.
struct VehicleLightmapInfo {
    Ref<Renderer> renderer;
    int vehicleLightmapId = 0;
};

class LightmapsInfo final : public Singleton<LightmapsInfo> {
public:
    std::vector<VehicleLightmapInfo> vehiclesLightmaps;

    /// Null for an id that the scene does not list.
    const Renderer* FindVehicleLightmap(int vehicleLightmapId) const {
        for (const VehicleLightmapInfo& info : vehiclesLightmaps) {
            if (info.vehicleLightmapId == vehicleLightmapId) return info.renderer;
        }
        return nullptr;
    }
};

}  // namespace corvadine
