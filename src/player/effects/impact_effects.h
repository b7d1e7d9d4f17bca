#pragma once

#include <array>
#include <string_view>

#include "platform/scene/object.h"

namespace corvadine {

class SelfDisable;

/// The marks that shots leave for a moment on one kind of surface. Its copies are reused in turn.
class ImpactEffects {
public:
    ImpactEffects(std::string_view surfaceTag, Template effect) : SurfaceTag(surfaceTag), effect(std::move(effect)) {}

    std::string_view SurfaceTag;

    void Fill();
    /// The effect faces along the surface's normal.
    void Spawn(Vec3 position, Vec3 normal, float lifetime);

private:
    Template effect;
    std::array<Ref<SelfDisable>, 10> pool;
    int current = 0;
};

}  // namespace corvadine
