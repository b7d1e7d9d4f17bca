#pragma once

#include "content/kit/captions.h"
#include "content/scenes/city_scene.h"

namespace corvadine {
class HoldToLoad;
}

// What the screens of the city share.
namespace corvadine::content {

/// Sort orders, from the bottom up.
namespace hudOrder {
/// Blood and sparks, which must not hide the touch controls.
inline constexpr int wounds = theme::order::controls - 1;
inline constexpr int multiplayer = theme::order::hud - 1;
inline constexpr int status = theme::order::hud;
inline constexpr int weapon = status + 1;
inline constexpr int miniMap = status + 2;
inline constexpr int objectives = status + 3;
inline constexpr int tutorial = status + 4;
inline constexpr int glare = status + 5;
/// The weapons menu, the big map, the players list and the lobby.
inline constexpr int panels = 100;
}  // namespace hudOrder

/// The room left free along the screen's edges.
inline constexpr float hudMargin = 10;
/// The plates in the two top corners.
inline constexpr Vec2 miniMapSize{151, 104};
/// A job's icon on the minimap, in map units.
inline constexpr float miniMapIconSide = 15;
inline constexpr Vec2 weaponButtonSize{124, 50};
/// What lies under text in the teams' colours, which are too dark for glass.
inline constexpr Color paper = Color::Hex(0xF3EEE2, 0.94f);
inline constexpr Color ink = Color::Hex(0x252A36);

/// One of the player's canvases, which shows only while he looks through his own eyes or rides.
Canvas& AddHudCanvas(const CityScene& city, Under parent, std::string name, PlayerController::CanvasType type,
                     int order);

/// A point of the parent about which its children are drawn larger or smaller. The rules give sizes and positions in
/// units of their own, and this fits them to the screen.
UiRect& AddZoom(Under parent, Align corner, Vec2 offset, float scale);

/// A panel that lets touches through to the controls beneath it.
Image& AddPlate(Under parent, std::string name, const Place& place, Color color = theme::glass);
/// Three stars side by side, of which the fill shows some.
Image& AddStarRow(Under parent, std::string name, const Place& place, Color color);
inline constexpr Color emptyStarColor = Color::Hex(0x667088);

/// One of a row of buttons along the bottom of a dialog.
ButtonParts AddAnswer(Under panel, int index, int count, std::string caption, Color color = theme::neutral);
/// The message between a dialog's top and its answers.
Label& AddDialogText(Under panel, float fromTop);
/// Binds a key to a button, and prints it on the button's lower left corner.
void AddShortcut(Image& face, Key key, std::string name, int rank = 0);

/// Makes a picture a button that must be held, with a bar that fills in `barPlace` meanwhile.
HoldToLoad& MakeHoldButton(Image& face, const Place& barPlace);

/// For what starts with its object switched off, and with its widget or canvas switched off.
template <class T>
T& Inactive(T& part) {
    part.object().SetActive(false);
    return part;
}

template <class T>
T& Disabled(T& component) {
    component.SetEnabled(false);
    return component;
}

}  // namespace corvadine::content
