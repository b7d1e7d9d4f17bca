#pragma once

#include "platform/base/signal.h"
#include "platform/ui/pointer_handler.h"

namespace corvadine {

/// A switch that flips when it is tapped.
class Toggle final : public Interactive {
public:
    bool IsOn() const { return on; }
    /// Raises `changed`, unless it has that value already.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Signal<bool> changed;
    /// Active only while it is on, and only while it is off. Either may be left out.
    Ref<Object> onLook;
    Ref<Object> offLook;

private:
    void OnCreate() override { SetOnSilently(on); }
    void OnPointerClick(const Pointer&) override;

    bool on = false;
};

}  // namespace corvadine
