#pragma once

#include <vector>

#include "content/plan/shapes.h"
#include "platform/scene/object.h"

namespace corvadine {
class BoxCollider;
class CustomTrigger;
}  // namespace corvadine

namespace corvadine::content {

// The unseen points and volumes of a job. All places are in the world, and parents are not turned.

Object& AddPoint(Object& parent, std::string name, Vec3 position, float yaw = 0);
std::vector<Ref<Object>> AddPoints(Object& parent, const std::string& name, const std::vector<plan::Spot>& spots);

/// Gives an object a trigger, wherever that lies.
BoxCollider& AddTriggerBox(Object& object, const plan::Volume& volume);
CustomTrigger& MakeCustomTrigger(Object& object, const plan::Volume& volume, Object& owner, bool sendInfo);

/// A room's volume, less what someone could reach into from next door.
plan::Volume WellInside(const plan::Volume& room);

}  // namespace corvadine::content
