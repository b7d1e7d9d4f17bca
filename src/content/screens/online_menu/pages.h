#pragma once

#include "content/kit/widgets.h"
#include "online/menu/mp_main_menu.h"

// The pages of the multiplayer menu. Each fills a rectangle of `pageSize`.

namespace corvadine::content {

inline constexpr Vec2 pageSize{MPMainMenu::rowWidth + 8, 330};

void FillGamesPage(MPMainMenu& menu, Object& page);
void FillFriendsPage(MPMainMenu& menu, Object& page);
void FillTopPlayersPage(MPMainMenu& menu, Object& page);
void FillStatsPage(MPMainMenu& menu, Object& page);
void FillAccountPage(MPMainMenu& menu, Object& page);

/// It takes the place of the menu's main panel.
void BuildFriendCard(MPMainMenu& menu);

}  // namespace corvadine::content
