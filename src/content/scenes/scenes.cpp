#include "content/scenes/scenes.h"

#include "content/scenes/city_scene.h"
#include "content/scenes/collision_rules.h"
#include "core/scene_names.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"

namespace corvadine::content {

void RegisterScenes([[maybe_unused]] const Settings& settings) {
    Physics::Current().SetCollisionMatrix(CollisionRules());

    Scenes::RegisterPrepared(SceneName::CityMainScene, PrepareCityScene);

    Scenes::Register(SceneName::SingleplayerOnly, BuildSingleplayerScene);
}

void StartGame(const Settings& settings) {
    RegisterScenes(settings);
    Scenes::Load(SceneName::Logo);
}

}  // namespace corvadine::content
