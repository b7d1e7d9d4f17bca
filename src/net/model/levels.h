#pragma once

namespace corvadine {

/// Level 2 takes ten kills, and each later level one more than the last.
int GetLevelFromKills(int currentKills);

}  // namespace corvadine
