#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"
#include "player/character/movement_type.h"

namespace corvadine {

class AudioSource;
class IKController;
class MeshRenderer;
class ParticleSystem;

/// A weapon's pose in its holder.
using PoseIKInfo = Pose;
/// A wrist's pose on the weapon.
using HandIKInfo = Pose;

/// A pose, and the seconds that it takes to get there.
struct TimedPose {
    Pose pose;
    float time = 0;
};

using ReloadWeaponInfo = TimedPose;
using ReloadHandStepInfo = TimedPose;

/// One step of a recorded shot or throw. Both poses are in the weapon's holder.
struct FireAnimStepInfo {
    Pose weapon;
    Pose leftHand;
    float time = 0;
};

/// A weapon as seen in the hands of somebody else, with the recorded ways of holding, firing and reloading it.
class LowWeaponInfo final : public Component {
public:
    /// The slots of `weaponIKInfo`.
    enum PoseSlot : int {
        Idle,
        IdleAiming,
        Walking,
        WalkingAiming,
        Jogging,
        JoggingAiming,
        Running,
        Crouching,
        CrouchingAiming,
        CrouchWalking,
        CrouchWalkingAiming,
    };
    static constexpr int poseSlotCount = 13;

    /// The classes that the humanoid's animation tells apart. Only a firearm makes an AI turn his chest.
    enum WeaponClass : int { Unarmed, Firearm, Thrown };

    /// The model's number, which is its weapon index.
    int wid = 0;
    WeaponClass id = Firearm;
    Ref<MeshRenderer> weapRenderer;
    Ref<ParticleSystem> muzzleFlash;

    bool automatic = false;
    bool shotgun = false;
    bool grenade = false;
    bool customFireAnimation = false;
    /// Seconds between shots.
    float fireRate = 0;
    /// Of an AI's shot.
    float damage = 0;

    SoundPtr fireSound;
    /// For a shotgun the pump, and then the sound of one shell.
    SoundPtr reloadSound;
    SoundPtr reloadSound2;

    /// Right, then left.
    std::array<HandIKInfo, 2> handIKInfo;
    std::array<PoseIKInfo, poseSlotCount> weaponIKInfo;
    ReloadWeaponInfo reloadWeapInfo;
    /// A shotgun repeats all but the last three for each shell; the last two work the pump.
    std::vector<ReloadHandStepInfo> reloadHandSteps;
    /// A grenade leaves the hand with three of these to go.
    std::vector<FireAnimStepInfo> fireAnimSteps;

    Ref<IKController> ikController;
    bool reloading = false;

    /// The flash and the sound.
    void Shoot();
    void ReloadSound(bool last);
    /// Takes the hands and blends to the pose for this stance, or jumps there the `firstTime`.
    void UpdateIKPos(MovementType movement, bool isAiming, bool isCrouching, bool firstTime);
    /// Leaves the weapon where it is, for a recorded movement to take over.
    void StopBlending() { smoothIKMove.Stop(); }

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void OnEnable() override;

    void LoadHandsIKInfo();
    void LoadIKInfo(PoseSlot slot);
    Routine BlendTo(PoseSlot slot);
    void Play(const SoundPtr& sound, float volume);

    Ref<AudioSource> audioSource;
    RoutineHandle smoothIKMove;
    /// A pose that was asked for while the weapon was hidden.
    std::optional<PoseSlot> smoothResume;
};

}  // namespace corvadine
