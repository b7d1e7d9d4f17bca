/*
 * Counts weapon kills, keeps the achievement scores and turns both, with the job results, into
 * earned achievements. VisitAchievements holds the rules for what counts as earned and hands each
 * definition with a yes or no to its caller, which either sums these up or reports them to the
 * game services. The complete flag on a definition keeps it from being reported twice; it is
 * merged in from the service after sign-in and cleared at sign-out. Multiplayer kills and scores
 * are replaced from multiplayerStats after a login.
 */
#include <algorithm>
#include <ranges>
#include "core/game_manager.h"
#include "core/mode.h"
#include "core/profile/player_data.h"
#include "net/model/mp_weapons_data.h"
#include "net/model/saturate.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"
#include "platform/services/game_services.h"

namespace corvadine {
namespace {

/// How long the load of the achievements waits for a sign-in.
constexpr float signInWaitSeconds = 10;

// Weapon numbers run from 1 to Count, while the kill lists count from 0, hence the weapon - 1
// wherever they are read or written.
bool IsWeapon(int weapon) {
    return weapon >= 1 && weapon <= MPWeaponsData::Count;
}

/// A weapon that was never used holds a marker in place of 0.
void CountKill(int& kills) {
    // Raising the marker to 0 first makes the first kill count as 1: a stored -1 becomes 0, then
    // 1.
    kills = SaturatingAdd(std::max(kills, 0), 1);
}

}  // namespace

// An unknown team or weapon reads as 0. A weapon that was never used gives back its marker as it
// is stored.
int PlayerData::GetWeaponKills(int team, int weapon) const {
    const TeamProgress* progress = ProgressOf(team);
    return progress && IsWeapon(weapon) ? progress->weaponsKills[weapon - 1] : 0;
}

void PlayerData::GiveWeaponKill(int weapon) {
    if (!InMultiplayer() || !IsWeapon(weapon)) return;
    const int team = GameManager::Instance()->playerTeam;
    // Both lists must move together, because SyncMultiplayerAchivements copies the first over the
    // second. The second is the one that is saved and that IsWeaponMaster looks at.
    CountKill(multiplayerStats.WeaponsKills(team)[weapon - 1]);
    CountKill(ProgressOf(team)->weaponsKills[weapon - 1]);
    SaveLocalPlayerProgress(Progress::WeaponKills, team);
    GSReportAchievementsProgress(AchievementKind::WeaponMaster);
}

int PlayerData::GetAchievementScore(int type, int aid) const {
    if (type != SingleplayerScores && type != MultiplayerScores) return 0;
    const std::vector<int>& scores = type == SingleplayerScores ? sgScoreAchievements : mpScoreAchievements;
    return HasIndex(scores, aid) ? scores[aid] : 0;
}

void PlayerData::SetAchievementScore(int type, int aid, int score) {
    std::vector<int>& scores = type == SingleplayerScores ? sgScoreAchievements : mpScoreAchievements;
    // The score is stored as given, even below the old one, so a caller that wants to keep the
    // best must compare first. A complete flag that is already set stays set.
    if (HasIndex(scores, aid)) scores[aid] = score;
    SaveLocalPlayerProgress(Progress::Scores, bothTeams);
    GSReportAchievementsProgress(AchievementKind::Score);
}

// Needs multiplayerStats to be filled already, as AdoptLoginReply does just before the call.
void PlayerData::SyncMultiplayerAchivements() {
    robber.weaponsKills = multiplayerStats.robberWeaponsKills;
    cop.weaponsKills = multiplayerStats.copWeaponsKills;
    const std::vector<int>& scores = multiplayerStats.scoreAchievements;
    // Copies as many as both lists hold and keeps the length of the target: 12 scores into a list
    // of 10 copy 10, and 8 leave the last two as they were.
    std::copy_n(scores.begin(), std::min(scores.size(), mpScoreAchievements.size()), mpScoreAchievements.begin());
    SaveLocalPlayerProgress(Progress::Scores, bothTeams);
    SaveLocalPlayerProgress(Progress::WeaponKills, bothTeams);
}

bool PlayerData::IsWeaponMaster(int team, int kills) const {
    // A weapon that does not count for mastery, or that the team cannot have, passes without
    // kills. One counted weapon at 99 of 100 kills is enough to fail.
    return std::ranges::all_of(std::views::iota(1, MPWeaponsData::Count + 1), [&](int weapon) {
        const MPWeaponInfo& info = MPWeaponsData::weapons[weapon];
        return !info.weaponMaster || !info.IsAvailableFor(team) || GetWeaponKills(team, weapon) >= kills;
    });
}

// Taking self as a parameter lets one set of rules serve the const check in AchievementsCompleted
// and the report, which changes the definitions.
void PlayerData::VisitAchievements(auto& self, AchievementKind type, const auto& visit) {
    const auto wants = [type](AchievementKind kind) { return type == kind || type == AchievementKind::All; };
    const auto visitScores = [&visit](auto& definitions, const std::vector<int>& scores) {
        // Definitions and scores are paired by index, so their order must agree. Those beyond the
        // shorter list are not visited.
        for (int aid = 0; aid < std::min(Count(definitions), Count(scores)); ++aid) {
            visit(definitions[aid], scores[aid] >= definitions[aid].score);
        }
    };

    if (wants(AchievementKind::Job)) {
        for (auto& job : self.jobAchievementsInfo) visit(job, self.GetJobStatus(job.team, job.jobId) == job.stars);
    }
    if (wants(AchievementKind::Score)) {
        visitScores(self.sgScoreAchievementsInfo, self.sgScoreAchievements);
        visitScores(self.mpScoreAchievementsInfo, self.mpScoreAchievements);
    }
    if (wants(AchievementKind::WeaponMaster)) {
        for (auto& master : self.weaponMasterAchievementsInfo) {
            visit(master, self.IsWeaponMaster(master.team, master.kills));
        }
    }
}

bool PlayerData::AchievementsCompleted(int forTeam) const {
    bool all = true;
    VisitAchievements(*this, AchievementKind::All, [&](const Achievement& achievement, bool isEarned) {
        // A complete flag counts even where the progress on this device falls short, as it may
        // have come from the service. With no achievement for the team the answer is true.
        if (forTeam == bothTeams || achievement.team == forTeam) all &= achievement.complete || isEarned;
    });
    return all;
}

void PlayerData::GSReportAchievementsProgress(AchievementKind type) {
    if (!GameServices::Current().IsSignedIn()) return;
    VisitAchievements(*this, type, [](Achievement& achievement, bool isEarned) {
        // The exchange runs only for an earned achievement, so the flag stays clear until then.
        // The first time it returns false and the report goes out; later calls find true and stop.
        if (!isEarned || std::exchange(achievement.complete, true)) return;
        GameServices::Current().ReportProgress(achievement.id, 100);
    });
}

/// Those whose completion belongs to the signed-in user: all but the single-player scores.
std::vector<PlayerData::Achievement*> PlayerData::ServiceAchievements() {
    // These point into the member lists, so writing through them changes the definitions
    // themselves. Use them at once and don't keep them.
    std::vector<Achievement*> all;
    for (Achievement& achievement : jobAchievementsInfo) all.push_back(&achievement);
    for (Achievement& achievement : mpScoreAchievementsInfo) all.push_back(&achievement);
    for (Achievement& achievement : weaponMasterAchievementsInfo) all.push_back(&achievement);
    return all;
}

void PlayerData::GSClearAchievementsStatus() {
    for (Achievement* achievement : ServiceAchievements()) achievement->complete = false;
}

void PlayerData::GSLoadAchievements() {
    Run(GSLoadAchievementsTimer());
}

Routine PlayerData::GSLoadAchievementsTimer() {
    const float deadline = Time::Now() + signInWaitSeconds;
    while (!GameServices::Current().IsSignedIn()) {
        if (Time::Now() >= deadline) co_return;
        co_await NextFrame();
    }
    GameServices::Current().LoadAchievements([this](Result<std::vector<GameServices::Achievement>> loaded) {
        if (!loaded) return LogInfo("Couldn't load achievement list with error = {}", loaded.failure().reason);
        for (Achievement* achievement : ServiceAchievements()) {
            // Merges rather than assigns, so a flag set on this device while the list was loading
            // is kept.
            for (const auto& [id, completed] : *loaded) achievement->complete |= completed && id == achievement->id;
        }
        // Must follow the merge: the flags now show what the service already has, and only the
        // rest is sent.
        GSReportAchievementsProgress(AchievementKind::All);
    });
}

}  // namespace corvadine
