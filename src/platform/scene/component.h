#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"
#include "platform/scene/wiring.h"

namespace corvadine {

class Collider;
struct Collision;

/// One aspect of an object's behaviour. Override the handlers that it needs, privately; the rest cost nothing.
///
/// The constructor runs before the component has an object: it is the place for Handle() and nothing else.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *owner; }
    Transform& transform() const { return owner->transform(); }
    Vec3 position() const { return owner->position(); }
    /// The class's name, for error messages.
    std::string TypeName() const;

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    /// OnEnable or OnDisable runs inside this call. Routines are not affected.
    void SetEnabled(bool on);
    /// Between OnEnable and OnDisable: enabled, on an active object.
    bool IsLive() const { return live; }

    /// Runs the routine to its first wait. It lasts while the object stays active; on an inactive one it never starts.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

    // Events that platform modules raise through Object::Notify. They reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    /// Answers a message with a method or a lambda, which may leave out the argument.
    template <class Argument, class Handler>
    void Handle(Message<Argument> message, Handler handler) {
        handlers.push_back({message.name, [this, handler](const void* argument) {
                                CallHandler(handler, *static_cast<const Argument*>(argument));
                            }});
    }

    /// Asks for OnTransformChanged.
    void WatchTransform();

private:
    friend class Object;
    friend class Transform;
    friend class World;

    enum Tick : std::uint8_t { stepTick, frameTick, lateTick, tickCount };

    struct MessageHandler {
        std::string_view message;
        std::function<void(const void*)> call;
    };

    /// Names the references that content must have filled in, once the scene or template instance is built.
    virtual void Validate(Wiring&) const {}
    /// Once, when the object is first active, even if the component is disabled. Everything built along with it is
    /// wired by now, and nothing of it has been enabled yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the first step, trigger, update or late update.
    virtual void Start() {}
    /// Before each physics step.
    virtual void StepUpdate() { DeclineTick(stepTick); }
    virtual void Update() { DeclineTick(frameTick); }
    /// After routines and animation: the place for cameras.
    virtual void LateUpdate() { DeclineTick(lateTick); }
    virtual void OnDisable() {}
    /// For every component that was created. What dies along with it can still be reached.
    virtual void OnDestroy() {}

    /// The world pose or scale has changed since it was last read. Only take note: it is being written.
    virtual void OnTransformChanged() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    /// A surplus component is never created, and takes its object with it.
    virtual bool IsSurplus() const { return false; }

    template <class Handler, class Argument>
    void CallHandler(const Handler& handler, const Argument& argument) {
        if constexpr (std::is_invocable_v<Handler, const Argument&>) {
            handler(argument);
        } else {
            handler();
        }
    }

    template <class Method, class Class, class Argument>
    void CallHandler(Method Class::* const& method, const Argument& argument) {
        if constexpr (std::is_invocable_v<Method Class::*, Class*, const Argument&>) {
            (static_cast<Class*>(this)->*method)(argument);
        } else {
            (static_cast<Class*>(this)->*method)();
        }
    }

    /// A handler that was not overridden takes itself off the world's list the first time that it is called.
    void DeclineTick(Tick tick) { wantsTick[tick] = false; }

    /// Runs the creation handlers that are due, then the enable and disable handlers.
    static void Settle(std::span<const Ref<Component>> components);
    void CreateIfDue();
    void UpdateLive();
    bool Receive(std::string_view message, const void* argument);
    void Expire();

    Object* owner = nullptr;
    std::vector<MessageHandler> handlers;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool published = false;
    bool created = false;
    bool live = false;
    bool started = false;
    bool watchesTransform = false;
    bool wantsTick[tickCount] = {true, true, true};
    bool listedForTick[tickCount] = {};
};

}  // namespace corvadine
