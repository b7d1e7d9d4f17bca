/*
 * Arms the player and tells the game manager how to build its pooled grenades, blasts, crashes,
 * taser wires and ragdolls. BuildWeapons hangs a first-person view from the player's camera, with
 * the held weapons, the animated hands and a second camera that draws them over the world. It then
 * adds the armoury, the animations, the weapons manager and the shooting controller to the player
 * and links them to one another. The links fix the order: a component has to exist, with the
 * fields that others read already set, before it is handed on.
 */
#include "content/weapons/combat.h"

#include "content/characters/ragdoll_builder.h"
#include "content/kit/materials.h"
#include "content/scenes/city_scene.h"
#include "content/vehicles/vehicle_sounds.h"
#include "content/weapons/blast_effects.h"
#include "content/weapons/hand_models.h"
#include "content/weapons/held_weapons.h"
#include "content/weapons/shot_effects.h"
#include "content/weapons/weapon_clips.h"
#include "content/weapons/weapon_models.h"
#include "content/weapons/weapon_shapes.h"
#include "content/weapons/weapon_sounds.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/effects/sfx_autoplay.h"
#include "player/weapons/grenade.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/weaps_animations.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine::content {
namespace {

using GrenadeTypes = Grenade::GrenadeTypes;

// Builds an inactive template whose parts depend on the type. An impact grenade gets just the
// model, the body and the solid collider; the others also get drag, a bouncing surface, a trigger
// and a sound for the bounce.
Object& BuildGrenade(GrenadeTypes type, MeshPtr mesh) {
    // With this mass a tap lobs it at 9 m/s and the strongest throw at 36.
    constexpr float kilograms = 2.8f;
    constexpr float radius = 0.06f;
    constexpr float drawnLarger = 1.5f;
    Object& root = NewObject("Grenade");
    root.SetActive(false);
    root.SetTag(Tag::Grenade);
    root.SetLayer(Layer::IgnoreExplosionRaycast);
    // The model is a child so that its scale of 1.5 enlarges the picture alone and leaves the
    // colliders on the root at their true size.
    root.AddChild("Model")
        .Add<MeshRenderer>(std::move(mesh), SolidMaterial())
        .transform()
        .SetLocalScale(Vec3::one * drawnLarger);

    Grenade& grenade = root.Add<Grenade>();
    grenade.grenadeType = type;
    grenade.rigidBody = root.Add<RigidBody>(kilograms);
    // At 36 m/s it covers 0.6 m in a sixtieth of a second, five times its own width of 0.12 m, so
    // testing only where it ends up could miss a thin wall.
    grenade.rigidBody->sweeps = true;
    grenade.bodyCollider = root.Add<SphereCollider>(radius);
    // Returning here leaves the trigger, the audio source and the collision sound unset for this
    // type, so code that uses them has to allow for that.
    if (type == GrenadeTypes::ImpactGrenade) return root;

    grenade.rigidBody->drag = 0.3f;
    // Strong angular drag soon stops the roll, which a sphere would otherwise keep up for long on
    // a flat floor.
    grenade.rigidBody->angularDrag = 14;
    grenade.bodyCollider->SetSurfaceMaterial(
        PhysicsMaterial{.friction = 0.9f, .bounciness = 0.3f, .bounceMix = PhysicsMaterial::Mix::Higher});
    // The trigger reaches 0.12 m, twice as far as the solid sphere that it surrounds, and blocks
    // nothing itself.
    grenade.collisionTrigger = root.Add<SphereCollider>(2 * radius).SetTrigger(true);
    grenade.audioSource = root.Add<AudioSource>().Positional(4, 50);
    grenade.collisionSound = GrenadeBounceSound();
    return root;
}

Object& BuildCrash() {
    // The root's forward axis points at the sky, and the sparks added to it below take their
    // direction from there.
    Object& root = NewObject("Crash", {}, Quat::LookRotation(Vec3::up, Vec3::back));
    SFXAutoplay& crash = root.Add<SFXAutoplay>();
    crash.audioSource = root.Add<AudioSource>().Positional(12, 150);
    crash.clips = CrashSounds();
    crash.minPitch = 0.85f;
    crash.maxPitch = 1.15f;
    crash.particles = AddSparks(root);
    return root;
}

// The pools are given functions to call, so no pooled object is made here. The grenade meshes,
// however, are fetched at once and kept inside the bound calls, and a build receives a copy of the
// pointer, which BuildGrenade may then move from.
void SetPoolTemplates(GameManager& manager) {
    manager.carCrashSounds.build = BuildCrash;
    manager.taserWireProjectiles.build = BuildTaserWire;
    manager.grenadesPool.build = std::bind(BuildGrenade, GrenadeTypes::Grenade, WeaponMesh(WeaponIndex::fragGrenade));
    manager.stunGrenadesPool.build =
        std::bind(BuildGrenade, GrenadeTypes::StunGrenade, WeaponMesh(WeaponIndex::stunGrenade));
    manager.gunGrenadesPool.build = std::bind(BuildGrenade, GrenadeTypes::ImpactGrenade, LauncherRound());
    manager.grenadeExplosions.build = BuildFragBlast;
    manager.stunGrenadeExplosions.build = BuildStunBlast;
    manager.ragdollPool.build = BuildRagdoll;
}

/// It draws after the world, so that the weapon never sinks into a wall.
Camera& AddWeaponsCamera(Object& view) {
    Camera& camera = view.AddChild("WeaponsCamera").Add<Camera>();
    camera.depth = 1;
    // Clearing depth alone keeps the picture of the world that is already there, yet lets the
    // weapon pass in front of walls that are nearer than it is.
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = MaskOf(Layer::FirstPerson);
    camera.nearClip = 0.02f;
    camera.farClip = 5;
    return camera;
}

// The hands hang from Sway, which is the bone given to the animator, so a clip that moves it moves
// the hands of whichever set is shown. Besides returning the animator, this fills armoury.hands.
// The cast needs the HandSet values to run from 0 without gaps.
Animator& AddRig(Object& view, PlayerWeapons& armoury) {
    Object& rig = view.AddChild("Rig");
    Object& sway = rig.AddChild("Sway");
    for (int set = 0; set < PlayerWeapons::handSetCount; ++set) {
        armoury.hands[set] = AddHands(sway, static_cast<PlayerWeapons::HandSet>(set));
    }
    Animator& animator = rig.Add<Animator>();
    animator.SetBones({sway});
    animator.SetController(RigController());
    return animator;
}

}  // namespace

void BuildWeapons(const CityScene& city) {
    SetPoolTemplates(city.manager);
    Object& view = city.controller.PlayerCamera->object().AddChild("Weapons");
    // The weapons camera draws this layer and no other, so anything meant to be seen in first
    // person has to be on it.
    view.SetLayer(Layer::FirstPerson);

    Object& container = view.AddChild("Container");
    PlayerWeapons& armoury = city.player.Add<PlayerWeapons>();
    // An empty entry takes place 0, so that a weapon's index is also its place in the list: index
    // 1 lands in weapons[1], and the list ends up with Count + 1 entries.
    armoury.weapons.emplace_back();
    for (int index = 1; index <= MPWeaponsData::Count; ++index)
        armoury.weapons.push_back(AddHeldWeapon(container, index));

    WeapsAnimations& animations = city.player.Add<WeapsAnimations>();
    animations.playerController = city.controller.fp_Controller;
    animations.mainAnimator = AddRig(view, armoury);

    WeapsManager& manager = city.player.Add<WeapsManager>();
    manager.playerController = city.controller;
    manager.playerCharacterInfo = city.controller.playerCharacterInfo;
    manager.fpController = city.controller.fp_Controller;
    manager.playerWeapons = armoury;
    manager.weapsAnimations = animations;
    manager.weapsCamera = AddWeaponsCamera(view);
    manager.weapsContainer = container;
    city.controller.weapsManager = manager;

    ShootingController& shooting = city.player.Add<ShootingController>();
    shooting.weapsManager = manager;
    shooting.weapsAnimations = animations;
    shooting.cameraLook = city.controller.fP_CameraLook;
    shooting.gunAudio = view.Add<AudioSource>();
    // This reads the camera back from the manager, so the manager's field must be set by now.
    shooting.weapsCamera = manager.weapsCamera->object();
    shooting.bulletImpactEffects = BulletImpacts();
    // The manager and the shooting controller refer to each other, so this half of the link has to
    // wait until both exist.
    manager.shootingController = shooting;
}

}  // namespace corvadine::content
