/*
 * Sets up a cop job for every site that is not a police station. Approach measures the street
 * before the site and picks the side that the police come from, and the intro, the player's start
 * and the cars are then placed relative to it. The job object holds the marks, bystanders and
 * intro as children, and is registered under the site's id.
 */
#include "content/streets/cop_jobs.h"

#include "content/kit/widgets.h"
#include "content/plan/island.h"
#include "content/plan/sites.h"
#include "content/sites/security_overlay.h"
#include "content/sites/site_pictures.h"
#include "content/streets/actors.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "jobs/cop/cop_blue_corp.h"
#include "jobs/cop/job_begin_scene.h"
#include "jobs/cop/shop_cop_jobs.h"
#include "jobs/cop/vault_cop_jobs.h"
#include "jobs/framework/jobs_manager.h"
#include "net/model/ids.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "player/player_position.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine::content {
namespace {

/// The player starts at most this far from the site, which keeps it and its cars in view of the streaming.
constexpr float longestApproach = 175;
// Metres from a junction's centre within which no approach may begin.
constexpr float junctionClearance = 24;
/// The officers' posts: metres to the side of the street door, and out from it.
constexpr Vec2 officerPosts[] = {{-2.5f, 4}, {2.5f, 4}, {-5, 5.5f}, {5, 5.5f}};

/// The street before a site, seen from the end that the police come from.
class Approach {
public:
    // Tries both directions along the street and keeps the roomier one, east on a tie. RoomTowards
    // reads only the origin, which is already set when the body runs.
    explicit Approach(const plan::Site& site) : origin{site.front.x, plan::streetLevel, site.streetZ} {
        if (site.kind == plan::SiteKind::GasStation) forecourt = site.front.z - site.streetZ - plan::streetHalfWidth;
        side = RoomTowards(1) >= RoomTowards(-1) ? 1 : -1;
        length = RoomTowards(side);
    }

    /// Facing the site, `out` metres before it and `north` metres to its side of the centre line.
    plan::Spot At(float out, float north, float height = 0) const {
        // A negative distance lies past the site. If the police come from the east, 14 metres out
        // is east of the site and faces west, and -7 is west of it, also facing west.
        return {origin + Vec3{out * side, height, north}, side > 0 ? plan::west : plan::east};
    }
    // The offset changes sign with the side, which keeps the car in the right-hand lane for the
    // way it faces.
    plan::Spot InLane(float out) const { return At(out, plan::laneOffset * side); }

    float length = 0;
    /// How deep the ground before the door is on which a car may stand.
    float forecourt = 0;

private:
    /// To the furthest place on the unbroken street that is well clear of a junction.
    float RoomTowards(float direction) const {
        float room = 0;
        // Tests a point every 5 metres and stops where the road ends. Points near a junction are
        // passed over without ending the search: with one 60 metres out, 40 to 80 are skipped, but
        // 85 may still be chosen. The result is 0 if no point is clear.
        for (float out = 0; out <= longestApproach; out += 5) {
            const Vec3 point = origin + Vec3::right * out * direction;
            if (!plan::IsRoad(point)) break;
            const auto isNear = [&](const plan::Junction& at) {
                return Distance(at.position, point) < junctionClearance;
            };
            if (std::ranges::none_of(plan::Junctions(), isNear)) room = out;
        }
        return room;
    }

    Vec3 origin;
    float side = 1;
};

// Callers give poses in the island's coordinates, not relative to the parent.
Object& AddMark(Object& parent, std::string name, Pose pose) {
    Object& mark = parent.AddChild(std::move(name));
    mark.transform().SetPose(pose.position, pose.rotation);
    return mark;
}

Camera& AddCamera(Object& rig, float depth, LayerMask layers, Camera::Clear clear) {
    auto& camera = rig.AddChild("Camera").Add<Camera>();
    camera.depth = depth;
    camera.cullingMask = layers;
    camera.clear = clear;
    camera.fieldOfView = 50;
    return camera;
}

JobBeginScene& BuildIntro(Object& job, const plan::Site& site, const Approach& approach) {
    Object& root = job.AddChild("Intro");
    root.SetActive(false);
    auto& intro = root.Add<JobBeginScene>();
    const auto view = [](Vec3 from, Vec3 at) { return Pose{from, Quat::LookRotation(at - from)}; };

    // Aims at 40% of the building's height but at most 9 metres up: 4 metres for a building of 10,
    // and 9 for one of 30.
    const Vec3 facade = site.front + Vec3::up * std::min(site.height * 0.4f, 9.f);
    // A building 50 metres wide is seen from 35 metres along the street, and a narrow one from no
    // less than 20.
    const float standOff = std::max(site.building.Width() * 0.7f, 20.f);
    // On a forecourt it looks in under the canopy.
    const float mast = approach.forecourt > 0 ? 3 : 9;
    Object& rig =
        AddMark(root, "SceneCamera", view(approach.At(standOff, approach.forecourt - 5, mast).position, facade));
    rig.Add<AudioListener>();
    // Three cameras share the rig and draw in order of depth: sky, world, then UI. The later two
    // clear only depth, so that the picture beneath them stays, and the world camera leaves out
    // the layers that the others draw.
    AddCamera(rig, -1, MaskOf(Layer::Sky), Camera::Clear::Skybox).backdrop = true;
    AddCamera(rig, 0, allLayers & ~MaskOf(Layer::UI, Layer::Sky, Layer::FirstPerson, Layer::Lobby),
              Camera::Clear::DepthOnly);
    intro.uiCamera = AddCamera(rig, 10, MaskOf(Layer::UI), Camera::Clear::DepthOnly);
    intro.sceneCamera = rig;
    AddSecurityOverlay(AddCanvas(root, "Footage", 0).object());
    // From behind the getaway car, down the street that the police arrive by.
    const Vec3 doorstep = Lerp(site.front, approach.At(14, 0).position, 0.5f) + Vec3::up * 3;
    intro.cameraPos2 = AddMark(root, "SecondView", view(approach.At(-19, -5, 3.5f).position, doorstep));

    // The spawn marks the centre of the player's body, not the feet, hence the added height.
    const float bodyHeight = plan::kerbHeight + PlayerPosition::centreHeight;
    const plan::Spot pavement = approach.At(approach.length, plan::streetHalfWidth - 1.5f, bodyHeight);
    intro.playerSpawn = AddMark(root, "PlayerSpawn", pavement.ToPose());
    return intro;
}

template <class Job>
Job& AddVaultJob(Object& object, const plan::Site& site) {
    auto& job = object.Add<Job>();
    const plan::Volume& anteroom = site.heist.workRoom;
    // The box takes its centre relative to the object, so the object must already stand at the
    // job's position. The trigger starts switched off.
    job.bombTrigger = object.Add<BoxCollider>(anteroom.Size(), anteroom.Center() - object.position()).SetTrigger(true);
    job.bombTrigger->SetEnabled(false);
    object.SetLayer(Layer::IgnoreRaycast);
    return job;
}

CopJob& AddJob(Object& object, const plan::Site& site) {
    switch (site.kind) {
    case plan::SiteKind::CentralBank: return AddVaultJob<CopBank>(object, site);
    case plan::SiteKind::Casino: return AddVaultJob<CopCasino>(object, site);
    case plan::SiteKind::BlueCorp: return object.Add<CopBlueCorp>();
    case plan::SiteKind::BetCenter: return object.Add<CopBetCenter>();
    case plan::SiteKind::JewelryStore: return object.Add<CopJewelryStore>();
    case plan::SiteKind::WatchShop: return object.Add<CopWatchShop>();
    default: return object.Add<CopGasStore>();
    }
}

void AddBystanders(CopJob& job, const plan::Site& site) {
    // Each job starts three variants after the one before, so that neighbouring jobs show
    // different people: job 2 begins with variant 6. The job's id must therefore be set before
    // this runs.
    int variant = job.jobId * 3;
    for (const plan::Spot& spot : site.bystanders) {
        AICharacterController& bystander = BuildBystander({Role::Civilian, variant++}, spot.ToPose(), &job.object());
        bystander.object().SetActive(false);
        // The pose is kept beside the actor, so the job knows where each bystander belongs.
        job.staticActors.push_back({bystander, spot.ToPose()});
    }
}

Object& BuildCopJob(const plan::Site& site) {
    Object& object = NewObject(fmt::format("Cop job: {}", site.name), site.jobPosition);
    CopJob& job = AddJob(object, site);
    job.jobId = static_cast<int>(site.id);
    job.iconSprite = SiteIcon(site.id, GameManager::Cop);
    for (const plan::Spot& post : site.robberPosts) job.robbersSpawns.push_back(post.ToPose());
    // The second number of a post counts out from the door, which is towards negative z, as the
    // street lies on that side of the site.
    for (const Vec2 post : officerPosts) job.copCheckpoints.push_back(site.front + Vec3{post.x, 0, -post.y});
    AddBystanders(job, site);

    const Approach approach(site);
    job.beginScene = BuildIntro(object, site, approach);
    // Just past the site and pointing away from the police. At a gas station it stands in from the
    // street by the forecourt's depth, and is raised to the kerb's height.
    job.robbersCarSpawn =
        approach.At(-7, approach.forecourt + plan::parkingOffset, approach.forecourt > 0 ? plan::kerbHeight : 0)
            .ToPose();
    // The car waits 8 metres closer to the site than the player's spawn: with an approach of 175
    // metres, it stands at 167.
    job.policeCarSpawn = approach.InLane(approach.length - 8).ToPose();
    job.policeCarCheckpoint = AddMark(object, "PoliceStop", approach.At(8, plan::parkingOffset).ToPose());
    job.policeCarReturnCheckpoint = AddMark(object, "PoliceReturn", job.policeCarSpawn);
    return object;
}

}  // namespace

// The profile and the web API know which jobs each team has by these.
static_assert(plan::siteCount == heistSiteCount);
static_assert(static_cast<int>(plan::SiteId::PoliceStation1) == firstPoliceStation);

// The site's id serves as both the index here and the job's own id, so the two agree.
void BuildCopJobs(JobsManager& registry) {
    for (const plan::Site& site : plan::Sites()) {
        if (site.kind != plan::SiteKind::PoliceStation)
            registry.jobs[static_cast<int>(site.id)].copJob = BuildCopJob(site);
    }
}

}  // namespace corvadine::content
