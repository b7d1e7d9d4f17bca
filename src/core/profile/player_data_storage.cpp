/*
 * Keeps the profile in the key-value store and reads it back. LoadFullData loads everything, or on
 * the very first start writes the defaults the fields hold. VersionControl brings older data up to
 * date and must run before any loading, because it writes some values straight from the fields and
 * relies on these still being defaults. Progress is saved by part and team through
 * SaveLocalPlayerProgress, which also counts changes towards the cloud upload. Names and ids have
 * separate keys for the device and for the game-services account.
 */
#include "core/profile/player_data.h"
#include "net/model/web_text.h"
#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "platform/base/unicode.h"
#include "platform/services/game_services.h"
#include "platform/storage/key_value_store.h"

namespace corvadine {
namespace {

using Store = KeyValueStore;

/// Counted from 0, unlike weapon indices.
std::string WeaponKey(int element) {
    return fmt::format("weapon{}", element);
}

// Element 0 is stored under jobs_status_1, so the number in the key is the number of stars.
std::string JobsKey(int element) {
    return fmt::format("jobs_status_{}", element + 1);
}

/// A part that is no number reads as 0.
std::vector<int> LoadList(std::string_view key) {
    std::vector<int> numbers;
    const std::string text = Store::GetText(key);
    if (text.empty()) return numbers;
    // "4,x,7" gives 4, 0, 7: a bad part keeps its place, so the numbers after it don't shift.
    for (const std::string& part : Split(text, ",")) numbers.push_back(ParseInt(part).value_or(0));
    return numbers;
}

void SaveList(std::string_view key, std::span<const int> numbers) {
    // An empty list is not written, so whatever was stored before stays.
    if (!numbers.empty()) Store::SetText(key, JoinInts(numbers));
}

/// A canvas cannot be drawn at just any resolution.
float LoadResolution(std::string_view key) {
    constexpr float least = 0.25f, most = 4;
    const float stored = Store::GetFloat(key);
    // A value out of range gives the default, not the nearest limit: 10 does not become 4. A
    // stored 0 falls under this too.
    return stored >= least && stored <= most ? stored : PlayerData::defaultControlsResolution;
}

}  // namespace

void PlayerData::VersionControl() {
    // Runs each step in turn, so data at version 3 going to 6 passes through steps 3, 4 and 5. A
    // negative number counts as 0.
    for (int version = std::max(Store::GetInt("dataVers"), 0); version < dataVersion; ++version) Migrate(version);
    // Written last, so a run that was cut short starts again from the old version.
    Store::SetInt("dataVers", dataVersion);
}

/// Writes the defaults of the keys that the next version brought in. Left absent they would read as 0, which for a
/// weapon means owned.
void PlayerData::Migrate(int fromVersion) {
    const auto addSettings = [](std::initializer_list<Setting> settings) {
        for (const Setting& setting : settings) Store::SetInt(setting.key, setting.fallback);
    };
    const auto addWeapons = [this](std::initializer_list<int> weapons) {
        for (const TeamProgress* team : {&robber, &cop}) {
            // Weapon 14 is element 13 and goes under the team's key for weapon13.
            for (const int weapon : weapons) Store::SetInt(team->Key(WeaponKey(weapon - 1)), team->weapons[weapon - 1]);
        }
    };
    switch (fromVersion) {
    case 0: return addSettings({{"r_special_weaps", noSpecialItems}, {"c_special_weaps", noSpecialItems}});
    case 1: return addSettings({{"boolSettings", DefaultBoolSettings}});
    case 2: return addWeapons({14, 15});
    case 3:
        return addSettings({audioVolumeSetting, fpLookSensitivitySetting, shootLookSensitivitySetting,
                            scopeLookSensitivitySetting, carLookSensitivitySetting});
    // Kills alone don't count as a single-player change, so this step sets off no upload.
    case 4: return SaveLocalPlayerProgress(Progress::WeaponKills, bothTeams);
    case 5: return addSettings({heliLookSensitivitySetting});
    case 6: return addWeapons({16, 17, 18});
    }
}

void PlayerData::LoadFullData() {
    if (Store::GetInt("FirstTime") == 0) {
        Store::SetInt("FirstTime", 1);
        // The fields still hold their defaults here, and storing them gives later starts something
        // to load.
        return SaveFullData();
    }
    LoadSettingsData();
    LoadLocalPlayerProgress();
    LoadLocalMultiplayerData();
    // Comes after the device's data, because a signed-in account puts its own name over the one
    // just loaded.
    LoadGSMultiplayerData();
}

void PlayerData::SaveFullData() {
    SaveSettingsData();
    SaveControlsData();
    SaveLocalPlayerProgress(Progress::Everything, bothTeams);
    SaveMultiplayerName();
}

// Loading and saving both go through this list, so a setting added here is handled by both. The
// array size must grow with it.
std::array<PlayerData::Setting*, 7> PlayerData::NumberSettings() {
    return {&audioVolumeSetting,
            &fpLookSensitivitySetting,
            &shootLookSensitivitySetting,
            &scopeLookSensitivitySetting,
            &carLookSensitivitySetting,
            &heliLookSensitivitySetting,
            &tutorialStatus};
}

void PlayerData::LoadSettingsData() {
    // Read without a fallback, so an absent key gives 0; Migrate stores the proper default for
    // older data.
    boolSettings = Store::GetInt("boolSettings");
    controlsResolutionFP = LoadResolution("controlsResolutionFP");
    controlsResolutionCar = LoadResolution("controlsResolutionCar");
    for (Setting* setting : NumberSettings()) setting->value = Store::GetInt(setting->key, setting->fallback);
    audioVolumeSetting.value = std::clamp(audioVolumeSetting.value, 0, fullVolume);
    LoadControlsData();
}

// Leaves out the controls layout, although LoadSettingsData reads it; a full save calls
// SaveControlsData as well.
void PlayerData::SaveSettingsData() {
    Store::SetInt("boolSettings", boolSettings);
    Store::SetFloat("controlsResolutionFP", controlsResolutionFP);
    Store::SetFloat("controlsResolutionCar", controlsResolutionCar);
    for (const Setting* setting : NumberSettings()) Store::SetInt(setting->key, setting->value);
}

void PlayerData::LoadControlsData() {
    const std::string text = Store::GetText("controlsData");
    // With nothing stored, the current layout becomes the stored one.
    if (text.empty()) return SaveControlsData();
    ReadControlsLayout(text, controlsData);
}

void PlayerData::SaveControlsData() {
    Store::SetText("controlsData", WriteControlsLayout(controlsData));
}

void PlayerData::LoadLocalPlayerProgress() {
    sgProgress = Store::GetInt("sgProgress");
    sgProgressChanges = Store::GetInt("sgProgressChanges");
    for (TeamProgress* team : {&robber, &cop}) {
        team->money = Store::GetInt(team->Key("money"));
        for (int i = 0; i < Count(team->weapons); ++i) team->weapons[i] = Store::GetInt(team->Key(WeaponKey(i)));
        const int items = Store::GetInt(team->Key("special_weaps"));
        // A stored value that is no valid set of items counts as having none.
        team->specialWeapons = AreSpecialItemsValid(items) ? items : noSpecialItems;
        for (int i = 0; i < Count(team->jobsStatus); ++i) team->jobsStatus[i] = Store::GetInt(team->Key(JobsKey(i)));
        const std::vector<int> kills = LoadList(team->Key("weapon_master"));
        // Copies only as many as both lists hold, so a list saved with fewer weapons leaves the
        // later ones at their defaults.
        std::copy_n(kills.begin(), std::min(kills.size(), team->weaponsKills.size()), team->weaponsKills.begin());
    }
    // Unlike the kills, a stored list replaces the whole one, length included. An empty one leaves
    // the defaults.
    if (auto scores = LoadList("sg_score_achievements"); !scores.empty()) sgScoreAchievements = std::move(scores);
    if (auto scores = LoadList("mp_score_achievements"); !scores.empty()) mpScoreAchievements = std::move(scores);
}

void PlayerData::SaveLocalPlayerProgress(Progress type, int team) {
    using enum Progress;
    const auto includes = [type](Progress part) { return type == part || type == Everything; };
    // Counts one change per call, even for Everything. If this starts an upload, the form is
    // filled from the fields, so it doesn't matter that the store is written afterwards.
    if (includes(Money) || includes(Weapons) || includes(Jobs)) WebSaveSingleplayerChanges(false);

    for (const TeamProgress* each : {&robber, &cop}) {
        // Stands before the team check on purpose of effect: money is stored for both teams
        // whichever was asked for. Saving Everything for the robbers writes both sums but only the
        // robbers' weapons, jobs and kills.
        if (includes(Money)) Store::SetInt(each->Key("money"), each->money);
        if (team != bothTeams && each != ProgressOf(team)) continue;
        if (includes(Weapons)) {
            for (int i = 0; i < Count(each->weapons); ++i) Store::SetInt(each->Key(WeaponKey(i)), each->weapons[i]);
            Store::SetInt(each->Key("special_weaps"), each->specialWeapons);
        }
        if (includes(Jobs)) {
            for (int i = 0; i < Count(each->jobsStatus); ++i) Store::SetInt(each->Key(JobsKey(i)), each->jobsStatus[i]);
        }
        if (includes(WeaponKills)) SaveList(each->Key("weapon_master"), each->weaponsKills);
    }
    if (includes(Scores)) {
        SaveList("sg_score_achievements", sgScoreAchievements);
        SaveList("mp_score_achievements", mpScoreAchievements);
    }
}

void PlayerData::LoadLocalMultiplayerId(bool needed) {
    if (Store::HasKey("multiplayer_uid")) {
        local_MultiplayerUId = Store::GetText("multiplayer_uid");
        local_MultiplayerId = Store::GetInt("multiplayer_id");
    } else if (needed) {
        // The answer comes later, so the id may still be empty when this returns; AutoLoginSteps
        // waits for it.
        Run(WebAskUniqueId());
    }
}

void PlayerData::LoadLocalMultiplayerData() {
    constexpr int shortestName = 3;
    LoadLocalMultiplayerId(false);
    std::string stored = Store::GetText("multiplayer_name");
    // A stored name such as "Al", with 2 UTF-16 units, is too short and gets replaced by the name
    // the profile holds now.
    if (Utf16Length(stored) < shortestName) return SaveMultiplayerName();
    multiplayerName = std::move(stored);
}

void PlayerData::LoadGSMultiplayerData() {
    GameServices& services = GameServices::Current();
    if (services.IsSignedIn()) {
        multiplayerName = Store::GetText("gs_multiplayer_name");
        gs_MultiplayerUId = services.UserId();
        gs_MultiplayerId = Store::GetInt("gs_multiplayer_id");
        GSLoadAchievements();
    } else if (Store::GetInt("GSAuthenticated") == 1) {
        // Tried only if an earlier sign-in left its mark. Success calls this method again, which
        // then takes the branch above; failure clears the mark, so no further try is made until
        // the player signs in himself.
        services.SignInSilently([this](bool succeeded) {
            if (succeeded) return LoadGSMultiplayerData();
            Store::SetInt("GSAuthenticated", 0);
        });
    }
}

void PlayerData::SaveMultiplayerName() {
    // Asks the service directly, because GSAuthenticated could load the account's data and replace
    // the name about to be saved.
    const bool signedIn = GameServices::Current().IsSignedIn();
    Store::SetText(signedIn ? "gs_multiplayer_name" : "multiplayer_name", multiplayerName);
}

}  // namespace corvadine
