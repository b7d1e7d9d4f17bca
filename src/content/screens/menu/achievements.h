#pragma once

namespace corvadine {
class MainMenu;
class Object;
class PlayerData;
}  // namespace corvadine

namespace corvadine::content {

void DefineAchievements(PlayerData& profile);

/// Returns the page's panel. Its close button leads back to `home`.
Object& BuildAchievementsPage(MainMenu& menu, Object& home);

}  // namespace corvadine::content
