/*
 * Maintains a tree in which every object owns its children and components and holds a plain
 * pointer to its parent. Moves between parents take the object out with Detach, which needs the
 * old parent pointer, and only then store the new one. Activation runs in two passes: UpdateActive
 * recomputes the cached flags down the tree and gathers the components affected, then
 * Component::Settle acts on that list. Until an object is published its flag stays false, so
 * Notify raises nothing on it.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace corvadine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // Children go first, then components from last to first, while the name, transform and parent
    // pointer are still intact for their destructors.
    children.clear();
    while (!components.empty()) components.pop_back();
}

std::string Object::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

const std::string& Object::SceneName() const {
    return SceneRoot().name;
}

void Object::SetLayer(int newLayer) {
    // Setting the current layer again raises nothing. An inactive object still changes layer, but
    // Notify skips its components.
    if (std::exchange(layer, newLayer) == newLayer) return;
    Notify([](Component& component) { component.OnLayerChanged(); });
}

void Object::SetLayerWithChildren(int newLayer) {
    SetLayer(newLayer);
    for (const auto& child : children) child->SetLayerWithChildren(newLayer);
}

void Object::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) ApplyActivation();
}

Object& Object::Root() {
    // Parent() is already null one level below the scene node, so the recursion ends at a scene
    // root and not at the scene node.
    return Parent() ? parent->Root() : *this;
}

void Object::SetParent(Object* newParent, Keep keep) {
    MoveUnder(newParent ? *newParent : SceneRoot(), keep);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    // Written directly, since a new child has no components to tell. Admit comes last, when
    // parent, layer and pose are all in place.
    child.layer = layer;
    child.transform().SetLocalPose(localPosition, localRotation);
    World::Current().Admit(child);
    return child;
}

Object& Object::Child(int index) const {
    if (!HasIndex(children, index)) Fatal(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

Object* Object::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        // A whole branch is searched before the next sibling: with children A and X, an X below A
        // is found first.
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    // The index counts places after removal. In [a, b, c], moving a to 1 leaves [b, c] and gives
    // [b, a, c]; an index of 9 is clamped to 2 and gives [b, c, a].
    auto self = Detach();
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), std::move(self));
}

void Object::Notify(const std::function<void(Component&)>& raise) {
    // Size and active flag are read again each round, because a handler may add components or
    // switch the object off, which ends the loop.
    for (std::size_t i = 0; active && i < components.size(); ++i) {
        if (components[i]->created) raise(*components[i]);
    }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& attached = *components.emplace_back(std::move(component));
    World::Current().Admit(attached);
    return attached;
}

Component* Object::FindComponent(TypeTest test) const {
    for (const auto& component : components) {
        if (test(*component)) return component.get();
    }
    return nullptr;
}

Component* Object::FindComponentBelow(TypeTest test, Search search) const {
    if (Component* found = FindComponent(test)) return found;
    for (const auto& child : children) {
        // Tests the child's own switch, not the cached flag, so a tree still being built can be
        // searched. The object where the search starts is never tested.
        if (!child->activeSelf && search == Search::ActiveOnly) continue;
        if (Component* found = child->FindComponentBelow(test, search)) return found;
    }
    return nullptr;
}

void Object::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) {
        if (child->activeSelf || search == Search::All) child->VisitComponents(search, visit);
    }
}

void Object::Deliver(std::string_view message, const void* argument) {
    bool handled = false;
    // The |= does not short-circuit, so every component receives the message even after one has
    // handled it.
    for (std::size_t i = 0; i < components.size(); ++i) handled |= components[i]->Receive(message, argument);
    if (!handled) LogWarning("{} does not handle the message {}", Path(), message);
}

Object& Object::SceneRoot() const {
    return parent ? parent->SceneRoot() : const_cast<Object&>(*this);
}

void Object::MoveUnder(Object& newParent, Keep keep) {
    if (&newParent == parent) return;
    // IsWithin also holds for the object itself, so this refuses both self-parenting and cycles.
    if (newParent.IsWithin(*this)) return LogError("{} cannot become a child of {}", Path(), newParent.Path());

    // Read before the move, while the old parent still determines them.
    const Pose worldPose = ownTransform.WorldPose();
    Vec3 scale = ownTransform.Scale();
    newParent.children.push_back(Detach());
    parent = &newParent;
    ownTransform.MarkStale();
    if (keep == Keep::WorldPose) {
        const Vec3 outerScale = newParent.transform().Scale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under an outer scale of 3 becomes local scale 2. An outer scale of 0
            // cannot be divided by, so that axis keeps its local scale.
            scale[axis] = outerScale[axis] == 0 ? ownTransform.LocalScale()[axis] : scale[axis] / outerScale[axis];
        }
        ownTransform.SetLocalScale(scale);
        ownTransform.SetPose(worldPose.position, worldPose.rotation);
    }

    if (!published) return;
    // The list holds Refs because a handler may destroy components further along; each is tested
    // again before its call.
    for (Ref<Component> component : GetAllInChildren<Component>(Search::All)) {
        if (component && component->created) component->OnParentChanged();
    }
    ApplyActivation();
}

std::unique_ptr<Object> Object::Detach() {
    const int index = SiblingIndex();
    // The pointer is moved out before its empty slot is removed, so the object survives. Its
    // parent field is left unchanged for the caller to update.
    auto self = std::move(parent->children[index]);
    RemoveAt(parent->children, index);
    return self;
}

void Object::UpdateActive(std::vector<Ref<Component>>& affected) {
    const bool now = published && activeSelf && (!parent || parent->active);
    // Flags below depend on this one, so an unchanged flag ends the descent. A child switched off
    // itself stays inactive when its parent is switched on, and its branch is skipped.
    if (std::exchange(active, now) == now) return;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->UpdateActive(affected);
}

// All flags settle before any handler runs, so a handler sees the hierarchy as the caller left it.
void Object::ApplyActivation() {
    std::vector<Ref<Component>> affected;
    UpdateActive(affected);
    Component::Settle(affected);
}

void Object::RetireWithChildren() {
    Retire();
    // Clearing published as well makes any later UpdateActive compute false, whatever the object's
    // own switch says.
    published = active = false;
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->RetireWithChildren();
}

}  // namespace corvadine
