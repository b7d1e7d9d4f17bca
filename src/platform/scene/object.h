#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/ref.h"
#include "platform/scene/layer.h"
#include "platform/scene/message.h"
#include "platform/scene/transform.h"

namespace corvadine {

class Component;

/// Whether a search enters objects that are switched off.
enum class Search { ActiveOnly, All };

/// Which of its poses an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene: a transform, children, and components that give it behaviour. Hold one in a Ref.
/// Objects may be made, destroyed, switched and re-parented inside any handler.
class Object final : public Tracked {
public:
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the scene down, for error messages.
    std::string Path() const;
    const std::string& SceneName() const;

    std::string_view Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    /// The text must outlive the object: tags are constants.
    void SetTag(std::string_view newTag) { tag = newTag; }

    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerWithChildren(int newLayer);

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on along with all its parents. Nothing is active while it is still being built.
    bool IsActive() const { return active; }
    /// Creation, enable and disable handlers run inside this call; switching off ends all routines below for good.
    void SetActive(bool on);
    /// Its destruction has been ordered for the end of this frame.
    bool IsDoomed() const { return doomed; }

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    Vec3 position() const { return ownTransform.Position(); }

    /// Null for the roots of a scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    Object& Root();
    /// Becomes the last child; with null, a root of the scene that it is in.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// The child starts on this object's layer.
    Object& AddChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = {});
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// The first object of this name anywhere below, active or not.
    Object* FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of this type, enabled or not.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent(&Is<T>));
    }

    /// Looks at this object, then at its children in order, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindComponentBelow(&Is<T>, search));
    }

    /// Looks at this object, then upwards.
    template <class T>
    T* GetInParents() const {
        for (const Object* at = this; at; at = at->parent) {
            if (T* found = at->Get<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        VisitComponents(search, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
        });
        return found;
    }

    /// Calls every handler of the message on this object, at once, active or not. Having none earns a warning.
    template <class Argument>
    void Send(Message<Argument> message, const std::type_identity_t<Argument>& argument = {}) {
        Deliver(message.name, &argument);
    }

    /// Raises a platform event on each component, enabled or not, for as long as the object stays active.
    void Notify(const std::function<void(Component&)>& raise);

private:
    friend class Component;
    friend class Transform;
    friend class World;

    using TypeTest = bool (*)(const Component&);

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    explicit Object(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    Component* FindComponent(TypeTest test) const;
    Component* FindComponentBelow(TypeTest test, Search search) const;
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
    void Deliver(std::string_view message, const void* argument);

    Object& SceneRoot() const;
    void MoveUnder(Object& newParent, Keep keep);
    std::unique_ptr<Object> Detach();
    void UpdateActive(std::vector<Ref<Component>>& affected);
    void ApplyActivation();
    void RetireWithChildren();

    /// A scene's roots hang from an unseen object that bears the scene's name and has no parent itself.
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform ownTransform{*this};
    std::string name;
    std::string_view tag;
    int layer = defaultLayer;
    bool activeSelf = true;
    bool active = false;
    bool published = false;
    bool doomed = false;
};

/// A root of the scene that is being built, or else of the last singly loaded one.
Object& NewObject(std::string name, Vec3 position = {}, Quat rotation = {});

/// Builds an object and returns its root. Handlers only run once it is whole.
using Template = std::function<Object&()>;

/// The creation and enable handlers run inside this call; inside a scene's builder, with the rest of that scene.
Object& Instantiate(const Template& build, Object* parent = nullptr);
Object& Instantiate(const Template& build, Vec3 position, Quat rotation, Object* parent = nullptr);

/// Takes effect at the end of the frame, or of the first frame after the delay.
void Destroy(Object& object, float delaySeconds = 0);
void Destroy(Component& component);

/// Makes the object a root that no scene load removes.
void KeepAcrossScenes(Object& object);

}  // namespace corvadine
