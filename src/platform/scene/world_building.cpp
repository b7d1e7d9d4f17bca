/*
 * Gathers new objects and components in a batch, so that they come to life together once their
 * builder has finished. Admit adds to the open batch, or publishes at once if there is none.
 * Assemble opens a batch around a builder, checks the wiring and publishes, and Instantiate goes
 * through it.
 */
#include "platform/scene/world.h"

namespace corvadine {

void World::Admit(Object& object) {
    if (batch) {
        batch->objects.emplace_back(object);
    } else {
        Publish({.objects = {object}});
    }
}

void World::Admit(Component& component) {
    if (batch) {
        batch->components.emplace_back(component);
    } else {
        Publish({.components = {component}});
    }
}

bool World::Assemble(const std::function<void()>& build) {
    // Inside another build, the outer batch takes in these objects too and is checked as a whole
    // later, so true says nothing about their wiring here.
    if (batch) {
        build();
        return true;
    }
    const Batch built = Collect(build);
    const bool wired = CheckWiring(built);
    Publish(built);
    return wired;
}

World::Batch World::Collect(const std::function<void()>& build) {
    Batch built;
    // The outer batch is put back afterwards, so a scene can be opened while another build is
    // running.
    Batch* outer = std::exchange(batch, &built);
    build();
    batch = outer;
    return built;
}

bool World::CheckWiring(const Batch& built) {
    bool wired = true;
    for (const Ref<Component>& component : built.components) {
        Wiring wiring;
        component->Validate(wiring);
        for (const std::string& problem : wiring.Problems()) {
            LogError("{} on {}: {}", component->TypeName(), component->object().Path(), problem);
            wired = false;
        }
    }
    return wired;
}

void World::Publish(const Batch& built) {
    std::vector<Ref<Component>> affected;
    for (const Ref<Component>& component : built.components) {
        component->published = true;
        // A component added to an object that was published earlier has no entry among the batch's
        // objects, so it is noted here.
        if (component->object().published) affected.push_back(component);
    }
    for (const Ref<Object>& object : built.objects) object->published = true;
    // Runs only after every object of the batch is marked as published, so the order in which they
    // were made does not matter.
    for (const Ref<Object>& object : built.objects) object->UpdateActive(affected);
    Component::Settle(affected);
}

Object& Instantiate(const Template& build, Object* parent) {
    Object* instance = nullptr;
    World::Current().Assemble([&] {
        instance = &build();
        if (parent) instance->SetParent(parent, Keep::LocalPose);
    });
    return *instance;
}

Object& Instantiate(const Template& build, Vec3 position, Quat rotation, Object* parent) {
    // The inner call joins the batch that the outer one opened, so the pose is set before the
    // instance is published.
    return Instantiate([&]() -> Object& {
        Object& instance = Instantiate(build, parent);
        instance.transform().SetPose(position, rotation);
        return instance;
    });
}

}  // namespace corvadine
