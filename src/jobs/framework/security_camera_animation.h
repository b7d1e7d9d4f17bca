#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class Label;
class UiRect;

/// Makes a panel look like a security camera's picture: a blinking recording mark and a drifting band of scan lines.
class SecurityCameraAnimation final : public Component {
public:
    Ref<UiRect> scanLines;
    Ref<Label> recText;

private:
    void Validate(Wiring& wiring) const override;
    void Update() override;

    float secEffectTop = 0;
    float time = 0;
};

}  // namespace corvadine
