/*
 * Holds the player's settings and progress, and picks the store that money and weapon calls work
 * on. In single-player that is the team's TeamProgress, which is saved after a change; in
 * multiplayer it is multiplayerStats, which is changed in memory. With neither mode running, those
 * reads return 0, notOwned or noSpecialItems. The constructor sets defaults, and OnCreate prepares
 * the rest before it loads the stored profile.
 */
#include "core/profile/player_data.h"

#include "core/game_manager.h"
#include "core/mode.h"
#include "net/model/saturate.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {
namespace {

constexpr int robberStartMoney = 3000;
constexpr int copStartMoney = 1000;

constexpr struct {
    int team, weapon, ammunition;
} startWeapons[] = {
    {robbersTeam, 2, 990}, {robbersTeam, 4, 990}, {robbersTeam, 15, 990},
    {copsTeam, 1, 990},    {copsTeam, 9, 60},     {copsTeam, MPWeaponsData::taser, 5},
};

int PlayerTeam() {
    return GameManager::Instance()->playerTeam;
}

int JobBit(int jobId) {
    // Job 3 gives 8. The mask keeps the shift within 32 bits, so ids need to run from 0 to 31 to
    // have a bit each.
    return static_cast<int>(1u << (jobId & 31));
}

}  // namespace

PlayerData::PlayerData()
    : robber{.keyPrefix = "r_", .money = robberStartMoney}, cop{.keyPrefix = "c_", .money = copStartMoney} {
    for (TeamProgress* team : {&robber, &cop}) {
        team->weapons.fill(notOwned);
        team->weaponsKills.fill(notOwned);
    }
    for (const auto [team, weapon, ammunition] : startWeapons) {
        // Weapon indexes begin at 1 and array slots at 0, so weapon 2 fills slot 1.
        ProgressOf(team)->weapons[weapon - 1] = ammunition;
        ProgressOf(team)->weaponsKills[weapon - 1] = 0;
    }
}

void PlayerData::Validate(Wiring& wiring) const {
    wiring.RequireCount(weaponMasterAchievementsInfo, 2, "weaponMasterAchievementsInfo");
    wiring.RequireAtLeast(mpScoreAchievementsInfo, MPPlayerStats::FedScores, "mpScoreAchievementsInfo");
}

void PlayerData::OnCreate() {
    KeepAcrossScenes(object());
    sgScoreAchievements.resize(sgScoreAchievementsInfo.size());
    mpScoreAchievements.resize(mpScoreAchievementsInfo.size());
    multiplayerName = fmt::format("Player{}", Random("profile").Range(500, 9999));
    ForceMultiplayerLogout();
    VersionControl();
    // Comes last, so that whatever it loads replaces the defaults set above and finds the score
    // lists already sized to their definitions.
    LoadFullData();
}

void PlayerData::ForceMultiplayerLogout() {
    multiplayerLoggedIn = false;
    local_MultiplayerId = gs_MultiplayerId = 0;
    local_MultiplayerUId = gs_MultiplayerUId = "";
    multiplayerStats = MPPlayerStats(mpScoreAchievementsInfo.size());
}

void PlayerData::ToggleBoolSetting(int setting) {
    // Flips all the given bits at once, so two graphics flags can be swapped with one save: 35
    // (music, sound, high) toggled by 40 (high and low) becomes 11 (music, sound, low).
    boolSettings ^= setting;
    SaveSettingsData();
}

float PlayerData::GetControlsResolution(int type) const {
    return type == OnFootControls ? controlsResolutionFP
           : type == CarControls  ? controlsResolutionCar
                                  : controlsResolutionHeli;
}

void PlayerData::SetControlsResolution(int type, float res) {
    if (type == OnFootControls) controlsResolutionFP = res;
    if (type == CarControls) controlsResolutionCar = res;
    if (type == HelicopterControls) controlsResolutionHeli = res;
    SaveSettingsData();
}

void PlayerData::UpdateControlData(int id, const ControlInfoData& data) {
    // An id outside 0 to 25 throws here, before anything is saved.
    controlsData.at(id) = data;
    SaveControlsData();
}

void PlayerData::Set(Setting& setting, int value, bool setDefault) {
    setting.value = setDefault ? setting.fallback : value;
    SaveSettingsData();
}

int PlayerData::GetPlayerMoney() const {
    // The player must have a team by now, as ProgressOf gives null for any other number.
    if (InSingleplayer()) return ProgressOf(PlayerTeam())->money;
    return InMultiplayer() ? multiplayerStats.Money(PlayerTeam()) : 0;
}

void PlayerData::GivePlayerMoney(int amount) {
    SetPlayerMoney(SaturatingAdd(GetPlayerMoney(), amount));
}

void PlayerData::SetPlayerMoney(int amount) {
    if (InSingleplayer()) {
        ProgressOf(PlayerTeam())->money = amount;
        SaveLocalPlayerProgress(Progress::Money, bothTeams);
    } else if (InMultiplayer()) {
        multiplayerStats.Money(PlayerTeam()) = amount;
    }
    if (GameManager* city = GameManager::Instance()) city->UpdatePlayerMoney();
}

void PlayerData::GivePlayerKills(int amount) {
    if (!InMultiplayer()) return;
    int& kills = multiplayerStats.Kills(PlayerTeam());
    kills = SaturatingAdd(kills, amount);
}

int PlayerData::GetWeaponData(int team, int weapon) const {
    if (!IsTeam(team)) return notOwned;
    if (InSingleplayer()) return ProgressOf(team)->weapons.at(weapon - 1);
    return InMultiplayer() ? multiplayerStats.Weapons(team).at(weapon - 1) : notOwned;
}

int PlayerData::GetSpecialWeapsData(int team) const {
    if (!IsTeam(team)) return noSpecialItems;
    if (InSingleplayer()) return ProgressOf(team)->specialWeapons;
    return InMultiplayer() ? multiplayerStats.SpecialWeapons(team) : noSpecialItems;
}

void PlayerData::UpdateWeaponsData(int team) {
    if (!playerWeapons) return;
    const auto copyInto = [this](MPPlayerStats::PerWeapon& weapons, int& specialWeapons) {
        for (int index = 1; index <= MPWeaponsData::Count; ++index) {
            const WeaponInfo* weapon = playerWeapons->GetWeapon(index);
            // A weapon that is not available keeps its earlier entry and is not reset to notOwned.
            // For one that is, both ammunition counts are added: 90 and 30 store 120.
            if (weapon && weapon->available)
                weapons[index - 1] = SaturatingAdd(weapon->GetTotalAmmo(), weapon->GetAmmo());
        }
        specialWeapons = playerWeapons->specialWeapons;
    };
    if (IsTeam(team) && InSingleplayer()) {
        copyInto(ProgressOf(team)->weapons, ProgressOf(team)->specialWeapons);
        SaveLocalPlayerProgress(Progress::Weapons, team);
    } else if (IsTeam(team) && InMultiplayer()) {
        copyInto(multiplayerStats.Weapons(team), multiplayerStats.SpecialWeapons(team));
    }
    MPWeaponsDataSync();
}

int PlayerData::GetJobStatus(int team, int jobId) const {
    const TeamProgress* progress = ProgressOf(team);
    // Searches from three stars down and stops at the first mask with the job's bit, so the best
    // result wins. Job 3 with its bit 8 set in jobsStatus[1] alone gives 2; no bit at all gives 0.
    int stars = progress ? Count(progress->jobsStatus) : 0;
    while (stars > 0 && !(progress->jobsStatus[stars - 1] & JobBit(jobId))) --stars;
    return stars;
}

void PlayerData::SetJobComplete(int team, int jobId, int status) {
    TeamProgress* progress = ProgressOf(team);
    if (!progress) return;
    // A status outside 1 to 3 sets no bit, though the save and the report still follow. Bits are
    // only added here, so a worse result later does not lower what GetJobStatus returns.
    if (HasIndex(progress->jobsStatus, status - 1)) progress->jobsStatus[status - 1] |= JobBit(jobId);
    SaveLocalPlayerProgress(Progress::Jobs, team);
    GSReportAchievementsProgress(AchievementKind::Job);
}

}  // namespace corvadine
