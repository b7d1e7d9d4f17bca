/*
 * Words the HUD's warnings as rich text, with the team colours taken from the game manager as hex.
 * StopShooting and EnemiesOf only return text, while Refuse and ShowTrackingWarning put it on the
 * screen.
 */
#include "core/warnings.h"

#include "core/game_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"

namespace corvadine {

std::string StopShooting(std::string_view whom, std::string_view advice) {
    return fmt::format("<color=red>STOP</color> shooting {}!\n{}", whom, advice);
}

std::string EnemiesOf(int team) {
    const GameManager& game = *GameManager::Instance();
    // A team other than Cop gets the robbers' advice.
    return team == GameManager::Cop
               ? fmt::format("Focus on the <color=#{}>wanted</color> robbers!", ToHex(game.robberRed))
               : fmt::format("Focus on the <color=#{}>cops</color>!", ToHex(game.copBlue));
}

bool Refuse(const std::string& warning) {
    StatsUI::Instance()->ShowShootingWarning(warning);
    // The constant result lets a rule show its warning and refuse in one return statement.
    return false;
}

void ShowTrackingWarning(float seconds) {
    ObjectivesUI::Instance()->ShowNotification(
        fmt::format("<color=#{}>This vehicle is tracked by <b><color=red>GPS</color></b>!</color>",
                    ToHex(GameManager::Instance()->copBlue)),
        "You can't escape the police in this vehicle!", {225, 40}, seconds);
}

}  // namespace corvadine
