#include "content/plan/places.h"
#include "core/profile/player_data.h"
#include "platform/base/lists.h"
#include "platform/services/shell.h"
#include "play/multiplayer/bad_line.h"
#include "play/multiplayer/shared_city.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

class PoorNetwork : public SharedCity, public ::testing::WithParamInterface<bool> {
protected:
    PoorNetwork() {
        beforeEachFrame.emplace_back([this] { line.Update(1.f / static_cast<float>(Shell::FrameCap())); });
    }

    /// In no tenth of a second may it stand still or leap.
    void ExpectSteady(const Component& mover, Vec3 velocity, float seconds) {
        constexpr float glance = 0.1f;
        // The legacy mode chases the newest record, so it shows every loss.
        const float leeway = GetParam() ? 0.65f : 0.2f;
        float slowest = 100, fastest = 0;
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            const Vec3 before = mover.position();
            const float start = Time::Now();
            RunFor(glance);
            const float share = Dot(mover.position() - before, velocity) / SqrLength(velocity) / (Time::Now() - start);
            slowest = std::min(slowest, share);
            fastest = std::max(fastest, share);
        }
        EXPECT_GT(slowest, 1 - leeway) << Length(velocity) << " m/s";
        EXPECT_LT(fastest, 1 + leeway) << Length(velocity) << " m/s";
    }

    BadLine line{server.GamePort()};
};

TEST_P(PoorNetwork, OthersStillMoveSmoothly) {
    HaveAccount("Bob");
    EnterLobby(line.Port());
    SpawnAs(Cop, street);
    if (GetParam()) PlayerData::Instance()->ToggleBoolSetting(PlayerData::LegacySync);
    Peer& ann = Meet("Ann", Robber, Ahead(5));

    const std::pair<Peer::Gait, float> gaits[] = {
        {Peer::Gait::Walk, 1.6f}, {Peer::Gait::Jog, 3.6f}, {Peer::Gait::Run, 7}};
    for (auto [gait, speed] : gaits) {
        ann.GoTo(ann.spot.position + street.Forward() * speed * 13, gait);
        RunFor(2.5f);
        ExpectSteady(AvatarOf(ann), street.Forward() * speed, 10);
        EXPECT_LT(Distance(AvatarOf(ann).position(), ann.spot.position), speed * 1.1f);
        RunFor(3);
        EXPECT_TRUE(Near(AvatarOf(ann).position(), ann.spot.position, 0.2f));
    }

    constexpr int slot = 0;
    constexpr float carSpeed = 15;
    ann.Enter(slot);
    RunFor(1);
    ann.DriveTo(Ahead(-100, 3).position, 300);
    RunFor(6);
    ann.DriveTo(Ahead(100, 3).position, carSpeed);
    RunFor(2.5f);
    ExpectSteady(*Client().vehiclesList.Vehicle(slot)->spawnedCar, street.Forward() * carSpeed, 10);

    WalkTo(Ahead(4).position);
    RunFor(1.5f);
    EXPECT_TRUE(Near(ann.players.at(MyId()).position.value().position, Here().WithY(street.position.y), 0.2f));
    EXPECT_GT(line.lost, 50);
}

INSTANTIATE_TEST_SUITE_P(LegacySync, PoorNetwork, ::testing::Bool());

/// 23 others go up and down the street: the first few by car, and the rest on foot and shooting.
class FullServer : public SharedCity {
protected:
    static constexpr int drivers = 6;

    void Fill() {
        const auto armed = [](MPPlayerStats& stats) {
            stats.Weapons(Robber)[4 - 1] = stats.Weapons(Cop)[4 - 1] = 99999;
        };
        for (int i = 0; i < maxPlayers - 1; ++i) {
            Peer& bot = server.Join(fmt::format("Bot {}", i), i % 2, EndOfBeat(i, false), armed, i % 6);
            i < drivers ? bot.Enter(i) : bot.Draw(4);
            bots.push_back(&bot);
        }
        RunFor(1);
        for (int i = 0; i < drivers; ++i) bots[i]->DriveTo(EndOfBeat(i, false).position, 300);
        RunFor(8);
    }

    plan::Spot EndOfBeat(int bot, bool far) const {
        const auto index = static_cast<float>(bot);
        if (bot < drivers) return Ahead(35 + 25 * index + (far ? 18.f : 0.f), 3);
        return Ahead(far ? 30 : index, -5 + 0.3f * index);
    }

    /// One second of it. The bots' clocks and the server's all wrap during the run.
    void PlayOn(int second) {
        for (int i = 0; i < Count(bots); ++i) {
            Peer& bot = *bots[i];
            const bool atFarEnd = bot.spot.position == EndOfBeat(i, true).position;
            const Vec3 goal = EndOfBeat(i, !atFarEnd).position;
            if (!bot.IsMoving()) i < drivers ? bot.DriveTo(goal, 6) : bot.GoTo(goal, static_cast<Peer::Gait>(i % 3));
            if (i >= drivers && (second + i) % 3 == 0) bot.Shoot();
            if (i >= drivers && (second + i) % 3 == 1) bot.StopShooting();
            bot.ForgetMessages();
        }
        RunFor(1);
    }

    Vec3 ShownPosition(int bot) const {
        return bot < drivers ? Client().vehiclesList.Vehicle(bot)->spawnedCar->position()
                             : AvatarOf(*bots[bot]).position();
    }

    std::vector<Peer*> bots;
};

TEST_F(FullServer, ChatStaysPromptAndNobodyFreezesPastTheClocksWrap) {
    JoinAs("Bob", Robber, street);
    Shell::SetFrameCap(30);
    Fill();
    Peer& robber = *bots[drivers];
    for (int second = 0; second < 12 * 60; ++second) {
        SCOPED_TRACE(second);
        const std::string line = fmt::format("at {} s", second);
        const bool speaks = second % 10 == 0, hits = second % 60 == 0;
        const float before = Me().GetHealth() + Me().GetArmour();
        if (speaks) bots[second % Count(bots)]->Say(line);
        if (hits) robber.Shoot({MyId()});
        PlayOn(second);
        if (speaks) ASSERT_TRUE(Shows(line));
        if (hits) ASSERT_EQ(Me().GetHealth() + Me().GetArmour(), before - 11);
        for (int i = 0; i < Count(bots); ++i) {
            ASSERT_LT(Distance(ShownPosition(i), bots[i]->spot.position), 5) << i;
        }
        if (second == 700) Shot("full-server");
    }
    EXPECT_LT(Client().currentLocalTime, 100);
}

}  // namespace
}  // namespace corvadine
