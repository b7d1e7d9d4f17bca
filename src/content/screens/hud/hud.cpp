/*
 * Builds the city's HUD screen by screen; the map's screens come before the dialogs, which add
 * their own buttons to the map.
 */
#include "content/screens/hud/hud.h"

#include "content/screens/hud/hud_screens.h"
#include "content/screens/social/social.h"

namespace corvadine::content {

void BuildHud(const CityScene& city) {
    BuildStatusScreen(city);
    BuildObjectivesScreen(city);
    BuildWeaponScreen(city);
    BuildWeaponsMenu(city);
    BuildDialogs(city, BuildMapScreens(city));
    BuildMultiplayerOverlay(city);
}

}  // namespace corvadine::content
