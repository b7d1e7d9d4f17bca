/*
 * Turns the designed controls into working ones for the city and connects them to the player, his
 * weapons and the vehicles. Each of the three sets becomes a LiveSet: its constructor makes the
 * canvas, gives every face the components for its kind, and registers the canvas with the
 * controller, switched off. The build functions then fetch controls by name and store them in the
 * input components and the controller. The names must therefore match those in the design tables.
 */
#include "content/screens/controls/controls.h"

#include "content/scenes/city_scene.h"
#include "content/screens/controls/control_sets.h"
#include "core/profile/player_data.h"
#include "player/controls/control_info.h"
#include "player/controls/fp_input.h"
#include "player/weapons/shooting_controller.h"
#include "world/vehicles/car_input.h"
#include "world/vehicles/heli_input.h"

namespace corvadine::content {
namespace {

using CanvasType = PlayerController::CanvasType;
using Kind = ControlDesign::Kind;

constexpr float restingAlpha = 0.7f;
/// Reviving, an objective and a store all come before a door.
constexpr int doorKeyRank = 9;

// Adds the components that the control's kind calls for. The face must come from AddControl, since
// a stick needs the ControlInfo made there.
void BringToLife(Image& face, const ControlDesign& design) {
    Object& control = face.object();
    // Look pads and sticks have no key of their own and get separate bindings below. E is shared
    // with other actions, so a door's binding carries doorKeyRank; the other keys use 0.
    if (design.key != Key::Count) control.Add<KeyBinding>(design.key, design.key == Key::E ? doorKeyRank : 0);
    switch (design.kind) {
    case Kind::LookPad:
        // The pad is invisible but keeps its image, which is what receives the touches.
        face.SetColor(Color::clear);
        control.Add<MouseLookBinding>();
        control.Add<FP_Lookpad>();
        break;
    case Kind::Stick: {
        control.Add<StickBinding>();
        auto& stick = control.Add<FP_Joystick>();
        // Without the knob from controlChild the joystick would have no part to move.
        stick.stick = control.Get<ControlInfo>()->controlChild;
        stick.colorAlpha.idleAlpha = restingAlpha;
        break;
    }
    case Kind::Held: control.Add<FP_Button>().defaultAlpha = restingAlpha; break;
    // Only this kind gets a Button, and both Prompt and the scope's wiring fetch one. Changing
    // such a design to Held would leave them without it.
    case Kind::Tapped: MakeButton(face); break;
    }
}

/// A set's canvas in the city, with its controls by name.
class LiveSet {
public:
    LiveSet(const CityScene& city, CanvasType type, int set, std::string name)
        : canvas(AddControlsCanvas(nullptr, std::move(name))) {
        // Everything is created before the canvas is switched off and handed to the controller
        // under its type.
        for (const ControlDesign& design : ControlsOf(set)) BringToLife(AddControl(canvas, set, design), design);
        canvas.SetEnabled(false);
        city.SetCanvas(type, canvas);
    }

    // Finds a control by its design name and returns one of its components. There is no fallback:
    // the name must be in this set's table, and T must be something that AddControl or BringToLife
    // has added for that kind.
    template <class T>
    T& Get(std::string_view name) const {
        return *canvas.object().FindChild(name)->Get<T>();
    }

    /// A button that is hidden until the game shows it.
    Image& Prompt(std::string_view name, PlayerController& controller, void (PlayerController::*action)()) const {
        Image& face = Get<Image>(name);
        ButtonParts{Get<Button>(name), face}.Calls(controller, action);
        // Only the image is switched off; the object stays active, and the returned image is what
        // the controller keeps to show it again.
        face.SetEnabled(false);
        return face;
    }

private:
    // A LiveSet is just a way to look things up while wiring. The canvas belongs to the scene and
    // stays when the LiveSet goes.
    Canvas& canvas;
};

void WireWeaponControls(const LiveSet& set) {
    // The instance is dereferenced at once, so the weapons must be built before the controls.
    ShootingController& shooting = *ShootingController::Instance();
    shooting.shotButton = set.Get<FP_Button>("Fire");
    shooting.shotButtonImage = set.Get<Image>("Fire");
    // One Fire button serves all weapons by changing its picture: bullets first, then the frag,
    // then the stun grenade.
    shooting.shotButtonSprites = {SpriteOf(ControlPicture::Bullets), SpriteOf(ControlPicture::Frag),
                                  SpriteOf(ControlPicture::StunGrenade)};
    shooting.reloadButton = set.Get<FP_Button>("Reload");
    shooting.scopeButton = set.Get<Image>("Scope");
    ButtonParts{set.Get<Button>("Scope"), *shooting.scopeButton}.Calls(shooting,
                                                                       &ShootingController::SniperScopeButtonPressed);
    // Here the whole objects are deactivated, not just their images as in Prompt, so their
    // components rest as well.
    for (const char* name : {"Fire", "Reload", "Scope"}) set.Get<Image>(name).object().SetActive(false);
}

void BuildOnFoot(const CityScene& city) {
    const LiveSet set(city, CanvasType::FirstPerson, PlayerData::OnFootControls, "FirstPerson");
    // Fire's FP_Button is given both to this input and, below, to the shooting controller; the two
    // share one component.
    city.player.Get<FP_Input>()->mobileInputs = {
        .moveJoystick = set.Get<FP_Joystick>("Stick"),
        .lookPad = set.Get<FP_Lookpad>("LookPad"),
        .runButton = set.Get<FP_Button>("Run"),
        .jumpButton = set.Get<FP_Button>("Jump"),
        .crouchButton = set.Get<FP_Button>("Crouch"),
        .shotButton = set.Get<FP_Button>("Fire"),
    };
    WireWeaponControls(set);

    PlayerController& controller = city.controller;
    // The same prompt serves for driving and for riding along, which is why the controller gets an
    // icon for each.
    controller.enterCarButton = set.Prompt("EnterVehicle", controller, &PlayerController::EnterVehicle);
    controller.enterCarDriveIcon = SpriteOf(ControlPicture::Drive);
    controller.enterCarPassengerIcon = SpriteOf(ControlPicture::Ride);
    controller.fpDoorHandle = set.Prompt("Door", controller, &PlayerController::DoorHandlePressed);
    controller.openDoorSprite = SpriteOf(ControlPicture::OpenDoor);
    controller.closeDoorSprite = SpriteOf(ControlPicture::CloseDoor);
}

// Does what the car and the helicopter have in common: an input object that starts switched off,
// the look pad, the rear view and the exit prompt. Input must have these fields. Every name in
// driversControls has to be in the set, and its image is added to controlsImages; the look pad,
// LookBack and ExitVehicle are left out of that list.
template <class Input>
Input& AddVehicleInput(const CityScene& city, const LiveSet& set, std::string name,
                       std::initializer_list<const char*> driversControls) {
    auto& input = NewObject(std::move(name)).Add<Input>();
    input.SetEnabled(false);
    input.cameraLookpad = set.Get<FP_Lookpad>("LookPad");
    input.backCameraButton = set.Get<FP_Button>("LookBack");
    input.exitButton = set.Prompt("ExitVehicle", city.controller, &PlayerController::ExitVehicle);
    for (const char* control : driversControls) input.controlsImages.emplace_back(set.Get<Image>(control));
    return input;
}

void BuildCar(const CityScene& city) {
    const LiveSet set(city, CanvasType::CarView, PlayerData::CarControls, "CarView");
    auto& input =
        AddVehicleInput<CAR_Input>(city, set, "CarInput", {"Gas", "Brake", "SteerLeft", "SteerRight", "HandBrake"});
    input.gasButton = set.Get<FP_Button>("Gas");
    input.brakeButton = set.Get<FP_Button>("Brake");
    input.steerLeft = set.Get<FP_Button>("SteerLeft");
    input.steerRight = set.Get<FP_Button>("SteerRight");
    input.handBrake = set.Get<FP_Button>("HandBrake");
    city.controller.car_Input = input;
    // The car has its own door prompt besides the one on foot, and both call the same action. The
    // helicopter's set has none.
    city.controller.carDoorHandle = set.Prompt("Door", city.controller, &PlayerController::DoorHandlePressed);
}

void BuildHelicopter(const CityScene& city) {
    const LiveSet set(city, CanvasType::HelicopterView, PlayerData::HelicopterControls, "HelicopterView");
    // Flying uses a stick where the car has separate steering buttons, so the stick is listed
    // among the driver's controls.
    auto& input = AddVehicleInput<HELI_Input>(city, set, "HelicopterInput", {"Stick", "Ascend", "Descend"});
    input.moveJoystick = set.Get<FP_Joystick>("Stick");
    input.ascendButton = set.Get<FP_Button>("Ascend");
    input.descendButton = set.Get<FP_Button>("Descend");
    city.controller.heli_Input = input;
}

}  // namespace

// Each call fills a different canvas slot of the controller. The one on foot also needs the
// player's FP_Input to be there already.
void BuildControls(const CityScene& city) {
    BuildOnFoot(city);
    BuildCar(city);
    BuildHelicopter(city);
}

}  // namespace corvadine::content
