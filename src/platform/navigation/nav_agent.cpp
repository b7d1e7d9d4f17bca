/*
 * Joins a Walker, which knows the mesh and the path, to a component with a transform. Enabling
 * places the walker and enters the agent in the mesh's list; disabling undoes both. Step walks by
 * one physics step, and Update turns the object towards the velocity that Step left behind. An
 * agent that found no mesh stays listed, but Step passes over it until a Warp succeeds.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/detail/avoidance.h"
#include "platform/navigation/detail/walker.h"
#include "platform/navigation/nav_link.h"
#include "platform/navigation/nav_mesh.h"

namespace corvadine {
namespace {

/// Slower than this an agent is shuffling, and keeps facing the way it did.
constexpr float turningSpeedThreshold = 0.2f;

}  // namespace

NavAgent::NavAgent() : walker(std::make_unique<Walker>(*NavMesh::Current().mesh)) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    velocity = {};
    stopped = false;
    walker->Place(position());
    NavMesh::Current().agents.push_back(this);
}

void NavAgent::OnDisable() {
    walker->LeaveMesh();
    std::erase(NavMesh::Current().agents, this);
}

bool NavAgent::IsOnMesh() const {
    return walker->IsOnMesh();
}

Vec3 NavAgent::NextPosition() const {
    return walker->Position();
}

bool NavAgent::Warp(Vec3 point) {
    // An agent that is not live keeps its walker untouched. A live one that finds no mesh ends up
    // off the mesh without a destination, and its transform stays.
    if (!IsLive() || !walker->Place(point)) return false;
    velocity = {};
    if (movesTransform) transform().SetPosition(walker->Position());
    return true;
}

void NavAgent::Push(Vec3 offset) {
    walker->Move(offset);
}

bool NavAgent::SetDestination(Vec3 point) {
    return walker->SetGoal(point);
}

float NavAgent::RemainingDistance() const {
    // Although const, this can replan the path or drop the destination when the mesh has changed.
    return walker->RemainingDistance();
}

void NavAgent::SetAreaCost(int area, float cost) {
    walker->filter.setAreaCost(area, cost);
}

void NavAgent::SetStopped(bool stop) {
    stopped = stop;
    if (stopped) velocity = {};
}

std::optional<LinkCrossing> NavAgent::CurrentCrossing() const {
    const std::optional<Walker::Crossing>& crossing = walker->CurrentCrossing();
    if (!crossing) return std::nullopt;
    LinkCrossing found{crossing->start, crossing->end};
    for (const NavLink* link : NavMesh::Current().links) {
        if (link->id == crossing->link) found.owner = link->object();
    }
    return found;
}

void NavAgent::CompleteCrossing() {
    walker->CompleteCrossing();
}

Mover NavAgent::AsMover() const {
    return {this, walker->Position(), velocity, radius};
}

void NavAgent::Step(Avoidance& avoidance) {
    if (stopped || !IsOnMesh()) return;

    Vec3 moved;
    if (!walker->CurrentCrossing()) {
        // Planning to brake at half the acceleration leaves the limit on velocity changes below
        // room to follow.
        Vec3 wanted = walker->Steer(speed, acceleration / 2, Time::step);
        if (wanted != Vec3::zero) wanted = avoidance.Steer(AsMover(), wanted);
        // If Steer has just begun a crossing, Move returns zero, and the link is walked from the
        // next step on.
        moved = walker->Move(MoveTowards(velocity, wanted, acceleration * Time::step) * Time::step);
    } else if (crossesLinksItself) {
        moved = walker->MoveAlongLink(speed * Time::step);
    }
    // Taken from the distance really covered, so an agent held up by an edge loses its speed.
    velocity = ClampLength(moved / Time::step, speed);
    if (movesTransform) transform().SetPosition(walker->Position());
}

void NavAgent::Update() {
    if (SqrLength(velocity) < Square(turningSpeedThreshold)) return;
    const Quat facing = Quat::Yaw(YawOf(velocity));
    if (transform().Rotation() != facing)
        transform().SetRotation(RotateTowards(transform().Rotation(), facing, turnSpeed * Time::Delta()));
}

}  // namespace corvadine
