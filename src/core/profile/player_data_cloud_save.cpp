/*
 * Keeps the single-player progress in step with the player's cloud save. Changes are counted until
 * there are enough for an upload, which sends the whole state under a sgProgress raised by one. At
 * login the two numbers are compared: the higher side wins, so the device either adopts the cloud
 * save or uploads its own. A cloud save is read into copies first and takes effect only if every
 * part passes its check.
 */
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "net/model/saturate.h"
#include "net/model/singleplayer_bounds.h"
#include "net/model/special_items.h"
#include "net/model/web_text.h"
#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "platform/storage/key_value_store.h"

namespace corvadine {
namespace {

constexpr int changesPerUpload = 10;

namespace bounds = singleplayer_bounds;

/// Reads the keys of a save into place, and remembers whether any was missing, bad, or more than a real game holds.
class SaveReader {
public:
    explicit SaveReader(const KeyedText& save) : save(save) {}

    // A missing or unfit number clears whole for good, while the value is still written, as 0 if
    // missing. Nothing read may be used before WasWhole has been asked.
    void Read(const std::string& key, int& value, bool fits(int)) {
        const std::optional<int> number = save.Int(key);
        whole &= number && fits(*number);
        value = number.value_or(0);
    }

    /// Takes as many as fit.
    void Read(const std::string& key, std::span<int> values, bool fits(std::span<const int>)) {
        const std::optional<std::vector<int>> numbers = save.IntList(key);
        whole &= numbers && fits(*numbers);
        // A shorter list leaves the remaining values as they were: 4 numbers read into 6 places
        // keep the last two.
        if (numbers) std::copy_n(numbers->begin(), std::min(numbers->size(), values.size()), values.begin());
    }

    bool WasWhole() const { return whole; }

private:
    // Held by reference, so the save must outlive the reader.
    const KeyedText& save;
    bool whole = true;
};

std::string JobsKey(int stars) {
    return fmt::format("jobs_status_{}", stars);
}

}  // namespace

void PlayerData::WebSaveSingleplayerChanges(bool force) {
    // Forcing puts the count at 11, past the limit of 10. Otherwise nine changes are only counted
    // and the tenth starts the upload.
    sgProgressChanges = force ? changesPerUpload + 1 : SaturatingAdd(sgProgressChanges, 1);
    // Without an account the count still grows and is stored, so the first change after a sign-in
    // can set off the upload.
    if (sgProgressChanges < changesPerUpload || gs_MultiplayerUId.empty()) {
        SaveUploadCounters();
    } else {
        Run(WebSingleplayerSave());
    }
}

Routine PlayerData::WebSingleplayerSave() {
    // At the highest number, uploads go on with it, which the web API takes as it takes its equal.
    sgProgress = std::min(SaturatingAdd(sgProgress, 1), bounds::highestProgress);
    // Filled before the wait below, so the upload carries the state as it is at this moment.
    WebFields form{
        {"multiplayerId", gs_MultiplayerUId},
        {"progress", sgProgress},
        {"robber_money", robber.money},
        {"cop_money", cop.money},
        {"robber_weapons", JoinInts(robber.weapons)},
        {"cop_weapons", JoinInts(cop.weapons)},
        {"robber_s_weapons", robber.specialWeapons},
        {"cop_s_weapons", cop.specialWeapons},
    };
    for (const TeamProgress* team : {&robber, &cop}) {
        for (int stars = 1; stars <= Count(team->jobsStatus); ++stars) {
            form.emplace_back(team->Key(JobsKey(stars)), team->jobsStatus[stars - 1]);
        }
    }
    form.emplace_back("score_achievements", sgScoreAchievements.empty() ? "0" : JoinInts(sgScoreAchievements));

    const WebRequest request = MPClient::Instance()->WebPost("singleplayersave.php", form);
    co_await request;
    // Takes the raise back: 7 went up to 8, and a failed upload returns it to 7. Otherwise the
    // device would seem newer than the last state the server accepted.
    if (request.Failed() || ParseInt(request.Text()) != webSuccess) --sgProgress;
    // After a failure too: the progress is safe on the device, and can wait for the next ten changes.
    sgProgressChanges = 0;
    SaveUploadCounters();
}

void PlayerData::SaveUploadCounters() const {
    KeyValueStore::SetInt("sgProgress", sgProgress);
    KeyValueStore::SetInt("sgProgressChanges", sgProgressChanges);
}

void PlayerData::UnpackSingleplayerProgress(const std::string& dataString) {
    const std::optional<KeyedText> reply = KeyedText::Parse(dataString);
    if (!reply) return;
    // An absent sg_valid equals neither 0 nor webSuccess, so such a reply changes nothing.
    if (reply->Int("sg_valid") == 0) return WebSaveSingleplayerChanges(true);

    const std::optional<int> progress = reply->Int("progress");
    if (reply->Int("sg_valid") != webSuccess || !progress) return;
    // With 12 in the cloud and 9 here the cloud save is adopted; with 9 there and 12 here this
    // device uploads. Equal numbers need no action.
    if (*progress > sgProgress) {
        AdoptCloudSave(*reply, *progress);
    } else if (*progress < sgProgress) {
        WebSaveSingleplayerChanges(true);
    }
}

/// All of it, or nothing.
void PlayerData::AdoptCloudSave(const KeyedText& save, int progress) {
    if (!bounds::IsProgress(progress)) return;
    SaveReader reader(save);
    // The team comes in by value, so a bad save leaves the real one untouched. Starting from the
    // current team also carries over what the save does not hold, such as weaponsKills, when the
    // copy is assigned back.
    const auto read = [&reader](TeamProgress team, std::string_view name, bool isJobMask(int)) {
        reader.Read(fmt::format("sg_{}_money", name), team.money, bounds::IsMoney);
        reader.Read(fmt::format("sg_{}_weapons", name), team.weapons, bounds::AreWeapons);
        reader.Read(fmt::format("sg_{}_s_weapons", name), team.specialWeapons, AreSpecialItemsValid);
        for (int stars = 1; stars <= Count(team.jobsStatus); ++stars) {
            reader.Read(team.Key(JobsKey(stars)), team.jobsStatus[stars - 1], isJobMask);
        }
        return team;
    };
    const TeamProgress savedRobber =
        read(robber, "robber", [](int mask) { return bounds::IsJobMask(robbersTeam, mask); });
    const TeamProgress savedCop = read(cop, "cop", [](int mask) { return bounds::IsJobMask(copsTeam, mask); });
    std::vector<int> savedScores = sgScoreAchievements;
    reader.Read("sg_score_achievements", savedScores, bounds::AreScores);
    if (!reader.WasWhole()) return;

    robber = savedRobber;
    cop = savedCop;
    sgScoreAchievements = std::move(savedScores);
    // Both numbers must be set before the save below, which counts as a change itself: it raises
    // the 0 to 1 and stores the two. An old count of 9 would reach 10 there and send the save
    // straight back up.
    sgProgress = progress;
    sgProgressChanges = 0;
    SaveLocalPlayerProgress(Progress::Everything, bothTeams);
}

}  // namespace corvadine
