#pragma once

#include <string>
#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class PlayerPosition;

/// One block scene of the city.
struct SceneInfo {
    enum class LoadingState { unloaded, unloading, loading, loaded };

    /// Of the scene and of its root object.
    std::string name;
    Vec3 position;
    LoadingState loadingState = LoadingState::unloaded;
    /// When its last load completed.
    float pause = -100;
};

/// Keeps the block scenes around the player loaded, looking at one of them each frame.
class SceneStreamer final : public Singleton<SceneStreamer> {
public:
    Ref<PlayerPosition> playerPosition;
    std::vector<SceneInfo> scenes;
    /// In metres. Between the two, a block stays as it is.
    float loadDistance = 500;
    float unloadDistance = 600;

    // Switches for working on the city; the game leaves them off.
    /// Takes no notice of unloaded scenes.
    bool fullMap = false;
    /// Never unloads a block.
    bool fullScenes = false;
    /// Does nothing until some scene has loaded.
    bool loadingFullCity = false;
    /// Fills `scenes` from the blocks that are there, and does not stream.
    bool collectScenes = false;

    /// While off, no block is loaded; in multiplayer all are unloaded too.
    void Stream(bool stream) { streamScenes = stream; }
    /// Every block near the player is in.
    bool IsReady() const { return ready; }
    /// For calm moments: hands back the memory of the scenes that were unloaded since the last time.
    void ReleaseMemory();

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Examine(SceneInfo& scene);
    SceneInfo* Find(const std::string& name, SceneInfo::LoadingState state);
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);

    bool streamScenes = false;
    bool ready = false;
    /// The next of `scenes` to be examined.
    int scenesCount = 0;
    int scenesUnloaded = 0;
};

}  // namespace corvadine
