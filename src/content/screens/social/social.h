#pragma once

#include "platform/scene/object.h"

namespace corvadine {
class DialogsUI;
class MapUIManager;
}  // namespace corvadine

namespace corvadine::content {

struct CityScene;

void BuildTeamLobbyScene();

// These are part of the HUD, and stay hidden in single-player.

/// The chat, the kill feed and the name tags.
void BuildMultiplayerOverlay(const CityScene& city);
/// The players list with its four dialogs, and the buttons on the big map that lead to them.
void BuildSocialScreens(const CityScene& city, MapUIManager& map);
void AddCrewDialog(DialogsUI& dialogs);
void AddRewardsDialog(DialogsUI& dialogs);
/// A row of the players list or of a crew's.
Object& BuildPlayerRow();

}  // namespace corvadine::content
