/*
 * Describes four shop robberies to CopJob: each constructor passes the site's Terms, and OrdersAt
 * tells how a robber guards his spawn point. Go asks OrdersAt about every point, and as these
 * sites return orders for whatever point they are given, none stays empty. Where a site overrides
 * OnPropLoaded, it hides a range of props as they are announced. What a constructor leaves out
 * keeps the default given in Terms.
 */
#include "jobs/cop/shop_cop_jobs.h"

#include "core/game_manager.h"
#include "jobs/framework/moving_props.h"
#include "jobs/framework/site_elements.h"
#include "platform/physics/rigid_body.h"
#include "world/ai/ai_character_controller.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

using enum CharacterInfo::RobberType;

constexpr int anyWeapon = AICharacterController::randomWeapon;
constexpr float patrolmanHealth = 150;

// Both ends are included. The test relies on the order of the element ids, so an id added between
// the two is hidden as well.
void HideIfAmong(int elementId, Object& prop, int first, int last) {
    if (elementId >= first && elementId <= last) prop.SetActive(false);
}

}  // namespace

CopBetCenter::CopBetCenter()
    : CopJob({.title = "Bet Center",
              .reward = 5000,
              .stars = 2,
              .doorCount = BetCenterElement::doorCount,
              .policeModel = VehicleStreamer::policeCar,
              .copHealth = patrolmanHealth,
              .robberType = RobberModern,
              .arrival = {"The robbers are inside the\nBet Center, armed and dangerous!", {190, 48}},
              .win = {"You cleared the Bet Center of all the robbers!", {310, 105}}}) {}

std::optional<CopJob::RobberOrders> CopBetCenter::OrdersAt(int) const {
    // Weapon and radius, in the order of RobberOrders. Without a shooting distance SpawnRobber
    // leaves the robber's own as it is.
    return RobberOrders{anyWeapon, 8};
}

void CopBetCenter::OnPropLoaded(int elementId, Object& prop) {
    RigidBody* safeDoor = prop.Get<RigidBody>();
    // The pointer is checked because a prop may have no RigidBody.
    if (elementId == BetCenterElement::SafeDoor && safeDoor) ShutSafeDoor(*safeDoor, betCenterSwing);
    HideIfAmong(elementId, prop, BetCenterElement::Drill, BetCenterElement::CashChange);
}

// Its tooFar notice is shown when the player leaves the fight; running out of time shows the text
// from JobTimerCountdown instead.
CopJewelryStore::CopJewelryStore()
    : CopJob({.title = "Jewelry Store",
              .reward = 5000,
              .stars = 2,
              .doorCount = JewelryStoreElement::doorCount,
              .policeModel = VehicleStreamer::policeCar,
              .copHealth = patrolmanHealth,
              .robberType = RobberModern,
              .robbersCarModel = 111,
              .robbersCarColour = 0,
              .arrival = {"The robbers are inside the\nJewelry Store, armed and dangerous!", {200, 48}},
              .tooFar = {"The robbers escaped!", {150, 38}},
              .win = {"You cleared the Jewelry Store of all the robbers!", {320, 105}}}) {}

std::optional<CopJob::RobberOrders> CopJewelryStore::OrdersAt(int point) const {
    // The robbers at points 2 and 6 hold 15 metres, the others 7.
    return RobberOrders{anyWeapon, point == 2 || point == 6 ? 15.f : 7.f};
}

void CopJewelryStore::OnPropLoaded(int elementId, Object& prop) {
    HideIfAmong(elementId, prop, JewelryStoreElement::Drill, JewelryStoreElement::CashChange);
}

// Overrides no prop hook, so CopJob does nothing to the shop's props when they are announced.
CopWatchShop::CopWatchShop()
    : CopJob({.title = "Watch Shop",
              .reward = 5000,
              .stars = 2,
              .doorCount = WatchShopElement::doorCount,
              .policeModel = VehicleStreamer::policeCar,
              .copHealth = patrolmanHealth,
              .robberType = RobberModern,
              .arrival = {"The robbers are inside the\nWatch Shop, armed and dangerous!", {200, 48}},
              .tooFar = {"The robbers escaped!", {150, 38}},
              .win = {"You cleared the Watch Shop of all the robbers!", {320, 105}}}) {}

std::optional<CopJob::RobberOrders> CopWatchShop::OrdersAt(int point) const {
    // Points 5 and 6 get 30 metres, the rest 10.
    return RobberOrders{anyWeapon, point == 5 || point == 6 ? 30.f : 10.f};
}

CopGasStore::CopGasStore()
    : CopJob({.title = "Gas Station",
              .reward = 2500,
              .stars = 1,
              .doorCount = GasStationElement::doorCount,
              .policeModel = VehicleStreamer::policeCar,
              .copHealth = patrolmanHealth,
              .robberType = RobberGangster,
              .robbersCarModel = 113,
              .robbersCarColour = 4,
              .arrival = {"The robbers are inside the\nGas Station, armed and dangerous!", {190, 48}},
              .win = {"You cleared the Gas Station of all the robbers!", {310, 105}}}) {}

std::optional<CopJob::RobberOrders> CopGasStore::OrdersAt(int) const {
    // The robbers here carry the weapon at index 2 instead of a random one.
    return RobberOrders{2, 8};
}

void CopGasStore::OnPropLoaded(int elementId, Object& prop) {
    HideIfAmong(elementId, prop, GasStationElement::DrawerCash1, GasStationElement::CashSingle);
}

// Colours the timer and the site's dot; the headings of the notices still take copBlue through
// InCopBlue.
Color CopGasStore::ObjectiveColor() const {
    return GameManager::Instance()->copBlueBrighther;
}

}  // namespace corvadine
