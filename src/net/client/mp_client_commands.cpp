/*
 * Sorts the server's short commands, a code with two integers, to the parts of the game they
 * concern. OnMessageFromServer handles those that need no city, passes those about a player to
 * OnPlayerCommand, and gives the rest to OnCityCommand once IsInCity holds; before that they are
 * dropped, not kept for later. What shortMessage and message mean depends on the code, so each
 * case picks and scales its own.
 */
#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/objectives/hold_to_load.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "net/model/saturate.h"
#include "net/sync/mp_client_positions_update.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "online/social/rewards_dialog.h"
#include "platform/base/lists.h"
#include "platform/ui/rich_text.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/weapons/player_weapons.h"
#include "world/sky/sky_manager.h"
#include "world/streaming/map_streamer.h"
#include "world/vehicles/fuel_station.h"

namespace corvadine {
namespace {

constexpr float disableMapSeconds = 20;

// The wire carries whole numbers: 1350 becomes 13.5, half past one as a time of day, and 45
// becomes 0.45 as progress.
float FromHundredths(int value) {
    return static_cast<float>(value) / 100;
}

void ShowHeistProgress(int task, int percent) {
    constexpr const char* captions[] = {"MOUNTING DRILL", "PLANTING C4", "HACKING"};
    ObjectivesUI& objectives = *ObjectivesUI::Instance();
    objectives.HideNotification();
    // MountDrill is index 0, so the captions must keep the order of the HeistTask numbers. A task
    // outside the table shows no bar, though the notification is already hidden.
    const int index = task - HeistTask::MountDrill;
    if (HasIndex(captions, index)) objectives.MPShowBasicLoading(captions[index], FromHundredths(percent));
}

void ShowToolNeeded(int tool) {
    constexpr Vec2 size{170, 50};
    constexpr float seconds = 2;
    ObjectivesUI& objectives = *ObjectivesUI::Instance();
    if (tool == HeistTool::Drill) {
        objectives.ShowNotification("<color=red>DRILL NEEDED!</color>",
                                    "To open this safe you need a <color=red>DRILL</color> from the shop!", size,
                                    seconds);
    } else if (tool == HeistTool::C4) {
        objectives.ShowNotification("<color=red>C4 BOMB NEEDED!</color>",
                                    "To open the vault you need <color=red>C4 BOMB</color> from the shop!", size,
                                    seconds);
    }
}

void SetItemCount(SpecialItem item, int count) {
    PlayerWeapons::Instance()->Set(item, count);
    PlayerData::Instance()->UpdateWeaponsData(GameManager::Instance()->playerTeam);
}

// The count is what remains, not what was used, so a repeated command changes nothing.
void SetToolsLeft(int tool, int count) {
    if (tool == CountedTool::C4) SetItemCount(SpecialItem::C4, count);
    if (tool == CountedTool::Drill) SetItemCount(SpecialItem::Drill, count);
}

void EndOwnDrugs() {
    GameManager& game = *GameManager::Instance();
    // The record in playersList has a drugged value of its own, which OnPlayerDrugsStatusChanged
    // sets.
    game.playerCharacterInfo->drugged = 0;
    ObjectivesUI::Instance()->ShowNotification(Colored("Drugs effect is over!", game.robberRed), "", {160, 25}, 3);
}

}  // namespace

void MPClient::OnMessageFromServer(ServerCommand messageCode, int shortMessage, int message) {
    switch (messageCode) {
    case ServerCommand::AccountId: return PlayerData::Instance()->SetMultiplayerId(message);
    case ServerCommand::Disconnect: return OnDisconnectOrder(shortMessage);
    case ServerCommand::PlayerLeft: return OnPlayerLeft(message);
    case ServerCommand::ShopAnswer: return weaponShopWaiting.Answer(message, shortMessage);
    case ServerCommand::RewardAnswer: return rewardsWaiting.Answer(message, shortMessage);
    case ServerCommand::Echo: return SendClientMessage(ClientCommand::EchoAnswer);
    case ServerCommand::AuthorityWithdrawn:
        if (MPVehicleInfo* vehicle = vehiclesList.Vehicle(shortMessage)) vehicle->SetAuthority(0);
        return;
    // In these codes shortMessage is the player's connection id.
    case ServerCommand::WeaponChanged:
    case ServerCommand::Reloaded:
    case ServerCommand::WantedTime:
    case ServerCommand::Tasered:
    case ServerCommand::Friendship:
    case ServerCommand::ReviveStatus:
    case ServerCommand::Drugs: return OnPlayerCommand(messageCode, shortMessage, message);
    default:
        // Codes this client does not know end here too, and fall to the default of OnCityCommand.
        if (IsInCity()) OnCityCommand(messageCode, shortMessage, message);
    }
}

void MPClient::OnPlayerCommand(ServerCommand messageCode, int player, int message) {
    // Revive news comes before the roster test below, so it is passed on even for a player who is
    // not connected. Only the local player's own MedKitUsed stays here: it costs him one kit, then
    // finds no case in the switch.
    if (messageCode == ServerCommand::ReviveStatus) {
        if (player != myPlayerId || message != ReviveStatus::MedKitUsed) return OnReviveStatusChanged(player, message);
        if (IsInCity()) SetItemCount(SpecialItem::MedKit, PlayerWeapons::Instance()->HaveMedKit() - 1);
    }
    if (!playersList.IsConnected(player)) return;
    switch (messageCode) {
    case ServerCommand::WeaponChanged: return OnPlayerWeaponChanged(player, message);
    case ServerCommand::Reloaded: return OnPlayerReloadWeapon(player, message);
    case ServerCommand::WantedTime: return OnWantedTimeChanged(player, message);
    // Tenths: 25 becomes 2.5, and 0 ends the effect.
    case ServerCommand::Tasered: return OnPlayerTaserUpdate(player, static_cast<float>(message) / 10);
    case ServerCommand::Friendship: return ReceivedFriendRequestMessage(player, message);
    case ServerCommand::Drugs: return OnPlayerDrugsStatusChanged(player, message);
    default: return;
    }
}

// OnMessageFromServer calls this with the city loaded, so the singletons are used untested.
// currentHoldToLoad and clientPositionsUpdate may still be empty.
void MPClient::OnCityCommand(ServerCommand messageCode, int shortMessage, int message) {
    switch (messageCode) {
    case ServerCommand::ExitVehicle: return PlayerController::Instance()->ExitVehicle();
    case ServerCommand::TimeOfDay: return OnTimeOfDay(FromHundredths(message));
    case ServerCommand::FuelStation: return OnFuelStationOrder(shortMessage, message);
    case ServerCommand::StolenTotal: return OnStolenTotal(shortMessage, message);
    case ServerCommand::HeistProgress: return ShowHeistProgress(shortMessage, message);
    case ServerCommand::ToolNeeded: return ShowToolNeeded(shortMessage);
    case ServerCommand::ToolsLeft: return SetToolsLeft(shortMessage, message);
    case ServerCommand::Escaped: return OnWantedEscape();
    case ServerCommand::Assist: return GiveAssistReward();
    case ServerCommand::HoldProgress:
        if (currentHoldToLoad) currentHoldToLoad->Multiplayer_HoldLoading(FromHundredths(message));
        return;
    case ServerCommand::DrugsOver: return EndOwnDrugs();
    // With no grenade at hand, it is looked up by its thrower, in shortMessage, and its id, in
    // message.
    case ServerCommand::GrenadeFuse: return SendGrenadeConfirmation(nullptr, shortMessage, message);
    case ServerCommand::ShowVideo: return DialogsUI::Instance()->rewardsDialog->ShowRewardedVideo();
    case ServerCommand::TeleportConfirmed:
        if (clientPositionsUpdate) clientPositionsUpdate->ServerTeleportConfirmation();
        return;
    case ServerCommand::DisableMap: return MapStreamer::Instance()->DisableMap(disableMapSeconds);
    default: return;
    }
}

// The first two kinds are translated into a DisconnectReason. From Idle upward the number itself
// is the reason, and may lie beyond that enum.
void MPClient::OnDisconnectOrder(int kind) {
    if (kind == DisconnectKind::Unintelligible) DisconnectFromServer(Unintelligible);
    if (kind == DisconnectKind::UnknownAccount) DisconnectFromServer(LoggedOut);
    if (kind >= DisconnectKind::Idle) DisconnectFromServer(kind);
}

void MPClient::OnTimeOfDay(float hours) {
    if (serverInfo) serverInfo->currentTime = hours;
    SkyManager::Instance()->SetTime(hours, false);
}

void MPClient::OnFuelStationOrder(int order, int bill) {
    // Without a linked station the order is dropped.
    if (!currentFuelStation) return;
    switch (order) {
    case FuelStationOrder::ShowBill: return currentFuelStation->ShowPaymentDialog(bill);
    case FuelStationOrder::CloseBill: return currentFuelStation->PaymentLeave();
    case FuelStationOrder::StopRefuelling: return currentFuelStation->RefuelingStopped();
    default: return;
    }
}

void MPClient::OnStolenTotal(int percent, int total) {
    const MPJobs& jobs = *MPJobs::Instance();
    // The current job goes first, then a search by player id. The membership test keeps another
    // crew's takings from being credited to him.
    MPJob* site = jobs.CurrentJobInfo() ? jobs.CurrentJobInfo() : jobs.JobInfo(jobs.FindPlayerJobId(myPlayerId));
    if (!site || !site->IsMember(myPlayerId)) return;

    // The total is the site's running sum, so only its growth is shared: from 1000 to 1600 with a
    // startCrewCount of 4, the loot grows by 150. A repeated or smaller total pays nothing.
    if (const float gain = static_cast<float>(total) - site->stolenMoney; gain > 0) {
        float& loot = MyPlayerData().heistMoney;
        // Guards the division. The site's total moves on even when no share is paid, so that gain
        // is not shared later.
        if (site->startCrewCount > 0) loot += gain / static_cast<float>(site->startCrewCount);
        site->stolenMoney = static_cast<float>(total);
        // Only the display is in whole dollars; the loot keeps its fraction, so small shares add
        // up.
        StatsUI::Instance()->SetHeistMoney(WholeDollars(loot), false);
    }
    ObjectivesUI& objectives = *ObjectivesUI::Instance();
    // Runs without a gain as well: the bar follows the percentage, not the money.
    percent == 0 ? objectives.MPHideCashLoading() : objectives.MPShowCashLoading(percent);
}

}  // namespace corvadine
