/*
 * Turns a Puff into a particle system on a new child object, copying its settings one by one. A
 * field added to Puff has no effect until it is copied here too.
 */
#include "content/weapons/particles.h"

namespace corvadine::content {

ParticleSystem& AddPuff(Object& parent, const MaterialPtr& material, const Puff& puff) {
    ParticleSystem& system = parent.AddChild("Particles").Add<ParticleSystem>(material);
    // The particles leave in a single burst, so emission needs next to no time.
    system.duration = 0.01f;
    system.bursts = {{puff.count}};
    system.lifetime = puff.lifetime;
    system.startSpeed = puff.speed;
    system.startSize = puff.size;
    system.startColor = puff.from;
    system.endColor = puff.to;
    system.spread = puff.spread;
    system.growth = puff.growth;
    system.gravity = puff.gravity;
    system.drag = puff.drag;
    system.streak = puff.streak;
    system.radius = puff.radius;
    system.spin = {-60, 60};
    return system;
}

}  // namespace corvadine::content
