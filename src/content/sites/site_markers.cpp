/*
 * Places the unseen points and trigger boxes of a job from world coordinates. Each place is turned
 * into an offset by subtracting the parent's position alone, which holds only while parents are
 * neither turned nor scaled.
 */
#include "content/sites/site_markers.h"

#include "core/layers.h"
#include "jobs/framework/custom_trigger.h"
#include "platform/physics/collider.h"

namespace corvadine::content {

// With the parent at (10, 0, 5), a point at (12, 0, 9) gets the offset (2, 0, 4).
Object& AddPoint(Object& parent, std::string name, Vec3 position, float yaw) {
    return parent.AddChild(std::move(name), position - parent.position(), Quat::Yaw(yaw));
}

// The points share one name and keep the order of the spots; no spots give an empty list.
std::vector<Ref<Object>> AddPoints(Object& parent, const std::string& name, const std::vector<plan::Spot>& spots) {
    std::vector<Ref<Object>> points;
    for (const plan::Spot& spot : spots) points.emplace_back(AddPoint(parent, name, spot.position, spot.yaw));
    return points;
}

BoxCollider& AddTriggerBox(Object& object, const plan::Volume& volume) {
    // This replaces whatever layer the object had before.
    object.SetLayer(Layer::IgnoreRaycast);
    BoxCollider& box = object.Add<BoxCollider>(volume.Size(), volume.Center() - object.position());
    box.SetTrigger(true);
    return box;
}

CustomTrigger& MakeCustomTrigger(Object& object, const plan::Volume& volume, Object& owner, bool sendInfo) {
    AddTriggerBox(object, volume);
    CustomTrigger& trigger = object.Add<CustomTrigger>();
    trigger.owner = owner;
    trigger.sendInfo = sendInfo;
    return trigger;
}

plan::Volume WellInside(const plan::Volume& room) {
    // Only the ground plan shrinks; the bottom and top of the room stay as they are.
    return {room.area.Grown(-0.4f), room.bottom, room.top};
}

}  // namespace corvadine::content
