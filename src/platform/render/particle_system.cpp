/*
 * Simulates particles and draws them as billboards or streaks. `Play` restarts the systems; after
 * that `LateUpdate` emits what has come due, ages and moves the particles and drops the expired
 * ones, and `Submit` draws those that are left. Positions and velocities are in the object's space
 * when `attached` is set and in the world's otherwise, and `Space` gives the pose that leads from
 * there to the world.
 */
#include "platform/render/particle_system.h"

#include "platform/render/draw_queue.h"
#include "platform/scene/time.h"

namespace corvadine {

void ParticleSystem::Play() {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>(Search::All)) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>(Search::All)) system->particles.clear();
}

void ParticleSystem::Restart() {
    if (!object().IsActive()) return;
    emitting = true;
    playTime = 0;
    nextBurst = 0;
    // No time has passed, so this throws just the bursts set for time 0, without waiting for the
    // next update.
    EmitWhatIsDue(0);
}

void ParticleSystem::Emit(int count) {
    if (!object().IsActive()) return;
    // Systems that were made from one template would otherwise all throw the same pattern.
    if (particles.empty()) random = RandomSource(Time::FrameNumber() * 31 + object().SiblingIndex());
    const Pose source = attached ? Pose{} : transform().WorldPose();
    // What exceeds the limit is dropped, not put off until there is room.
    for (; count > 0 && ParticleCount() < maxParticles; --count) {
        // Picking the cosine evenly, not the angle, spreads the directions evenly over the cone
        // instead of crowding them at its axis. A spread of 180 gives cosines from 1 to -1, the
        // whole sphere.
        const float along = Lerp(1, std::cos(Radians(spread)), random.Value());
        const Vec2 across = Normalized(random.InUnitCircle()) * std::sqrt(1 - Square(along));
        particles.push_back({source.ToWorld(random.InUnitSphere() * radius),
                             source.rotation * Vec3{across.x, across.y, along} * Pick(startSpeed), Pick(startSize),
                             random.Range(0.f, 360.f), Pick(spin), Pick(lifetime)});
    }
}

void ParticleSystem::EmitWhatIsDue(float seconds) {
    // Bursts are taken in list order, so they must be sorted by time: an early one behind a late
    // one has to wait for it.
    playTime += seconds;
    while (nextBurst < bursts.size() && bursts[nextBurst].time <= playTime) Emit(bursts[nextBurst++].count);
    // Fractions carry over between frames. At a rate of 30 and 0.02 seconds a frame, 0.6 is owed
    // at first and none is thrown; the next frame owes 1.2, throws one and keeps 0.2.
    particlesOwed += rate * seconds;
    const int due = FloorToInt(particlesOwed);
    particlesOwed -= static_cast<float>(due);
    if (due > 0) Emit(due);
    // Tested after the throwing, so that a burst timed exactly at `duration` still goes off.
    if (playTime < duration) return;
    emitting = looping;
    playTime = 0;
    nextBurst = 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playWhenEnabled) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::LateUpdate() {
    if (!emitting && particles.empty()) return;
    const float seconds = Time::Delta();
    if (emitting) EmitWhatIsDue(seconds);
    // Down in the world, turned into the particles' own space, so that attached ones fall straight
    // even when the object is tilted.
    const Vec3 pull = Inverse(Space().rotation) * Vec3::down * (gravity * seconds);
    for (Particle& particle : particles) {
        if (std::exchange(particle.newborn, false)) continue;
        particle.age += seconds;
        // The clamp lets strong drag stop a particle but not reverse it: a drag of 30 over 0.05
        // seconds would give a factor of -0.5.
        particle.velocity = (particle.velocity + pull) * std::max(0.f, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Pose ParticleSystem::Space() const {
    return attached ? transform().WorldPose() : Pose{};
}

const Bounds& ParticleSystem::WorldBounds() {
    bounds = Bounds::Empty();
    if (particles.empty()) return bounds;
    for (const Particle& particle : particles) bounds.Include(particle.position);
    return bounds = bounds.Grown(startSize.high * std::max(growth, 1.f) + startSpeed.high * streak).Placed(Space());
}

void ParticleSystem::Submit(DrawQueue& queue) {
    const Pose space = Space();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1, growth, life);
        const Color32 color = Lerp(startColor, endColor, life);
        const Vec3 head = space.ToWorld(particle.position);
        if (streak == 0) {
            queue.AddBillboard(head, size, particle.angle, color);
            continue;
        }
        const Vec3 way = space.rotation * particle.velocity;
        // At speed 10, a streak of 0.05 and a size of 0.1 reach 0.5 + 0.1 = 0.6 ahead of the
        // particle.
        const Vec3 tip = head + way * streak + Normalized(way) * size;
        const Vec3 side = Normalized(Cross(head - queue.Eye().position, way)) * (size / 2);
        queue.AddQuad({head - side, head + side, tip + side, tip - side}, color, color);
    }
}

}  // namespace corvadine
