#pragma once

#include "content/city/props/prop_types.h"

namespace corvadine::content::town {

/// Things of one quarter that are drawn as one mesh: those along one of its streets, or on one patch of its inside.
/// What stands behind the houses, or behind the camera, is then left out whole.
struct Cluster {
    struct Front {
        const Building* building;
        Side side;
    };

    Bounds bounds = Bounds::Empty();
    std::vector<const Prop*> props;
    std::vector<Front> fronts;
};

/// The quarter's props of one role. The buildings' street fronts go with the small ones.
std::vector<Cluster> ClustersOf(const Quarter& quarter, PropType::Role role);

}  // namespace corvadine::content::town
