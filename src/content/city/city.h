#pragma once

#include <vector>

#include "content/plan/shapes.h"
#include "platform/scene/scenes.h"

namespace corvadine::content {

struct CityScene;

/// Makes the scene of every block of the plan known to the running engine.
void RegisterBlockScenes();

/// Works out the town ahead of `BuildWorld`, which is slower without it. Any thread may call it.
void PrepareWorld();
/// Adds to the city scene its streamers, the sky, the sea and what is seen of the town from afar.
void BuildWorld(const CityScene& city);

/// All that stops a walker or a car, apart from the sites, the garages, the pumps and things as thin as a post:
/// buildings, hedges, containers, the pond. Any thread may call it.
const std::vector<plan::Volume>& CityObstacles();

}  // namespace corvadine::content
