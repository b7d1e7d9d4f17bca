#pragma once

#include "core/messages.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Tells its owner of whatever enters or leaves the trigger on its own object.
class CustomTrigger final : public Component {
public:
    Ref<Object> owner;
    bool triggerEnabled = true;
    /// Also names this trigger and its children in each report.
    bool sendInfo = false;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(owner, "owner"); }
    void OnTriggerEnter(Collider& other) override { Report(Msg::OnCustomTriggerEnter, other); }
    void OnTriggerExit(Collider& other) override { Report(Msg::OnCustomTriggerExit, other); }

    void Report(Message<TriggerReport> message, Collider& other);
};

/// The trigger that sent a report; null if it has `sendInfo` off.
inline Object* TriggerOf(const TriggerReport& report) {
    return report.size() > 1 ? report[1].get() : nullptr;
}

}  // namespace corvadine
