#pragma once

#include "platform/services/shell.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_handler.h"

namespace corvadine {

/// Opens the link that is tapped in the label of its object.
class OpenHyperLinks final : public PointerHandler {
private:
    void Validate(Wiring& wiring) const override { wiring.Require(object().Get<Label>(), "label"); }

    void OnPointerClick(const Pointer& pointer) override {
        if (const auto link = object().Get<Label>()->LinkAt(pointer.position)) Shell::OpenAddress(*link);
    }
};

}  // namespace corvadine
