#pragma once

#include "platform/render/particle_system.h"

namespace corvadine::content {

/// One handful of particles thrown at once. The fields are those of ParticleSystem.
struct Puff {
    int count = 1;
    ParticleSystem::Span lifetime;
    ParticleSystem::Span speed;
    ParticleSystem::Span size;
    Color from;
    Color to;
    float spread = 180;
    float growth = 1;
    float gravity = 0;
    float drag = 0;
    float streak = 0;
    float radius = 0;
};

/// A child of `parent`. Playing it also plays those that are later added below it.
ParticleSystem& AddPuff(Object& parent, const MaterialPtr& material, const Puff& puff);

}  // namespace corvadine::content
