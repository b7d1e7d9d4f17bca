#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class Label;

/// The first thing that the player sees: a red logo fades in and out, and then the app starts.
class Logo final : public Component {
public:
    Ref<Label> logo;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(logo, "logo"); }
    void OnEnable() override { Run(Play()); }

    Routine Play();
    Routine FadeTo(float alpha);
};

}  // namespace corvadine
