/*
 * Tests the triangles drawn near the car against the camera's near-plane rectangle and against
 * lines from there to the car's focus. LookAround fills a list of renderers, and Fault has Search
 * go through it, a second time if a mesh was still missing. WatchFor and
 * ExpectTheCameraBehindAtEach let the game run and ask Fault for a verdict. The list must be
 * filled first: with an empty one nothing is tested, and the view passes.
 */
#include "play/vehicles/camera_view.h"

#include <cmath>

#include "content/plan/island.h"
#include "platform/render/camera.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "world/vehicles/car_camera_look.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

struct Triangle {
    Vec3 a, b, c;
};

/// Whether the segment passes through the triangle, from either side, between its ends.
bool Crosses(Vec3 from, Vec3 to, const Triangle& triangle) {
    // Below this the segment runs along the triangle's plane, or one of the two has next to no
    // size, and dividing by the determinant would give nonsense.
    constexpr float parallel = 1e-12f;
    const Vec3 along = to - from, ab = triangle.b - triangle.a, ac = triangle.c - triangle.a;
    const Vec3 p = Cross(along, ac);
    const float determinant = Dot(ab, p);
    if (std::abs(determinant) < parallel) return false;
    const Vec3 s = from - triangle.a;
    const float u = Dot(s, p) / determinant;
    if (u < 0 || u > 1) return false;
    const Vec3 q = Cross(s, ab);
    const float v = Dot(along, q) / determinant;
    if (v < 0 || u + v > 1) return false;
    const float t = Dot(ac, q) / determinant;
    // u and v weigh b and c, and t is the way along the segment. For a (0, 0, 0), b (1, 0, 0), c
    // (0, 1, 0) and a segment from (0.25, 0.25, -1) to (0.25, 0.25, 1), the determinant is -2, u
    // and v are 0.25 and t is 0.5: a hit. A touch at either end, t 0 or 1, does not count.
    return t > 0 && t < 1;
}

// Tries edges both ways: a wall larger than the rectangle is met by the rectangle's edges, a spike
// through its middle by the triangle's own. The corners must run round the rectangle, since
// neighbours are joined into edges and the diagonal from 0 to 2 splits it.
bool Cuts(const Triangle& triangle, const Vec3 (&corners)[4]) {
    const Triangle halves[] = {{corners[0], corners[1], corners[2]}, {corners[0], corners[2], corners[3]}};
    for (int edge = 0; edge < 4; ++edge) {
        if (Crosses(corners[edge], corners[(edge + 1) % 4], triangle)) return true;
    }
    for (const Triangle& half : halves) {
        if (Crosses(triangle.a, triangle.b, half) || Crosses(triangle.b, triangle.c, half) ||
            Crosses(triangle.c, triangle.a, half))
            return true;
    }
    return false;
}

bool IsWithin(const Object& object, const Object& whole) {
    for (const Object* part = &object; part; part = part->Parent()) {
        if (part == &whole) return true;
    }
    return false;
}

/// As the renderer measures it, to choose between the near and the far models.
bool InRange(MeshRenderer& renderer, Vec3 eye) {
    const Vec3 point = renderer.measureToPivot ? renderer.position() : renderer.WorldBounds().ClosestPoint(eye);
    const float range = Distance(eye, point);
    return range >= renderer.minDistance && range <= renderer.maxDistance;
}

}  // namespace

CameraView::CameraView() {
    options.display = EngineOptions::Display::Offscreen;
    options.width = 640;
    options.height = 360;
}

void CameraView::LookAround(Vec3 centre) {
    constexpr float reach = 30;
    const Bounds around = Bounds::Around(centre, Vec3::one * 2 * reach);
    nearby.clear();
    for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
        if (renderer->WorldBounds().Overlaps(around)) nearby.push_back(renderer);
    }
}

CameraView::Found CameraView::Search(Vec3 eye, const Vec3 (&corners)[4], Vec3 target) {
    const Camera& camera = *Controller().CarCamera->Camera->Get<Camera>();
    const Vec3 middle = (corners[0] + corners[2]) / 2;
    Bounds span = Bounds::Around(target, {});
    for (Vec3 corner : corners) span.Include(corner);
    // The box holds both ends of the lines tested below, hence the whole lines. The margin keeps
    // rounding from dropping a triangle that lies on its face.
    span = span.Grown(0.01f);

    Found found{nullptr, false, std::nullopt};
    for (const Ref<MeshRenderer>& held : nearby) {
        MeshRenderer* renderer = held.get();
        if (!renderer || !renderer->IsLive() || (camera.cullingMask & MaskOf(renderer->object().Layer())) == 0)
            continue;
        // The lines of sight end at the car's focus, so the car's own body or the driver could
        // otherwise count as in the way.
        if (IsWithin(renderer->object(), Vehicle().object()) || IsWithin(renderer->object(), Me().object())) continue;
        if (!renderer->WorldBounds().Overlaps(span) || !InRange(*renderer, eye)) continue;
        const MeshPtr& mesh = renderer->ShownMesh();
        if (!mesh) {
            // Not a fault, but a sign that the search is incomplete, on which Fault draws a
            // picture and asks again.
            found.unmodelled = true;
            continue;
        }
        const Transform& place = renderer->transform();
        std::vector<Vec3> points;
        points.reserve(mesh->vertices.size());
        for (const Vertex& vertex : mesh->vertices) points.push_back(place.PointToWorld(vertex.position));
        // Adding to the index, rather than subtracting from the size, keeps an empty list from
        // wrapping round to a huge count.
        for (std::size_t index = 0; index + 2 < mesh->indices.size(); index += 3) {
            const Triangle triangle{points[mesh->indices[index]], points[mesh->indices[index + 1]],
                                    points[mesh->indices[index + 2]]};
            Bounds box = Bounds::Around(triangle.a, {});
            box.Include(triangle.b);
            box.Include(triangle.c);
            if (!box.Overlaps(span)) continue;
            const char* fault = nullptr;
            if (Cuts(triangle, corners)) {
                fault = "the near plane cuts";
            } else if (Crosses(middle, target, triangle) ||
                       std::ranges::any_of(corners, [&](Vec3 corner) { return Crosses(corner, target, triangle); })) {
                fault = "the car is seen through";
            }
            if (fault) {
                found.renderer = renderer;
                const Vec3 at = (triangle.a + triangle.b + triangle.c) / 3;
                found.fault = fmt::format(
                    "{} {} at ({:.1f}, {:.1f}, {:.1f}), the eye {:.1f} m above the ground at "
                    "({:.1f}, {:.1f}, {:.1f}), the car's focus at ({:.1f}, {:.1f}, {:.1f})",
                    fault, renderer->object().Path(), at.x, at.y, at.z, eye.y - plan::groundLevel, eye.x, eye.y, eye.z,
                    target.x, target.y, target.z);
                return found;
            }
        }
    }
    return found;
}

void CameraView::ExpectTheCameraBehindAtEach(const std::vector<plan::Spot>& spots) {
    const VehicleInfo& vehicle = Vehicle();
    for (const plan::Spot& spot : spots) {
        MoveVehicle({spot.position.WithY(plan::groundLevel + 0.4f), spot.yaw});
        RunFor(1.5f);
        LookAround(spot.position);
        const std::optional<std::string> fault = Fault();
        EXPECT_FALSE(fault) << *fault;
        // A camera drawn in close can still have a clear view, so its distance is checked apart
        // from Fault: with a viewDistance of 6 it must exceed 5.4.
        EXPECT_GT(Distance(Controller().CarCamera->Camera->position(), vehicle.cameraFocus->position()),
                  0.9f * vehicle.viewDistance)
            << vehicle.object().Name() << " at " << testing::PrintToString(spot.position);
    }
}

std::optional<std::string> CameraView::Fault() {
    const Camera& camera = *Controller().CarCamera->Camera->Get<Camera>();
    const Transform& view = camera.transform();
    const Vec3 eye = view.Position();
    // Half the angle spans half the height: with a nearClip of 0.3 and a fieldOfView of 60 degrees
    // that is 0.3 * tan 30, about 0.17, and at 16:9 half the width is about 0.31.
    const float halfHeight = camera.nearClip * std::tan(Radians(camera.fieldOfView) / 2);
    const float halfWidth = halfHeight * Screen::Aspect();
    const Vec3 corners[4] = {view.PointToWorld({-halfWidth, -halfHeight, camera.nearClip}),
                             view.PointToWorld({halfWidth, -halfHeight, camera.nearClip}),
                             view.PointToWorld({halfWidth, halfHeight, camera.nearClip}),
                             view.PointToWorld({-halfWidth, halfHeight, camera.nearClip})};
    const Vec3 target = Vehicle().cameraFocus->position();
    Found found = Search(eye, corners, target);
    if (found.fault || !found.unmodelled) return found.fault;
    // What comes into view is modelled as it is drawn.
    engine->TakePicture();
    // The same eye and corners are used, so both searches judge one view. This answer stands even
    // if a mesh is still missing.
    return Search(eye, corners, target).fault;
}

// Needs LookAround beforehand, as Fault does. With zero seconds or fewer no frame is run and
// nothing is checked.
std::optional<std::string> CameraView::WatchFor(float seconds, const std::string& what) {
    const float end = Time::Now() + seconds;
    while (Time::Now() < end) {
        RunFrames(2);
        if (std::optional<std::string> fault = Fault()) return fmt::format("{}: {}", what, *fault);
    }
    return std::nullopt;
}

}  // namespace corvadine
