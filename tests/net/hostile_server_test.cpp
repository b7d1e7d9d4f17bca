/*
 * Floods a client with random but mostly decodable server messages and checks that the game keeps
 * running and the player's position stays finite. Nonsense makes the messages, and a hook run
 * before each frame hands four of them to OnData while the game loads, in the lobby and in the
 * city. A second session without the flood then has to work as usual.
 */
#include "platform/math/random.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

/// Messages of every kind that are well formed enough to be heeded, with the values most likely to do harm.
class Nonsense {
public:
    Bytes Next() {
        // The commands come first, as they are many.
        const int kind = random.Range(-10, 15);
        // The eleven values from -10 to 0 all make a command, positions take 2 and 3, and the
        // kinds 1 and 4 to 13 have one value each.
        if (kind <= 0) return Command().CustomSerialize();
        switch (kind) {
        case 1: return Info().CustomSerialize();
        case 2:
        case 3: return Positions().CustomSerialize();
        case 4: return NetMsg_FullCharacterUpdate{{{Id(), Byte(), Byte(), Byte(), Byte()}}}.CustomSerialize();
        case 5: return NetMsg_CreateVehicle{{{Byte(), random.Range(100, 118), Byte(), Car(), Car()}}}.CustomSerialize();
        case 6: return VehicleUpdate().CustomSerialize();
        case 7: return NetMsg_ShootingInfo{Id(), random.Chance(0.7f), Stamp(), {}, {}, Health()}.CustomSerialize();
        case 8: return NetMsg_DeathMessage{Id(), Byte(), Id()}.CustomSerialize();
        case 9: return NetMsg_ChatMessage{Id(), Byte(), Byte(), "<b>hi"}.CustomSerialize();
        case 10: return NetMsg_ObjectUpdate{{{random.Range(0, 130), Int()}}}.CustomSerialize();
        case 11:
            return NetMsg_JobsUpdate{{{random.Range(0, 11), Int(), Int(), Float(), {Id(), Id()}}}}.CustomSerialize();
        case 12: return NetMsg_HPUpdate{Stamp(), Byte(), Health()}.CustomSerialize();
        case 13: return NetMsg_GrenadeThrowInfo{Id(), Id(), Id(), Byte(), Place()}.CustomSerialize();
        default: return NetMsg_GrenadeExplosion{Id(), Stamp(), Id(), Id(), Health(), Place()}.CustomSerialize();
        }
    }

    // Set by the test to a point near the player's spawn, so that Place scatters things around
    // him.
    Vec3 centre;

private:
    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return random.Pick(values);
    }

    // Repeated values come up more often. Several messages refuse 0 as naming nobody, 24 is a
    // player id that the decoder takes, and 25 is one it refuses.
    int Id() { return OneOf({0, 1, 1, 2, 2, 3, 3, 4, 24, 25}); }
    // Mostly small numbers, otherwise ones near a limit: 127 and 128 lie on either side of the
    // signed byte's end, and 255 reads as -1 there.
    int Byte() { return random.Chance(0.7f) ? random.Range(0, 20) : OneOf({99, 100, 102, 103, 127, 128, 255}); }
    int Int() { return random.Chance(0.6f) ? Byte() : OneOf({-1, -2, 1337, -3000, -5000, INT32_MAX, INT32_MIN}); }
    float Float() {
        // 1e-40 is below the smallest normal float, and 3e38 so near the largest that doubling it
        // gives infinity.
        return random.Chance(0.9f) ? random.Range(-8.0f, 8.0f) : OneOf({0.0f, 1e-40f, 1e6f, 3e38f, -3e38f});
    }
    std::uint16_t Stamp() { return static_cast<std::uint16_t>(random.Range(0, 65536)); }
    // Values from 128 up carry the teleport bit, so both kinds of movement turn up.
    std::uint8_t Flags() { return static_cast<std::uint8_t>(random.Range(0, 160)); }
    Vec3 Vector() { return {Float(), Float(), Float()}; }
    Vec3 Place() { return centre + Vector(); }
    std::vector<HPUpdateInfo> Health() { return {{Id(), Byte(), Byte()}}; }

    NetMsg_ServerMessage Command() {
        const auto code = static_cast<ServerCommand>(random.Range(2, 30));
        return {code, random.Chance(0.8f) ? Id() : Byte(), Int()};
    }

    NetMsg_PlayerInfo Info() {
        MPPlayerInfo info(Id());
        info.playerName = "<size=900>";
        // The repeated 0 and 1 keep most players plausible enough to be acted on, with -1 and 7 as
        // teams that do not exist. The character and spawn values below are weighted in the same
        // way.
        info.playerTeam = OneOf({0, 0, 1, 1, -1, 7});
        info.character = OneOf({0, 0, 1, -1, 99});
        info.isSpawned = OneOf({1, 1, 1, 0, 5});
        info.playerWanted = Int();
        return {info, Int()};
    }

    VehiclePositionInfo Car() {
        // Four independent floats, so the rotation is hardly ever of unit length.
        const Quat rotation{Float(), Float(), Float(), Float()};
        return {Id(), random.Chance(0.1f), Place(), rotation, Vector(), Vector(), Float(), Flags(), FromStamp(Stamp())};
    }

    NetMsg_IdentitiesPosUpdate Positions() {
        return {{{Id(), Place(), Float(), Byte(), Flags(), FromStamp(Stamp())}},
                {Car()},
                {{Id(), Id(), Id(), Place(), Vector(), FromStamp(Stamp())}}};
    }

    NetMsg_VehicleUpdate VehicleUpdate() {
        // The type drawn below can be 4, which the decoder refuses.
        const VehicleUpdateInfo entry{Id(), Id(), Id(), Id(), {Id(), Id(), Id(), Id(), Id()}, Byte(), Int()};
        return {static_cast<NetMsg_VehicleUpdate::Type>(random.Range(1, 9)), {entry}};
    }

    // The fixed seed repeats the same draws on each run, which helps to reproduce a failure.
    RandomSource random{1};
};

using HostileServer = PlayOnline;

TEST_F(HostileServer, CannotBreakTheGameWhileItLoadsInTheLobbyOrInTheCity) {
    const plan::Spot street = plan::RobberSpawns().front();
    Nonsense nonsense;
    nonsense.centre = street.Offset(0, 0, 10);
    bool talking = true;
    beforeEachFrame.emplace_back([&] {
        if (!talking || !MPClient::Instance() || MyId() == 0) return;
        for (int count = 0; count < 4; ++count) Client().OnData(nonsense.Next());
    });
    HaveAccount("Ann");
    EnterLobby();
    RunFor(5);
    // Among the nonsense is the order that takes the ground away for 20 s, and with no ground under him the spawn
    // would wait for it.
    talking = false;
    SpawnAs(Robber, street);
    talking = true;
    RunFor(60);

    talking = false;
    // The flood has stopped, so what follows tests what it left behind: the player must reach the
    // menu, join again as a cop and meet Bob.
    Client().DisconnectFromServer(MPClient::Leaving);
    WaitUntil("the menu", [] { return !GameManager::Instance(); });
    EnterLobby();
    SpawnAs(Cop, street);
    Meet("Bob", Robber, {nonsense.centre});
    EXPECT_TRUE(IsFinite(Here()));
    // The hook refers to locals of this test, so it must be gone before they are.
    beforeEachFrame.pop_back();
}

}  // namespace
}  // namespace corvadine
