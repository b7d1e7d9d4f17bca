/*
 * Checks that a saved profile survives a kill in the middle of shopping. The test spawns its own
 * executable as a victim, which opens the same data folder, reports through a pipe that the shop
 * is open, then earns and buys until SIGKILL. Afterwards the parent starts its engine on that
 * folder and compares money with ammunition. Its engine is stopped while the victim runs, so the
 * two do not use the folder at once.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include "content/weapons/weapon_models.h"
#include "core/profile/player_data.h"
#include "net/model/mp_weapons_data.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/ui/widget.h"
#include "support/play.h"

extern char** environ;

namespace corvadine {
namespace {

constexpr int weapon = 3;
// The weapon number counts from one and the stored slot from zero, hence 2 for weapon 3.
constexpr char ammoKey[] = "r_weapon2";
constexpr int wage = 1'000'000;

/// The game is killed, again and again, in a process of its own. CORVADINE_KILLS says how often.
class PowerCut : public Play {
protected:
    static constexpr char victimFolder[] = "CORVADINE_VICTIM_DIR";

    /// Earns a wage and buys a magazine with some of it, until it is killed.
    [[noreturn]] void BeTheVictim(const char* folder) {
        // This has to be set before the engine starts, so that it opens the parent's folder and
        // not the one made for this process.
        options.dataDir = folder;
        StartEngine();
        // Nothing is cleaned up after a kill.
        std::filesystem::remove_all(dataDir.Path());
        StartAs(Robber);
        TapKey(Key::Q);
        Tap("SHOP");
        RunFor(1);
        const Vec2 tile = FindWidget(content::WeaponName(weapon))->rect().Frame().ScreenCenter();
        // Standard error is the pipe to the parent here. It is unbuffered, so the byte arrives at
        // once.
        std::fputc('!', stderr);
        while (true) {
            PlayerData::Instance()->GivePlayerMoney(wage);
            TapAt(tile);
        }
    }

    /// Runs this test again as the victim, and lets it shop for a moment.
    void StartAndKill(std::chrono::microseconds delay) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ready[1], STDERR_FILENO);
        std::string program = "/proc/self/exe", filter = "--gtest_filter=PowerCut.*", brief = "--gtest_brief=1";
        char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
        setenv(victimFolder, dataDir.Path().c_str(), 1);
        pid_t victim = 0;
        ASSERT_EQ(posix_spawn(&victim, program.c_str(), &files, nullptr, arguments, environ), 0);
        // The child has its own copy by now. Left set, the variable would make a later run in this
        // process take itself for the victim.
        unsetenv(victimFolder);
        posix_spawn_file_actions_destroy(&files);
        // With this end still open here, the read below would wait forever if the victim died
        // before writing; closed, it returns 0 and the check fails.
        close(ready[1]);

        char signal = 0;
        EXPECT_EQ(read(ready[0], &signal, 1), 1);
        std::this_thread::sleep_for(delay);
        kill(victim, SIGKILL);
        int status = 0;
        // Waiting also makes sure that the victim is gone before the parent opens the folder
        // again.
        waitpid(victim, &status, 0);
        close(ready[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the victim ended by itself";
    }
};

TEST_F(PowerCut, TheProfileAlwaysLoadsAndMoneyAndGoodsAgree) {
    if (const char* folder = std::getenv(victimFolder)) BeTheVictim(folder);
    OpenMenu();
    const MPWeaponInfo& terms = MPWeaponsData::weapons[weapon];
    const char* wish = std::getenv("CORVADINE_KILLS");
    RandomSource dice(1);
    int magazinesBought = 0;
    for (int kills = wish ? ParseInt(wish).value_or(0) : 4; kills > 0; --kills) {
        // Each round starts from exactly one wage and no ammunition, which the sums below rely on.
        KeyValueStore::SetInt("r_money", wage);
        KeyValueStore::SetInt(ammoKey, 0);
        StopEngine();
        StartAndKill(std::chrono::microseconds(dice.Range(1000, 30'000)));

        StartEngine();
        OpenMenu();
        // Wages add whole millions, so the remainder shows what was spent: 2,980,000 left gives
        // 1,000,000 - 980,000 = 20,000. The outer remainder turns a full wage into 0 when nothing
        // was bought. This holds while less than one wage is spent.
        const int spent = (wage - Stored("r_money") % wage) % wage;
        EXPECT_EQ(Stored(ammoKey), spent / terms.magPrice * terms.magAmmo) << "for $" << spent;
        EXPECT_EQ(Stored("c_money"), 1000);
        magazinesBought += spent / terms.magPrice;
    }
    // Without a single purchase in all the rounds, the comparisons above would prove nothing.
    EXPECT_GT(magazinesBought, 0);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace corvadine
