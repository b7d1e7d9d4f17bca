/*
 * Writes old, spoiled or partly damaged values into the key-value store, starts the game and
 * checks what the player's data makes of them. Values have to be planted while the game is not
 * running, which is why the tests open the menu and quit before they write. The last test needs no
 * game: it turns a controls layout into text and back.
 */
#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "platform/base/text.h"
#include "support/play.h"

namespace corvadine {
namespace {

using Store = KeyValueStore;

class Profile : public Play {
protected:
    static PlayerData& Data() { return *PlayerData::Instance(); }

    /// Leaves the store as a first run does.
    void PlayOnce() {
        OpenMenu();
        Quit();
    }

    /// The ammunition that a single-player game would hand out.
    static int Rounds(int team, int weapon) {
        GameController::Instance()->isSingleplayer = true;
        return Data().GetWeaponData(team, weapon);
    }
};

TEST_F(Profile, AnOlderOneGetsTheLaterDefaultsAndKeepsItsProgress) {
    // A key gets its fallback if the stored version is older than the one named here, and
    // otherwise keeps its own value. For heliLookSensitivity, versions 0 to 5 end with 60, while 6
    // and 7 keep 80.
    const struct {
        const char* key;
        int sinceVersion, own, fallback;
    } additions[] = {
        {"r_special_weaps", 1, 10000123, 10000000},
        {"boolSettings", 2, 10, 35},
        {"c_weapon13", 3, 77, 5},
        {"r_weapon14", 3, 12, 990},
        {"audioVolume", 4, 40, 100},
        {"carLookSensitivity", 4, 9, 60},
        {"heliLookSensitivity", 6, 80, 60},
        {"r_weapon17", 7, 2, -1337},
    };
    PlayOnce();
    for (int version = 0; version <= PlayerData::dataVersion; ++version) {
        SCOPED_TRACE(version);
        Store::SetInt("dataVers", version);
        Store::SetInt("r_money", 123456);
        Store::SetInt("r_weapon12", 31);
        // The key's number is the count of stars and each bit is a job, so bit 6 under key 2 reads
        // back below as two stars for job 6.
        Store::SetInt("c_jobs_status_2", 1 << 6);
        Store::SetText("c_weapon_master", "42");
        for (const auto& added : additions) Store::SetInt(added.key, added.own);

        OpenMenu();
        for (const auto& added : additions) {
            EXPECT_EQ(Stored(added.key), version < added.sinceVersion ? added.fallback : added.own) << added.key;
        }
        EXPECT_EQ(Data().GetWeaponKills(Cop, 1), version < 5 ? 0 : 42);
        // Has to rise together with PlayerData::dataVersion.
        EXPECT_EQ(Stored("dataVers"), 7);
        EXPECT_EQ(Stored("r_money"), 123456);
        // Weapon 13 is stored under number 12.
        EXPECT_EQ(Rounds(Robber, 13), 31);
        EXPECT_EQ(Data().GetJobStatus(Cop, 6), 2);
        Quit();
    }
}

TEST_F(Profile, GarbageInEveryKeyStillStartsTheMenuAndTheCity) {
    std::vector<std::string> keys = Split(
        "boolSettings controlsResolutionFP controlsResolutionCar audioVolume fpLookSensitivity shootLookSensitivity "
        "scopeLookSensitivity carLookSensitivity heliLookSensitivity controlsData sg_score_achievements "
        "mp_score_achievements sgProgress sgProgressChanges multiplayer_uid multiplayer_id multiplayer_name "
        "gs_multiplayer_id gs_multiplayer_name GSAuthenticated dataVers",
        " ");
    for (const std::string team : {"r_", "c_"}) {
        for (const char* name :
             {"money", "special_weaps", "jobs_status_1", "jobs_status_3", "weapon_master", "weapon3"}) {
            keys.push_back(team + name);
        }
    }
    // Each spoiler hits every key with the wrong type, broken text or an extreme number.
    const std::function<void(const std::string&)> spoilers[] = {
        [](const std::string& key) { Store::SetText(key, "\xff,,1e99,<b>,-7,nan," + std::string(500, ',')); },
        [](const std::string& key) { Store::SetFloat(key, -1e30f); },
        [](const std::string& key) { Store::SetInt(key, std::numeric_limits<int>::min()); },
        [](const std::string& key) { Store::SetInt(key, std::numeric_limits<int>::max()); },
    };
    PlayOnce();
    for (const auto& spoil : spoilers) {
        // Ends the run of the round before, so that the next start reads the spoiled keys.
        Quit();
        std::ranges::for_each(keys, spoil);
        OpenMenu();
        Tap("Achievements");
        Tap("Close");
        Tap("Settings");
    }
    // The last spoiler left the largest int here, which is brought down to full volume.
    EXPECT_EQ(Data().GetAudioVolumeSetting(), PlayerData::fullVolume);
    StartAs(Robber);
    Data().GivePlayerMoney(5000);
    // The balance was already at the largest int, so the gift must stop there and not wrap round
    // to a negative number.
    EXPECT_EQ(StoredMoney(), std::numeric_limits<int>::max());
}

TEST_F(Profile, ADamagedLayoutOrItemCountCostsOnlyItself) {
    PlayOnce();
    Store::SetText("controlsData", "what,is,this,then,if,not,garbage");
    Store::SetInt("r_special_weaps", 42);
    Store::SetInt("c_special_weaps", 10000021);
    Store::SetInt("r_money", 777);
    Store::SetText("multiplayer_name", "Al");

    StartAs(Robber);
    // Of the two item counts only the malformed one, 42, falls back to no items; the other team's
    // is kept.
    EXPECT_EQ(Data().GetSpecialWeapsData(Robber), noSpecialItems);
    EXPECT_EQ(Data().GetSpecialWeapsData(Cop), 10000021);
    EXPECT_EQ(Data().GetPlayerMoney(), 777);
    EXPECT_TRUE(Store::GetText("multiplayer_name").starts_with("Player"));
    EXPECT_TRUE(CanTap("Stick"));
}

TEST_F(Profile, AJobKeepsItsBestStarsAndTeamsAreApart) {
    OpenMenu();
    Data().SetJobComplete(Robber, 5, 3);
    // A worse result must not replace the three stars.
    Data().SetJobComplete(Robber, 5, 1);
    // Job 31 uses the top bit of a 32-bit number.
    Data().SetJobComplete(Robber, 31, 2);
    // Nine stars are out of range, as is team 2 in the next call; neither may leave a trace.
    Data().SetJobComplete(Robber, 4, 9);
    Data().SetJobComplete(2, 5, 3);
    Quit();
    OpenMenu();
    const struct {
        int team, job, stars;
    } cases[] = {{Robber, 5, 3}, {Robber, 31, 2}, {Robber, 4, 0}, {Cop, 5, 0}, {2, 5, 0}};
    for (const auto& [team, job, stars] : cases) EXPECT_EQ(Data().GetJobStatus(team, job), stars) << team << " " << job;
}

TEST(ControlsLayoutText, IsPlainDecimalsAndACutOneFillsWhatItReaches) {
    ControlsLayout layout;
    layout[0] = {false, {-412.5f, 0.00001f}, {0.9f, 1e10f}, {1, 1}};
    const std::string text = WriteControlsLayout(layout);
    EXPECT_TRUE(text.starts_with("0,-412.5,0.00001,0.9,10000000000,1,1,1,0,0,0,0,0,0,1,")) << text;
    // Seven numbers for each control: the default flag, then position, size and anchor with two
    // each. 182 / 7 makes 26 controls.
    EXPECT_EQ(Split(text, ",").size(), 182);

    // The first seven numbers make control 0 a default one. In control 1 the "x" reads as 0,
    // giving position 1, 0. Control 2 breaks off after one number of its anchor, so the anchor
    // stays zero while its size 7, 8 is kept. Control 3 is not reached and is a default.
    ReadControlsLayout("1,0,0,0,0,0,0, 0,1,x,3,4,1,1, 0,5,6,7,8,1", layout);
    EXPECT_TRUE(layout[0].isDefault);
    EXPECT_EQ(layout[1].position, (Vec2{1, 0}));
    EXPECT_EQ(layout[2].size, (Vec2{7, 8}));
    EXPECT_EQ(layout[2].anchor, Vec2{});
    EXPECT_TRUE(layout[3].isDefault);
}

}  // namespace
}  // namespace corvadine
