/*
 * Runs the held item buttons and the wait of downed robbers for a revival. A hold begins in
 * OnHoldStart and grows in Update; when full, it uses its item or, for a revival, sets
 * `mayRevive`, which OnRevive then spends. A wait is the time in `reviveLeft`, where 0 means that
 * the player is not waiting, and it ends through EndWait, which tells everyone why.
 */
#include "server/game/first_aid.h"

#include <utility>

namespace corvadine::server {
namespace {

constexpr float holdSeconds = 4;
constexpr float reviveWaitSeconds = 30;
/// A client offers the button within 3 m of where the body has come to lie, which may not be where he fell.
constexpr float reviveReachMetres = 10;

std::optional<SpecialItem> ItemFor(int action) {
    switch (action) {
    case HeldAction::Armour: return SpecialItem::Armour;
    case HeldAction::MedKit:
    case HeldAction::Revive: return SpecialItem::MedKit;
    case HeldAction::Drugs: return SpecialItem::Drugs;
    default: return std::nullopt;
    }
}

}  // namespace

void FirstAid::OnHoldStart(Player& player, int action) {
    const auto item = ItemFor(action);
    player.hold.reset();
    // The item is only looked for here and is spent when the bar is full, so letting go early
    // costs nothing.
    if (item && player.IsAlive() && player.inventory.Count(*item) > 0) player.hold = {action};
}

void FirstAid::OnWaitForRevive(Player& player) {
    // Asking again during a wait is ignored, or a client could keep restarting its clock.
    if (player.IsAlive() || player.reviveLeft > 0) return;
    const Robbery* robbery = heists.RobberyOf(player);
    if (!robbery || !robbery->HasLivingMember()) return EndWait(player, ReviveStatus::Cancelled);
    player.reviveLeft = reviveWaitSeconds;
    // The time goes out in tenths of a second, so 30 seconds are sent as 300.
    roster.TellAll(ServerCommand::ReviveStatus, player.id, RoundToInt(reviveWaitSeconds * 10));
}

void FirstAid::OnRevive(Player& reviver, int downedId) {
    Player* downed = roster.Find(downedId);
    // The permission is spent before anything else is checked, so one full bar buys one attempt,
    // even a failed one.
    if (!std::exchange(reviver.mayRevive, false) || !downed || downed->reviveLeft == 0) return;
    if (!reviver.IsRobber() || !reviver.IsAlive()) return;
    if (Distance(reviver.Position(), downed->Position()) > reviveReachMetres) return;
    // Last of the checks, because it takes the medkit: a refusal above must not cost one.
    if (!reviver.inventory.Use(SpecialItem::MedKit)) return;

    roster.Tell(reviver, ServerCommand::ReviveStatus, reviver.id, ReviveStatus::MedKitUsed);
    EndWait(*downed, ReviveStatus::Revived);
    health.Restore(*downed, fullHealth, 0);
    // His avatar dropped its weapon when he fell.
    roster.TellAll(ServerCommand::WeaponChanged, downed->id, downed->weapon, downed);
}

void FirstAid::Release(Player& player) {
    if (player.reviveLeft > 0) EndWait(player, ReviveStatus::Died);
}

void FirstAid::Update(float elapsedSeconds) {
    const bool holdsAdvance = holdReports.Passed(elapsedSeconds);
    for (Player* player : roster.All()) {
        if (player->hold && holdsAdvance) AdvanceHold(*player, holdReports.Seconds());
        if (player->reviveLeft == 0) continue;
        if (const Robbery* robbery = heists.RobberyOf(*player); robbery && !robbery->HasLivingMember()) {
            EndWait(*player, ReviveStatus::CrewDead);
        }
        if (RunsOut(player->reviveLeft, elapsedSeconds)) EndWait(*player, ReviveStatus::Died);
    }
}

void FirstAid::AdvanceHold(Player& player, float elapsedSeconds) {
    player.hold->seconds += elapsedSeconds;
    // After 1 of the 4 seconds this is 25. The cap makes the test for exactly 100 hold when the
    // last step overshoots.
    const int percent = std::min(RoundToInt(player.hold->seconds / holdSeconds * 100), 100);
    roster.Tell(player, ServerCommand::HoldProgress, player.hold->action, percent);
    // The hold is cleared before its effect, so that it completes once.
    if (percent == 100) CompleteHold(player, std::exchange(player.hold, std::nullopt)->action);
}

/// A client uses the item when his bar is full, and says nothing of it.
void FirstAid::CompleteHold(Player& player, int action) {
    // Finishing any other hold takes back a revival that was not used.
    player.mayRevive = action == HeldAction::Revive;
    if (player.mayRevive || !player.inventory.Use(*ItemFor(action))) return;
    if (action == HeldAction::Armour) health.Restore(player, player.health, fullArmour);
    if (action == HeldAction::MedKit) health.Restore(player, fullHealth, player.armour);
    if (action == HeldAction::Drugs) health.Drug(player);
}

void FirstAid::EndWait(Player& player, int status) {
    player.reviveLeft = 0;
    roster.TellAll(ServerCommand::ReviveStatus, player.id, status);
}

}  // namespace corvadine::server
