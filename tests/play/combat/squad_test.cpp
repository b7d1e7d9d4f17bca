/*
 * Takes one squad member through his dealings with a player cop in a single run: a shot at him
 * does no harm, orders change his objective, and the player's shot at a robber makes that robber
 * his target. He is put into controlledCops by hand, and AliveControlledCops() counts him until he
 * is killed at the end.
 */
#include "play/combat/combat_play.h"
#include "world/ai/ai_aggressive.h"

namespace corvadine {
namespace {

using Objective = AIAggressive::Objective;

TEST_F(Combat, ACopsSquadIsSafeFromHimObeysHimAndJoinsHisFight) {
    StartInTheStreet(Cop);
    KeepAlive();
    DrawWeapon(1);
    Singleplayer& rules = *Singleplayer::Instance();
    CharacterInfo& comrade = Stand(Role::Swat, 4, 2);
    const AIAggressive& brain = *comrade.isAI->GetAggressiveAI();
    comrade.isAI->MakeAggressive(nullptr, 0, false);
    rules.controlledCops = {comrade.isAI};
    EXPECT_EQ(rules.AliveControlledCops(), 1);

    AimAt(comrade);
    Fire();
    EXPECT_TRUE(Shows("STOP shooting your team!"));
    EXPECT_EQ(comrade.GetHealth(), 100);

    // Follow comes last, so that is the order he is under when the fight begins.
    const std::pair<int, Objective> orders[] = {
        {2, Objective::Protect}, {3, Objective::SearchAndDestroy}, {4, Objective::FallBack}, {1, Objective::Follow}};
    for (auto [command, objective] : orders) {
        rules.SendCommandToCops(command);
        EXPECT_EQ(brain.objective, objective);
    }

    // He stands where he is put, so that the one aimed shot meets him wherever a walk would have taken him.
    const CharacterInfo& robber = Statue(Role::Gangster, 12, -2);
    AimAt(robber);
    Fire();
    EXPECT_EQ(robber.GetHealth(), 89);
    EXPECT_EQ(brain.GetTarget(), &robber.object());

    comrade.GiveDamage(1000, &robber.object(), false);
    EXPECT_EQ(rules.AliveControlledCops(), 0);
}

}  // namespace
}  // namespace corvadine
