#pragma once

#include "platform/scene/scenes.h"
#include "player/player_controller.h"

namespace corvadine {
class GameManager;
}

namespace corvadine::content {

/// The city scene while it is being built. The manager, the controller, the proxy, the player's body and his cameras
/// exist from the start; each builder adds its own things and fills in their fields on these.
struct CityScene {
    GameManager& manager;
    PlayerController& controller;
    /// The first-person body, tagged "Player".
    Object& player;

    void SetCanvas(PlayerController::CanvasType type, Canvas& canvas) const;
};

SceneBuilder PrepareCityScene();

/// Jobs, traffic and people, which are added to the city.
void BuildSingleplayerScene();

}  // namespace corvadine::content
