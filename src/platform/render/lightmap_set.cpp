/*
 * Files lightmaps in the table that `Graphics` holds, and takes them out again when the component
 * is destroyed.
 */
#include "platform/render/lightmap_set.h"

#include "platform/render/graphics.h"

namespace corvadine {

LightmapSet::~LightmapSet() {
    for (int index : indices) Graphics::Current().lightmaps.erase(index);
}

int LightmapSet::Add(Lightmap lightmap) {
    Graphics& graphics = Graphics::Current();
    graphics.lightmaps.emplace(graphics.nextLightmapIndex, std::move(lightmap));
    // The counter moves on with each lightmap added, so no index is given out twice here.
    return indices.emplace_back(graphics.nextLightmapIndex++);
}

}  // namespace corvadine
