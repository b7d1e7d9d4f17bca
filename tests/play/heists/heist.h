#pragma once

#include "jobs/framework/jobs_manager.h"
#include "jobs/robber/robber_job.h"
#include "player/character/character_info.h"
#include "support/play.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {

/// A robber who cannot die, at one site, in a city without traffic.
class Heist : public Play {
protected:
    using SiteId = plan::SiteId;
    using Kind = CharacterInfo::CharacterType;
    static constexpr int pistol = 2;

    void StartAt(SiteId id);
    void MoveTo(SiteId id);
    Vec3 At(float x, float z) const { return InSite(site, x, z); }
    /// In the middle of the site's street, this far from where its jobs stand.
    plan::Spot DownTheStreet(float metres) const;
    Object& Prop(int elementId) const { return *ElementOf(site, elementId); }
    template <class T = RobberJob>
    T& Job() const {
        return *JobsManager::Instance()->jobs[static_cast<int>(site)].robberJob->Get<T>();
    }
    int Loot() const { return static_cast<int>(Job().totalCashStole); }

    /// Waits for a text, and gives the game seconds that this took.
    float SecondsUntil(std::string_view text);
    /// The living who have drawn on the player inside the site.
    std::vector<Ref<CharacterInfo>> Attackers() const;
    int Attackers(Kind kind) const;
    /// Strikes all attackers dead, where a fight is not what is being tried.
    void DefeatAttackers();
    /// Those on the streets.
    static std::vector<Ref<VehicleInfo>> Vehicles(VehicleInfo::VehicleType type);
    void Die();

    /// Leaves, shakes the police off, and expects the loot to be paid only then, with these stars on the panel.
    void EscapeAndExpect(int stars, int ofStars);
    /// The same from the street.
    void EscapeForPay(int stars, int ofStars);
    /// Opens the big map at the site's panel.
    void ShowOnMap();

    SiteId site = SiteId::GasStation1;
};

}  // namespace corvadine
