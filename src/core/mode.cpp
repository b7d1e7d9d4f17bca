/*
 * Both answers come from the GameController's flags, and both are false while there is no
 * GameController.
 */
#include "core/mode.h"

#include "core/game_controller.h"

namespace corvadine {

bool InSingleplayer() {
    return GameController::Instance() && GameController::Instance()->isSingleplayer;
}

bool InMultiplayer() {
    return GameController::Instance() && GameController::Instance()->isMultiplayer;
}

}  // namespace corvadine
