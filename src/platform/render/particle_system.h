#pragma once

#include <vector>

#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace corvadine {

/// Throws small pictures that face the camera: smoke, sparks, flashes, shards. They leave along the object's z axis.
/// An effect of several kinds of particle is a system with further systems on its children.
class ParticleSystem final : public Renderer {
public:
    /// Each particle gets a random value from between the two.
    struct Span {
        float low = 0;
        float high = low;
    };

    struct Burst {
        int count = 0;
        /// Seconds after `Play`.
        float time = 0;
    };

    explicit ParticleSystem(MaterialPtr material) : Renderer(std::move(material)) {}

    bool playWhenEnabled = false;
    bool looping = false;
    /// Seconds of emission, or of one round of it.
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    /// Degrees from the z axis; 180 is every way.
    float spread = 25;
    /// They are born up to this far from the object.
    float radius = 0;
    /// Particles move along with the object, as a muzzle flash must; otherwise they stay behind in the world.
    bool attached = false;

    Span lifetime{1};
    Span startSpeed{1};
    Span startSize{0.2f};
    /// Degrees a second.
    Span spin{0};
    /// The size at death, as a multiple of that at birth.
    float growth = 1;
    Color startColor = Color::white;
    Color endColor{1, 1, 1, 0};
    /// Metres a second squared, downwards. Smoke has less than 0.
    float gravity = 0;
    /// The share of its speed that a particle loses each second.
    float drag = 0;
    /// When not 0, a particle is a streak as long as the way that it goes in this many seconds.
    float streak = 0;

    /// These three also act on the systems of the children. Playing starts from the beginning.
    void Play();
    /// Stops emitting; what is in the air lives on.
    void Stop();
    void Clear();
    /// Throws some at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    const Bounds& WorldBounds() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
        /// Even the shortest flash is seen for one frame.
        bool newborn = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Submit(DrawQueue& queue) override;

    void Restart();
    void EmitWhatIsDue(float seconds);
    Pose Space() const;
    float Pick(Span span) { return random.Range(span.low, span.high); }

    std::vector<Particle> particles;
    /// Its own, so that what is shown has no bearing on the rules' luck.
    RandomSource random{0};
    bool emitting = false;
    float playTime = 0;
    std::size_t nextBurst = 0;
    float particlesOwed = 0;
    Bounds bounds;
};

}  // namespace corvadine
