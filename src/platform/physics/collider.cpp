/*
 * Ties a collider's fixture to the state of its component. The fixture exists only while the
 * collider is enabled; moves and new dimensions just mark it, whereas a change of trigger flag,
 * layer or body replaces it.
 */
#include "platform/physics/collider.h"

#include "platform/base/lists.h"
#include "platform/physics/detail/fixture.h"
#include "platform/physics/rigid_body.h"

namespace corvadine {

Collider::Collider(Vec3 center) : center(center) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool on) {
    if (std::exchange(trigger, on) != on) Refit();
    return *this;
}

void Collider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    OnTransformChanged();
}

Bounds Collider::WorldBounds() const {
    // Mirrored objects have negative scale, which must not turn the size negative.
    return ScaledBounds(Abs(transform().Scale())).Placed({transform().PointToWorld(center), transform().Rotation()});
}

RigidBody* Collider::Body() const {
    // While enabled this is the body that the fixture holds, which lets OnParentChanged detect
    // that the hierarchy now gives another.
    return fixture ? fixture->body.get() : object().GetInParents<RigidBody>();
}

Object& Collider::Whole() const {
    const RigidBody* body = Body();
    return body ? body->object() : object();
}

void Collider::Ignore(Collider& other) {
    std::erase(ignored, nullptr);
    AddUnique(ignored, &other);
}

bool Collider::Ignores(const Collider& other) const {
    // An entry on either side is enough, so Ignore writes to one list only.
    return Contains(ignored, &other) || Contains(other.ignored, this);
}

void Collider::Reshape() {
    if (fixture) fixture->MarkReshaped();
}

void Collider::OnEnable() {
    WatchTransform();
    fixture = std::make_unique<detail::Fixture>(*this);
}

void Collider::OnDisable() {
    fixture.reset();
}

void Collider::OnTransformChanged() {
    if (fixture) fixture->MarkStale();
}

void Collider::OnParentChanged() {
    if (Body() != object().GetInParents<RigidBody>()) Refit();
}

void Collider::Refit() {
    if (!fixture) return;
    // Removed first, so that the old and the new fixture never exist together.
    fixture.reset();
    fixture = std::make_unique<detail::Fixture>(*this);
}

}  // namespace corvadine
