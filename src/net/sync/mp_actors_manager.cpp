/*
 * Checks one actor in turn after every four frames and sets it active by its squared distance from
 * the player, so with 40 actors each waits 160 frames.
 */
#include "net/sync/mp_actors_manager.h"

#include "player/character/character_info.h"
#include "player/player_position.h"

namespace corvadine {

void MPActorsManager::Update() {
    constexpr int framesPerCheck = 4;
    if (++framesSinceCheck < framesPerCheck || actorsStatic.empty()) return;
    framesSinceCheck = 0;
    currentStreamId = (currentStreamId + 1) % actorsStatic.size();
    Object& actor = actorsStatic[currentStreamId]->object();
    actor.SetActive(SqrDistance(actor.position(), PlayerPosition::Instance()->position()) <
                    Square(actorsStreamDistance));
}

}  // namespace corvadine
