/*
 * Holds the default layout of the on-foot, car and helicopter controls as tables, and turns an
 * entry into an image on a canvas. ControlsOf picks the table and AddControl makes the face with
 * its ControlInfo. What a control does is not decided here, so the same faces can serve for
 * editing and for play.
 */
#include "content/screens/controls/control_sets.h"

#include "content/kit/captions.h"
#include "core/profile/player_data.h"
#include "player/controls/control_info.h"

namespace corvadine::content {
namespace {

using enum ControlDesign::Kind;
using Picture = ControlPicture;

// The height is zero because PlaceOf stretches a pad along the whole right edge; only the width
// counts.
constexpr Vec2 padSize{440, 0};
constexpr Vec2 small{50, 50};
constexpr Vec2 medium{58, 58};
constexpr Vec2 large{82, 82};
constexpr Vec2 stickSize{130, 130};

// These stay where they are when the player changes between his feet and a vehicle.
constexpr Vec2 stickSpot{102, 92};
// The negative x counts from the right: the middle is 125 left of the bottom right corner and 212
// above it.
constexpr Vec2 vehicleSpot{-125, 212};

// The pad comes first so that it lies beneath the buttons that overlap it. The names are looked up
// as strings by the code that wires the controls, so renaming one means changing it there too. A
// stick has Key::Count, meaning no single key, and its caption is only a reminder.
constexpr ControlDesign onFoot[] = {
    {ControlInfo::OnFootPad, "LookPad", LookPad, Picture::None, {}, padSize},
    {0, "Stick", Stick, Picture::StickBase, stickSpot, stickSize, Key::Count, "W A S D"},
    {2, "Run", Held, Picture::Run, {-116, 40}, small, Key::Shift, "Shift"},
    {ControlInfo::Shooting, "Fire", Held, Picture::Bullets, {-124, 124}, large, Key::MouseLeft},
    {4, "Reload", Held, Picture::Reload, {-42, 190}, small, Key::R, "R"},
    {ControlInfo::Scope, "Scope", Tapped, Picture::Scope, {-204, 134}, small, Key::MouseRight},
    {6, "Jump", Held, Picture::Jump, {-40, 118}, small, Key::Space, "Space"},
    {7, "Crouch", Held, Picture::Crouch, {-46, 46}, small, Key::Control, "Ctrl"},
    {8, "EnterVehicle", Tapped, Picture::Drive, vehicleSpot, medium, Key::F, "F"},
    {9, "Door", Tapped, Picture::OpenDoor, {-82, 268}, medium, Key::E, "E"},
};

// Ids do not repeat between sets: the numbers written out run up to 9 on foot, from 11 to 18 here
// and from 21 to 25 in the helicopter. Keys do repeat, such as F for both entering and leaving.
constexpr ControlDesign inCar[] = {
    {ControlInfo::CarPad, "LookPad", LookPad, Picture::None, {}, padSize},
    {11, "SteerLeft", Held, Picture::Left, {60, 62}, large, Key::A, "A"},
    {12, "SteerRight", Held, Picture::Right, {156, 62}, large, Key::D, "D"},
    {13, "Gas", Held, Picture::Gas, {-50, 72}, {62, 104}, Key::W, "W"},
    {14, "Brake", Held, Picture::Brake, {-132, 55}, {76, 70}, Key::S, "S"},
    {15, "HandBrake", Held, Picture::HandBrake, {-132, 132}, medium, Key::Space, "Space"},
    {16, "ExitVehicle", Tapped, Picture::Exit, vehicleSpot, medium, Key::F, "F"},
    {17, "LookBack", Held, Picture::LookBack, {-214, 46}, small, Key::C, "C"},
    {18, "Door", Tapped, Picture::OpenDoor, {-46, 196}, medium, Key::E, "E"},
};

constexpr ControlDesign inHelicopter[] = {
    {ControlInfo::HelicopterPad, "LookPad", LookPad, Picture::None, {}, padSize},
    {21, "Stick", Stick, Picture::StickBase, stickSpot, stickSize, Key::Count, "W A S D"},
    {22, "Ascend", Held, Picture::Up, {-56, 142}, {72, 72}, Key::Space, "Space"},
    {23, "Descend", Held, Picture::Down, {-56, 56}, {72, 72}, Key::Control, "Ctrl"},
    {24, "ExitVehicle", Tapped, Picture::Exit, vehicleSpot, medium, Key::F, "F"},
    {25, "LookBack", Held, Picture::LookBack, {-140, 46}, small, Key::C, "C"},
};

// The sign of x chooses the corner: Run at -116 hangs from the bottom right, the stick at 102 from
// the bottom left. Zero counts as left.
Place PlaceOf(const ControlDesign& design) {
    if (design.kind == LookPad) return {{1, 0}, {1, 1}, {1, 0.5f}, {}, design.size};
    return Place::Around(design.position.x < 0 ? Align::BottomRight : Align::BottomLeft, design.position, design.size);
}

}  // namespace

// Any value other than the first two gets the helicopter's controls. The tables are static, so the
// span stays valid.
std::span<const ControlDesign> ControlsOf(int set) {
    if (set == PlayerData::OnFootControls) return onFoot;
    if (set == PlayerData::CarControls) return inCar;
    return inHelicopter;
}

Canvas& AddControlsCanvas(Under parent, std::string name) {
    Canvas& canvas = AddCanvas(parent, std::move(name), theme::order::controls);
    ScaleControls(canvas, PlayerData::defaultControlsResolution);
    return canvas;
}

Image& AddControl(Canvas& canvas, int set, const ControlDesign& design) {
    Image& face = AddImage(canvas, design.name, PlaceOf(design), SpriteOf(design.picture));
    face.takesTouches = true;
    face.object().Add<CanvasGroup>();
    auto& info = face.object().Add<ControlInfo>();
    info.controlId = design.id;
    info.controlType = set;
    // Of the controls that have a picture, the pedals are the only ones that are not square.
    info.useScale = design.picture == Picture::Gas || design.picture == Picture::Brake;
    if (design.kind == Stick) {
        // The knob is kept in controlChild, where the live joystick later finds the part it has to
        // move.
        info.controlChild =
            AsTrimming(AddImage(face, "Knob", Place::Centered({66, 66}), SpriteOf(Picture::StickKnob))).rect();
    }
    // Controls on a mouse button, such as Fire and Scope, have no cap to show.
    if (design.keyCap) AddKeyCap(face, design.keyCap);
    return face;
}

}  // namespace corvadine::content
