/*
 * Tells the engine how to build each scene and starts the game at the logo. Plain scenes are
 * registered with a builder, prepared ones with a function that does work ahead and then returns
 * the builder.
 */
#include "content/scenes/scenes.h"

#include "content/city/city.h"
#include "content/online/multiplayer_scene.h"
#include "content/scenes/city_scene.h"
#include "content/scenes/collision_rules.h"
#include "content/screens/menu/app_scenes.h"
#include "content/screens/social/social.h"
#include "content/streets/navigation.h"
#include "core/scene_names.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"

namespace corvadine::content {

void RegisterScenes(const Settings& settings) {
    Physics::Current().SetCollisionMatrix(CollisionRules());

    Scenes::Register(SceneName::Logo, BuildLogoScene);
    // Captured by copy, since the builder can run after the caller's settings are gone.
    Scenes::Register(SceneName::GameController, [settings] { BuildControllerScene(settings); });
    Scenes::Register(SceneName::MainMenu, BuildMainMenuScene);
    Scenes::RegisterPrepared(SceneName::CityMainScene, PrepareCityScene);
    RegisterBlockScenes();
    Scenes::Register(SceneName::TeamLobby, BuildTeamLobbyScene);

    Scenes::RegisterPrepared(SceneName::SingleplayerOnly, [] {
        // Called for its effect alone, so that the navigation is requested while the scene is
        // prepared and not first by its builder.
        CityNavigation();
        return BuildSingleplayerScene;
    });
    Scenes::Register(SceneName::MultiplayerOnly, BuildMultiplayerScene);
}

void StartGame(const Settings& settings) {
    RegisterScenes(settings);
    Scenes::Load(SceneName::Logo);
}

}  // namespace corvadine::content
