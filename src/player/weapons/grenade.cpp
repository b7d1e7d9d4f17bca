/*
 * Runs a pooled grenade from throw to blast. LocalThrow gives it an impulse and, where it needs
 * one, a fuse; MultiplayerThrow makes it kinematic and leaves it to the samples; both go through
 * Launch. StepUpdate burns the fuse, plays the samples and gives up a grenade that is far away,
 * while a collision sets off an impact grenade. Explode and the distance check both end in
 * ReturnToPool, which also drops the network state. SetMultiplayerId must come before the samples,
 * since without a history they are ignored.
 */
#include "player/weapons/grenade.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/mode.h"
#include "core/tags.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_client_positions_update.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

/// Newton seconds for each unit of a throw's force.
constexpr float impulsePerForce = 40;

// Seconds.
constexpr float handFuse = 4;
constexpr float impactFuse = 3;
// Launch sets the last check this far ahead, so with the interval the first one comes just over 6
// seconds after the throw.
constexpr float firstDistanceCheckDelay = 5;
constexpr float distanceCheckInterval = 1;

// Metres.
constexpr float fragRange = 6;
constexpr float impactRange = 4;
constexpr float forgottenBeyond = 200;

constexpr int highestId = 99;
/// The share of a stretch between two samples that is played in each physics step.
constexpr float stretchPerStep = 0.2f;
/// Per second.
constexpr float followRate = 3;
/// A time stamp below this share of the newest one comes from a clock that has started again.
constexpr float restartedClock = 0.95f;

}  // namespace

void Grenade::Validate(Wiring& wiring) const {
    // collisionTrigger and audioSource may be left empty; the code tests them before use.
    wiring.Require(bodyCollider, "bodyCollider");
    wiring.Require(rigidBody, "rigidBody");
}

void Grenade::LocalThrow(Vec3 startPos, Vec3 throwDirection, float force) {
    LocalThrow(startPos, transform().EulerAngles(), throwDirection, force);
}

void Grenade::LocalThrow(Vec3 startPos, Vec3 startRot, Vec3 throwDirection, float force) {
    // Otherwise the grenade could strike the thrower's own capsule as it leaves his hand.
    bodyCollider->Ignore(*GameManager::Instance()->Player->Get<CapsuleMover>());
    Launch({startPos, Quat::Euler(startRot)}, false);
    // A pooled body may still hold the motion of its last flight, which would add to the impulse.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity({});
    rigidBody->AddImpulse(throwDirection * (force * impulsePerForce));

    // In multiplayer the server says when a hand grenade goes off.
    if (grenadeType == GrenadeTypes::ImpactGrenade) {
        autoExplode = impactFuse;
    } else {
        autoExplode = InMultiplayer() ? 0 : handFuse;
    }
}

void Grenade::MultiplayerThrow(Vec3 pos, Vec3 rot) {
    const Pose hand{pos, Quat::Euler(rot)};
    if (multiplayerPositions) multiplayerPositions->samples[1].pose = hand;
    autoExplode = 0;
    Launch(hand, true);
}

void Grenade::Launch(Pose pose, bool remote) {
    multiplayerControlled = remote;
    streamLastCheck = Time::Now() + firstDistanceCheckDelay;
    // A remote grenade is kinematic and moved by FollowSamples, so its bounces are heard through
    // this trigger.
    if (collisionTrigger) collisionTrigger->SetEnabled(remote);
    rigidBody->SetKinematic(remote).useGravity = !remote;
    transform().SetPose(pose.position, pose.rotation);
    object().SetActive(true);
}

void Grenade::Explode(Vec3 pos) {
    GameManager& manager = *GameManager::Instance();
    switch (grenadeType) {
    case GrenadeTypes::Grenade: manager.CreateGrenadeExplosion(pos, fragRange); break;
    case GrenadeTypes::StunGrenade: manager.CreateStunGrenadeExplosion(pos); break;
    case GrenadeTypes::ImpactGrenade: manager.CreateGrenadeExplosion(pos, impactRange); break;
    }
    if (InMultiplayer() && grenadeType == GrenadeTypes::ImpactGrenade) {
        // A shot at something close never flew.
        if (!object().IsActive()) transform().SetPosition(pos);
        // This has to go out before ReturnToPool, which drops the ids.
        MPClient::Instance()->SendGrenadeConfirmation(this, 0, -1);
    }
    ReturnToPool();
}

void Grenade::ReturnToPool() {
    autoExplode = 0;
    object().SetActive(false);
    MultiplayerDelete();
}

void Grenade::StepUpdate() {
    // A fuse of 0 is none and is not counted down. Exploding puts the grenade back in the pool, so
    // the rest of the step is skipped.
    if (autoExplode > 0 && (autoExplode -= Time::step) <= 0) return Explode();
    if (multiplayerControlled && multiplayerPositions && currentMultiplayerPosition > 0) FollowSamples();
    CheckDistance();
}

void Grenade::CheckDistance() {
    if (Time::Now() - streamLastCheck <= distanceCheckInterval) return;
    streamLastCheck = Time::Now();
    if (Distance(PlayerPosition::Instance()->GetPlayerPosition(), position()) > forgottenBeyond) ReturnToPool();
}

void Grenade::OnCollisionEnter(const Collision& collision) {
    if (collision.other && collision.other->HasTag(Tag::Player)) return;
    if (grenadeType == GrenadeTypes::ImpactGrenade) {
        Explode();
    } else {
        PlayBounce();
    }
}

void Grenade::OnTriggerEnter(Collider& other) {
    // A grenade thrown by the local player is heard in OnCollisionEnter instead, and touching
    // another trigger makes no sound.
    if (multiplayerControlled && !other.IsTrigger()) PlayBounce();
}

void Grenade::PlayBounce() {
    if (audioSource) audioSource->PlayOneShot(collisionSound);
}

// The network

int Grenade::GetNewGrenadeId() {
    static int currentGrenadeId = 0;
    // After 99 comes 99 % 99 + 1 = 1, so 0 stays free to mean no id.
    return currentGrenadeId = currentGrenadeId % highestId + 1;
}

void Grenade::SetMultiplayerId(int grenadeId, int playerId) {
    if (!multiplayerPositions) multiplayerPositions = History{};
    multiplayerPositions->grenadeId = grenadeId;
    multiplayerPositions->playerId = playerId;
}

int Grenade::GetMultiplayerGrenadeId() const {
    return multiplayerPositions ? multiplayerPositions->grenadeId : 0;
}

int Grenade::GetMultiplayerPlayerId() const {
    return multiplayerPositions ? multiplayerPositions->playerId : 0;
}

void Grenade::UpdateMultiplayerPosition(const OtherPositionsInfo& sample) {
    if (!multiplayerPositions) return;
    auto& samples = multiplayerPositions->samples;
    const float newest = samples.front().timestamp;
    // With the newest at 100, a stamp of 98 is late and dropped, but 90 lies below 95 and is taken
    // as a restarted clock.
    if (sample.timestamp <= newest && sample.timestamp > restartedClock * newest) return;

    std::shift_right(samples.begin(), samples.end(), 1);
    samples.front() = {{sample.position, Quat::Euler(sample.rotation)}, sample.timestamp};
    // The shift moved the stretch being played up by one index, so the count follows it. When 4
    // were already waiting, the oldest has dropped out and the next one starts from its beginning.
    if (currentMultiplayerPosition < sampleCount - 1) {
        ++currentMultiplayerPosition;
    } else {
        currentMultiplayerPositionTime = 0;
    }
}

void Grenade::UpdateMultiplayerPosition(Vec3 newPos, Vec3 newRot, float timestamp) {
    if (!multiplayerPositions) return;
    // Nothing is shifted here, and with the count at 0 FollowSamples rests until another sample
    // arrives.
    multiplayerPositions->samples.front() = {{newPos, Quat::Euler(newRot)}, timestamp};
    currentMultiplayerPosition = 0;
    currentMultiplayerPositionTime = 0;
}

void Grenade::FollowSamples() {
    const auto& samples = multiplayerPositions->samples;
    currentMultiplayerPositionTime += stretchPerStep;
    const Pose target = Lerp(samples[currentMultiplayerPosition].pose, samples[currentMultiplayerPosition - 1].pose,
                             currentMultiplayerPositionTime);
    // The target crosses a stretch in about five steps, and the grenade covers only part of the
    // way to it, 6 percent in a step of 0.02 seconds, which smooths the joints between samples.
    const Pose next = Lerp(transform().WorldPose(), target, followRate * Time::step);
    rigidBody->MovePosition(next.position);
    rigidBody->MoveRotation(next.rotation);
    if (currentMultiplayerPositionTime < 1) return;
    --currentMultiplayerPosition;
    currentMultiplayerPositionTime = 0;
}

void Grenade::MultiplayerDelete() {
    if (!InMultiplayer()) return;
    streamLastCheck = Time::Now();
    if (MPClientPositionsUpdate* upload = MPClient::Instance()->clientPositionsUpdate) {
        // The upload must not go on sending a grenade that is back in the pool.
        std::erase(upload->grenadesToSync, this);
    }
    multiplayerPositions.reset();
}

}  // namespace corvadine
