/*
 * Drives a component through creation, enabling, routines and messages. Settle creates what is due
 * and then brings each component's live state up to date. SetEnabled goes through the same
 * UpdateLive, so handlers run only when that state really changes.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/base/text.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace corvadine {

std::string Component::TypeName() const {
    // The demangler allocates its result with malloc, so it must be released with free. It returns
    // null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(name ? name.get() : "Component", "corvadine::", "");
}

void Component::SetEnabled(bool on) {
    enabled = on;
    UpdateLive();
}

RoutineHandle Component::Run(Routine routine) {
    if (!owner->IsActive() || IsRetired()) return {};
    Task& task = Scheduler::Current().Adopt(std::move(routine));
    const RoutineHandle handle(task);
    std::erase_if(routines, [](const RoutineHandle& other) { return !other; });
    // Listed before it first runs, so that a StopAllRoutines from within the routine reaches it as
    // well.
    routines.push_back(handle);
    task.Resume();
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

void Component::WatchTransform() {
    watchesTransform = transform().watched = true;
}

// Two passes, so that every OnCreate has run before the first OnEnable. Handlers may destroy
// components, hence the check in each pass.
void Component::Settle(std::span<const Ref<Component>> components) {
    for (const Ref<Component>& component : components) {
        if (component) component->CreateIfDue();
    }
    for (const Ref<Component>& component : components) {
        if (component) component->UpdateLive();
    }
}

void Component::CreateIfDue() {
    if (created || !published || !owner->IsActive()) return;
    if (IsSurplus()) return Destroy(*owner);
    // Set before the handler, so that a nested Settle does not create it twice.
    created = true;
    OnCreate();
}

void Component::UpdateLive() {
    const bool now = created && enabled && owner->IsActive();
    // The new state is stored before the handlers run. An OnEnable that disables its own component
    // thus gets its OnDisable at once, within the call.
    if (std::exchange(live, now) == now) return;
    if (live) {
        World::Current().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Component::Receive(std::string_view message, const void* argument) {
    bool handled = false;
    // All handlers of the message run, in the order in which they were added.
    for (const MessageHandler& handler : handlers) {
        if (handler.message != message) continue;
        handler.call(argument);
        handled = true;
    }
    return handled;
}

void Component::Expire() {
    StopAllRoutines();
    Retire();
    // Clears the live state directly, so no OnDisable is called from here.
    published = created = live = false;
}

}  // namespace corvadine
