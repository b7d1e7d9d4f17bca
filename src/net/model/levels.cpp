/*
 * Finds a level by paying for steps that grow by one kill each.
 */
#include "net/model/levels.h"

namespace corvadine {

int GetLevelFromKills(int currentKills) {
    return GetKillsForNextLevel(currentKills).level;
}

LevelProgress GetKillsForNextLevel(int currentKills) {
    constexpr int firstStep = 10;
    int level = 1;
    int step = firstStep;
    int spare = currentKills > 0 ? currentKills : 0;
    // 25 kills pay 10 and 11 and leave 4 of 12: level 3, 8 needed, percent 0.33.
    for (; spare >= step; ++level) spare -= step++;
    return {level, step - spare, static_cast<float>(spare) / static_cast<float>(step)};
}

}  // namespace corvadine
