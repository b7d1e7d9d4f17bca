#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/nav_area.h"
#include "platform/scene/component.h"

namespace corvadine {

class Avoidance;
class Walker;
struct Mover;

/// The link that an agent is on, in the direction that it crosses it.
struct LinkCrossing {
    Vec3 start;
    Vec3 end;
    /// The link's object; none if the link was switched off meanwhile.
    Ref<Object> owner;
};

/// Walks the navigation mesh to a destination, around other agents and obstacles, and turns its object the way it goes.
/// It steps onto the mesh whenever it is enabled. From then on only Warp moves it from outside, not its transform.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    /// Metres a second.
    float speed = 1.4f;
    float acceleration = 20;
    /// Degrees a second.
    float turnSpeed = 480;
    float radius = 0.3f;
    /// When off, the agent still walks, and its owner moves the body after NextPosition().
    bool movesTransform = true;
    /// When off, it waits at a link until CompleteCrossing().
    bool crossesLinksItself = true;

    bool IsOnMesh() const;
    /// Where it stands after this physics step.
    Vec3 NextPosition() const;
    /// Moves it to the mesh near the point and forgets its destination. False if there is no mesh there.
    bool Warp(Vec3 point);

    /// Shoves it along the mesh, and it keeps its destination.
    void Push(Vec3 offset);
    /// Finds the path at once; to a place that it cannot reach, as far as it goes. False if there is no mesh there.
    bool SetDestination(Vec3 point);
    /// Metres along the path; 0 without one.
    float RemainingDistance() const;
    /// For paths found from now on; at least 1.
    void SetAreaCost(int area, float cost);

    bool IsStopped() const { return stopped; }
    /// A stopped agent stands still and keeps its path.
    void SetStopped(bool stop);
    Vec3 Velocity() const { return velocity; }

    std::optional<LinkCrossing> CurrentCrossing() const;
    /// Puts it at the end of the link that it is on, from where it walks on.
    void CompleteCrossing();

private:
    friend class NavMesh;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Step(Avoidance& avoidance);
    Mover AsMover() const;

    std::unique_ptr<Walker> walker;
    Vec3 velocity;
    bool stopped = false;
};

}  // namespace corvadine
