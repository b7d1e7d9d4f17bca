#pragma once

#include <array>
#include <optional>

#include "net/model/records.h"
#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class RigidBody;

/// A pooled grenade of any kind, free while inactive. The local player's flies by physics; another player's follows
/// the samples that come over the network.
class Grenade final : public Component {
public:
    enum class GrenadeTypes { Grenade, StunGrenade, ImpactGrenade };

    GrenadeTypes grenadeType = GrenadeTypes::Grenade;
    Ref<Collider> bodyCollider;
    Ref<RigidBody> rigidBody;
    /// Hears the bounces of a grenade that follows samples.
    Ref<Collider> collisionTrigger;
    Ref<AudioSource> audioSource;
    SoundPtr collisionSound;

    /// Another player threw it.
    bool multiplayerControlled = false;

    void LocalThrow(Vec3 startPos, Vec3 throwDirection, float force);
    /// Rotations here are Euler degrees.
    void LocalThrow(Vec3 startPos, Vec3 startRot, Vec3 throwDirection, float force);
    void Explode() { Explode(position()); }
    void Explode(Vec3 pos);

    /// The id for this client's next throw: 1 to 99, and round again.
    static int GetNewGrenadeId();
    void SetMultiplayerId(int grenadeId, int playerId);
    /// Both are 0 while it is not known to the network.
    int GetMultiplayerGrenadeId() const;
    int GetMultiplayerPlayerId() const;

    /// Shows it in another player's hand, where it waits for samples.
    void MultiplayerThrow(Vec3 pos, Vec3 rot);
    void UpdateMultiplayerPosition(const OtherPositionsInfo& sample);
    /// Sets the newest sample and forgets what was left to play.
    void UpdateMultiplayerPosition(Vec3 newPos, Vec3 newRot, float timestamp);
    void MultiplayerDelete();

private:
    static constexpr int sampleCount = 5;

    struct Sample {
        Pose pose;
        float timestamp = 0;
    };

    struct History {
        int grenadeId = 0;
        int playerId = 0;
        /// Newest first.
        std::array<Sample, sampleCount> samples;
    };

    void Validate(Wiring& wiring) const override;
    void StepUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void Launch(Pose pose, bool remote);
    void FollowSamples();
    void CheckDistance();
    void PlayBounce();
    void ReturnToPool();

    /// Seconds left on the fuse; 0 without one.
    float autoExplode = 0;
    std::optional<History> multiplayerPositions;
    /// How many stretches between samples are still to be played, and how far along the oldest of them it is.
    int currentMultiplayerPosition = 0;
    float currentMultiplayerPositionTime = 0;
    float streamLastCheck = 0;
};

}  // namespace corvadine
