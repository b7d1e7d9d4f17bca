#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/control_info_data.h"
#include "net/model/mp_player_stats.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class KeyedText;
class PlayerWeapons;
struct Sprite;

/// The player's profile: settings, single-player progress, achievements and the online account. Every change is stored
/// at once. Multiplayer progress is only mirrored here, as the server owns it.
///
/// A team is a GameManager::PlayerTeam. For any other number, reads are neutral and writes do nothing.
class PlayerData final : public Singleton<PlayerData> {
public:
    /// The menu keeps exactly one of the three graphics flags set.
    enum BoolSettings : int {
        Music = 1,
        Sound = 2,
        /// 30 frames a second in the city, not 60.
        Fps = 4,
        LowGraphics = 8,
        MediumGraphics = 16,
        HighGraphics = 32,
        LegacySync = 64,
    };

    /// The three sets of on-screen controls.
    enum ControlSet : int { OnFootControls = 1, CarControls, HelicopterControls };
    enum class Progress { Everything = -1, Money = 1, Weapons, Jobs, Scores, WeaponKills };
    enum ScoreKind : int { SingleplayerScores, MultiplayerScores };
    enum class AchievementKind { All = -1, Job = 1, Score, WeaponMaster };

    struct Achievement {
        /// Its name at the game services.
        std::string id;
        int team = 0;
        std::shared_ptr<const Sprite> thumbnailSprite;
        std::string title;
        std::string description;
        /// Reported, or known to be complete, in this run.
        bool complete = false;
    };

    struct JobAchievements : Achievement {
        int jobId = 0;
        int stars = 0;
    };

    struct ScoreAchievements : Achievement {
        int score = 0;
        /// For the achievements page: {0} is a star, full or empty, and {1} the score so far.
        std::string scoreText;
    };

    struct WeaponMasterAchievement : Achievement {
        /// With each weapon that counts.
        int kills = 0;
    };

    static constexpr int dataVersion = 7;
    static constexpr int bothTeams = -1;
    /// The ammunition of a weapon that is not owned, and the kills of one that was never used.
    static constexpr int notOwned = MPPlayerStats::locked;
    static constexpr int DefaultBoolSettings = Music | Sound | HighGraphics;
    static constexpr float defaultControlsResolution = 0.9f;
    static constexpr int fullVolume = 100;

    PlayerData();

    std::vector<JobAchievements> jobAchievementsInfo;
    std::vector<ScoreAchievements> sgScoreAchievementsInfo;
    std::vector<ScoreAchievements> mpScoreAchievementsInfo;
    /// By team.
    std::vector<WeaponMasterAchievement> weaponMasterAchievementsInfo;

    /// The live inventory. Link it only once it holds a team's weapons, as it is saved from then on.
    Ref<PlayerWeapons> playerWeapons;
    MPPlayerStats multiplayerStats;

    // Settings
    /// True when all the given flags are set.
    bool GetBoolSetting(int setting) const { return (boolSettings & setting) == setting; }
    void ToggleBoolSetting(int setting);

    /// A set's canvas has this share of the usual reference resolution, so less makes its controls larger.
    float GetControlsResolution(int type) const;
    void SetControlsResolution(int type, float res);
    const ControlInfoData& GetControlData(int id) const { return controlsData.at(id); }
    void UpdateControlData(int id, const ControlInfoData& data);

    int GetAudioVolumeSetting() const { return audioVolumeSetting.value; }
    void SetAudioVolumeSetting(int value) { Set(audioVolumeSetting, value, false); }
    int GetTutorialStatus() const { return tutorialStatus.value; }
    void SetTutorialStatus(int status) { Set(tutorialStatus, status, false); }

    int GetFPLookSensitivitySetting() const { return fpLookSensitivitySetting.value; }
    int GetShootLookSensitivitySetting() const { return shootLookSensitivitySetting.value; }
    int GetScopeLookSensitivitySetting() const { return scopeLookSensitivitySetting.value; }
    int GetCarLookSensitivitySetting() const { return carLookSensitivitySetting.value; }
    int GetHeliLookSensitivitySetting() const { return heliLookSensitivitySetting.value; }
    void SetFPLookSensitivitySetting(int value, bool setDefault) { Set(fpLookSensitivitySetting, value, setDefault); }
    void SetShootLookSensitivitySetting(int value, bool setDefault) {
        Set(shootLookSensitivitySetting, value, setDefault);
    }
    void SetScopeLookSensitivitySetting(int value, bool setDefault) {
        Set(scopeLookSensitivitySetting, value, setDefault);
    }
    void SetCarLookSensitivitySetting(int value, bool setDefault) { Set(carLookSensitivitySetting, value, setDefault); }
    void SetHeliLookSensitivitySetting(int value, bool setDefault) {
        Set(heliLookSensitivitySetting, value, setDefault);
    }

    // Progress, of the mode that is being played. Money and kills are those of the player's team.
    int GetPlayerMoney() const;
    /// Negative to pay.
    void GivePlayerMoney(int amount);
    void SetPlayerMoney(int amount);
    void GivePlayerKills(int amount);

    /// The rounds carried for a weapon index from 1 to 18, or `notOwned`.
    int GetWeaponData(int team, int weapon) const;
    int GetSpecialWeapsData(int team) const;
    /// Copies the live inventory into the profile.
    void UpdateWeaponsData(int team);

    /// The most stars that the job has earned, 0 to 3.
    int GetJobStatus(int team, int jobId) const;
    void SetJobComplete(int team, int jobId, int status);

    /// Stores a part of the single-player progress. Money, weapons and jobs count as a change for the cloud save.
    void SaveLocalPlayerProgress(Progress type, int team);

    // The online account: that of the game services while signed in to them, and else the device's.
    int GetMultiplayerId();
    void SetMultiplayerId(int id);
    /// A credential: never log or show it.
    std::string GetMultiplayerUId();
    const std::string& GetMultiplayerName() const { return multiplayerName; }
    void SetMultiplayerName(std::string name);
    bool MultiplayerLoggedIn() const { return multiplayerLoggedIn; }

    /// The object, if any, is sent OnMultiplayerLogin.
    void LoginToMultiplayer(Object* toAnnounce);
    void ForceMultiplayerLogout();
    /// Sends the server the multiplayer ammunition that has changed since the last call.
    void MPWeaponsDataSync();

    bool GSAuthenticated();
    std::string GSAccountName();
    /// The object is sent GSSignInResponse, or GSSignOutResponse.
    void GSSignIn(Object* announce);
    void GSSignOut(Object* announce);
    void GSForceSignOut();

    // Achievements
    int GetWeaponKills(int team, int weapon) const;
    void GiveWeaponKill(int weapon);
    /// `type` is a ScoreKind, and `aid` counts within that kind's list.
    int GetAchievementScore(int type, int aid) const;
    void SetAchievementScore(int type, int aid, int score);
    bool AchievementsCompleted(int forTeam) const;
    void GSLoadAchievements();

private:
    /// A stored number with its key and default.
    struct Setting {
        const char* key;
        int fallback;
        int value = fallback;
    };

    /// One team's single-player progress. Weapons are indexed by weapon index - 1.
    struct TeamProgress {
        /// Begins each of the team's keys.
        std::string_view keyPrefix;
        int money = 0;
        MPPlayerStats::PerWeapon weapons{};
        int specialWeapons = noSpecialItems;
        /// A mask for each number of stars, with a bit for each job.
        std::array<int, 3> jobsStatus{};
        MPPlayerStats::PerWeapon weaponsKills{};

        std::string Key(std::string_view name) const { return std::string(keyPrefix).append(name); }
    };

    void Validate(Wiring& wiring) const override;
    void OnCreate() override;

    /// Null for a number that is no team.
    TeamProgress* ProgressOf(int team) { return team == robbersTeam ? &robber : team == copsTeam ? &cop : nullptr; }
    const TeamProgress* ProgressOf(int team) const { return const_cast<PlayerData*>(this)->ProgressOf(team); }

    // Storage
    void VersionControl();
    void Migrate(int fromVersion);
    void LoadFullData();
    void SaveFullData();
    void Set(Setting& setting, int value, bool setDefault);
    std::array<Setting*, 7> NumberSettings();
    void LoadSettingsData();
    void SaveSettingsData();
    void LoadControlsData();
    void SaveControlsData();
    void LoadLocalPlayerProgress();
    void LoadLocalMultiplayerId(bool needed);
    void LoadLocalMultiplayerData();
    void LoadGSMultiplayerData();
    void SaveMultiplayerName();

    // The online account
    Routine WebAskUniqueId();
    Routine AutoLoginSteps(Ref<Object> toAnnounce);
    Routine LoginTryAgain(Ref<Object> toAnnounce);
    void AdoptLoginReply(const std::string& reply);
    Routine WaitForLogin();
    bool MayAttemptSignIn();
    Routine SignInWebRequest(Ref<Object> announce);
    Routine UploadAndSignOut(Ref<Object> announce);
    Routine SignOutWaitLocalLogin(Ref<Object> announce);

    // The cloud save
    /// Counts a change, of which every tenth uploads while he is signed in.
    void WebSaveSingleplayerChanges(bool force);
    Routine WebSingleplayerSave();
    void SaveUploadCounters() const;
    void UnpackSingleplayerProgress(const std::string& dataString);
    void AdoptCloudSave(const KeyedText& save, int progress);

    // Achievements
    void GSReportAchievementsProgress(AchievementKind type);
    void GSClearAchievementsStatus();
    Routine GSLoadAchievementsTimer();
    void SyncMultiplayerAchivements();
    /// Calls `visit(achievement, isEarned)` for each definition of that kind.
    static void VisitAchievements(auto& self, AchievementKind type, const auto& visit);
    bool IsWeaponMaster(int team, int kills) const;
    std::vector<Achievement*> ServiceAchievements();

    int boolSettings = DefaultBoolSettings;
    float controlsResolutionFP = defaultControlsResolution;
    float controlsResolutionCar = defaultControlsResolution;
    /// Lasts only as long as the app runs.
    float controlsResolutionHeli = defaultControlsResolution;
    ControlsLayout controlsData;
    Setting audioVolumeSetting{"audioVolume", fullVolume};
    Setting fpLookSensitivitySetting{"fpLookSensitivity", 60};
    Setting shootLookSensitivitySetting{"shootLookSensitivity", 50};
    Setting scopeLookSensitivitySetting{"scopeLookSensitivity", 50};
    Setting carLookSensitivitySetting{"carLookSensitivity", 60};
    Setting heliLookSensitivitySetting{"heliLookSensitivity", 60};
    Setting tutorialStatus{"tutorialStatus", 0};

    TeamProgress robber;
    TeamProgress cop;
    std::vector<int> sgScoreAchievements;
    std::vector<int> mpScoreAchievements;

    /// The number of the last upload that succeeded, and the changes since the last attempt.
    int sgProgress = 0;
    int sgProgressChanges = 0;

    std::string multiplayerName;
    int local_MultiplayerId = 0;
    std::string local_MultiplayerUId;
    int gs_MultiplayerId = 0;
    std::string gs_MultiplayerUId;
    bool multiplayerLoggedIn = false;
    RoutineHandle loginRoutine;
    RoutineHandle loginTryAgain;
    float lastLoginRoutine = 0;
    float loginCooldown = 0;
    int loginsCount = 0;
    /// The robbers' and the cops' ammunition of weapon 1, then of weapon 2, and so on. Empty until the first sync.
    std::vector<int> lastSyncedWeaps;
};

}  // namespace corvadine
