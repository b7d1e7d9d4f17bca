#include "content/streets/lanes.h"

#include "content/plan/island.h"
#include "platform/base/lists.h"
#include "world/traffic/road_checkpoint.h"
#include "world/traffic/road_intersection.h"
#include "world/traffic/traffic_light.h"
#include "world/traffic/traffic_lights_manager.h"
#include "world/traffic/traffic_manager.h"

// Every junction has four inner checkpoints where its lanes cross. The one that a car meets first faces the way that
// the car comes, and is that heading's: a right turn passes one of them, straight on two, and a left turn three.
// A junction with lights has four entries before those. Traffic does not turn left there, against the oncoming green.
namespace corvadine::content {
namespace {

/// North, east, south or west, counted like a junction's arms.
struct Heading {
    int arm;

    Heading Right() const { return {(arm + 1) % 4}; }
    Heading Back() const { return {(arm + 2) % 4}; }
    Heading Left() const { return {(arm + 3) % 4}; }
    float Yaw() const { return static_cast<float>(arm) * 90; }
};

constexpr std::array<Heading, 4> headings{{{0}, {1}, {2}, {3}}};

/// Metres before the junction's centre.
constexpr float entryDistance = 7.5f;
constexpr float entrySize = 5;
/// A junction lists its inner checkpoints by heading, and then its entries.
constexpr int firstEntry = 4;

// Where on a lane cars may appear: metres after the junction behind, and before the next, with room to brake.
constexpr float roadStart = 12;
constexpr float roadEnd = 22;
constexpr float roadEndHeight = 0.3f;

Vec3 OnLane(const plan::Junction& junction, Heading heading, float metresPast) {
    return plan::Spot{junction.position, heading.Yaw()}.Offset(plan::laneOffset, 0, metresPast);
}

bool HasArm(const plan::Junction& junction, Heading heading) {
    return junction.streets[heading.arm] != plan::Junction::noStreet;
}

class LaneGraph {
public:
    explicit LaneGraph(TrafficManager& traffic) : traffic(traffic) {
        for (const plan::Junction& junction : junctions) AddCheckpoints(junction);
        for (int junction = 0; junction < Count(junctions); ++junction) {
            for (const Heading heading : headings) {
                if (HasArm(junctions[junction], heading)) AddRoad(junction, heading);
                if (HasArm(junctions[junction], heading.Back())) LinkWaysThrough(junction, heading);
            }
        }
    }

private:
    void AddCheckpoints(const plan::Junction& junction) {
        auto& crossing = traffic.object().AddChild("Junction", junction.position).Add<RoadIntersection>();
        traffic.intersections.emplace_back(crossing);
        for (const Heading heading : headings) {
            AddCheckpoint(crossing, OnLane(junction, heading, -plan::laneOffset), heading).right = true;
        }
        if (!junction.hasLights) return;

        crossing.priorityType = RoadIntersection::PriorityRuleTypes::TrafficLights;
        for (const Heading heading : headings) {
            RoadCheckpoint& entry = AddCheckpoint(crossing, OnLane(junction, heading, -entryDistance), heading);
            entry.trafficLightId = heading.arm + 1;
            entry.checkpointSize = entrySize;
        }
    }

    RoadCheckpoint& AddCheckpoint(RoadIntersection& crossing, Vec3 position, Heading heading) {
        Object& object = crossing.object().AddChild("Lane", position - crossing.position(), Quat::Yaw(heading.Yaw()));
        auto& checkpoint = object.Add<RoadCheckpoint>();
        checkpoint.id = traffic.totalRoadCheckpoints++;
        checkpoint.intersection = crossing;
        checkpoint.forward = true;
        crossing.checkpoints.emplace_back(checkpoint);
        return checkpoint;
    }

    RoadCheckpoint& Inner(int junction, Heading heading) const {
        return *traffic.intersections[junction]->checkpoints[heading.arm];
    }

    /// The first checkpoint of a junction for a car with this heading.
    RoadCheckpoint& Entry(int junction, Heading heading) const {
        const int first = junctions[junction].hasLights ? firstEntry : 0;
        return *traffic.intersections[junction]->checkpoints[first + heading.arm];
    }

    int Beyond(int junction, Heading heading) const {
        const plan::Street& street = plan::Streets()[junctions[junction].streets[heading.arm]];
        return street.from == junction ? street.to : street.from;
    }

    RoadCheckpoint& NextEntry(int junction, Heading heading) const { return Entry(Beyond(junction, heading), heading); }

    /// Only links that some way through uses are made, so that none leads round in a circle.
    void LinkWaysThrough(int junction, Heading arriving) const {
        if (junctions[junction].hasLights) {
            RoadCheckpoint& entry = Entry(junction, arriving);
            entry.forwardNeighbor = NextEntry(junction, arriving);
            entry.rightNeighbor = Inner(junction, arriving);
            entry.rightNeighbor->rightNeighbor = NextEntry(junction, arriving.Right());
            entry.leftSpecialNeighbor = NextEntry(junction, arriving.Left());
            return;
        }
        for (const Heading leaving : {arriving.Right(), arriving, arriving.Left()}) {
            if (!HasArm(junctions[junction], leaving)) continue;
            Heading at = arriving;
            for (; at.Right().arm != leaving.arm; at = at.Left())
                Inner(junction, at).forwardNeighbor = Inner(junction, at.Left());
            Inner(junction, at).rightNeighbor = NextEntry(junction, leaving);
        }
    }

    void AddRoad(int from, Heading heading) {
        const int to = Beyond(from, heading);
        const Vec3 lift = Vec3::up * roadEndHeight;
        traffic.roads.push_back({.ends = {OnLane(junctions[from], heading, roadStart) + lift,
                                          OnLane(junctions[to], heading, -roadEnd) + lift},
                                 .direction = heading.Yaw(),
                                 .frontCp = Entry(to, heading),
                                 .intersections = {traffic.intersections[from], traffic.intersections[to]}});
    }

    const std::vector<plan::Junction>& junctions = plan::Junctions();
    TrafficManager& traffic;
};

}  // namespace

TrafficManager& BuildLanes() {
    auto& traffic = NewObject("TrafficManager").Add<TrafficManager>();
    LaneGraph{traffic};

    auto& lights = NewObject("TrafficLightsManager").Add<TrafficLightsManager>();
    for (RoadIntersection* crossing : traffic.intersections) {
        if (crossing->priorityType == RoadIntersection::PriorityRuleTypes::TrafficLights)
            lights.intersections.emplace_back(crossing);
    }
    return traffic;
}

void BindTrafficLight(TrafficLight& light, int junctionIndex, Vec3 arrivingDirection) {
    light.intersectionId = junctionIndex;
    light.nearestCheckpoint = firstEntry + RoundToInt(Repeat(YawOf(arrivingDirection), 360) / 90) % 4;
}

}  // namespace corvadine::content
