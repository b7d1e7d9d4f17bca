/*
 * Loads and unloads the city's block scenes by examining one entry of the list each frame. Examine
 * moves a block to loading or unloading and sends the request; the signal handlers complete the
 * change to loaded or unloaded. A block in between matches neither case in Examine and is left
 * alone until its signal comes.
 */
#include "world/streaming/scene_streamer.h"

#include "core/game_controller.h"
#include "platform/base/lists.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/services/shell.h"
#include "player/player_position.h"
#include "world/streaming/block_streamer.h"

namespace corvadine {
namespace {

using enum SceneInfo::LoadingState;

/// Seconds for which a freshly loaded block stays, wherever the player goes.
constexpr float holdTime = 5;

}  // namespace

void SceneStreamer::Validate(Wiring& wiring) const {
    wiring.Require(playerPosition, "playerPosition");
}

void SceneStreamer::OnEnable() {
    Scenes::Loaded().Connect(*this, [this](const std::string& name) { OnSceneLoaded(name); });
    Scenes::Unloaded().Connect(*this, [this](const std::string& name) { OnSceneUnloaded(name); });
    Shell::LowMemory().Connect(*this, [this] { ReleaseMemory(); });
}

void SceneStreamer::OnDisable() {
    Scenes::Loaded().Disconnect(*this);
    Scenes::Unloaded().Disconnect(*this);
    Shell::LowMemory().Disconnect(*this);
}

void SceneStreamer::Start() {
    // In multiplayer nobody knows where the player will be until he has left the lobby.
    const GameController& game = *GameController::Instance();
    // With neither mode set, the switch keeps its value. Multiplayer starts with streaming off,
    // and Stream turns it on.
    if (game.isSingleplayer || game.isMultiplayer) streamScenes = game.isSingleplayer;

    if (!collectScenes) return;
    for (const BlockStreamer* block : FindAll<BlockStreamer>()) {
        scenes.push_back({block->object().Name(), block->position()});
    }
}

void SceneStreamer::Update() {
    if (collectScenes || loadingFullCity) return;
    // An empty list has nothing to examine, yet still reaches the end of the pass and becomes
    // ready.
    if (HasIndex(scenes, scenesCount)) Examine(scenes[scenesCount]);
    if (++scenesCount < Count(scenes)) return;
    scenesCount = 0;
    // Judged only at the end of a pass, when each block has had its turn. Blocks that are still
    // unloading do not hold it up.
    if (std::ranges::count(scenes, loading, &SceneInfo::loadingState) == 0) ready = true;
}

void SceneStreamer::Examine(SceneInfo& scene) {
    // The initial pause of -100 lets a block load even at time 0, where 100 seconds seem to have
    // gone by.
    if (Time::Now() - scene.pause < holdTime) return;
    const float sqrDistance = SqrDistance(scene.position, playerPosition->GetPlayerPosition());
    if (scene.loadingState == loaded && !fullScenes) {
        const bool leftTheCity = GameController::Instance()->isMultiplayer && !streamScenes;
        // At 550 m a loaded block stays and an unloaded one is not fetched, so walking along a
        // border does not reload it over and over.
        if (!leftTheCity && sqrDistance <= Square(unloadDistance)) return;
        ready = false;
        scene.loadingState = unloading;
        Scenes::UnloadAsync(scene.name);
    } else if (scene.loadingState == unloaded && streamScenes && sqrDistance < Square(loadDistance)) {
        ready = false;
        scene.loadingState = loading;
        Scenes::LoadAsync(scene.name, LoadMode::Additive);
    }
}

SceneInfo* SceneStreamer::Find(const std::string& name, SceneInfo::LoadingState state) {
    const auto found = std::ranges::find_if(
        scenes, [&](const SceneInfo& scene) { return scene.loadingState == state && scene.name == name; });
    return found == scenes.end() ? nullptr : &*found;
}

void SceneStreamer::OnSceneLoaded(const std::string& name) {
    // The first scene to load ends the wait, whatever its name, and is not looked up among the
    // blocks.
    if (std::exchange(loadingFullCity, false)) {
        ready = true;
    } else if (SceneInfo* scene = Find(name, loading)) {
        scene->loadingState = loaded;
        scene->pause = Time::Now();
    }
}

void SceneStreamer::OnSceneUnloaded(const std::string& name) {
    if (fullMap) return;
    if (SceneInfo* scene = Find(name, unloading)) {
        scene->loadingState = unloaded;
        scene->pause = 0;
    }
    ++scenesUnloaded;
}

void SceneStreamer::ReleaseMemory() {
    // The count starts again from zero, so a second call without an unload in between does
    // nothing.
    if (std::exchange(scenesUnloaded, 0) > 0) Shell::ReleaseUnusedAssets();
}

}  // namespace corvadine
