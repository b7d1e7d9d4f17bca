#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"
#include "platform/base/signal.h"

namespace corvadine {

/// Makes a scene's objects, on the main thread.
using SceneBuilder = std::function<void()>;
/// Does a scene's heavy work (meshes, shapes, baking) on a worker thread, and returns the quick remainder.
using ScenePreparer = std::function<SceneBuilder()>;

/// A single load replaces every loaded scene, and cancels the additive loads that they had under way.
enum class LoadMode { Single, Additive };

/// A load or unload in progress, which a routine can await. An empty one is done.
class SceneOperation {
public:
    bool IsDone() const;
    /// 0.9 once a load is prepared, and 1 when it is done.
    float Progress() const;
    /// While false, a prepared load waits.
    void AllowActivation(bool allow) const;

private:
    friend class Scenes;
    struct State;

    std::shared_ptr<State> state;
};

/// Loads and unloads scenes by name. Loads take effect between frames, and so do the two events.
class Scenes : public Service<Scenes> {
public:
    /// With `waitForWorkers` a load takes the same number of frames on any machine.
    explicit Scenes(bool waitForWorkers) : waitForWorkers(waitForWorkers) {}
    ~Scenes();

    static void Register(std::string name, SceneBuilder build);
    static void RegisterPrepared(std::string name, ScenePreparer prepare);
    static std::vector<std::string> RegisteredNames();

    /// The scene is there for the next frame, however long that takes.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static SceneOperation LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Unloading a scene that is not loaded is harmless.
    static void Unload(std::string_view name);
    static SceneOperation UnloadAsync(std::string_view name);

    static bool IsLoaded(std::string_view name);
    /// The last singly loaded scene.
    static const std::string& MainSceneName();

    /// Raised after the scene's creation and enable handlers, before its starts.
    static Signal<const std::string&>& Loaded() { return Current().loaded; }
    static Signal<const std::string&>& Unloaded() { return Current().unloaded; }

    /// The engine calls this between frames.
    void Advance();

private:
    using Operation = SceneOperation::State;

    SceneOperation BeginLoad(std::string_view name, LoadMode mode, bool urgent);
    SceneOperation Enqueue(std::shared_ptr<Operation> operation);
    void Activate(Operation& load);
    void AnnounceUnloads();

    bool waitForWorkers;
    std::map<std::string, ScenePreparer, std::less<>> recipes;
    std::vector<std::shared_ptr<Operation>> operations;
    std::vector<std::string> unannouncedUnloads;
    Signal<const std::string&> loaded;
    Signal<const std::string&> unloaded;
};

}  // namespace corvadine
