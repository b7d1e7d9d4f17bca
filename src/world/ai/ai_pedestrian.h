#pragma once

#include <optional>

#include "platform/navigation/nav_area.h"
#include "platform/scene/component.h"

namespace corvadine {

class AICharacterController;

/// The unarmed brain: it wanders from one waypoint a few metres ahead to the next, flees, or runs to an objective.
class AIPedestrian final : public Component {
public:
    static constexpr float defaultSearchDistance = 5;

    Ref<AICharacterController> aiCharacterController;
    /// Where waypoints may lie, and how many metres ahead.
    AreaMask searchAreas = 0;
    float searchDistance = defaultSearchDistance;

    /// The controller calls this each frame while this brain is in charge.
    void UpdatePedestrian();
    void ResetSettings();
    void ResetDestination();
    /// Along the pavements, running if `alerted`.
    void SetMoving(bool alerted);
    /// Flees until it is reset. It takes no new notice of a threat that it is already fleeing from.
    void SetAlerted(Object* from);
    void ForceAlerted(Object* from);
    bool IsAlerted() const { return runFrom; }
    void SetObjective(Object* newObjective) { objective = newObjective; }

private:
    void Validate(Wiring& wiring) const override;

    void ChooseNextTarget();
    void WatchProgress(float remainingDistance);
    Routine WakeUp();
    std::optional<Vec3> FindPedestrianWaypoint(bool backwards);
    Vec3 MainDirection();
    std::optional<Vec3> Probe(Vec3 direction) const;
    bool IsClearOfEdges(Vec3 point) const;

    bool isMoving = false;
    float lastUpdate = 0;
    Ref<Object> objective;
    Ref<Object> runFrom;
    /// Searches until it looks again where the threat is.
    int runFromPause = 0;
    int thoughtsWithoutProgress = 0;
    float lastDistance = 0;
    bool reroute = false;
    RoutineHandle wakeUp;
};

}  // namespace corvadine
