/*
 * Builds the achievements page, with a column for robbers and one for cops. Rebuild puts the job
 * and score rows away and then fills each column from the top: jobs, single player scores,
 * multiplayer scores and the weapon master. A List goes through these steps and carries the team,
 * the height used so far and the achieved and total counts. Each step places its rows at that
 * height and adds to it, so their order is the order on the page. The sums set the column's height
 * and heading at the end.
 */
#include "core/menu/achievements_page.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "net/model/mp_weapons_data.h"
#include "platform/base/lists.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

// Three stars fill 0.99 of the strip, near enough to the whole.
constexpr float fillPerStar = 0.33f;
/// From the end of the rows above to the middle of the weapon master's heading.
constexpr float weaponMasterDrop = 31;

void Describe(const AchievementMenuBox& box, const PlayerData::Achievement& achievement) {
    box.thumbnail->SetSprite(achievement.thumbnailSprite);
    box.title->SetText(achievement.title);
    box.description->SetText(achievement.description);
}

// The boxes are hidden and kept, so a rebuild creates new ones only when it needs more rows than
// any before it.
void PutAway(const auto& cache) {
    for (AchievementMenuBox* box : cache) {
        box->used = false;
        box->object().SetActive(false);
    }
}

}  // namespace

void AchievementsPage::Validate(Wiring& wiring) const {
    // The team number is the index into both lists, so robbersTeam and copsTeam must be 0 and 1.
    wiring.RequireCount(achievementsParents, 2, "achievementsParents");
    wiring.RequireCount(achievementsTitles, 2, "achievementsTitles");
    wiring.Require(jobAchievementPrefab, "jobAchievementPrefab");
    wiring.Require(scoreAchievementPrefab, "scoreAchievementPrefab");
    wiring.Require(weaponMasterAchievementPrefab, "weaponMasterAchievementPrefab");
}

void AchievementsPage::Rebuild() {
    // Both teams draw on the same caches, so the rows are put away once, ahead of the loop. Inside
    // it, the second team would take the first one's rows.
    PutAway(jobAchievementsCache);
    PutAway(scoreAchievementsCache);
    for (const int team : {robbersTeam, copsTeam}) {
        List list{team};
        AddJobs(list);
        AddScores(list, PlayerData::SingleplayerScores);
        AddScores(list, PlayerData::MultiplayerScores);
        AddWeaponMaster(list);
        achievementsParents[team]->SetHeight(list.height);
        achievementsTitles[team]->SetText(fmt::format("{} {}/{}<voffset=0.1em><size=10><sprite=0></size></voffset>",
                                                      team == copsTeam ? "Cops" : "Robbers", list.achieved,
                                                      list.total));
    }
}

template <class Box>
Box& AchievementsPage::AddRow(List& list, std::vector<Ref<Box>>& cache, const Template& prefab) {
    Object& parent = achievementsParents[list.team]->object();
    const auto spare = std::ranges::find_if(cache, [](const Box* box) { return !box->used; });
    Box& box = spare != cache.end() ? **spare : *cache.emplace_back(Instantiate(prefab, &parent).Get<Box>());
    box.used = true;
    // A spare box may last have stood in the other team's column, so its parent is set each time.
    box.object().SetParent(&parent, Keep::LocalPose);
    // The height before this row is its offset: the third row lies two rowPitch below
    // firstRowCenter. It is raised only afterwards.
    box.achievementBoxRect->SetAnchoredPosition(firstRowCenter - Vec2{0, list.height});
    box.object().SetActive(true);
    list.height += rowPitch;
    return box;
}

void AchievementsPage::AddJobs(List& list) {
    const PlayerData& profile = *PlayerData::Instance();
    for (const PlayerData::JobAchievements& job : profile.jobAchievementsInfo) {
        if (job.team != list.team) continue;
        const StarJobAchievementMenuBox& row = AddRow(list, jobAchievementsCache, jobAchievementPrefab);
        Describe(row, job);
        const int earned = profile.GetJobStatus(list.team, job.jobId);
        // With 2 of 3 stars earned, the full strip is filled to 0.66 and the clear one to 0.99.
        // The heading then gains 2 achieved of 3, as a job counts by its stars and not as one.
        row.starsFull->SetFill(static_cast<float>(earned) * fillPerStar);
        row.starsFull->SetEnabled(earned > 0);
        row.starsClear->SetFill(static_cast<float>(job.stars) * fillPerStar);
        row.starsClear->SetEnabled(earned < job.stars);
        list.achieved += earned;
        list.total += job.stars;
    }
}

void AchievementsPage::AddScores(List& list, int kind) {
    const PlayerData& profile = *PlayerData::Instance();
    const auto& goals =
        kind == PlayerData::SingleplayerScores ? profile.sgScoreAchievementsInfo : profile.mpScoreAchievementsInfo;
    // The index runs over the goals of both teams, because GetAchievementScore takes it as the
    // goal's id. Counting only this team's goals would fetch the wrong scores.
    for (int aid = 0; aid < Count(goals); ++aid) {
        if (goals[aid].team != list.team) continue;
        const ScoreAchievementMenuBox& row = AddRow(list, scoreAchievementsCache, scoreAchievementPrefab);
        Describe(row, goals[aid]);
        const int score = profile.GetAchievementScore(kind, aid);
        const bool reached = score >= goals[aid].score;
        const std::string star = fmt::format("<size=9><sprite={}></size>", reached ? 0 : 1);
        // The pattern comes from the data and is checked only when it runs. It gets the star as
        // its first argument and the score as its second; asking for a third makes fmt throw.
        row.score->SetText(fmt::format(fmt::runtime(goals[aid].scoreText), star, score));
        list.achieved += reached;
        ++list.total;
    }
}

void AchievementsPage::AddWeaponMaster(List& list) {
    const PlayerData& profile = *PlayerData::Instance();
    const PlayerData::WeaponMasterAchievement& goal = profile.weaponMasterAchievementsInfo[list.team];
    Ref<WeaponMasterAchievementMenuBox>& box = weaponMasterAchievementBox[list.team];
    // Each team has one such box, made on the first rebuild and reused in place. It isn't in the
    // caches, so PutAway never hides it.
    if (!box) {
        box = Instantiate(weaponMasterAchievementPrefab, &achievementsParents[list.team]->object())
                  .Get<WeaponMasterAchievementMenuBox>();
    }
    Describe(*box, goal);
    // Uses the height of the rows above, so it has to come before the box's own height is added.
    box->achievementBoxRect->SetAnchoredPosition({firstRowCenter.x, -weaponMasterDrop - list.height});
    // The bare hands are not listed, but their line is kept as room below the last weapon.
    const auto isMasterWeapon = [&list](const MPWeaponInfo& info) {
        return info.weaponMaster && info.IsAvailableFor(list.team);
    };
    list.height +=
        rowPitch + weaponPitch * static_cast<float>(std::ranges::count_if(MPWeaponsData::weapons, isMasterWeapon));

    std::string weapons, counts;
    for (const int weapon : GameController::WeaponsInDisplayOrder()) {
        const MPWeaponInfo& info = MPWeaponsData::weapons[weapon];
        // The same test as isMasterWeapon, so that the lines fit the room reserved for them. Here
        // the weapons come in display order.
        if (!info.weaponMaster || !info.IsAvailableFor(list.team)) continue;
        const int kills = profile.GetWeaponKills(list.team, weapon);
        // A negative count gives a grey icon and a dash for the kills. From zero up the icon is
        // white, and the star is full once kills reach the goal. Sprites start one lower than
        // weapons, so weapon 1 shows sprite 0.
        weapons += fmt::format("<size=9><sprite name=\"{}\"></size> <sprite={} color=#{}>\n\n",
                               kills < goal.kills ? "inlineAchievementStarClear" : "inlineAchievementStar", weapon - 1,
                               kills < 0 ? "646464" : "FFFFFF");
        // Both columns end each entry with the same two line breaks, which keeps a count level
        // with its weapon.
        counts += (kills < 0 ? "-" : std::to_string(kills)) + "\n\n";
        list.achieved += kills >= goal.kills;
        ++list.total;
    }
    box->starsAndWeapons->SetText(std::move(weapons));
    box->killsCount->SetText(std::move(counts));
}

}  // namespace corvadine
