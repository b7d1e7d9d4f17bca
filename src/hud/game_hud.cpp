/*
 * Switches the player's controls, the stats and, in multiplayer, the overlay together, and tells
 * which team the player is on.
 */
#include "hud/game_hud.h"

#include "core/game_manager.h"
#include "hud/status/stats_ui.h"
#include "online/social/multiplayer_ui.h"
#include "player/player_controller.h"

namespace corvadine {
namespace {

// The vehicle is checked at each call and nothing is remembered, so showing brings up the controls
// that fit the player then, even if others were hidden before.
PlayerController::CanvasType ControlsOf(const PlayerController& player) {
    return player.IsInVehicle() ? PlayerController::CanvasType::CarView : PlayerController::CanvasType::FirstPerson;
}

}  // namespace

void HideGameHud() {
    PlayerController& player = *PlayerController::Instance();
    player.HideCanvas(ControlsOf(player));
    StatsUI::Instance()->HideStats();
    if (InMultiplayer()) MultiplayerUI::Instance()->HideMultiplayerUI();
}

void ShowGameHud() {
    PlayerController& player = *PlayerController::Instance();
    player.ShowCanvas(ControlsOf(player));
    StatsUI::Instance()->ShowStats();
    if (InMultiplayer()) MultiplayerUI::Instance()->ShowMultiplayerUI();
}

bool PlayerIsCop() {
    return GameManager::Instance()->playerTeam == GameManager::Cop;
}

}  // namespace corvadine
