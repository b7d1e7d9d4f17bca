#pragma once

namespace corvadine {

/// Level 2 takes ten kills, and each later level one more than the last.
int GetLevelFromKills(int currentKills);

struct LevelProgress {
    int level = 1;
    /// The kills that the next level still takes, and how much of the way to it lies behind, 0..1.
    int needed = 0;
    float percent = 0;
};

LevelProgress GetKillsForNextLevel(int currentKills);

}  // namespace corvadine
