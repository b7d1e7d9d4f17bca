#pragma once

#include "content/kit/widgets.h"
#include "content/scenes/city_scene.h"

namespace corvadine {
class MapUIManager;
}

// The pieces of BuildHud. Each makes the component that runs it too.
namespace corvadine::content {

/// Health, money, wanted stars and fuel, and the overlays of damage and death.
void BuildStatusScreen(const CityScene& city);
/// Prompts, notifications, progress bars, the squad's orders and the job-complete panel.
void BuildObjectivesScreen(const CityScene& city);
/// The weapon's corner of the HUD.
void BuildWeaponScreen(const CityScene& city);
/// The strip of what the player carries, and the shop.
void BuildWeaponsMenu(const CityScene& city);
MapUIManager& BuildMapScreens(const CityScene& city);
/// One of the column of buttons at the right of the big map. Rows count from the bottom.
ButtonParts AddBigMapButton(MapUIManager& map, int row, std::string caption, Icon icon, Color color = theme::neutral);
/// Also adds the buttons that open dialogs to the big map.
void BuildDialogs(const CityScene& city, MapUIManager& map);
Object& BuildTutorial();

}  // namespace corvadine::content
