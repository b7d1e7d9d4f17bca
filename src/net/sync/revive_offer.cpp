/*
 * Keeps a single offer, identified by nearestReviveId, while downed avatars are passed in one by
 * one. Consider lets a nearer player take over and drops an offer that no longer fits. Completing
 * the hold starts a wait that blocks new offers; the id is kept through it so that the server's
 * answer can be matched.
 */
#include "net/sync/revive_offer.h"

#include "core/game_manager.h"
#include "core/multiplayer.h"
#include "hud/objectives/objectives_ui.h"
#include "net/sync/mp_character_identity.h"
#include "net/wire/commands.h"
#include "platform/ui/rich_text.h"
#include "player/character/character_info.h"
#include "player/player_position.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {
namespace {

/// Squared metres.
constexpr float reviveMaxDistance = 9;
/// The share of the way from his feet to his head at which the button stands.
constexpr float buttonHeight = 0.7f;
// After this long without an answer, CanViewReviveButton stops blocking.
constexpr float answerWaitSeconds = 15;
constexpr float hintSeconds = 3;
constexpr float noticeSeconds = 4;

}  // namespace

void ReviveOffer::Consider(const MPCharacterIdentity& downed) {
    if (!CanViewReviveButton()) return;
    ObjectivesUI& objectives = *ObjectivesUI::Instance();
    const Vec3 here = PlayerPosition::Instance()->position();
    const bool hasMedKit = PlayerWeapons::Instance()->HaveMedKit() > 0;
    if (nearestReviveId == downed.owner) {
        // Dropping the wrong one of the hint and the button lets the next check offer the right one.
        const bool showsWrongOne = objectives.ObjectiveTextActive() == hasMedKit;
        // Measured to the button where it was placed, with a limit of 3 m. Without a medkit, a
        // hint that is no longer up also counts as wrong, so it is dropped and can be offered
        // again.
        if (SqrDistance(here, currentButtonLocation) <= reviveMaxDistance && !showsWrongOne) return;
        objectives.HideObjectiveText();
        return Drop();
    }

    const Vec3 location = Lerp(downed.position(), downed.characterHead->position(), buttonHeight);
    const float distance = SqrDistance(here, location);
    // Compares with the distance stored when the offer was made: with 4 stored, a player at 2
    // takes over and one at 5 does not.
    if (distance > reviveMaxDistance || (nearestReviveId != 0 && distance >= nearestReviveDistance)) return;
    nearestReviveId = downed.owner;
    nearestReviveDistance = distance;
    currentButtonLocation = location;
    if (hasMedKit) {
        objectives.HideObjectiveText();
        objectives.ShowHoldButton(location, "Revive", GameManager::Instance()->robberRed);
    } else {
        objectives.HideHoldButton();
        objectives.ShowObjectiveText(location, "<sprite=12> You need a medkit to revive!", hintSeconds);
    }
}

void ReviveOffer::WithdrawFrom(int player) {
    if (nearestReviveId == player && CanViewReviveButton()) Drop();
}

void ReviveOffer::ReviveLoadingComplete() {
    // Drop is not used here, as it would clear the id that the answer is matched against.
    ObjectivesUI::Instance()->HideHoldButton();
    sentReviveIdConfirmation = Time::Now();
}

void ReviveOffer::OnReviveStatusChanged(int player, int status) {
    // Id 0 means that nothing is offered, so it must not count as a match.
    if (player != nearestReviveId || player == 0) return;
    ObjectivesUI& objectives = *ObjectivesUI::Instance();
    if (status == ReviveStatus::Died) {
        objectives.ShowNotification("<sprite=5>" + Colored("Player Died!", GameManager::Instance()->robberRed), "",
                                    {110, 25}, noticeSeconds);
    } else if (status == ReviveStatus::Revived) {
        objectives.ShowNotification("Player resurrected!", "", {151, 26}, noticeSeconds);
    }
    // A status that is neither of the two shows no notice but still ends the wait.
    sentReviveIdConfirmation.reset();
    Drop();
}

bool ReviveOffer::CanViewReviveButton() const {
    if (sentReviveIdConfirmation && Time::Now() - *sentReviveIdConfirmation < answerWaitSeconds) return false;
    return GameManager::Instance()->playerCharacterInfo->IsAlive() && Multiplayer::Instance()->isSpawned;
}

void ReviveOffer::Drop() {
    ObjectivesUI::Instance()->HideHoldButton();
    nearestReviveId = 0;
}

}  // namespace corvadine
