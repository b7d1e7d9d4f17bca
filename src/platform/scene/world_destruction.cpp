/*
 * Removes objects and components from the world. Destroy only notes what has to go; EndFrame
 * carries that out through DestroyNow, repeating until nothing more is due, and then frees the
 * memory. DestroyNow runs the destroy handlers at once but moves its victims to the lists of the
 * dead, which EndFrame empties.
 */
#include <algorithm>

#include "platform/scene/world.h"

namespace corvadine {
namespace {

// Hands over ownership without freeing the item, which must be in the list.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    auto taken = std::move(*found);
    owners.erase(found);
    return taken;
}

}  // namespace

void Destroy(Object& object, float delaySeconds) {
    World::Current().Condemn(object, delaySeconds);
}

void Destroy(Component& component) {
    World::Current().doomedComponents.emplace_back(component);
}

void World::Condemn(Object& object, float delaySeconds) {
    // An object without a delay counts as doomed from now on, so a start that is still pending is
    // skipped. With a delay of 2 at time 10 it carries on as usual until the first EndFrame at 12
    // or later.
    if (delaySeconds <= 0) object.doomed = true;
    sentences.push_back({object, Time::PreciseNow() + delaySeconds});
}

void World::EndFrame() {
    // Destroy handlers may order more destruction.
    while (DestroyWhatIsDue()) {
    }
    deadComponents.clear();
    deadObjects.clear();
}

void World::Clear() {
    std::vector<Ref<Object>> everything;
    for (const std::string& name : SceneNames()) everything.emplace_back(FindScene(name));
    // Once the main scene is gone, NewObject falls back to the lasting scene. What destroy
    // handlers make ends up there, so it is emptied last and in a loop.
    DestroyNow(everything);
    while (lastingScene->ChildCount() > 0) DestroyNow(lastingScene->Children());
    EndFrame();
}

bool World::DestroyWhatIsDue() {
    std::vector<Ref<Object>> due;
    std::erase_if(sentences, [&, now = Time::PreciseNow()](const Sentence& sentence) {
        if (sentence.time <= now) due.push_back(sentence.object);
        // A sentence is also dropped if its object has died in some other way.
        return sentence.time <= now || !sentence.object;
    });
    // The list is swapped out first, as a destroy handler may add to it during the loop; such
    // additions wait for the next pass.
    const auto components = std::exchange(doomedComponents, {});
    for (const Ref<Component>& component : components) {
        if (component) DestroyNow(*component);
    }
    DestroyNow(due);
    return !due.empty() || !components.empty();
}

void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        object->doomed = true;
        if (object == mainScene) mainScene = nullptr;
        // All the objects are deactivated before the first OnDestroy runs, and all handlers have
        // run before any object is detached.
        object->SetActive(false);
    }
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        for (const Ref<Component>& component : object->GetAllInChildren<Component>(Search::All)) {
            // Clearing `created` makes sure that OnDestroy runs at most once, and not at all for a
            // component that was never created.
            if (component && std::exchange(component->created, false)) component->OnDestroy();
        }
    }
    for (Object* object : objects) {
        if (!object) continue;
        object->RetireWithChildren();
        // A scene has no parent and belongs to `scenes`; any other object is released by its
        // parent.
        deadObjects.push_back(object->parent ? object->Detach() : Take(scenes, *object));
    }
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (std::exchange(component.created, false)) component.OnDestroy();
    component.Expire();
    deadComponents.push_back(Take(component.object().components, component));
}

}  // namespace corvadine
