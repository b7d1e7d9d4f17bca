/*
 * Passes the player's orders and calls for help on to the cops in controlledCops. Members who are
 * null, not live or dead are skipped but stay in the list until ClearControlledCops empties it. An
 * order becomes the objective of a cop's AI, and that objective later decides whether he helps a
 * comrade.
 */
#include <algorithm>

#include "core/singleplayer.h"
#include "hud/shop/weaps_stats_ui.h"
#include "platform/base/lists.h"
#include "player/character/character_info.h"
#include "player/player_position.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {
namespace {

using Objective = AIAggressive::Objective;

// The values count on from FollowMe, so a command inserted in between would shift the numbers that
// callers pass.
enum Command { FollowMe = 1, StayHere, LeadTheWay, FallBack };

// Metres.
constexpr float commandRange = 200;
constexpr float guardedRadius = 2;
constexpr float lookAhead = 3;

// Square metres within which a cop helps a comrade, by what he is doing.
constexpr float helpWhileFollowing = 50;
constexpr float helpWhileGuarding = 25;

bool IsOnHisFeet(const AICharacterController* cop) {
    return cop && cop->IsLive() && cop->characterInfo->IsAlive();
}

}  // namespace

int Singleplayer::AliveControlledCops() const {
    return static_cast<int>(std::ranges::count_if(controlledCops, [&](const AICharacterController* cop) {
        return IsOnHisFeet(cop) && Distance(cop->position(), playerPosition->position()) < commandRange;
    }));
}

// Membership alone counts: a dead cop still in the list is a controlled one.
bool Singleplayer::IsControlledCop(const AICharacterController& cop) const {
    return Contains(controlledCops, &cop);
}

void Singleplayer::SendCommandToCops(int command) {
    for (const AICharacterController* cop : controlledCops) {
        if (!IsOnHisFeet(cop)) continue;
        AIAggressive& brain = *cop->GetAggressiveAI();
        // Each case sets its target or area before ChangeObjective, so the new objective finds
        // them in place. An unknown number leaves the cop as he was.
        switch (command) {
        case FollowMe:
            brain.AlwaysAim(false);
            brain.SetTargetToFollow(Player);
            brain.ChangeObjective(Objective::Follow);
            break;
        case StayHere:
            // The area to guard is centred on the player and not on the cop, so the whole squad
            // gathers at one spot.
            brain.SetProtectedArea(playerPosition->position(), guardedRadius, false,
                                   Player->position() + Player->transform().Forward() * lookAhead);
            brain.ChangeObjective(Objective::Protect);
            break;
        case LeadTheWay: brain.ChangeObjective(Objective::SearchAndDestroy); break;
        case FallBack:
            brain.AlwaysAim(false);
            brain.SetToFallback(Player);
            brain.ChangeObjective(Objective::FallBack);
            break;
        default: break;
        }
    }
}

// Neither distance nor objective matters here, unlike in the overload for a comrade.
void Singleplayer::AskForHelp(Object* enemy) {
    if (!enemy) return;
    for (const AICharacterController* cop : controlledCops) {
        if (IsOnHisFeet(cop)) cop->GetAggressiveAI()->HelpOther(enemy);
    }
}

void Singleplayer::AskForHelp(const AICharacterController& me, Object* enemy) {
    if (!enemy) return;
    for (const AICharacterController* cop : controlledCops) {
        if (!IsOnHisFeet(cop) || cop->characterInfo->characterType != me.characterInfo->characterType) continue;
        AIAggressive& brain = *cop->GetAggressiveAI();
        // The limits are squares: 50 is about 7.1 m and 25 is 5 m. At 6 m a cop who follows will
        // help, but one who guards won't. A squad member who asks is at distance 0 from himself,
        // so he is included.
        const float sqrDistance = SqrDistance(cop->position(), me.position());
        if ((brain.objective == Objective::Follow && sqrDistance < helpWhileFollowing) ||
            (brain.objective == Objective::Protect && sqrDistance < helpWhileGuarding)) {
            brain.HelpOther(enemy);
        }
    }
}

void Singleplayer::ClearControlledCops() {
    controlledCops.clear();
    WeapsStatsUI::Instance()->UpdateWeapsStats();
}

}  // namespace corvadine
