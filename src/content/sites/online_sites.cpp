/*
 * Builds the online side of the robbery sites as a registry object with one child per planned
 * site. BuildOnlineSites takes a child through three steps: AddMirror puts an MPJob on it and
 * fills it from the plan, AddBehaviour adds the component for the kind of site, and AddBystanders
 * adds the people. The later steps use the job, down to its jobId, so AddMirror has to come first.
 */
#include "content/sites/online_sites.h"

#include "content/characters/character_builder.h"
#include "content/sites/show_cases.h"
#include "content/sites/site_markers.h"
#include "content/sites/site_pictures.h"
#include "content/sites/site_staff.h"
#include "online/sites/mp_bank_job.h"
#include "online/sites/mp_bet_center_job.h"
#include "online/sites/mp_blue_corp_job.h"
#include "online/sites/mp_death_wish.h"
#include "online/sites/mp_gas_store_job.h"
#include "online/sites/mp_jewelry_store_job.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "online/sites/mp_watch_shop_job.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "player/character/character_info.h"
#include "player/player_position.h"

namespace corvadine::content {

namespace {

using plan::Site;
using plan::SiteKind;

MPJob& AddMirror(Object& object, const Site& site) {
    MPJob& job = object.Add<MPJob>();
    job.jobId = static_cast<int>(site.id);
    job.jobName = site.name;
    job.minCrew = site.online.minCrew;
    job.startTime = site.online.startTime;
    job.robberyCooldown = site.online.robberyCooldown;
    job.mainTrigger =
        AddTriggerBox(object, {site.inside.area.Grown(-plan::halfWallThickness), site.inside.bottom, site.inside.top});
    // Where the server measures it from.
    job.highRiskArea = AddPoint(object, "High-risk area", site.front);
    // The scale is a diameter: a radius of 20 gives 40.
    job.highRiskArea->transform().SetLocalScale(Vec3::one * 2 * site.online.highRiskRadius);
    job.robbersIconSprite = SiteIcon(site.id, robbersTeam);
    job.copsIconSprite = SiteIcon(site.id, copsTeam);
    return job;
}

/// The clerk and his customers, who only ever stand or cower.
void AddBystanders(MPJob& job, const Site& site) {
    for (int i = 0; i < Count(site.bystanders); ++i) {
        const plan::Spot& spot = site.bystanders[i];
        Object& person = AddPoint(job.object(), "Bystander", spot.position, spot.yaw);
        // The first bystander gets the staff look. The others are civilians numbered jobId + i,
        // which is the same on each build, so the crowd does not change.
        CharacterInfo& info =
            AddCharacter(person, i == 0 ? StaffLook(site, 0) : Look{Role::Civilian, job.jobId + i}).info;
        // They start kinematic and inactive, and jobActors keeps hold of them for whoever shows
        // them later.
        person.Get<RigidBody>()->SetKinematic(true);
        person.SetActive(false);
        job.jobActors.emplace_back(info);
    }
}

MPSite& WithVault(MPBankJob& vault, MPJob& job, const Site& site) {
    // From the doorway on, so that nobody is shut into the door itself.
    plan::Volume behindTheDoor = site.heist.lootRoom;
    behindTheDoor.area = behindTheDoor.area.Joined(site.FirstOpening(plan::OpeningKind::Vault).Footprint(0.3f));
    vault.vaultTrigger = AddTriggerBox(vault.object().AddChild("Vault"), behindTheDoor);
    // Starts inactive, so it detects nothing until it is switched on.
    vault.vaultTrigger->object().SetActive(false);
    const plan::Spot& eject = site.heist.eject;
    // The planned spot is raised to the height of a player's centre, with 0.1 to spare above the
    // floor.
    job.ejectPos =
        AddPoint(vault.object(), "Eject", eject.Offset(0, PlayerPosition::centreHeight + 0.1f, 0), eject.yaw);
    return vault;
}

MPSite& WithCases(MPShowCaseSite& shop, const Site& site) {
    shop.jewelleryTriggersRoot = AddCaseTriggers(shop.object(), site, shop.cases);
    return shop;
}

MPSite& AddBehaviour(MPJob& job, const Site& site) {
    Object& object = job.object();
    switch (site.kind) {
    case SiteKind::GasStation: return object.Add<MPGasStoreJob>();
    case SiteKind::BetCenter: return object.Add<MPBetCenterJob>();
    case SiteKind::JewelryStore: return WithCases(object.Add<MPJewelryStoreJob>(), site);
    case SiteKind::WatchShop: return WithCases(object.Add<MPWatchShopJob>(), site);
    case SiteKind::Casino: return WithVault(object.Add<MPCasinoJob>(), job, site);
    case SiteKind::CentralBank: return WithVault(object.Add<MPBankJob>(), job, site);
    case SiteKind::BlueCorp: return object.Add<MPBlueCorpJob>();
    // Leaves the switch for the return below, which also gives the function a result for any other
    // value.
    case SiteKind::PoliceStation: break;
    }
    return object.Add<MPDeathWish>();
}

}  // namespace

MPJobs& BuildOnlineSites() {
    MPJobs& registry = NewObject("MPJobs").Add<MPJobs>();
    for (const Site& site : plan::Sites()) {
        MPJob& job = AddMirror(registry.object().AddChild(std::string(site.name), site.jobPosition), site);
        // jobInfo is set only after Add has returned, so a behaviour cannot rely on it while it is
        // being added.
        AddBehaviour(job, site).jobInfo = job;
        AddBystanders(job, site);
    }
    // Finds a site by child index, so plan::Sites() has to list the sites in the order of SiteId
    // from 0, and the registry must get no other child before them. Both ids must be police
    // stations, because no other kind gets an MPDeathWish here.
    const auto raid = [&](plan::SiteId id) { return registry.object().Child(static_cast<int>(id)).Get<MPDeathWish>(); };
    registry.mpDeathWishA = raid(plan::SiteId::PoliceStation1);
    registry.mpDeathWishB = raid(plan::SiteId::PoliceStation2);
    return registry;
}

}  // namespace corvadine::content
