/*
 * Enters a block's parts in the map streamer's lists. Buildings and colliders go in once, at
 * Start, and are not taken out here; the terrain goes in and out as the block is enabled and
 * disabled.
 */
#include "world/streaming/block_streamer.h"

#include "platform/base/lists.h"
#include "world/streaming/map_streamer.h"

namespace corvadine {
namespace {

template <class T>
void Enter(MapStreamer::Sweep<T>& sweep, const std::vector<Ref<T>>& entries) {
    sweep.entries.insert(sweep.entries.end(), entries.begin(), entries.end());
}

}  // namespace

void BuildingsStreamer::Start() {
    MapStreamer& map = *MapStreamer::Instance();
    Enter(map.meshColliders, meshColliders);
    Enter(map.boxColliders, boxColliders);
    if (streamBuildings) Enter(map.buildings, buildings);
}

void BlockStreamer::OnEnable() {
    if (terrain) MapStreamer::Instance()->terrains.entries.push_back(terrain);
}

void BlockStreamer::OnDisable() {
    if (MapStreamer* map = MapStreamer::Instance(); map && terrain) RemoveFirst(map->terrains.entries, terrain);
}

}  // namespace corvadine
