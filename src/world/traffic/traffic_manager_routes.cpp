/*
 * Finds driving routes over the graph of road checkpoints, spread over several physics steps.
 * FindTrafficPath starts SearchRoute as a routine, which picks a start checkpoint and a goal
 * crossing and lets RouteSearch settle vertices in small batches. The route then goes into the
 * waiting car's currentTrafficPath. Vertices are indexed by checkpoint id, so each id must lie
 * below totalRoadCheckpoints.
 */
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/road_checkpoint.h"
#include "world/traffic/road_intersection.h"
#include "world/traffic/traffic_manager.h"

namespace corvadine {
namespace {

constexpr float unreached = std::numeric_limits<float>::infinity();
constexpr int verticesPerStep = 15;

template <class T>
T* Nearest(const std::vector<Ref<T>>& things, Vec3 position) {
    const auto nearest =
        std::ranges::min_element(things, {}, [&](const T* thing) { return SqrDistance(thing->position(), position); });
    return nearest == things.end() ? nullptr : nearest->get();
}

struct TrafficPathFindVertex {
    Ref<RoadCheckpoint> checkpoint;
    float shortestDistance = unreached;
    const TrafficPathFindVertex* prevCheckpoint = nullptr;
    bool visited = false;
};

/// Dijkstra's search over the road graph, a vertex at a time.
class RouteSearch {
public:
    // The table must not be resized after this, because prevCheckpoint points into it.
    RouteSearch(int checkpointCount, RoadCheckpoint& start) : vertices(checkpointCount) {
        vertices[start.id] = {start, 0};
    }

    /// False when everything that can be reached is settled.
    bool SettleNext() {
        const auto next = std::ranges::min_element(vertices, {}, [](const TrafficPathFindVertex& vertex) {
            return vertex.visited ? unreached : vertex.shortestDistance;
        });
        // Settled vertices count as infinitely far, so the minimum is settled or has no checkpoint
        // once nothing reachable is left.
        if (next->visited || !next->checkpoint) return false;
        next->visited = true;

        const RoadCheckpoint& from = *next->checkpoint;
        for (RoadCheckpoint* to :
             {from.forwardNeighbor, from.leftNeighbor, from.rightNeighbor, from.leftSpecialNeighbor, from.changeLane}) {
            if (!to) continue;
            const float distance = next->shortestDistance + Distance(from.position(), to->position());
            // A neighbour known at 50 m is taken over when this way gives 30 + 15 = 45. Settled
            // vertices are not reopened, as no stretch has a negative length.
            if (distance < vertices[to->id].shortestDistance) vertices[to->id] = {to, distance, &*next};
        }
        return true;
    }

    std::optional<std::vector<Vec3>> RouteTo(const RoadIntersection& end) const {
        const auto goal = std::ranges::min_element(
            end.checkpoints, {}, [&](const RoadCheckpoint* each) { return vertices[each->id].shortestDistance; });
        // After a full search, an unvisited goal is one that no road leads to.
        if (goal == end.checkpoints.end() || !vertices[(*goal)->id].visited) return std::nullopt;

        std::vector<Vec3> route;
        for (const TrafficPathFindVertex* at = &vertices[(*goal)->id]; at; at = at->prevCheckpoint)
            route.push_back(at->checkpoint->position());
        std::ranges::reverse(route);
        return route;
    }

private:
    std::vector<TrafficPathFindVertex> vertices;
};

}  // namespace

RoadIntersection* TrafficManager::FindNearestRoadIntersection(Vec3 position) const {
    return Nearest(intersections, position);
}

RoadCheckpoint* TrafficManager::FindNearestRoadCheckpoint(Vec3 position) const {
    // A closer checkpoint that belongs to another crossing is not considered.
    const RoadIntersection* intersection = FindNearestRoadIntersection(position);
    return intersection ? Nearest(intersection->checkpoints, position) : nullptr;
}

void TrafficManager::FindTrafficPath(CarAI* waiting, Vec3 start, Vec3 end) {
    if (waiting) Run(SearchRoute(waiting, start, end));
}

Routine TrafficManager::SearchRoute(Ref<CarAI> waiting, Vec3 start, Vec3 end) {
    const float began = Time::Now();
    co_await NextStep();
    const Ref<RoadIntersection> goal = FindNearestRoadIntersection(end);
    if (RoadCheckpoint* first = FindNearestRoadCheckpoint(start); first && goal) {
        RouteSearch search(totalRoadCheckpoints, *first);
        // Counting from 1 puts the pauses after whole batches: with 40 reachable vertices, after
        // the 15th and the 30th.
        for (int settled = 1; search.SettleNext(); ++settled) {
            if (settled % verticesPerStep == 0) co_await NextStep();
        }
        // Steps have passed, so the car is tested again. An unreachable goal stores an empty path,
        // while a missing start or goal leaves the old one.
        if (waiting) waiting->currentTrafficPath = search.RouteTo(*goal);
    }
    LogInfo("Done! Search time: {}", Time::Now() - began);
}

}  // namespace corvadine
