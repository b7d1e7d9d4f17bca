#include "content/screens/hud/hud.h"

#include "content/screens/hud/hud_screens.h"

namespace corvadine::content {

void BuildHud(const CityScene& city) {
    BuildStatusScreen(city);
    BuildObjectivesScreen(city);
    BuildWeaponScreen(city);
    BuildWeaponsMenu(city);
    BuildDialogs(city, BuildMapScreens(city));
}

}  // namespace corvadine::content
