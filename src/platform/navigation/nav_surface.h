#pragma once

#include "platform/navigation/nav_bake.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Makes a bake the navigation mesh for as long as its scene is loaded.
class NavSurface final : public Component {
public:
    NavBake bake;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(bake, "bake"); }
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace corvadine
