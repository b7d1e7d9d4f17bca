#pragma once

#include "platform/base/signal.h"
#include "platform/ui/pointer_handler.h"

namespace corvadine {

/// Acts when a finger lifts from it. Its face is the widget of its object: disable that, and it is gone.
class Button final : public Interactive {
public:
    Signal<> clicked;

private:
    void OnPointerDown(const Pointer&) override { ShowPressed(IsInteractable()); }
    void OnPointerExit(const Pointer&) override { ShowPressed(false); }
    void OnPointerClick(const Pointer&) override;
    void OnDisable() override { ShowPressed(false); }
};

}  // namespace corvadine
