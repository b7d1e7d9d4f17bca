/*
 * Builds the job registry by giving each planned site one object that carries the robbery for its
 * kind. BuildRobbery picks the job type, AddJob fills in what all robberies share, and an Equip
 * overload then adds the triggers, work points and police points of that type. Staff and extra
 * triggers start out inactive and the main trigger disabled, so building a job does not set it
 * going. All positions come from the site's plan, which must hold the rooms, stages and points
 * that its kind uses.
 */
#include "content/sites/robber_jobs.h"

#include "content/plan/island.h"
#include "content/sites/show_cases.h"
#include "content/sites/site_markers.h"
#include "content/sites/site_pictures.h"
#include "content/sites/site_staff.h"
#include "content/streets/actors.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/jobs_manager.h"
#include "jobs/robber/robber_bank.h"
#include "jobs/robber/robber_bet_center.h"
#include "jobs/robber/robber_blue_corp.h"
#include "jobs/robber/robber_casino.h"
#include "jobs/robber/robber_death_wish.h"
#include "jobs/robber/robber_gas_store.h"
#include "jobs/robber/robber_jewelry_store.h"
#include "jobs/robber/robber_watch_shop.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine::content {

namespace {

using plan::Site;
using plan::SiteKind;

/// The room that the street door leads into.
plan::Volume FirstRoom(const Site& site) {
    // The floor area is that of the first room, but bottom and top are those of the whole
    // interior. The list of rooms must not be empty.
    return WellInside({site.rooms.front().area, site.inside.bottom, site.inside.top});
}

CustomTrigger& AddTrigger(const RobberJob& job, std::string name, const plan::Volume& volume, bool sendInfo) {
    Object& object = AddPoint(job.object(), std::move(name), volume.Center());
    // Switched off before the trigger is made on it, so there is no moment at which a trigger of
    // an idle job is live.
    object.SetActive(false);
    return MakeCustomTrigger(object, volume, job.object(), sendInfo);
}

Object& AddWorkPoint(const RobberJob& job, const Site& site, Vec3 point, std::string name = "Work point") {
    // Only x and z of the given point count. Its height is replaced by the common working height
    // above the site's floor.
    return AddPoint(job.object(), std::move(name), point.WithY(site.FloorLevel() + RobberJob::workPointHeight));
}

/// Of the clerks only the gas station's is armed: most jobs never revive theirs.
void AddStaff(RobberJob& job, const Site& site) {
    Object& staff = NewObject(fmt::format("{} staff", site.name));
    for (int i = 0; i < Count(site.staff); ++i) {
        // The same index selects the look and, below, the pose, so both follow the order of the
        // site's staff list, and so does jobActors.
        const Look look = StaffLook(site, i);
        const bool isArmed = look.role == Role::Guard || site.kind == SiteKind::GasStation;
        // Both builders take the same arguments, so the choice between an armed actor and a
        // bystander is made on the function itself.
        AICharacterController& actor = (isArmed ? BuildActor : BuildBystander)(look, site.staff[i].ToPose(), &staff);
        actor.object().SetActive(false);
        job.jobActors.push_back({actor});
    }
}

// Does the part of the set-up that does not depend on the kind of robbery. It returns the concrete
// job type, not a base class, because BuildRobbery relies on that type to select the right Equip.
template <class Job>
Job& AddJob(Object& object, const Site& site) {
    Job& job = object.Add<Job>();
    job.jobId = static_cast<int>(site.id);
    job.iconSprite = SiteIcon(site.id, 0);
    // A site without an interior uses its whole inside volume, since FirstRoom needs a room to
    // work with.
    job.jobTrigger = AddTriggerBox(object, site.hasInterior ? FirstRoom(site) : WellInside(site.inside));
    job.jobTrigger->SetEnabled(false);
    AddStaff(job, site);
    return job;
}

void Equip(RobberGasStore& job, const Site& site) {
    // The registers themselves, which a robber empties from either side of the counter.
    job.cashRegister1 = AddWorkPoint(job, site, site.Till(0), "Till");
    job.cashRegister2 = AddWorkPoint(job, site, site.Till(1), "Till");
}

void Equip(RobberBetCenter& job, const Site& site) {
    // The last argument is the trigger's sendInfo flag. It differs from trigger to trigger, so
    // check it when copying such a line.
    job.jobTrigger2 = AddTrigger(job, "Behind the counter", WellInside(site.heist.workRoom), false);
    job.jobTrigger3 = AddTrigger(job, "Way out", FirstRoom(site), true);
    job.plantDrillObjective = AddWorkPoint(job, site, site.heist.workPoints.front());
    job.swatProtectPos = AddPoints(job.object(), "Post", site.heist.policePosts);
}

// The part that the jewelry store and the watch shop have in common. Each calls it first and then
// adds its own fields.
void EquipWithCases(ShowCaseRobbery& job, const Site& site) {
    job.jobTrigger2 = AddTrigger(job, "Office", WellInside(site.heist.workRoom), false);
    job.jewelleryTriggersRoot = AddCaseTriggers(job.object(), site, job.cases);
}

void Equip(RobberJewelryStore& job, const Site& site) {
    EquipWithCases(job, site);
    job.plantDrillObjective = AddWorkPoint(job, site, site.heist.workPoints.front());
    job.swatProtectPos = AddPoints(job.object(), "Post", site.heist.policePosts);
}

void Equip(RobberWatchShop& job, const Site& site) {
    EquipWithCases(job, site);
    // Has to come after EquipWithCases, where job.cases is handed to AddCaseTriggers. Counted
    // earlier, the pieces would not reflect that step.
    job.totalJewelryCount = job.cases.PieceCount();
}

// Serves both the casino and the bank: neither has an overload of its own, so both bind to this
// one through their base class.
void Equip(VaultRobbery& job, const Site& site) {
    job.objectiveTrigger = AddTrigger(job, "Before the vault", WellInside(site.heist.workRoom), false);
    // Unlike the other rooms here, the loot room is passed as it is, without WellInside.
    job.collectTrigger = AddTrigger(job, "Vault floor", site.heist.lootRoom, false);
    job.plantBombObjective = AddWorkPoint(job, site, site.heist.workPoints.front());
    job.collectObjective = AddWorkPoint(job, site, site.heist.lootPoint, "Loot");
    job.pedObjective = AddPoint(job.object(), "Refuge", site.heist.refuge);
    job.swatSpawns = AddPoints(job.object(), "Entry", site.heist.policeEntries);
}

void Equip(RobberBlueCorp& job, const Site& site) {
    constexpr float runUp = 30;
    job.collectTrigger = AddTrigger(job, "Servers room", WellInside(site.heist.lootRoom), true);
    job.exitTrigger = AddTrigger(job, "Way out", FirstRoom(site), false);
    job.startHackingObjective = AddWorkPoint(job, site, site.heist.workPoints.front());
    job.FBISpawns = AddPoints(job.object(), "Entry", site.heist.policeEntries);
    job.fbiProtectPos = AddPoints(job.object(), "Post", site.heist.policePosts);
    // The car starts 30 metres short of the site's front along x and is turned east, towards it.
    // With a front at x = 100 it stands at x = 70. Its z is taken from the street, not from the
    // building.
    const Vec3 inLane{site.front.x - runUp, plan::streetLevel, site.streetZ - plan::laneOffset};
    job.FBICarSpawn = AddPoint(job.object(), "FBI car", inLane, plan::east);
}

void Equip(RobberDeathWish& job, const Site& site) {
    // Stages 0, 1 and 2 are read without a check, so the plan has to list at least three for this
    // site.
    job.customTrigger1 = AddTrigger(job, "First ambush", WellInside(site.heist.stages[0]), true);
    job.customTrigger2 = AddTrigger(job, "Second ambush", WellInside(site.heist.stages[1]), true);
    job.customTrigger3 = AddTrigger(job, "Third ambush", WellInside(site.heist.stages[2]), true);
    job.collectTrigger = AddTrigger(job, "Evidence room", WellInside(site.heist.lootRoom), true);
    job.staticCops = AddPoints(job.object(), "Post", site.heist.policePosts);
    // The assignment runs from right to left, so AddPoints is called once and all four fields
    // refer to the same entry points. Four separate calls would create four sets of objects.
    job.randomCops = job.swatSpawns = job.fbiSpawns = job.copsSpawns =
        AddPoints(job.object(), "Entry", site.heist.policeEntries);
}

Object& BuildRobbery(const Site& site) {
    Object& object = NewObject(fmt::format("{} robbery", site.name), site.jobPosition);
    // There is no default case, so a kind added to the plan needs a line here, or its object is
    // returned without a job.
    switch (site.kind) {
    case SiteKind::GasStation: Equip(AddJob<RobberGasStore>(object, site), site); break;
    case SiteKind::BetCenter: Equip(AddJob<RobberBetCenter>(object, site), site); break;
    case SiteKind::JewelryStore: Equip(AddJob<RobberJewelryStore>(object, site), site); break;
    case SiteKind::Casino: Equip(AddJob<RobberCasino>(object, site), site); break;
    case SiteKind::CentralBank: Equip(AddJob<RobberBank>(object, site), site); break;
    case SiteKind::WatchShop: Equip(AddJob<RobberWatchShop>(object, site), site); break;
    case SiteKind::BlueCorp: Equip(AddJob<RobberBlueCorp>(object, site), site); break;
    case SiteKind::PoliceStation: Equip(AddJob<RobberDeathWish>(object, site), site); break;
    }
    return object;
}

}  // namespace

JobsManager& BuildRobberJobs() {
    JobsManager& registry = NewObject("JobsManager").Add<JobsManager>();
    // Entries follow the order of plan::Sites(), one for each site, and only the robber's side of
    // each is set.
    for (const Site& site : plan::Sites()) registry.jobs.push_back({.robberJob = BuildRobbery(site)});
    return registry;
}

}  // namespace corvadine::content
