/*
 * Ties objects to their job by number and gives them renderers with a set maximum distance.
 * AddElement creates an object under the site's root and passes it to MakeElement, which labels it
 * with the site's id, its element id and the object id looked up from both.
 */
#include "content/sites/premises.h"

#include "content/kit/materials.h"
#include "jobs/framework/job_element.h"
#include "net/model/object_table.h"
#include "platform/render/mesh_renderer.h"

namespace corvadine::content {

namespace {

/// The longest line of sight in any site, in metres.
constexpr float seenWithin = 48;

MeshRenderer& Show(Object& object, MeshPtr mesh, const MaterialPtr& material) {
    MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(mesh), material);
    renderer.maxDistance = seenWithin;
    return renderer;
}

}  // namespace

Object& Premises::AddElement(int elementId, std::string name, Pose pose) const {
    // The pose comes in world space, but only the site's front is subtracted and the rotation is
    // passed on as it is. So the root has to stand unturned at the front.
    return MakeElement(elementId, root.AddChild(std::move(name), pose.position - site.front, pose.rotation));
}

Object& Premises::MakeElement(int elementId, Object& object) const {
    JobElement& element = object.Add<JobElement>();
    element.jobId = static_cast<int>(site.id);
    element.elementId = elementId;
    // The element id is a direct index into the site's list, so it must lie within it. jobId has
    // to be set before this line reads it.
    element.objectId = SiteObjectIds(element.jobId)[elementId];
    return object;
}

MeshRenderer& ShowIndoors(Object& object, MeshPtr mesh) {
    return Show(object, std::move(mesh), IndoorMaterial());
}

MeshRenderer& ShowGlass(Object& object, MeshPtr mesh) {
    return Show(object, std::move(mesh), GlassMaterial());
}

Pose ModelPose(const plan::Fixture& fixture) {
    // The half turn makes a front modelled towards -z look along the spot's own heading: at yaw 0
    // it faces +z.
    return {fixture.spot.position, Quat::Yaw(fixture.spot.yaw + 180)};
}

}  // namespace corvadine::content
