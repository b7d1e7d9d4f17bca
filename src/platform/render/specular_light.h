#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// Makes the sun glint on glossy surfaces. A world without one glints too: it is there to be switched off.
class SpecularLight final : public Component {
private:
    void OnCreate() override;
};

}  // namespace corvadine
