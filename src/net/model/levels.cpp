#include "net/model/levels.h"

namespace corvadine {

int GetLevelFromKills(int currentKills) {
    constexpr int firstStep = 10;
    int level = 1;
    for (int step = firstStep; currentKills >= step; ++step) {
        currentKills -= step;
        ++level;
    }
    return level;
}

}  // namespace corvadine
