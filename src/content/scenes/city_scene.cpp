/*
 * Assembles the city scene and the singleplayer additions to it by calling the other builders in a
 * fixed order. BuildCityScene creates the manager, the controller and the player, then passes them
 * along in a CityScene whose references let each builder fill in fields on the same three. Later
 * builders read what earlier ones have set, so the order of calls matters.
 */
#include "content/scenes/city_scene.h"

#include "content/city/city.h"
#include "content/plan/places.h"
#include "content/player/player.h"
#include "content/screens/controls/controls.h"
#include "content/screens/hud/hud.h"
#include "content/sites/robber_jobs.h"
#include "content/streets/actors.h"
#include "content/streets/cop_jobs.h"
#include "content/streets/lanes.h"
#include "content/streets/navigation.h"
#include "content/vehicles/vehicles.h"
#include "content/weapons/combat.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/multiplayer.h"
#include "core/singleplayer.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "player/player_position.h"

namespace corvadine::content {
namespace {

std::vector<Pose> BodyPosesAt(const std::vector<plan::Spot>& spots) {
    std::vector<Pose> poses;
    // The spots are raised by centreHeight because a pose is for the middle of the body, not its
    // feet.
    for (const plan::Spot& spot : spots)
        poses.push_back({spot.Offset(0, PlayerPosition::centreHeight, 0), spot.Rotation()});
    return poses;
}

Collider& AddStationBox(const plan::Volume& station) {
    Object& object = NewObject("PoliceStationArea", station.Center());
    object.SetLayer(Layer::IgnoreRaycast);
    Collider& box = object.Add<BoxCollider>(station.Size()).SetTrigger(true);
    // The area starts switched off, and is a trigger, so it blocks nobody.
    box.SetEnabled(false);
    return box;
}

/// Both modes' rules are there, switched off, for the manager to choose from.
template <class Rules>
Rules& AddRules(const CityScene& city, std::string name) {
    auto& rules = NewObject(std::move(name)).Add<Rules>();
    rules.SetEnabled(false);
    rules.playerController = city.controller;
    // These two are copied from the manager at this moment, so they must have been set on it
    // before any rules are added.
    rules.playerPosition = city.manager.playerPosition;
    rules.playerCharacterInfo = city.manager.playerCharacterInfo;
    return rules;
}

void SetUpManager(const CityScene& city) {
    GameManager& manager = city.manager;
    manager.playerController = city.controller;
    manager.copBlueBrighther = Color::Hex(0x5B9BF0);
    manager.robberGreen = Color::Hex(0x4DB85C);
    manager.robberGrey = Color::Hex(0xA9ADB5);
    manager.robberSpawns = BodyPosesAt(plan::RobberSpawns());
    manager.copSpawns = BodyPosesAt(plan::CopSpawns());

    manager.singlePlayer = AddRules<Singleplayer>(city, "Singleplayer");
    manager.singlePlayer->Player = city.player;
    manager.multiPlayer = AddRules<Multiplayer>(city, "Multiplayer");
    // The binding takes exactly two boxes; a third station would need changes here as well as in
    // the plan.
    const auto [station1, station2] = plan::StationBoxes();
    manager.multiPlayer->otherAreas = {AddStationBox(station1), AddStationBox(station2)};
}

void BuildCityScene() {
    const CityScene city{NewObject("GameManager").Add<GameManager>(),
                         NewObject("PlayerController").Add<PlayerController>(), NewObject("Player")};
    // The player comes before SetUpManager, which hands the manager's playerPosition and
    // playerCharacterInfo on to both modes' rules.
    BuildPlayer(city);
    SetUpManager(city);

    // The world
    BuildWorld(city);

    // The player's controls and weapons
    BuildWeapons(city);
    // The on-foot controls dereference ShootingController::Instance() and the player's FP_Input,
    // so both must exist by now.
    BuildControls(city);
    BuildSights(city);

    // Vehicles
    BuildVehicleServices(city);

    // Streets and police
    BuildLanes();

    // The HUD
    BuildHud(city);
}

}  // namespace

// Const because only the controller behind the reference changes. The canvas type is the index
// into its array.
void CityScene::SetCanvas(PlayerController::CanvasType type, Canvas& canvas) const {
    controller.canvases[static_cast<std::size_t>(type)] = canvas;
}

// Does the world's preparation at once and returns the function that builds the scene afterwards.
SceneBuilder PrepareCityScene() {
    PrepareWorld();
    return BuildCityScene;
}

void BuildSingleplayerScene() {
    BuildNavigation();
    BuildActorPools();
    BuildVehicleStreamer();
    // The robbers' jobs are built first, as their result is the input for the cops' jobs.
    BuildCopJobs(BuildRobberJobs());
}

}  // namespace corvadine::content
