/*
 * Shows or hides the entries of each registered list by their squared distance from the player, a
 * slice of a list at a time. Update reads the player's position once and hands it to StreamSlice,
 * which keeps a cursor in each list between frames. Prop groups run on a separate budget that
 * StreamProps passes from group to group. Nothing is streamed until SetPlayerPosition has been
 * called.
 */
#include "world/streaming/map_streamer.h"

#include "core/profile/player_data.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "player/player_position.h"
#include "world/streaming/block_streamer.h"
#include "world/streaming/props_streamer.h"

namespace corvadine {
namespace {

constexpr int framesPerSweep = 20;
/// In metres.
constexpr float buildingsRadius = 340;
constexpr float highGraphicsBuildingsRadius = 380;
/// From above this height more of the ground is in sight; the factor applies to the squared radius.
constexpr float aloftHeight = 30;
constexpr float aloftTerrainFactor = 1.4f;
constexpr int lowGraphicsPropsPerFrame = 5;

void Show(Object& building, bool shown) {
    building.SetActive(shown);
}

void Show(TerrainStreamer& tile, bool shown) {
    tile.object().SetActive(shown);
}

void Show(Collider& collider, bool shown) {
    collider.SetEnabled(shown);
}

template <class T>
void StreamSlice(MapStreamer::Sweep<T>& sweep, Vec3 player, float sqrRadius) {
    const int total = Count(sweep.entries);
    const int end = std::min(sweep.cursor + MapStreamer::MaxPerFrame(total), total);
    for (int index = sweep.cursor; index < end; ++index) {
        T* entry = sweep.entries[index];
        if (!entry) {
            // The rest of its block has gone too. Dropping those one a frame would hold up the sweep for seconds.
            sweep.cursor -=
                static_cast<int>(std::count(sweep.entries.begin(), sweep.entries.begin() + sweep.cursor, nullptr));
            // The cursor was moved back by the gaps before it, so it still stands at the same
            // entry: 10 with three gaps before it becomes 7.
            std::erase(sweep.entries, nullptr);
            return;
        }
        Show(*entry, SqrDistance(entry->position(), player) <= sqrRadius);
    }
    sweep.cursor = end < total ? end : 0;
}

/// Returns whether it goes on.
bool CountDown(float& seconds) {
    seconds = std::max(seconds - Time::Delta(), 0.f);
    return seconds > 0;
}

}  // namespace

void MapStreamer::SetPlayerPosition(PlayerPosition& player) {
    playerPosition = player;
}

Vec3 MapStreamer::GetPlayerPosition() const {
    return playerPosition->GetPlayerPosition();
}

void MapStreamer::DisableMap(float time) {
    // Entries are hidden as their sweep reaches them, so the map empties over a pass and not at
    // once.
    terrainDisabled = time;
    buildingsDisabled = 2 * time;
}

int MapStreamer::MaxPerFrame(int totalObjects) {
    // 50 entries give 2 a frame and a pass of 25 frames; below 40 the minimum of 1 keeps the sweep
    // moving.
    return std::max(totalObjects / framesPerSweep, 1);
}

void MapStreamer::Start() {
    const PlayerData& profile = *PlayerData::Instance();
    propsPerFrame = lowGraphicsPropsPerFrame * (profile.GetBoolSetting(PlayerData::LowGraphics) ? 1 : 2);
    buildingsDistance =
        profile.GetBoolSetting(PlayerData::HighGraphics) ? highGraphicsBuildingsRadius : buildingsRadius;
}

void MapStreamer::Update() {
    if (!playerPosition) return;
    const Vec3 player = GetPlayerPosition();
    // With the default distance, 350 squared times 1.4 is 171500, a reach of about 414 m.
    const float terrainReach = Square(terrainDistance) * (player.y > aloftHeight ? aloftTerrainFactor : 1);

    // Each countdown has to run exactly once a frame to measure seconds. In a hidden city the 340
    // itself serves as the square, which leaves about 18 m.
    StreamSlice(buildings, player, CountDown(buildingsDisabled) ? 0 : SqrReach(buildingsDistance));
    StreamSlice(terrains, player, CountDown(terrainDisabled) ? 0 : terrainReach);
    if (Time::FrameNumber() % 2 == 0) {
        StreamSlice(meshColliders, player, Square(collidersDistance));
        StreamSlice(boxColliders, player, Square(collidersDistance));
    }
    StreamProps();
}

void MapStreamer::StreamProps() {
    // An unloaded block takes its group off the list.
    if (!HasIndex(mainProps, currentPropIndex)) currentPropIndex = 0;
    // A spent budget leaves the index in place, so that the same group goes on next frame.
    for (int budget = propsPerFrame; currentPropIndex < Count(mainProps); ++currentPropIndex) {
        budget = mainProps[currentPropIndex]->Stream(budget);
        if (budget <= 0) return;
    }
}

}  // namespace corvadine
