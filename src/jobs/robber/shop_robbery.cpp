/*
 * Starts a shop robbery from trigger events and supplies the steps at a safe. Entering records a
 * presence, staying tests for a threat and starts the job, and the player's leaving clears the
 * presence. At a safe, MountDrill checks for the drill, RunDrill uses it up and EmptySafe collects
 * the cash.
 */
#include "jobs/robber/shop_robbery.h"

#include "core/singleplayer.h"
#include "core/tags.h"
#include "hud/objectives/objectives_ui.h"
#include "jobs/robber/drilled_safe.h"
#include "platform/physics/collider.h"
#include "player/player_controller.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/weaps_manager.h"
#include "world/ai/ai_character_controller.h"
#include "world/ai/nav_areas.h"

namespace corvadine {

void ShopRobbery::Validate(Wiring& wiring) const {
    RobberJob::Validate(wiring);
    wiring.RequireAtLeast(jobActors, 1, "jobActors");
}

bool ShopRobbery::PlayerIsThreat() const {
    return PlayerController::Instance()->weapsManager->CurrentWeapon() ||
           Singleplayer::Instance()->PlayerWantedLevel() > 0;
}

void ShopRobbery::ScareClerk() {
    constexpr float seconds = 30, searchDistance = 15;
    Actor(0).IncreaseInteligence(seconds, searchDistance, NavArea::outsideShops, true);
}

void ShopRobbery::MountDrill() {
    // At 0.1 a second, mounting takes about ten seconds.
    constexpr Tool drill{"DRILL", "To open this safe you need a", "MOUNTING DRILL", 0.1f};
    WorkWith(drill, PlayerWeapons::Instance()->HaveDrill() > 0);
}

void ShopRobbery::RunDrill(DrilledSafe& safe, float speed) {
    PlayerWeapons::Instance()->SetDrill(0);
    StopObjective();
    safe.MountDrill();
    StartWork(speed);
}

void ShopRobbery::EmptySafe(float seconds, float& collected) {
    ObjectivesUI::Instance()->HideNotification();
    StartCollecting(seconds, collected);
}

void ShopRobbery::OnTriggerEnter(Collider& other) {
    if (!jobAvailable) return;
    // A grenade counts as a presence without calling OnPlayerEntered, so OnTriggerStay can start
    // the job while the player is still outside.
    if (other.HasTag(Tag::Grenade)) playerEntered = true;
    if (!IsPlayer(&other.object())) return;
    playerEntered = true;
    OnPlayerEntered();
}

void ShopRobbery::OnTriggerStay(Collider& other) {
    if (!jobAvailable || !playerEntered || jobStarted) return;
    // Tested during the stay and not just on entry, because a player may draw a weapon or become
    // wanted after walking in.
    if (other.HasTag(Tag::Grenade) || (IsPlayer(&other.object()) && PlayerIsThreat())) StartJob();
}

void ShopRobbery::OnTriggerExit(Collider& other) {
    if (!jobAvailable || !IsPlayer(&other.object())) return;
    playerEntered = false;
    OnPlayerLeft();
}

}  // namespace corvadine
