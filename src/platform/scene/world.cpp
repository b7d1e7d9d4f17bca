/*
 * Runs the components' handlers stage by stage, and opens, closes and searches scenes, each of
 * which is an object whose children are the scene's roots. Schedule puts a component on the list
 * of pending starts and on those of the ticks it wants; a tick first runs the waiting starts and
 * then its handlers. A scene is built in full and its wiring checked before Publish lets it come
 * to life.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/base/lists.h"

namespace corvadine {
namespace {

// Searches depth first, an object before its children. An inactive object hides everything below
// it.
Object* FindActiveBelow(Object& object, std::string_view name) {
    if (!object.IsActive()) return nullptr;
    if (object.Name() == name) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object* found = FindActiveBelow(object.Child(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

World::World() {
    lastingScene = AddScene("(kept across scenes)");
}

World::~World() = default;

void World::RunStepUpdates() {
    RunTick(Component::stepTick, &Component::StepUpdate);
}
void World::RunUpdates() {
    RunTick(Component::frameTick, &Component::Update);
}
void World::RunLateUpdates() {
    RunTick(Component::lateTick, &Component::LateUpdate);
}

void World::RunPendingStarts() {
    // A start may enable more components, which then start in the same pass.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        // Start may lengthen the list, so it is walked by index. A component that was scheduled
        // twice is skipped the second time because it has started; one that is not live loses its
        // entry and starts only if it is scheduled again.
        Component* component = pendingStarts[i];
        if (!component || !component->live || component->started || component->object().IsDoomed()) continue;
        component->started = true;
        component->Start();
    }
    pendingStarts.clear();
}

void World::Schedule(Component& component) {
    if (!component.started) pendingStarts.emplace_back(component);
    for (int tick = 0; tick < Component::tickCount; ++tick) {
        // The flag keeps a component from being listed twice for one tick, which would call its
        // handler twice. It is only set for ticks that the component wants.
        if (!component.wantsTick[tick] || std::exchange(component.listedForTick[tick], true)) continue;
        ticking[tick].emplace_back(component);
    }
}

void World::RunTick(Component::Tick tick, void (Component::*handler)()) {
    RunPendingStarts();
    auto& list = ticking[tick];
    // The count is taken after the starts and before the first handler. If a handler adds a sixth
    // component to a list of five, that one is first called in the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->live && component->started) (component->*handler)();
    }
    // Entries are removed only after the loop, so the indices above stay valid. The flag is
    // cleared along with the entry, which lets Schedule list the component again; one that was
    // switched off and on again in the meantime keeps its place.
    std::erase_if(list, [tick](Component* component) {
        return !component || !(component->listedForTick[tick] = component->live && component->wantsTick[tick]);
    });
}

Object& World::AddScene(std::string name) {
    Object& scene = *scenes.emplace_back(new Object(std::move(name)));
    scene.published = scene.active = true;
    return scene;
}

Object* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find_if(scenes, [&](const auto& scene) { return scene->Name() == name; });
    return found == scenes.end() ? nullptr : found->get();
}

bool World::OpenScene(std::string name, const std::function<void()>& build, bool becomesMain) {
    Object& scene = AddScene(std::move(name));
    // While this is set, NewObject places objects in the new scene instead of the main one.
    sceneBeingBuilt = scene;
    const Batch built = Collect(build);
    sceneBeingBuilt = nullptr;
    if (!CheckWiring(built)) {
        DestroyNow({scene});
        return false;
    }
    // Set before Publish, so that an object made while the scene comes to life already lands in
    // it.
    if (becomesMain) mainScene = scene;
    Publish(built);
    return true;
}

void World::CloseScene(std::string_view name) {
    if (Object* scene = FindScene(name)) DestroyNow({scene});
}

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& scene : scenes) {
        if (scene.get() != lastingScene) names.push_back(scene->Name());
    }
    return names;
}

std::vector<Ref<Object>> World::Roots(std::string_view sceneName) const {
    std::vector<Ref<Object>> roots;
    for (const auto& scene : scenes) {
        if (!sceneName.empty() && scene->Name() != sceneName) continue;
        for (const auto& root : scene->children) {
            // Leaves out what a builder is still making.
            if (root->published) roots.emplace_back(root.get());
        }
    }
    return roots;
}

void World::MoveToLastingScene(Object& object) {
    object.MoveUnder(*lastingScene, Keep::WorldPose);
}

Object& NewObject(std::string name, Vec3 position, Quat rotation) {
    const World& world = World::Current();
    Object& scene = world.sceneBeingBuilt ? *world.sceneBeingBuilt : world.MainScene();
    return scene.AddChild(std::move(name), position, rotation);
}

void KeepAcrossScenes(Object& object) {
    World::Current().MoveToLastingScene(object);
}

Object* FindObject(std::string_view name) {
    // The lasting scene was added first, so its objects are found before those of the other
    // scenes.
    for (const Ref<Object>& root : World::Current().Roots()) {
        if (Object* found = FindActiveBelow(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace corvadine
