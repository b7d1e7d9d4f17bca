#pragma once

namespace corvadine::content {

struct CityScene;

/// Arms the player and gives the manager its pooled effects. The controls and the HUD then add their widgets to the
/// components that this puts on him.
void BuildWeapons(const CityScene& city);

/// The dot, the crosshair, the hit marker and the scope, behind the controls of the first-person canvas.
void BuildSights(const CityScene& city);

}  // namespace corvadine::content
