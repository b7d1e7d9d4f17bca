#include <cstdlib>
#include <set>
#include <stdexcept>

#include "jobs/robber/robber_gas_store.h"
#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "play/heists/fair_fight.h"
#include "player/weapons/player_weapons.h"

/// How the robberies go for a fair player who is not kept alive: won or lost, in how long, with how much health left,
/// and what hurt him. Each run prints a line that starts with "FIGHT".
///
/// The suite plays each robbery once, with one seed, and fails when he does not win it or when the fight was not fair
/// to him. A run comes out the same every time, but any change to the city, its people or their rules can turn one:
/// then sweep the seeds to tell a robbery that became harder from one run that changed. CORVADINE_FIGHTS sets the seeds
/// instead, as a list of seeds and ranges such as "1-5" or "2,7-9", and adds Death Wish with all its money, which is
/// usually lost. In a sweep a loss is a measure, not a failure:
///
///     CORVADINE_FIGHTS=1-5 play_heists --gtest_filter='Fights*:LongOdds*'

namespace corvadine {

namespace {

using Way = std::initializer_list<std::pair<Vec3, bool>>;

/// The seed of the suite's runs: every robbery but Death Wish with all its money is won with it, each time alike.
constexpr int suiteSeed = 1;

/// Those of CORVADINE_FIGHTS, or none.
std::set<int> ChosenSeeds() {
    std::set<int> seeds;
    const char* wish = std::getenv("CORVADINE_FIGHTS");
    if (!wish) return seeds;
    for (const std::string& field : Split(wish, ",", EmptyFields::Drop)) {
        const std::vector<std::string> ends = Split(field, "-");
        const std::optional<int> first = ParseInt(ends.front()), last = ParseInt(ends.back());
        if (ends.size() > 2 || !first || !last || *first > *last) {
            throw std::invalid_argument(fmt::format("CORVADINE_FIGHTS: \"{}\" is neither a seed nor a range", field));
        }
        for (int seed = *first; seed <= *last; ++seed) seeds.insert(seed);
    }
    return seeds;
}

const std::set<int> chosenSeeds = ChosenSeeds();
const bool sweeping = !chosenSeeds.empty();

class Fights : public FairFight {
protected:
    /// In the suite he must win; a sweep only measures.
    void Fight(const std::function<void()>& scenario) {
        Playthrough(scenario);
        if (!sweeping) EXPECT_EQ(tally.outcome, "won");
    }

    /// From the doorstep to the hall.
    void GoIn() {
        Go(At(0, -1.1f), 0.3f);
        OpenDoor();
        if (plan::SiteOf(site).hasInterior) ForgetTheWayBack();
        Go(plan::SiteOf(site).Hall().position);
    }

    /// From inside the street door to the doorstep, where he holds out for a while against those waiting outside.
    /// Shaking the police off is played by the other heist tests.
    void GoOut() {
        constexpr float holdOutSeconds = 10;
        Go(At(0, 1.1f), 0.3f);
        OpenDoor();
        if (!plan::SiteOf(site).hasInterior) Go(OutsideOf(site).position);
        Stay(holdOutSeconds);
    }

    /// Once nobody is in sight, for a press is no use while his view swings round to a gunman.
    void Press(const plan::ShowCase& showCase, std::string_view button) {
        while (!CalmlyTap([&] { Face(showCase.PiecePosition(0)); }, button)) Stay(0.5f);
    }

    void DeathWish(int enough);

    void StealFromCases() {
        const auto& cases = plan::SiteOf(site).cases;
        for (int index = 0; index < Count(cases); ++index) {
            const plan::ShowCase& showCase = cases[index];
            // Between cases he is put a few steps short, where a walk in a straight line would meet the counters.
            StayUntil("a quiet moment", [this] { return !Engaged(); }, 60);
            WalkToCase(site, index);
            Press(showCase, "BREAK GLASS");
            for (std::size_t piece = 0; piece < showCase.values.size(); ++piece) Press(showCase, "STEAL");
        }
    }
};

TEST_P(Fights, GasStation) {
    Begin(SiteId::GasStation1, first);
    // Through the counter's door, then along the tills.
    const Way toTills{{At(2, 5.8f), false}, {At(5.5f, 6.3f), true}, {At(5.4f, 8.7f), false}};
    Fight([&] {
        GoIn();
        GoThroughDoors(toTills);
        Go(At(2.2f, 8.4f), 0.3f);
        StayUntil("the first register", [this] { return Job().jobStep >= RobberGasStore::SecondRegister; }, 60);
        Go(At(-2.2f, 8.4f), 0.3f);
        StayUntil("the second register", [this] { return Job().jobStep >= RobberGasStore::Escaping; }, 60);
        Go(At(2.2f, 8.6f), 0.3f);
        Retrace(toTills);
        GoOut();
    });
}

TEST_P(Fights, Casino) {
    Begin(SiteId::Casino, late);
    GiveItem(SpecialItem::C4, 2);
    const Vec3 vault = plan::SiteOf(site).FirstOpening(plan::OpeningKind::Vault).spot.position;
    Fight([&] {
        GoIn();
        GoThroughDoors({{At(0, 9), false},
                        {At(-10, 9), false},
                        {At(-10, 28.8f), true},
                        {At(-10, 33), false},
                        {At(-10, 40.8f), false},
                        {At(-9.2f, 41), true},
                        {At(-6, 41), false},
                        {At(0, 45.7f), false}});
        StayUntil("the C4", [] { return Shows("Bomb Planted!"); }, 60);
        const auto beforeTheBlast = [this] { return Job().jobStep < 4; };
        for (const Vec3 away : {At(-6, 41), At(-10, 40.8f), At(-10, 33)}) Dash(away, beforeTheBlast);
        StayUntil("the blast", [this] { return Job().jobStep >= 4; }, 30);
        GoThroughDoors({{At(-10, 40.8f), false}, {At(-6, 41), false}, {vault - Vec3{0, 0, 1.5f}, false}});
        Go(vault + Vec3{0, 0, 2});
        StayUntil("the cash", [this] { return Job().jobStep >= 6; }, 200);
        GoThroughDoors({{vault - Vec3{0, 0, 1.5f}, false},
                        {At(-6, 41), false},
                        {At(-10, 40.8f), false},
                        {At(-10, 33), false},
                        {At(-10, 28.8f), false},
                        {At(-10, 9), false},
                        {At(0, 9), false}});
        GoOut();
    });
}

TEST_P(Fights, JewelryStore) {
    Begin(SiteId::JewelryStore, middle);
    GiveItem(SpecialItem::Drill, 1);
    const Way toSafe{{At(0, 8), false},       {At(-0.5f, 10.8f), true}, {At(-0.5f, 13.6f), false},
                     {At(0.9f, 14.6f), true}, {At(4, 14.6f), false},    {At(6.8f, 15.9f), false}};
    Fight([&] {
        GoIn();
        GoThroughDoors(toSafe);
        StayUntil("the drill", [] { return Shows("Drill Mounted!"); }, 30);
        Retrace(toSafe);
        StealFromCases();
        StayUntil("the safe", [this] { return Job().jobStep >= 4; }, 60);
        Go(plan::SiteOf(site).Hall().position);
        GoThroughDoors(toSafe);
        StayUntil("the money", [this] { return Job().jobStep >= 6; }, 60);
        Retrace(toSafe);
        GoOut();
    });
}

TEST_P(Fights, WatchShop) {
    Begin(SiteId::WatchShop, middle);
    Fight([&] {
        GoIn();
        StealFromCases();
        Go(plan::SiteOf(site).Hall().position);
        GoOut();
    });
}

TEST_P(Fights, BlueCorp) {
    Begin(SiteId::BlueCorp, late);
    const Way way{{At(0, 10.8f), true}, {At(0, 38), false}, {At(9, 38), false},
                  {At(9, 38.8f), true}, {At(9, 42), false}, {At(9, 50.3f), false}};
    Fight([&] {
        GoIn();
        GoThroughDoors(way);
        Face(At(9, 51.5f) + Vec3{0, 1.3f, 0});
        StayUntil("the copying", [this] { return Job().jobStep >= 5; }, 200);
        Retrace(way);
        GoOut();
    });
}

TEST_P(Fights, DeathWishForTwoStars) {
    DeathWish(25000);
}

/// Fights that are usually lost, and so played only in a sweep.
class LongOdds : public Fights {};

TEST_P(LongOdds, DeathWish) {
    DeathWish(50000);
}

void Fights::DeathWish(int enough) {
    Begin(SiteId::PoliceStation1, late);
    const Way evidenceRoom{{At(0, 6.8f), true},     {At(0, 18.8f), true},   {At(0, 22.2f), false},
                           {At(-20, 22.2f), false}, {At(-20, 22.8f), true}, {At(-20, 34.8f), true},
                           {At(-20, 38), false},    {At(8.8f, 38), true},   {At(14.5f, 38), false}};
    Fight([&] {
        GoIn();
        GoThroughDoors(evidenceRoom);
        StayUntil("the evidence", [&] { return Loot() >= enough; }, 200);
        Retrace(evidenceRoom);
        GoOut();
    });
}

std::string SeedName(const ::testing::TestParamInfo<int>& info) {
    return fmt::format("seed{}", info.param);
}

INSTANTIATE_TEST_SUITE_P(, Fights, ::testing::ValuesIn(sweeping ? chosenSeeds : std::set{suiteSeed}), SeedName);
INSTANTIATE_TEST_SUITE_P(, LongOdds, ::testing::ValuesIn(chosenSeeds), SeedName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LongOdds);

}  // namespace

}  // namespace corvadine
