#pragma once

#include <optional>

#include "content/city/layout/layout.h"
#include "platform/render/mesh.h"

namespace corvadine::content {
class MeshBuilder;
}

namespace corvadine::content::town {

/// What all props of one kind have in common. A model stands on its origin and faces along z.
struct PropType {
    enum class Role {
        /// Flies to pieces when a car hits it.
        Breakable,
        /// Only drawn from near by.
        Small,
        /// Drawn from far off, as its `farModel`.
        Large,
        /// Drawn from anywhere on the island.
        Landmark,
    };

    /// A round thing up in the air, which shades the ground.
    struct Crown {
        Vec3 centre;
        float radius = 0;
    };

    /// A pool of light on the ground at night.
    struct Glow {
        Vec3 source;
        float radius = 0;
    };

    using Model = void (*)(MeshBuilder& mesh, int variant);

    Role role;
    Model model;
    int variants = 1;
    /// They stop things and cast shadows.
    std::vector<Bounds> solids;
    Crown crown;
    Glow glow;
    Model farModel = nullptr;
    /// Built of straight sides, so that its solids stand turned as it does. Those of what grows are as round one way as
    /// another, and stand upright round it.
    bool framed = false;
    /// Where the follow camera may not go, for a prop whose parts stand so far apart that a box round all it draws
    /// above head height would leave a car beneath it no room for the camera.
    std::vector<Bounds> overhead = {};
};

const PropType& TypeOf(PropKind kind);

enum class Nearness { Near, Far };

/// Each is modelled once. Any thread may ask.
const Mesh& MeshOf(const Prop& prop, Nearness nearness = Nearness::Near);
/// Adds the prop where it stands.
void AddProp(MeshBuilder& mesh, const Prop& prop, Nearness nearness = Nearness::Near);
/// Its type's solids, where it stands, as the upright boxes round them.
std::vector<Volume> SolidsOf(const Prop& prop);

/// A solid as it stands, turned about the vertical.
struct TurnedBox {
    Pose pose;
    Vec3 size;

    bool IsTurned() const { return pose.rotation != Quat{}; }
};
/// Its type's solids, where it stands and, if it is framed, turned as it is: what stops a car or a person.
std::vector<TurnedBox> BodiesOf(const Prop& prop);
/// Where the follow camera may not go, where it stands: round what it draws above the heads of passers-by, round a
/// crown of leaves in layers that follow its underside, or, for street furniture, a thick post and whatever shade it
/// holds up.
std::vector<Bounds> CameraObstaclesOf(const Prop& prop);

}  // namespace corvadine::content::town
