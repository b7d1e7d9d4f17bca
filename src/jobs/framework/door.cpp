/*
 * Moves a door's leaves between two poses, over several frames or at once. Move runs Swing as a
 * routine held in movingTimer; both Swing and Jump finish in ComeToRest, which settles the pose
 * and the flags. Locking is separate: it affects CanOpen and the AI's link but does not stop a
 * move.
 */
#include "jobs/framework/door.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_link.h"

namespace corvadine {

namespace {

constexpr float coolDownSeconds = 1;
/// The share of a move over which its sound fades in, and out.
constexpr float fadeShare = 0.1f;

}  // namespace

bool Door::CanOpen() const {
    if (isMoving || isLocked) return false;
    return GameManager::Instance()->playerTeam == GameManager::Cop ? availableForCops : availableForRobbers;
}

void Door::TeleportPosition(Vec3& position, Vec3& rotation) const {
    position = teleport->position();
    rotation = teleport->transform().EulerAngles();
}

bool Door::IsCoolDown() const {
    return Time::Now() - coolDown <= coolDownSeconds;
}

// Hiding an interior ends the move's routine, and the door would count as moving for ever.
void Door::OnDisable() {
    if (isMoving) Jump(isOpening);
}

void Door::OpenDoorAwayFrom(Vec3 position) {
    const float side = transform().PointToLocal(position).z;
    OpenWay(std::ranges::any_of(doors, [side](const DoorInfo& leaf) {
        // The leaf's own x, turned by openRot, shows where it will point when open. If its z is
        // 0.9 and the person stands at z 2, the product 1.8 is positive, so the whole door opens
        // the other way.
        return leaf.moveRot && (Quat::Euler(leaf.openRot) * Vec3::right).z * side > 0;
    }));
}

void Door::OpenWay(bool back) {
    swingsBack = back;
    Move(true);
}

void Door::Move(bool open) {
    if (!IsLive()) return Jump(open);
    // The earlier move ends first, or two routines would pose the same leaves.
    movingTimer.Stop();
    isMoving = true;
    isOpening = open;
    movingTimer = Run(Swing());
}

void Door::Jump(bool open) {
    if (!teleport) ComeToRest(open);
}

Routine Door::Swing() {
    if (audioSource) audioSource->Play();
    for (float done = Time::Delta() * speed; done < 1; done += Time::Delta() * speed) {
        PlaceLeaves(isOpening ? done : 1 - done);
        // At 5% of the move the volume is 0.05 / 0.1 = 0.5, and again at 95%; between the fades it
        // is clamped to 1.
        if (audioSource) audioSource->volume = Clamp01(std::min(done, 1 - done) / fadeShare);
        co_await NextFrame();
    }
    ComeToRest(isOpening);
}

void Door::ComeToRest(bool open) {
    movingTimer.Stop();
    // Tested before isMoving is cleared, so a jump of a resting door does not touch the sound.
    if (isMoving && audioSource) audioSource->Stop();
    PlaceLeaves(open ? 1 : 0);
    isOpen = open;
    isMoving = false;
}

void Door::PlaceLeaves(float openness) {
    for (const DoorInfo& leaf : doors) {
        Transform& pose = leaf.doorTransform->transform();
        if (leaf.movePos) pose.SetLocalPosition(Lerp(leaf.closedPos, leaf.openPos, openness));
        if (!leaf.moveRot) continue;
        // Mirrors the open pose about the closed one: closed at 90 and open at 0 gives 2 * 90 - 0
        // = 180.
        const Vec3 openRot = swingsBack ? 2 * leaf.closedRot - leaf.openRot : leaf.openRot;
        pose.SetLocalRotation(Slerp(Quat::Euler(leaf.closedRot), Quat::Euler(openRot), openness));
    }
}

void Door::SetLocked(bool locked) {
    isLocked = locked;
    if (offMeshLink) offMeshLink->SetEnabled(!locked);
}

}  // namespace corvadine
