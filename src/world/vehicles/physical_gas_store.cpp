/*
 * Offers a fuel canister while the player stands in the trigger, and sells it when the shared
 * button sends OnBuyPressed. Entering shows the offer, staying checks it again and moves the
 * button, and leaving withdraws it, with `entered` linking the three. In singleplayer the sale is
 * immediate; in multiplayer an order goes out and OnMPResponse completes or drops it.
 */
#include "world/vehicles/physical_gas_store.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "core/mode.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "hud/dialogs/dialogs_ui.h"
#include "net/client/mp_client.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "platform/physics/collider.h"
#include "player/weapons/player_weapons.h"
#include "world/vehicles/physical_stores_ui.h"

namespace corvadine {
namespace {

constexpr int maxCanisters = 2;
constexpr float receiptSeconds = 3;
constexpr float refusalSeconds = 1;
constexpr float answerTimeoutSeconds = 10;

bool IsCop() {
    return GameManager::Instance()->playerTeam == GameManager::Cop;
}

bool IsWanted() {
    return (InMultiplayer() ? Multiplayer::Instance()->PlayerWantedTime()
                            : Singleplayer::Instance()->PlayerWantedLevel()) > 0;
}

// Steps past Started count as well, up to but not including Finished.
bool IsBeingRobbed(const MPJob& site) {
    return site.jobStep >= JobData::Started && site.jobStep != JobData::Finished;
}

bool MayBeOffered() {
    if (!InMultiplayer()) return !IsWanted();
    const MPJob* site = MPJobs::Instance()->CurrentJobInfo();
    return IsCop() || (!IsWanted() && site && !IsBeingRobbed(*site));
}

bool OfferHolds() {
    // Unlike on entry, a missing site does not end an offer that already stands.
    const MPJob* site = InMultiplayer() ? MPJobs::Instance()->CurrentJobInfo() : nullptr;
    return !IsWanted() && (IsCop() || !site || !IsBeingRobbed(*site));
}

}  // namespace

PhysicalGasStore::PhysicalGasStore() {
    Handle(Msg::OnBuyPressed, &PhysicalGasStore::OnBuyPressed);
    Handle(Msg::OnMPResponse, &PhysicalGasStore::OnMPResponse);
}

void PhysicalGasStore::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::PlayerPosition) || !MayBeOffered()) return;
    PhysicalStoresUI::Instance()->ShowFuelCanister(object());
    entered = true;
}

void PhysicalGasStore::OnTriggerStay(Collider& other) {
    // Without `entered` the offer was never made or has been withdrawn, and the button must not be
    // moved on its behalf.
    if (!entered || !other.HasTag(Tag::PlayerPosition)) return;
    if (!OfferHolds()) return WithdrawOffer();
    PhysicalStoresUI::Instance()->UpdateFuelCanisterPosition(fuelCanisterLocation->position());
}

void PhysicalGasStore::OnTriggerExit(Collider& other) {
    if (entered && other.HasTag(Tag::PlayerPosition)) WithdrawOffer();
}

void PhysicalGasStore::OnBuyPressed() {
    const PlayerData& profile = *PlayerData::Instance();
    if (profile.GetPlayerMoney() < Price())
        return DialogsUI::Instance()->ShowSmallDialog("You don't have enough money to buy this item!", "Ok");
    // Money and room are checked here because Sell checks neither.
    if (profile.playerWeapons->HaveFuel() >= maxCanisters)
        return DialogsUI::Instance()->ShowSmallDialog("You can't carry more than 2 fuel canisters!", "Ok");
    if (!InMultiplayer()) return Sell();

    // Fuel goes into the order as the negated SpecialItem value.
    const int item = -static_cast<int>(SpecialItem::Fuel);
    // A running wait blocks a second order, and the wait starts only if the order could be sent.
    if (!waitingMpResponse && MPClient::Instance()->SendWeaponShopCommand(ShopOrder::Buy, item, object()))
        waitingMpResponse = Run(AwaitResponse());
}

void PhysicalGasStore::OnMPResponse(std::uint8_t response) {
    // Comes first for either answer, or the timeout would later report a refusal for an order
    // already settled.
    waitingMpResponse.Stop();
    if (response == ShopAnswer::Granted) Sell();
    // Replaces the endless confirmation with one of a second, after which the buy button returns.
    if (response == ShopAnswer::Refused) PhysicalStoresUI::Instance()->ShowConfirmation("...", refusalSeconds);
}

int PhysicalGasStore::Price() const {
    return IsCop() ? 0 : fuelCanisterPrice;
}

void PhysicalGasStore::Sell() const {
    const GameManager& game = *GameManager::Instance();
    PlayerData& profile = *PlayerData::Instance();
    // A negative gift takes the money; for cops the price is 0 and nothing is taken.
    profile.GivePlayerMoney(-Price());
    profile.playerWeapons->SetFuel(profile.playerWeapons->HaveFuel() + 1);
    profile.UpdateWeaponsData(game.playerTeam);
    PhysicalStoresUI::Instance()->ShowConfirmation(
        fmt::format("+1 Fuel Canister\n<color=#{}>-${}</color>", ToHex(game.teamColor()), Price()), receiptSeconds);
}

void PhysicalGasStore::WithdrawOffer() {
    PhysicalStoresUI::Instance()->HideFuelCanister();
    // The offer does not return by itself when the reason passes: the player has to enter the
    // trigger again.
    entered = false;
}

// The client gives up on an order only when the next one is made, which this store would never do while it waits.
Routine PhysicalGasStore::AwaitResponse() {
    // Infinity stays infinity as frame times are subtracted, so the line hides the buy button
    // until an answer replaces it.
    PhysicalStoresUI::Instance()->ShowConfirmation("...", std::numeric_limits<float>::infinity());
    co_await Seconds(answerTimeoutSeconds);
    // After ten seconds without an answer, silence is treated as a refusal.
    OnMPResponse(ShopAnswer::Refused);
}

}  // namespace corvadine
