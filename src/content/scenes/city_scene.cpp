#include "content/scenes/city_scene.h"

#include "core/game_manager.h"

namespace corvadine::content {
namespace {

void BuildCityScene() {
    [[maybe_unused]] const CityScene city{NewObject("GameManager").Add<GameManager>(),
                                          NewObject("PlayerController").Add<PlayerController>(), NewObject("Player")};

    // The world

    // The player's controls and weapons

    // Vehicles

    // Streets and police

    // The HUD
}

}  // namespace

SceneBuilder PrepareCityScene() {
    return BuildCityScene;
}

void BuildSingleplayerScene() {}

}  // namespace corvadine::content
