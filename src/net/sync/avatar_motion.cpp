/*
 * Steers one remote avatar per physics step by the records received of its player. A player who
 * falls silent is eased to a stop and later left alone, and one who is hidden, dead or teleporting
 * is placed without easing. Otherwise the legacy mode chases the newest record, while the replay
 * moves a cursor from record to record and eases towards a point between two of them. Both then
 * share the jump, gait, aim and crouch handling. The cursor and the lerp speed stay in
 * MPPlayerData between steps.
 */
#include "net/sync/avatar_motion.h"

#include "core/profile/player_data.h"
#include "net/client/mp_player_data.h"
#include "net/model/server_info.h"
#include "net/sync/mp_character_identity.h"
#include "platform/physics/rigid_body.h"
#include "player/character/character_footsteps.h"
#include "player/character/character_info.h"

namespace corvadine {
namespace {

using enum PlayerPositionInfo::Flag;

/// Seconds without a record after which a player has stopped, and after which his avatar is left alone.
constexpr float stoppedSeconds = 0.5f;
constexpr float frozenSeconds = 2;
/// Squared metres.
constexpr float snapPositionDistance = 0.1f;
// This is five metres squared: an avatar 3 m and 4 m off on two axes gives exactly 25 and is still
// eased, because the test is strict.
constexpr float teleportPositionDistance = 25;
/// The share of an upload interval that passes in one step.
constexpr float velocityNormalSpeed = Time::step / positionsUpdateRate;
constexpr int mostCatchUps = 20;

/// How tightly an avatar follows, by what its player is doing.
struct LerpSpeeds {
    float For(const PlayerPositionInfo& record) const {
        // The first flag that matches wins, from the fastest gait down, and a record without any
        // of them counts as idle.
        return record.Has(Running) ? running : record.Has(Jogging) ? jogging : record.Has(Walking) ? walking : idle;
    }

    float inTheAir, running, jogging, walking, idle;
};
constexpr LerpSpeeds legacySpeeds{10, 4, 3, 1.5f, 5};
constexpr LerpSpeeds replaySpeeds{15, 15, 5, 3, 7};

Pose PoseOf(const PlayerPositionInfo& record) {
    return {record.position, Quat::Yaw(record.rotation)};
}

/// One step of the way from where it is to `goal`.
Pose Eased(const Component& avatar, Pose goal, float lerpSpeed) {
    // With a step of 0.02 s, a speed of 15 covers 0.3 of the remaining way. The result is not
    // clamped, so a speed above 1 / Time::step would overshoot the goal.
    const float share = Time::step * lerpSpeed;
    return {LerpUnclamped(avatar.position(), goal.position, share),
            LerpUnclamped(avatar.transform().Rotation(), goal.rotation, share)};
}

void Place(const Component& avatar, Pose pose) {
    avatar.transform().SetPose(pose.position, pose.rotation);
}

void FollowNewest(const MPCharacterIdentity& avatar, MPPlayerData& player, const PlayerPositionInfo& next) {
    player.TeleportPosition(true);
    const PlayerPositionInfo& newest = player.NewestPosition();
    if (SqrDistance(avatar.position(), newest.position) > teleportPositionDistance)
        return Place(avatar, PoseOf(newest));
    // The goal is the newest record, but the gait comes from `next`, which the caller fetched
    // before TeleportPosition ran.
    player.currentLerpSpeed = newest.Has(InTheAir) ? legacySpeeds.inTheAir : legacySpeeds.For(next);
    Place(avatar, Eased(avatar, PoseOf(newest), player.currentLerpSpeed));
}

/// Returns the progress along the segment at the cursor.
float AdvanceCursor(MPPlayerData& player) {
    if (player.positionExtrapolated > 0 && player.currentPosIndex > 1) {
        // A record has come in behind a run past the last one, and that run counts towards it.
        const float progress = player.MovePosition(player.positionExtrapolated, true, Time::step);
        // A result below 1 means that the segment has absorbed the whole run. Otherwise one
        // segment's worth is taken off, so 1.4 leaves 0.4 for the next step.
        player.positionExtrapolated = progress < 1 ? 0 : player.positionExtrapolated - 1;
    }
    float progress = player.MovePosition(velocityNormalSpeed, false, Time::step);
    // Progress past the end moves on to the next segment: 1.3 enters it as 0.3. The limit bounds
    // the work that a long backlog can cause in one step.
    for (int round = 0; round < mostCatchUps && progress > 1 && player.positionExtrapolated == 0; ++round) {
        progress = player.MovePosition(progress - 1, true, Time::step);
    }
    return progress;
}

void Replay(const MPCharacterIdentity& avatar, MPPlayerData& player, const PlayerPositionInfo& next, int moveType) {
    const float progress = AdvanceCursor(player);
    const bool isAirborne = player.CurrentPosition().Has(InTheAir) || player.lerpBoost > 0;
    player.currentLerpSpeed = isAirborne ? replaySpeeds.inTheAir : replaySpeeds.For(next);

    const Pose from = PoseOf(player.CurrentPosition());
    // Easing only closes a share of the gap each step, so an avatar at rest is put exactly on its
    // record.
    if (player.positionReached && player.lastPosDistance == 0) return Place(avatar, from);
    const Pose to = PoseOf(player.NextPosition());
    // The position may run on past `to` while no newer record has come: a progress of 1.2 lies a
    // fifth of the segment beyond it.
    const Pose goal{LerpUnclamped(from.position, to.position, progress), Lerp(from.rotation, to.rotation, progress)};
    const Pose pose = Eased(avatar, goal, player.currentLerpSpeed);
    // A move type other than these two leaves the body where it is, though MoveAvatar still
    // animates it.
    if (moveType == ServerInfo::MoveTransform) Place(avatar, pose);
    if (moveType == ServerInfo::MoveRigidBody) {
        avatar.characterInfo->rigidBody->MovePosition(pose.position);
        avatar.characterInfo->rigidBody->MoveRotation(pose.rotation);
    }
}

std::optional<MovementType> GaitOf(const PlayerPositionInfo& record, bool hasArrived) {
    if (record.Has(Walking)) return MovementType::walking;
    if (record.Has(Jogging)) return MovementType::jogging;
    if (record.Has(Running)) return MovementType::running;
    // His legs keep moving until the avatar has caught up with him.
    return record.Has(Idle) && hasArrived ? std::optional(MovementType::idle) : std::nullopt;
}

void Animate(CharacterInfo& character, const MPPlayerData& player) {
    character.SetAimAngle(static_cast<float>(player.CurrentPosition().aim));
    const PlayerPositionInfo& next = player.NextPosition();
    const bool hasArrived = SqrDistance(character.position(), player.NewestPosition().position) < snapPositionDistance;
    const auto gait = GaitOf(next, hasArrived);
    if (gait && gait != character.CurrentMovement()) character.ChangeMovement(*gait);
    if (character.IsCrouching() != next.Has(Crouching)) character.ToggleCrouch(next.Has(Crouching));
    if ((gait == MovementType::jogging || gait == MovementType::running) && character.characterFootsteps) {
        character.characterFootsteps->PlayFootsteps(static_cast<int>(*gait));
    }
}

}  // namespace

void MoveAvatar(MPCharacterIdentity& avatar, MPPlayerData& player, int moveType) {
    if (player.currentPosIndex == 0) {
        PlayerPositionInfo& newest = player.NewestPosition();
        const float silence = Time::Now() - newest.lastUpdate;
        if (silence > frozenSeconds) return;
        if (silence > stoppedSeconds) {
            // This changes the stored record itself, so Animate sees a standing player, and stale
            // jump or gait flags are gone while a crouch is kept.
            newest.movementType = Idle | (newest.movementType & Crouching);
            Place(avatar, Eased(avatar, PoseOf(newest), player.currentLerpSpeed));
        }
    }

    CharacterInfo& character = *avatar.characterInfo;
    PlayerPositionInfo& next = player.NextPosition();
    // An inactive avatar is still put at its record, because the streamer measures the distance to
    // it when deciding whether to show it.
    if (!avatar.object().IsActive() || !character.IsAlive() || next.Has(Teleport)) {
        player.TeleportPosition(false);
        return Place(avatar, PoseOf(player.CurrentPosition()));
    }

    if (PlayerData::Instance()->GetBoolSetting(PlayerData::LegacySync)) {
        FollowNewest(avatar, player, next);
    } else {
        Replay(avatar, player, next, moveType);
    }
    if (next.Has(Jump)) {
        // Several steps can read the same record, so the flag is cleared in the history to trigger
        // the jump once.
        next.movementType &= ~Jump;
        character.TriggerJump();
    }
    Animate(character, player);
}

}  // namespace corvadine
