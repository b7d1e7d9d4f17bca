/*
 * Builds the player's objects and hands them to the scene's controller and manager, which must
 * exist already. The body carries movement and input, the head hangs from it and carries the
 * cameras, and a separate proxy object stands for the player's position. The head has to be made
 * before the view, which hangs its cameras there and gives the head to the look component.
 */
#include "content/player/player.h"

#include "content/player/step_sounds.h"
#include "content/scenes/city_scene.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"
#include "player/camera/camera_transparency_fix.h"
#include "player/character/character_info.h"
#include "player/controls/fp_input.h"
#include "player/fp_collisions.h"
#include "player/movement/fp_camera_look.h"
#include "player/movement/fp_controller.h"
#include "player/movement/fp_fast_turn.h"
#include "player/movement/fp_foot_steps.h"
#include "player/player_position.h"

namespace corvadine::content {
namespace {

constexpr float bodyRadius = 0.38f;
// Taken from the proxy's own figure, so that the capsule and the position code agree on where the
// player's centre is.
constexpr float bodyHeight = 2 * PlayerPosition::centreHeight;
constexpr Vec3 headPosition{0, 0.65f, 0};

void AddFootsteps(Object& player) {
    auto& steps = player.Add<FP_FootSteps>();
    steps.jumpSound = JumpSound();
    steps.landSound = LandingSound();
    steps.footsteps = {
        {{}, StepSounds(Ground::Paving)},
        {Tag::Road, StepSounds(Ground::Asphalt)},
        {Tag::Car, StepSounds(Ground::Metal)},
        {Tag::StreetProps, StepSounds(Ground::Metal)},
    };
}

void BuildBody(const CityScene& city) {
    Object& player = city.player;
    player.SetTag(Tag::Player);
    player.SetLayer(Layer::Character);
    player.Add<CapsuleMover>(bodyRadius, bodyHeight);
    player.Add<FP_Input>();
    player.Add<FP_Collisions>().playerController = city.controller;
    // Its keys, Q and E, press other controls.
    player.Add<FP_FastTurn>().SetEnabled(false);
    AddFootsteps(player);

    auto& character = player.Add<CharacterInfo>();
    character.isPlayer = city.controller;
    // One controller component is made here and shared. A second Add would leave the character and
    // the game controller with different ones.
    character.fp_controller = city.controller.fp_Controller = player.Add<FP_Controller>();
    city.controller.Player = city.manager.Player = player;
    city.controller.playerCharacterInfo = city.manager.playerCharacterInfo = character;
}

/// Its neck and shoulders stop it rolling once it has dropped, so that the dead player's view comes to rest askew.
Object& BuildHead(const CityScene& city) {
    Object& head = city.player.AddChild("Head", headPosition);
    head.SetLayer(Layer::Ragdoll);

    auto& body = head.Add<RigidBody>(60.f);
    // Kinematic, without gravity and with its colliders off, the head simply rides along as a
    // child of the body. To let it drop, all three have to be switched.
    body.SetKinematic(true).SetInterpolated(false);
    body.useGravity = false;
    body.drag = 0.8f;
    body.angularDrag = 3;
    city.controller.headBody = body;
    // The shoulder box reaches 0.3 m to each side, just past the 0.25 m sphere, so the head can't
    // roll on freely.
    city.controller.headColliders = {
        head.Add<SphereCollider>(0.25f),
        head.Add<CapsuleCollider>(0.16f, 0.9f, Vec3{0, -0.55f, 0}),
        head.Add<BoxCollider>(Vec3{0.6f, 0.2f, 0.3f}, Vec3{0, -0.35f, 0}),
    };
    for (Collider* collider : city.controller.headColliders) collider->SetEnabled(false);
    return head;
}

Camera& AddCamera(Object& parent, std::string name, float depth, LayerMask layers) {
    auto& camera = parent.AddChild(std::move(name)).Add<Camera>();
    camera.depth = depth;
    camera.cullingMask = layers;
    // Clearing depth alone keeps the picture of the cameras drawn before, so the views stack up.
    // The sky replaces this setting below.
    camera.clear = Camera::Clear::DepthOnly;
    return camera;
}

void BuildView(const CityScene& city, Object& head) {
    // UI and sky are left out because they have cameras of their own below, and would otherwise be
    // drawn twice.
    Camera& eyes = AddCamera(head, "PlayerCamera", 0,
                             allLayers & ~MaskOf(Layer::UI, Layer::Sky, Layer::FirstPerson, Layer::Lobby));
    eyes.object().Add<CameraTransparencyFix>();
    eyes.object().Add<AudioListener>();
    Camera& interface = AddCamera(eyes.object(), "UICamera", 10, MaskOf(Layer::UI));
    // It hangs from the interface's camera, and so goes with it into a vehicle's view.
    Camera& sky = AddCamera(interface.object(), "SkyCamera", -1, MaskOf(Layer::Sky));
    // With the lowest depth, -1, the sky is the bottom layer and fills the whole background. The
    // eyes, at 0, and the interface, at 10, then go on top.
    sky.clear = Camera::Clear::Skybox;
    sky.backdrop = true;
    city.controller.PlayerCamera = eyes;
    city.controller.UICamera = interface;
    city.controller.SkyCamera = sky;

    auto& look = city.player.Add<FP_CameraLook>();
    look.PlayerHead = head;
    // The bob is given the eyes' object and not the head, so the head's body and colliders are
    // left out of it. The other two cameras hang from the eyes and move with them.
    look.headBob = {.MainCamera = eyes.object(), .BobHeight = 0.07f, .BobSwayAngle = 0.25f, .BobSideMovement = 0.02f};
    city.controller.fP_CameraLook = look;
}

void BuildProxy(const CityScene& city) {
    // It is an object of its own and not a child of the player, so it needs the link to him that
    // is set below.
    Object& object = NewObject("PlayerPosition");
    object.SetTag(Tag::PlayerPosition);
    object.SetLayer(Layer::PlayerPosition);
    object.Add<RigidBody>().SetKinematic(true).SetInterpolated(false);

    auto& proxy = object.Add<PlayerPosition>();
    proxy.Player = city.player;
    proxy.hull = object.Add<BoxCollider>();
    // As a trigger it can be detected without pushing anything away.
    proxy.hull->SetTrigger(true);
    // The police look for a point 1 m above him.
    proxy.hullOnFoot = {{-0.45f, -0.92f, -0.45f}, {0.45f, 1.1f, 0.45f}};
    // Large enough to go round a vehicle: 2.9 m wide, 3.2 m high and 6.6 m long, against 0.9 m
    // wide and about 2 m high on foot.
    proxy.hullInVehicle = {{-1.45f, -0.6f, -3.3f}, {1.45f, 2.6f, 3.3f}};
    city.controller.playerPosition = city.manager.playerPosition = proxy;

    // It moves twice a second, so it must reach further than a car flies in that time.
    proxy.ground = NewObject("Ground", {0, -100, 0});
    proxy.ground->SetLayer(Layer::Terrain);
    // The box is 1 m thick and set down by half of that, so its top is level with the object's own
    // position. It reaches 120 m each way, which a car could outrun in half a second only above
    // 240 m/s.
    proxy.ground->Add<BoxCollider>(Vec3{240, 1, 240}, Vec3{0, -0.5f, 0});
}

}  // namespace

void BuildPlayer(const CityScene& city) {
    BuildBody(city);
    BuildView(city, BuildHead(city));
    BuildProxy(city);
}

}  // namespace corvadine::content
