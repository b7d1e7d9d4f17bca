/*
 * Lets a test read the order of a component's life as text: probes append to one list that their
 * fixture owns, and the fixture hands it over piece by piece.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/engine/engine_test.h"

namespace corvadine {

using Events = std::vector<std::string>;

/// Writes down each of its handlers as "name.handler", and can be given something to do in them.
class Probe final : public Component {
public:
    explicit Probe(Events& events) : events(events) {}

    using Component::Handle;

    std::function<void()> onEnable;
    std::function<void()> onUpdate;
    Ref<Object> needed;
    bool needsWiring = false;

private:
    // An unset reference counts against a probe only where a test has asked for wiring, so
    // ordinary probes pass with `needed` empty.
    void Validate(Wiring& wiring) const override { wiring.Require(needed || !needsWiring, "needed"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable", onEnable); }
    void Start() override { Note("start"); }
    void Update() override { Note("update", onUpdate); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(std::string_view handler, const std::function<void()>& action = {}) {
        // The entry is made before the action runs, so whatever the action sets off is listed
        // after it.
        events.push_back(fmt::format("{}.{}", object().Name(), handler));
        if (action) action();
    }

    Events& events;
};

class ProbeTest : public EngineTest {
protected:
    Probe& NewProbe(std::string name, Object* parent = nullptr) {
        return (parent ? parent->AddChild(std::move(name)) : NewObject(std::move(name))).Add<Probe>(events);
    }

    /// What has happened since the last call.
    Events Take() { return std::exchange(events, {}); }

    // Probes keep a reference to this list, so Take empties it and leaves the object itself in
    // place.
    Events events;
};

}  // namespace corvadine
