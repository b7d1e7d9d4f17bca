/*
 * Fills a profile's achievement lists: jobs per site and team, multiplayer totals, and kills with
 * each weapon. Texts and goals come from the same constants, so a description cannot disagree with
 * its goal. It should run once per profile, because the job and weapon entries are appended and a
 * second run would double them.
 */
#include "content/kit/icons.h"
#include "content/kit/theme.h"
#include "content/screens/menu/achievements.h"
#include "content/sites/site_pictures.h"
#include "core/profile/player_data.h"

namespace corvadine::content {
namespace {

using enum plan::SiteId;

/// `stars` is the most that the site's jobs can earn. The police stations have no cop job.
constexpr struct {
    // The site supplies the job's number and its preview picture. A null cops title means that the
    // job has no achievement for the cops, so the ten rows give ten robber and eight cop entries.
    plan::SiteId site;
    int stars;
    const char* place;
    const char* robbersTitle;
    const char* copsTitle;
} jobs[] = {
    {GasStation1, 1, "the northern Gas Station", "Small Change", "First on the Scene"},
    {GasStation2, 1, "the southern Gas Station", "Full Service", "Pump Patrol"},
    {BetCenter, 2, "the Bet Center", "Sure Bet", "All Bets Are Off"},
    {JewelryStore, 2, "the Jewelry Store", "Smash and Grab", "Family Jewels"},
    {WatchShop, 2, "the Watch Shop", "Time Is Money", "On My Watch"},
    {BlueCorp, 3, "Blue Corp", "Trade Secrets", "Firewall"},
    {Casino, 3, "the Casino", "Break the House", "The House Wins"},
    {CentralBank, 3, "the Central Bank", "The Big One", "Safe and Sound"},
    {PoliceStation1, 3, "the first police station", "Death Wish A", nullptr},
    {PoliceStation2, 3, "the second police station", "Death Wish B", nullptr},
};

constexpr int robberFortune = 1'000'000;
constexpr int copKillsGoal = 1000;
constexpr int killsPerWeapon = 50;

SpritePtr Emblem(Icon icon, int team) {
    return PaintedSprite({80, 45}, 4, [=](Painter& painter) {
        const Color color = team == copsTeam ? theme::cop : theme::robber;
        // The team colour fades from 4 units around the centre to its dark shade at 40, which is
        // the distance to the left and right edges.
        painter.Fill(Path::Rectangle({}, painter.Size()), Ink::Radial({40, 20}, 4, color, 40, color.Shaded(0.45f)));
        PaintIcon(painter, icon, {40, 22.5f}, 30, theme::gold, color.Shaded(0.7f));
    });
}

}  // namespace

void DefineAchievements(PlayerData& profile) {
    for (const auto& job : jobs) {
        // The number becomes part of the achievement's id: a site of value 3 gives robber_job_3
        // and cop_job_3. Renumbering the sites changes these ids.
        const int jobId = static_cast<int>(job.site);
        const auto add = [&](int team, const char* prefix, const char* title, std::string description) {
            profile.jobAchievementsInfo.push_back(
                {{fmt::format("{}_job_{}", prefix, jobId), team, SitePreview(job.site), title, std::move(description)},
                 jobId,
                 job.stars});
        };
        add(robbersTeam, "robber", job.robbersTitle, fmt::format("Clean out {}", job.place));
        if (job.copsTitle) add(copsTeam, "cop", job.copsTitle, fmt::format("Save {}", job.place));
    }
    // The progress texts are formatted in two passes. Doubled braces survive the first, which
    // fills in the goal and leaves "{0} ${1} / $1000000"; the remaining two places are for later
    // values.
    profile.mpScoreAchievementsInfo = {
        {{"robber_fortune", robbersTeam, Emblem(Icon::Money, robbersTeam), "Millionaire",
          "Steal a fortune in multiplayer"},
         robberFortune,
         fmt::format("{{0}} ${{1}} / ${}", robberFortune)},
        {{"cop_kills", copsTeam, Emblem(Icon::PoliceBadge, copsTeam), "Long Arm of the Law",
          "Take down robbers in multiplayer"},
         copKillsGoal,
         fmt::format("{{0}} {{1}} / {}", copKillsGoal)},
    };
    // The type of the list comes from its first pair, which is why the second can be plain braces.
    // Both teams share the goal of 50 and differ in id and emblem.
    for (const auto& [team, id] : {std::pair{robbersTeam, "robber_weapon_master"}, {copsTeam, "cop_weapon_master"}}) {
        const std::string description = fmt::format("Get {} multiplayer kills with each of these", killsPerWeapon);
        profile.weaponMasterAchievementsInfo.push_back(
            {{id, team, Emblem(Icon::Crosshair, team), "Weapon Master", description}, killsPerWeapon});
    }
}

}  // namespace corvadine::content
