#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/service.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Owns every object, and runs the components' handlers at the stages of the frame that the engine calls.
class World : public Service<World> {
public:
    World();
    ~World();

    void RunStepUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunPendingStarts();
    /// Carries out the destructions that are due, and frees what has died. No handler may be running.
    void EndFrame();
    /// Destroys everything, with all handlers, while the other services still exist.
    void Clear();

    /// Runs `build` and only then lets what it made come to life. Returns false if wiring was missing.
    bool Assemble(const std::function<void()>& build);

    /// Builds a scene. If its wiring is incomplete nothing of it comes to life, and false is returned.
    bool OpenScene(std::string name, const std::function<void()>& build, bool becomesMain);
    void CloseScene(std::string_view name);
    bool HasScene(std::string_view name) const { return FindScene(name) != nullptr; }
    std::vector<std::string> SceneNames() const;
    const std::string& MainSceneName() const { return MainScene().Name(); }
    /// The root objects of one scene, or without a name of all, with those kept across scenes.
    std::vector<Ref<Object>> Roots(std::string_view scene = {}) const;

private:
    friend class Component;
    friend class Object;
    friend Object& NewObject(std::string, Vec3, Quat);
    friend void Destroy(Object&, float);
    friend void Destroy(Component&);
    friend void KeepAcrossScenes(Object&);

    /// What one builder has made so far.
    struct Batch {
        std::vector<Ref<Object>> objects;
        std::vector<Ref<Component>> components;
    };

    struct Sentence {
        Ref<Object> object;
        double time;
    };

    void Admit(Object& object);
    void Admit(Component& component);
    Batch Collect(const std::function<void()>& build);
    static bool CheckWiring(const Batch& built);
    static void Publish(const Batch& built);

    Object& AddScene(std::string name);
    Object* FindScene(std::string_view name) const;
    Object& MainScene() const { return mainScene ? *mainScene : *lastingScene; }
    void MoveToLastingScene(Object& object);

    void Schedule(Component& component);
    void RunTick(Component::Tick tick, void (Component::*handler)());

    void Condemn(Object& object, float delaySeconds);
    bool DestroyWhatIsDue();
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyNow(Component& component);

    std::vector<std::unique_ptr<Object>> scenes;
    Ref<Object> lastingScene;
    Ref<Object> mainScene;
    Ref<Object> sceneBeingBuilt;
    Batch* batch = nullptr;

    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Component>> ticking[Component::tickCount];

    std::vector<Sentence> sentences;
    std::vector<Ref<Component>> doomedComponents;
    /// The dead keep their memory until the frame ends, as one of their own handlers may have killed them.
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

/// Searches every loaded scene. It walks all objects, so keep the result rather than ask each frame.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : World::Current().Roots()) {
        if (!root->IsActive() && search == Search::ActiveOnly) continue;
        const auto below = root->GetAllInChildren<T>(search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
T* FindFirst(Search search = Search::ActiveOnly) {
    const auto found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front().get();
}

/// The first active object of this name.
Object* FindObject(std::string_view name);

}  // namespace corvadine
