#pragma once

namespace corvadine {
class MainMenu;
}

namespace corvadine::content {

struct CityScene;

/// The three sets of on-screen controls with their keys, and the inputs of the car and the helicopter. The player's
/// weapons must have been built.
void BuildControls(const CityScene& city);

/// The editor for them, in the main menu's scene.
void BuildControlsEditor(MainMenu& menu);

}  // namespace corvadine::content
