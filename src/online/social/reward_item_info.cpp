/*
 * Draws one reward's stock and remaining time, and turns a press into a claim. ClaimReward answers
 * a full or unready reward with a blink; otherwise it sends the claim and marks the request as
 * waiting. OnMPResponse ends the wait and, on a grant, adds the goods and restarts the timer
 * before it redraws. Times and boosts are looked up for the current team at each call, so the tile
 * keeps no copy that could go stale.
 */
#include "online/social/reward_item_info.h"

#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/messages.h"
#include "core/profile/player_data.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "platform/base/lists.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {
namespace {

constexpr int largestAmountShown = 999;
constexpr float refusalBlinkInterval = 0.1f;
constexpr int refusalBlinkFlips = 20;

MPPlayerStats& Stats() {
    return PlayerData::Instance()->multiplayerStats;
}

int PlayerTeam() {
    return GameManager::Instance()->playerTeam;
}

}  // namespace

RewardItemInfo::RewardItemInfo() {
    Handle(Msg::OnMPResponse, &RewardItemInfo::OnMPResponse);
}

void RewardItemInfo::Validate(Wiring& wiring) const {
    // Reward() indexes the table without a check, so a bad id has to be caught here.
    wiring.Require(HasIndex(MPRewardsData::rewards, rewardId), "rewardId");
    wiring.Require(timeText && ammoText, "timeText or ammoText");
}

/// A blink may have been cut short in its dark phase.
void RewardItemInfo::OnEnable() {
    timeText->SetEnabled(true);
    ammoText->SetEnabled(true);
}

const MPRewardInfo& RewardItemInfo::Reward() const {
    return MPRewardsData::rewards[rewardId];
}

WeaponInfo* RewardItemInfo::Weapon() const {
    return Reward().weaponId == 0 ? nullptr : PlayerWeapons::Instance()->GetWeapon(Reward().weaponId);
}

int RewardItemInfo::GetRewardAmmo() const {
    const WeaponInfo* weapon = Weapon();
    return weapon ? weapon->ammo + weapon->totalAmmo : PlayerWeapons::Instance()->HaveDrugs();
}

// A timer that has run out reads 0 and never less, so the other methods can test readiness by
// comparing with 0.
int RewardItemInfo::SecondsLeft() const {
    return std::max(Stats().GetRewardTime(PlayerTeam(), rewardId), 0);
}

bool RewardItemInfo::IsBoosted() const {
    return Stats().IsRewardBoosted(PlayerTeam(), rewardId);
}

bool RewardItemInfo::IsFull() const {
    return GetRewardAmmo() >= Reward().maxAmmo;
}

void RewardItemInfo::CheckIfFull() const {
    Stats().full[rewardId] = IsFull();
}

void RewardItemInfo::UpdateRewardInfo() {
    SetShown(*this, Reward().IsAvailableFor(PlayerTeam()));
    if (!IsShown(*this)) return;
    // While a claim waits, the label keeps the "..." from ClaimReward, which the periodic redraw
    // would otherwise overwrite.
    if (!request.IsWaiting())
        ammoText->SetText(IsFull() ? "full" : std::to_string(std::clamp(GetRewardAmmo(), 0, largestAmountShown)));

    // Readiness raises the number of boosts that the icon needs: one boost shows it while time is
    // left but not at 0 seconds, two show it in both cases.
    const bool ready = SecondsLeft() == 0;
    // The last boost of a ready reward has done its work.
    const bool showsBoost = Stats().GetRewardBoosts(PlayerTeam(), rewardId) > (ready ? 1 : 0);
    timeText->SetColor(ready ? Color::green : Color::white);
    timeText->SetText((showsBoost ? "<sprite=14>" : "") + GameController::TimeToStringFull(SecondsLeft()));
}

void RewardItemInfo::ClaimReward() {
    if (IsFull() || SecondsLeft() > 0) {
        // The handle allows one blink at a time, as two would flip the labels out of step.
        // Fullness is tested first, so a tile that is both full and unready blinks its ammo.
        if (!errorAnimation) errorAnimation = Run(ErrorAnimation(IsFull() ? Refusal::Full : Refusal::NotReady));
    } else if (!request.IsWaiting() && MPClient::Instance()->SendRewardsClaim(rewardId, object())) {
        request.Begin();
        ammoText->SetText("...");
    }
}

Routine RewardItemInfo::ErrorAnimation(Refusal refusal) {
    const Ref<Label> label = refusal == Refusal::Full ? ammoText : timeText;
    // 20 flips of 0.1 s make a blink of two seconds. The time label stops early once its timer
    // runs out, perhaps after an odd flip, so the label is switched on again after the loop.
    for (int flip = 0; flip < refusalBlinkFlips && (refusal == Refusal::Full || SecondsLeft() > 0); ++flip) {
        label->SetEnabled(!label->IsEnabled());
        co_await Seconds(refusalBlinkInterval);
    }
    label->SetEnabled(true);
}

void RewardItemInfo::OnMPResponse(std::uint8_t response) {
    // This comes before the redraw, which leaves the ammo label alone while a request is waiting.
    request.End();
    if (response == ShopAnswer::Granted) {
        AddToStock();
        Stats().RestartReward(PlayerTeam(), rewardId, MPClient::Instance()->CurrentMsTimestamp());
    }
    UpdateRewardInfo();
}

void RewardItemInfo::AddToStock() {
    WeaponInfo* weapon = Weapon();
    // Negative ammo counts as 0: with -1 loaded and a reward of 30 the amount is 30, not 29.
    const int amount = (weapon ? std::max(weapon->ammo, 0) : GetRewardAmmo()) + Reward().rewardAmmo;
    if (amount > Reward().maxAmmo) return;
    if (weapon) {
        weapon->ammo = amount;
        weapon->totalAmmo = 0;
        weapon->available = true;
    } else {
        PlayerWeapons::Instance()->SetDrugs(amount);
    }
    PlayerData::Instance()->UpdateWeaponsData(PlayerTeam());
}

}  // namespace corvadine
