#pragma once

#include <optional>
#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

struct WaitingSpot {
    int group = 0;
    int spot = 0;
};

/// The places outside shops where street cops wait for a robber to come out. A spot is taken only by time: it is free
/// again ten seconds after its holder last said that he is there.
class WaitingSpots final : public Singleton<WaitingSpots> {
public:
    /// Returns the group's number.
    int AddGroup(const Object& group);
    void AddSpot(int group, const Object& spot);

    /// The nearest free spot of the first group in range that has one. UpdateSpot claims it.
    std::optional<WaitingSpot> GetNearestSpot(Vec3 searchLocation) const;
    void UpdateSpot(WaitingSpot spot);
    Vec3 SpotPosition(WaitingSpot spot) const;

private:
    struct SpotInfo {
        Vec3 position;
        float lastUsed = 0;
    };

    struct GroupInfo {
        Vec3 position;
        std::vector<SpotInfo> spots;
    };

    std::vector<GroupInfo> groups;
};

/// Registers its object as a group of waiting spots, one for each child.
class WaitingSpotsGroup final : public Component {
private:
    void Start() override;
};

}  // namespace corvadine
