/*
 * Puts a robber outside a chosen site and gives heist tests the steps they share: finding and
 * clearing those who attack, dying, getting away and checking the pay. `StartAt` and `MoveTo`
 * store the site that most later steps read, so one of them has to come first.
 */
#include "play/heists/heist.h"

#include "content/plan/island.h"
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/widget_effects.h"
#include "platform/base/lists.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "world/ai/ai_character_controller.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {

void Heist::StartAt(SiteId id) {
    site = id;
    StartAs(Robber, plan::Spot{OutsideOf(id).position, plan::north});
    EmptyTheStreets();
    KeepAlive();
    // The staff stream in within a second or two.
    RunFor(3);
}

// Changes only the site and the player's place; the role and the streets stay as `StartAt` left
// them.
void Heist::MoveTo(SiteId id) {
    site = id;
    PlacePlayer({OutsideOf(id).position, plan::north});
    RunFor(3);
}

plan::Spot Heist::DownTheStreet(float metres) const {
    const plan::Site& place = plan::SiteOf(site);
    const Vec3 job = place.jobPosition;
    // Pythagoras on the ground plan: with the job 6 m from the street's line, a distance of 10
    // gives 8 m along it. `metres` must be no less than the job's own distance from that line, or
    // the root is not a number.
    const float along = std::sqrt(Square(metres) - Square(job.z - place.streetZ));
    return {{job.x - along, plan::streetLevel, place.streetZ}};
}

float Heist::SecondsUntil(std::string_view text) {
    const float start = Time::Now();
    WaitForText(text, 150);
    return Time::Now() - start;
}

std::vector<Ref<CharacterInfo>> Heist::Attackers() const {
    std::vector<Ref<CharacterInfo>> attackers;
    // The half metre of margin also counts those standing in a doorway or against a wall.
    const Bounds premises = plan::SiteOf(site).inside.ToBounds().Grown(0.5f);
    for (const AICharacterController* actor : FindAll<AICharacterController>()) {
        const bool attacks = actor->ActiveAI() == AICharacterController::AITypes::Aggressive && !actor->IsDead();
        if (attacks && premises.Contains(actor->position())) attackers.push_back(actor->characterInfo);
    }
    return attackers;
}

int Heist::Attackers(Kind kind) const {
    return static_cast<int>(std::ranges::count(Attackers(), kind, [](const auto& one) { return one->characterType; }));
}

void Heist::DefeatAttackers() {
    // The loop runs over a list of its own, so deaths on the way do not disturb it.
    for (CharacterInfo* attacker : Attackers()) attacker->GiveDamage(1000, Game().Player, true);
    RunFrames();
}

std::vector<Ref<VehicleInfo>> Heist::Vehicles(VehicleInfo::VehicleType type) {
    std::vector<Ref<VehicleInfo>> found;
    for (const auto& entry : VehicleStreamer::Instance()->spawnedVehicles) {
        if (!entry._static && entry.vehicleInfo->vehicleType == type) found.push_back(entry.vehicleInfo);
    }
    return found;
}

void Heist::Die() {
    KeepAlive(false);
    Me().GiveDamage(1000, nullptr, true);
    WaitForRespawn();
    KeepAlive();
}

void Heist::EscapeAndExpect(int stars, int ofStars) {
    LeaveSite(site);
    EscapeForPay(stars, ofStars);
}

void Heist::EscapeForPay(int stars, int ofStars) {
    // Read before the escape, since the payout changes the balance: 500 stored and 2000 of loot
    // must end as 2500.
    const int loot = Loot(), before = StoredMoney();
    EXPECT_GT(WantedLevel(), 0);
    EscapeThePolice();
    WaitForText("Robbery Complete!");
    EXPECT_EQ(StoredMoney(), before + loot);
    WaitForText(fmt::format("+${}", loot));
    EXPECT_TRUE(Shows(stars == ofStars ? "Everything went smoothly!" : "You rushed and left"));

    const ObjectivesUI& hud = *ObjectivesUI::Instance();
    EXPECT_EQ(hud.jobCompleteStarsFull->Fill(), StarsFill(stars));
    EXPECT_EQ(hud.jobCompleteStarsClear->Fill(), StarsFill(ofStars));
    Shot(fmt::format("paid-{}", static_cast<int>(site)));
    // The tap goes to a screen position, so the button has to be showing first.
    WaitUntil("the close button", [&hud] { return hud.jobCompletedClose2->IsShowing(); });
    TapAt(hud.jobCompletedClose2->rect().Frame().ScreenCenter());
    RunFor(1);
    if (AdvertShows()) CloseAdvert();
}

void Heist::ShowOnMap() {
    TapKey(Key::M);
    MapUIManager::Instance()->ShowJobInfo(static_cast<int>(site));
    RunFrames(2);
}

}  // namespace corvadine
