/*
 * Keeps itself in the sky's list while it is enabled, so that the sky can switch it at dusk and
 * dawn. It picks the map for the present hour itself, since the sky goes through the list only
 * when the lights change.
 */
#include "world/sky/object_lightmap.h"

#include "platform/base/lists.h"
#include "platform/render/renderer.h"
#include "world/sky/sky_manager.h"

namespace corvadine {

void ObjectLightmap::Validate(Wiring& wiring) const {
    wiring.Require(myRenderer, "myRenderer");
}

void ObjectLightmap::OnEnable() {
    SkyManager* sky = SkyManager::Instance();
    if (sky) sky->lightedObjects.emplace_back(this);
    const bool night = sky && sky->LightsOn();
    if (night && mapNightIndex != none) {
        EnableNightLights();
    } else if (mapDayIndex != none && (!night || alwaysDay)) {
        EnableDayLights();
    }
}

void ObjectLightmap::OnDisable() {
    SkyManager* sky = SkyManager::Instance();
    if (!sky) return;
    RemoveFirst(sky->lightedObjects, this);
    DisableLights();
}

void ObjectLightmap::EnableNightLights() {
    if (mapNightIndex == none) return;
    myRenderer->lightmapIndex = mapNightIndex;
    myRenderer->lightmapScale = mapNightScale;
}

void ObjectLightmap::EnableDayLights() {
    // With no day map this writes none, which takes the night map off in the morning.
    myRenderer->lightmapIndex = mapDayIndex;
    myRenderer->lightmapScale = mapDayScale;
}

void ObjectLightmap::DisableLights() {
    myRenderer->lightmapIndex = none;
}

}  // namespace corvadine
