/*
 * Long runs of play against simulated peers, checking that what the client draws keeps up with
 * where the peers really are. One fixture puts a lossy line between client and server, advances it
 * before each frame and samples movement by game time. The other fills the server with a crowd
 * moved by the same kind of hook and compares shown with true positions once a second. Both end by
 * proving that the strain took place, from a count of losses or a clock that has started over.
 */
#include "core/profile/player_data.h"
#include "platform/services/shell.h"
#include "play/multiplayer/bad_line.h"
#include "play/multiplayer/shared_city.h"
#include "support/online/crowd.h"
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
            // Progress along the velocity as a share of what it asks for, so 1 is on pace and
            // sideways drift counts for nothing. At 3.6 m/s, 0.36 m in 0.1 s gives 0.36 * 3.6 /
            // 12.96 / 0.1 = 1, and a leeway of 0.2 allows 0.288 to 0.432 m.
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
        // Thirteen seconds of way outlast the 2.5 s of settling and 10 s of measuring, so she is
        // still moving when the lag is checked.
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
    // Rushed to the far end first, which leaves 200 m at 15 m/s, or 13.3 s, for the 12.5 s that
    // follow.
    ann.DriveTo(Ahead(-100, 3).position, 300);
    RunFor(6);
    ann.DriveTo(Ahead(100, 3).position, carSpeed);
    RunFor(2.5f);
    ExpectSteady(*Client().vehiclesList.Vehicle(slot)->spawnedCar, street.Forward() * carSpeed, 10);

    WalkTo(Ahead(4).position);
    RunFor(1.5f);
    EXPECT_TRUE(Near(ann.players.at(MyId()).position.value().position, Here().WithY(street.position.y), 0.2f));
    // Without real losses the steadiness above would prove nothing.
    EXPECT_GT(line.lost, 50);
}

INSTANTIATE_TEST_SUITE_P(LegacySync, PoorNetwork, ::testing::Bool());

class FullServer : public SharedCity {
protected:
    /// His avatar's, or his vehicle's.
    static Vec3 ShownPosition(const Peer& bot) {
        // Records count vehicles from 1 and slots from 0, so inVehicle 1 is slot 0.
        const MPVehicleInfo* slot = Client().vehiclesList.Vehicle(RecordOf(bot).inVehicle - 1);
        return slot ? slot->spawnedCar->position() : AvatarOf(bot).position();
    }
};

TEST_F(FullServer, ChatStaysPromptAndNobodyFreezesPastTheClocksWrap) {
    // A second of a car's travel. A respawn takes one further than that for a moment.
    constexpr float furthestBehind = 15;
    constexpr int longestAstraySeconds = 2;

    JoinAs("Bob", Robber, street);
    Shell::SetFrameCap(30);
    Crowd crowd(server, street, maxPlayers - 1);
    RunFor(10);
    beforeEachFrame.emplace_back([&] { crowd.Update(1.f / 30); });
    std::map<int, int> secondsAstray;
    for (int second = 0; second < 12 * 60 && !HasFailure(); ++second) {
        const std::string line = fmt::format("at {} s", second);
        crowd.peers[second % crowd.peers.size()]->Say(line);
        RunFor(1);
        EXPECT_TRUE(Shows(line));
        for (const Peer* bot : crowd.peers) {
            int& astray = secondsAstray[bot->id];
            // Counts seconds in a row: readings of far, far, near give 1, 2, 0 and pass, while a
            // third far one in a row fails.
            astray = Distance(ShownPosition(*bot), bot->spot.position) > furthestBehind ? astray + 1 : 0;
            EXPECT_LE(astray, longestAstraySeconds) << bot->name << ' ' << line;
        }
    }
    Shot("full-server");
    // The hook refers to the local crowd, so it has to go before the crowd does.
    beforeEachFrame.pop_back();

    RunFor(2);
    // More than 700 s have been played, so a reading under 100 means that the clock started over.
    EXPECT_LT(Client().currentLocalTime, 100);
    for (const Peer* bot : crowd.peers) EXPECT_EQ(RecordOf(*bot).health, bot->Self().health) << bot->name;
}

}  // namespace
}  // namespace corvadine
