/*
 * Moves a weapon between recorded poses and keeps its holder's hand targets on it. A stance picks
 * a slot from a table, the hand targets are attached to the weapon, and a routine blends its local
 * pose to that slot. A new request stops the blend before it. One made while the weapon is
 * inactive waits in `smoothResume` until the weapon is enabled.
 */
#include "player/character/low_weapon_info.h"

#include "core/profile/sound_setting.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"
#include "player/character/ik_controller.h"

namespace corvadine {
namespace {

using enum LowWeaponInfo::PoseSlot;

/// By movement, then crouching, then aiming.
constexpr LowWeaponInfo::PoseSlot poseTable[4][2][2] = {
    {{Idle, IdleAiming}, {Crouching, CrouchingAiming}},
    {{Walking, WalkingAiming}, {CrouchWalking, CrouchWalkingAiming}},
    {{Jogging, JoggingAiming}, {Jogging, JoggingAiming}},
    {{Running, Running}, {Running, Running}},
};

constexpr float blendsPerSecond = 3;
constexpr float reloadVolume = 0.3f;

// Changes the parent only if the target hangs elsewhere, but sets the pose every time. A missing
// target is skipped.
void Adopt(Object& weapon, Object* hand, const HandIKInfo& pose) {
    if (!hand) return;
    if (hand->Parent() != &weapon) hand->SetParent(&weapon);
    hand->transform().SetLocalPose(pose.position, pose.rotation);
}

}  // namespace

void LowWeaponInfo::Validate(Wiring& wiring) const {
    wiring.Require(weapRenderer, "weapRenderer");
    wiring.Require(object().Get<AudioSource>(), "an AudioSource");
    if (shotgun) wiring.RequireAtLeast(reloadHandSteps, 5, "reloadHandSteps");
    if (grenade) wiring.RequireAtLeast(fireAnimSteps, 4, "fireAnimSteps");
}

void LowWeaponInfo::OnCreate() {
    audioSource = object().Get<AudioSource>();
}

// A reload cut short by hiding the weapon would otherwise leave `reloading` set and block
// UpdateIKPos. The exchange empties the stored slot, so that it is resumed once.
void LowWeaponInfo::OnEnable() {
    weapRenderer->SetEnabled(true);
    reloading = false;
    if (const auto slot = std::exchange(smoothResume, std::nullopt)) LoadIKInfo(*slot);
}

void LowWeaponInfo::Shoot() {
    if (muzzleFlash) muzzleFlash->Play();
    Play(fireSound, 1);
}

void LowWeaponInfo::ReloadSound(bool last) {
    Play(!shotgun || last ? reloadSound : reloadSound2, reloadVolume);
}

void LowWeaponInfo::Play(const SoundPtr& sound, float volume) {
    if (sound && audioSource && SoundIsOn()) audioSource->PlayOneShot(sound, volume);
}

void LowWeaponInfo::UpdateIKPos(MovementType movement, bool isAiming, bool isCrouching, bool firstTime) {
    if (reloading) return;
    LoadHandsIKInfo();
    // Walking, crouched and not aiming reads [1][1][0], which is CrouchWalking.
    const PoseSlot slot = poseTable[static_cast<int>(movement)][isCrouching][isAiming];
    // The blend below then starts at its own goal, so no movement is seen.
    if (firstTime) transform().SetLocalPose(weaponIKInfo[slot].position, weaponIKInfo[slot].rotation);
    LoadIKInfo(slot);
}

void LowWeaponInfo::LoadHandsIKInfo() {
    if (!ikController) return;
    Adopt(object(), ikController->rightHandIK, handIKInfo[0]);
    Adopt(object(), ikController->leftHandIK, handIKInfo[1]);
}

void LowWeaponInfo::LoadIKInfo(PoseSlot slot) {
    smoothIKMove.Stop();
    if (object().IsActive()) {
        smoothIKMove = Run(BlendTo(slot));
    } else {
        smoothResume = slot;
    }
}

// Starts from wherever the weapon is now, so an interrupted blend goes on without a jump. At 30
// frames a second each frame adds 0.1, which makes about ten frames.
Routine LowWeaponInfo::BlendTo(PoseSlot slot) {
    const Pose from{transform().LocalPosition(), transform().LocalRotation()};
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t += blendsPerSecond * Time::Delta();
        const Pose pose = Lerp(from, weaponIKInfo[slot], t);
        transform().SetLocalPose(pose.position, pose.rotation);
    }
}

}  // namespace corvadine
