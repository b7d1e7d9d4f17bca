/*
 * Pins down the bytes of the network messages and what the decoder makes of input that is short,
 * damaged or out of range. ExpectLayout does most of the first part: it writes a message, compares
 * it with bytes given by hand, then decodes those and writes them again, so that both directions
 * are tied to one layout. The last tests decode hand-made bytes directly, since they are about
 * input that a sound message would not produce. The first byte names the message, and numbers go
 * lowest byte first.
 */
#include <gtest/gtest.h>

#include "net/wire/chat_messages.h"
#include "net/wire/combat_messages.h"
#include "net/wire/player_messages.h"
#include "net/wire/position_message.h"
#include "net/wire/session_messages.h"
#include "net/wire/vehicle_messages.h"
#include "net/wire/world_messages.h"

// The protocol is a contract with servers that are not ours, so these bytes are all worked out by hand.

namespace corvadine {
namespace {

using UpdateType = NetMsg_VehicleUpdate::Type;
using Hit = NetMsg_GrenadeConfirmation::Hit;

// Floats as they travel, lowest byte first: 1.0f is 0x3F800000 and so becomes 0, 0, 0x80, 0x3F.
const Bytes zero{0, 0, 0, 0}, one{0, 0, 0x80, 0x3F}, two{0, 0, 0, 0x40}, ten{0, 0, 0x20, 0x41};
const Bytes minusTwenty{0, 0, 0xA0, 0xC1}, notANumber{0, 0, 0xC0, 0x7F};

// Joins the pieces in order, so a layout can mix the floats above with loose bytes.
Bytes Cat(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

/// The message is written as these bytes, and reading them loses nothing.
template <NetMsg Message>
void ExpectLayout(const Message& message, const Bytes& bytes) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(message.CustomSerialize(), bytes);
    const auto read = Decode<Message>(bytes);
    ASSERT_TRUE(read);
    // Comparing the bytes of a second write, not the fields, allows for values that were cut to
    // scale or not sent.
    EXPECT_EQ(read->CustomSerialize(), bytes);
}

// A fresh MPPlayerInfo writes some fields that nobody has set, as all(24) shows further down, so
// tests of single changes start from here.
MPPlayerInfo NoChanges(int id) {
    MPPlayerInfo changes(id);
    changes.MarkAsUnchanged();
    return changes;
}

TEST(Wire, TheHandshakeAndCommands) {
    ExpectLayout(NetMsg_ClientMessage{ClientCommand::WeaponChange, 0, 7}, {2, 1, 0, 7, 0, 0, 0});
    // As four bytes -3000 is 0xFFFFF448, hence 0x48, 0xF4, 255, 255.
    ExpectLayout(NetMsg_ServerMessage{ServerCommand::ReviveStatus, 9, -3000}, {1, 20, 9, 0x48, 0xF4, 255, 255});
    ExpectLayout(NetMsg_PlayerRegister{"abc"}, {3, 97, 98, 99});
    // Each item follows its own length: 1 before the id 9, then 4 before 12345, which is 48 * 256
    // + 57.
    ExpectLayout(NetMsg_ServerInfo{9, 12345, {10, 0x01020304, 2, true, 1}},
                 Cat({{4, 1, 9, 4, 57, 48, 0, 0, 4}, ten, {4, 4, 3, 2, 1, 4}, two, {1, 1, 1, 1}}));
    // The accented letter takes two bytes in UTF-8 but is one character, so one question mark
    // replaces it.
    EXPECT_EQ(NetMsg_PlayerRegister{"aé"}.CustomSerialize(), (Bytes{3, 'a', '?'}));

    // The item of length 0 is passed over and the next one gives the id 3. Whatever never came
    // keeps its default.
    const auto brief = Decode<NetMsg_ServerInfo>(Bytes{4, 0, 1, 3}).value();
    EXPECT_EQ(brief.myPlayerId, 3) << "an empty item is not counted";
    EXPECT_EQ(brief.serverInfo.timeSpeed, 0.015f);
    EXPECT_FALSE(brief.serverInfo.allowRewardedAds);
}

TEST(Wire, PlayerInfoCarriesOnlyWhatHasChangedWithTheNameLast) {
    NetMsg_PlayerInfo message{NoChanges(7)};
    ExpectLayout(message, {5, 7});
    message.playerInfo.playerLevel = 12;
    message.playerInfo.playerName = "Ann";
    message.isFriend = 1;
    // The level has tag 3 and two bytes, the friend mark tag 8. The name goes last although its
    // tag is 6, because a reader skips the byte that follows a name.
    ExpectLayout(message, {5, 7, 3, 12, 0, 8, 1, 6, 3, 65, 110, 110});

    MPPlayerInfo all(24);
    all.playerName = "Al";
    all.playerWanted = 300;
    all.isSpawned = all.levelBadges = 1;
    // Al is too short a name and is left out. The team and character are -1, sent as 255, and 300
    // goes as 44 + 1 * 256.
    ExpectLayout(NetMsg_PlayerInfo{all}, {5, 24, 1, 255, 2, 255, 3, 0, 0, 4, 44, 1, 5, 1, 7, 1});
    // The length leaves out the byte that names the message, so 16 bytes count as 15.
    EXPECT_EQ(all.BytesLength(), 15);

    const auto read = [](Bytes bytes) { return Decode<NetMsg_PlayerInfo>(bytes).value().playerInfo; };
    EXPECT_EQ(read({5, 4, 2, 3, 9, 1, 1, 1}).playerTeam, MPPlayerInfo::unchanged) << "an unknown tag ends it";
    // After Bob the 2 is skipped, and the pair 1, 1 then sets the team.
    EXPECT_EQ(read({5, 4, 6, 3, 'B', 'o', 'b', 2, 1, 1}).playerTeam, 1) << "the byte after a name is passed over";

    message = {NoChanges(1)};
    message.playerInfo.playerName = std::string(34, 'x');
    // The count and the text stop at 32, but the two characters cut off still take up their room
    // as zeros.
    EXPECT_EQ(message.CustomSerialize(), Cat({{5, 1, 6, 32}, Bytes(32, 'x'), {0, 0}}));
}

TEST(Wire, ANameIsMeasuredInCharacters) {
    // Zoë is four bytes but three characters, enough to be sent. Zö has three bytes and only two
    // characters, so it is left out.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {{"Zoë", {5, 3, 6, 3, 'Z', 'o', '?'}}, {"Zö", {5, 3}}};
    for (const auto& [name, bytes] : cases) {
        NetMsg_PlayerInfo message{NoChanges(3)};
        message.playerInfo.playerName = name;
        EXPECT_EQ(message.CustomSerialize(), bytes) << name;
        EXPECT_EQ(message.playerInfo.BytesLength() + 1, std::ssize(bytes)) << name;
    }
}

TEST(Wire, StatusMessages) {
    ExpectLayout(NetMsg_FullCharacterUpdate{{{3, 100, 40, 18, 120}}}, {8, 1, 3, 100, 40, 18, 120});
    ExpectLayout(NetMsg_DeathMessage{0, 5, 9}, {12, 0, 5, 9});
    // The stamp is in hundredths with the rest cut off: 12.345 gives 1234, which is 4 * 256 + 210.
    ExpectLayout(NetMsg_HPUpdate{ToStamp(12.345f), -1, {{0, 55, 1}, {7, 0, 2}}},
                 {17, 210, 4, 255, 2, 0, 55, 1, 7, 0, 2});
    // Both counts come first, then the robbers' entries and the cops', whatever order they were
    // given in. The entry for team 2 is left out.
    ExpectLayout(NetMsg_WeaponsData{{{copsTeam, 4, 120}, {robbersTeam, 2, -1337}, {2, 1, 1}}},
                 {18, 1, 1, 2, 199, 250, 255, 255, 4, 120, 0, 0, 0});
    NetMsg_HeistMoney loot;
    loot.heistMoney[3] = 10;
    ExpectLayout(loot, Cat({{19, 3}, ten}));
    EXPECT_EQ(Decode<NetMsg_HeistMoney>(Cat({{19, 3}, ten, {0}, zero})).value().heistMoney[3], 0) << "id 0 drops all";

    ExpectLayout(NetMsg_ObjectUpdate{{{127, 0x01020304}}}, {15, 1, 127, 4, 3, 2, 1});
    ExpectLayout(NetMsg_ObjectsUpdateRequest{{72, 24, 72}}, {23, 3, 72, 24, 72});
    // The 18 is the length of the block behind it: one byte of id, twelve for two ints and a
    // float, and five for the players.
    ExpectLayout(NetMsg_JobsUpdate{{{5, 10000, 1337, 2, {3, 0, 7, 0, 0}}}},
                 Cat({{16, 1, 18, 5, 0x10, 0x27, 0, 0, 0x39, 5, 0, 0}, two, {3, 0, 7, 0, 0}}));
}

TEST(Wire, PositionsAreCutToTheirScales) {
    const PlayerPositionInfo player{0, {10, 1.5f, -20}, 90.04f, -12, 8 + 32, 3};
    const VehiclePositionInfo full{17, false, {1, -0.019f, 2}, {}, {1.5f, 0, -1}, {0, 2, 0}, 6553.7f, 10, 1.009f};
    const OtherPositionsInfo grenade{GrenadeKind::Stun, 99, 24, {2, 1.234f, 1}, {359.9f, 0, 90}, 655};
    // x and z stay whole floats. The height goes in hundredths, 1.5 as 150, the heading in tenths,
    // 90.04 as 900 or 0x384, and the stamp of 3 s as 300. The aim of -12 is the byte 244.
    const Bytes playerBytes = Cat({{0}, ten, {150, 0}, minusTwenty, {0x84, 3, 0x2C, 1, 244, 40}});
    // Cutting goes towards zero, so a height of -0.019 becomes -1, two bytes of 255. 6553.7 in
    // tenths is 65537, which wraps to 1 in two bytes.
    const Bytes fullBytes = Cat({{17, 0},
                                 one,
                                 {255, 255},
                                 two,
                                 zero,
                                 zero,
                                 zero,
                                 one,
                                 {150, 0, 0, 0, 156, 255, 0, 0, 200, 0, 0, 0, 1, 0, 100, 0, 10}});
    // The rotation is in whole degrees, so 359.9 is sent as 359, or 0x167. The stamp 655 is 65500
    // and still fits two bytes.
    const Bytes grenadeBytes = Cat({{2, 99, 24}, two, {123, 0}, one, {0x67, 1, 0, 0, 90, 0, 0xDC, 0xFF}});
    const Bytes bytes = Cat({{6, 1, 1, 1}, playerBytes, fullBytes, grenadeBytes});
    EXPECT_EQ((NetMsg_IdentitiesPosUpdate{{player}, {full}, {grenade}}.CustomSerialize()), bytes);

    const auto read = Decode<NetMsg_IdentitiesPosUpdate>(bytes).value();
    EXPECT_EQ(read.playersPositions.at(0).position, player.position);
    EXPECT_EQ(read.playersPositions.at(0).aim, -12);
    EXPECT_EQ(read.vehiclesPositions.at(0).velocity, full.velocity);
    EXPECT_FLOAT_EQ(read.vehiclesPositions.at(0).position.y, -0.01f);
    EXPECT_EQ(read.otherPositions.at(0).rotation, (Vec3{359, 0, 90}));
    EXPECT_FLOAT_EQ(read.otherPositions.at(0).timestamp, 655);

    // Any mark but 0 makes a vehicle's record a short one.
    const Bytes shortBytes = Cat({{6, 0, 1, 0, 4, 2}, one, {0, 0}, one, {0, 0, 0x8C, 0x0A, 0, 0, 100, 0, 16}});
    // A short record has three angles in tenths where the full one has a quaternion, so 0x0A8C, or
    // 2700, is a yaw of 270 degrees. It carries no speeds.
    const VehiclePositionInfo brief = Decode<NetMsg_IdentitiesPosUpdate>(shortBytes).value().vehiclesPositions.at(0);
    EXPECT_EQ(brief.rotation, Quat::Yaw(270));
    EXPECT_EQ(brief.actions, 16);
}

TEST(Wire, EveryTeleportCounterSurvivesItsTripAsAStamp) {
    // A counter divided by 100 may come out just under its true value as a float, and plain
    // cutting would then send the number before it. Receivers tell teleports apart by this number.
    for (int counter = 1; counter < 2000; ++counter) {
        const PlayerPositionInfo record{.movementType = 128, .timestamp = static_cast<float>(counter) / 100};
        const Bytes bytes = NetMsg_IdentitiesPosUpdate{{record}}.CustomSerialize();
        // The stamp follows four bytes of header, the id, x, the height, z and the heading, which
        // puts it at 17 and 18.
        ASSERT_EQ(bytes[17] + 256 * bytes[18], counter);
    }
}

TEST(Wire, Vehicles) {
    // A created vehicle has its height in tenths, 12.5 as 125, and its angles in whole degrees,
    // unlike the position records above.
    const VehiclePositionInfo parked{.position = {10, 12.5f, -20}, .rotation = Quat::Yaw(90)};
    const Bytes entry = Cat({ten, {125, 0}, minusTwenty, {0, 0, 90, 0, 0, 0}});
    const VehiclePositionInfo moved{.position = {1, 3, 2}, .rotation = Quat::Euler(10, 300, 20)};
    // The last byte of an entry says whether a second place follows: 0 for vehicle 4, and 1 for
    // vehicle 99, which has been moved.
    ExpectLayout(
        NetMsg_CreateVehicle{{{4, 107, -1, parked}, {99, 116, 2, parked, moved}}},
        Cat({{9, 2, 4}, entry, {107, 255, 0, 99}, entry, {116, 2, 1}, one, {30, 0}, two, {10, 0, 44, 1, 20, 0}}));

    const VehicleUpdateInfo state{
        .playerId = 6, .vehicleId = 17, .authority = 1, .seat = 2, .seats = {6, 0, 9}, .siren = 7, .fuel = 555};
    // All are written from the one state, so the bytes show which fields each type carries. Only
    // FullState and SeatCheck send the seats, and the fuel of 555 goes as 2 * 256 + 43.
    const std::pair<UpdateType, Bytes> updates[] = {
        {UpdateType::Enter, {10, 1, 17, 6, 2}},
        {UpdateType::Exit, {10, 2, 17, 6, 2}},
        {UpdateType::FullState, {10, 3, 17, 1, 7, 6, 0, 9}},
        {UpdateType::Siren, {10, 5, 17, 7}},
        {UpdateType::Authority, {10, 6, 17, 1}},
        {UpdateType::Fuel, {10, 7, 17, 43, 2}},
        {UpdateType::SeatCheck, {10, 8, 1, 17, 3, 6, 0, 9}},
    };
    for (const auto& [type, bytes] : updates) ExpectLayout(NetMsg_VehicleUpdate{type, {state}}, bytes);
}

TEST(Wire, ShotsAndGrenades) {
    // The target with id 0 is left out along with its vector, so the count is 2. Vectors go in
    // tenths: -1 is -10, sent as 246, 255.
    ExpectLayout(NetMsg_ShootingInfo{0, true, 300, {3, 0, 7}, {{1, 2, -1}, {}, {30, 0, 0}}},
                 {11, 0, 1, 44, 1, 2, 3, 10, 0, 20, 0, 246, 255, 7, 44, 1, 0, 0, 0, 0});
    // With eleven targets none is sent and the count is 0.
    ExpectLayout(NetMsg_ShootingInfo{0, true, 1, std::vector(11, 3), std::vector<Vec3>(11)}, {11, 0, 1, 1, 0, 0});
    // Without targets, 255 stands where the count would be and the health entries follow it.
    ExpectLayout(NetMsg_ShootingInfo{.forPlayer = 4, .hpUpdate = {{2, 89, 0}}}, {11, 4, 0, 0, 0, 255, 2, 89, 0});

    const Vec3 place{1, 2, 10};
    const Bytes placeBytes = Cat({one, two, ten});
    ExpectLayout(NetMsg_GrenadeThrowInfo{3, 99, GrenadeKind::Stun, 1, place}, Cat({{20, 3, 99, 2, 1}, placeBytes}));
    // All the hit types come before all the ids. The closing 0 says that no place follows, though
    // one was given.
    ExpectLayout(
        NetMsg_GrenadeConfirmation{GrenadeKind::Frag, 3, 9, {{Hit::Vehicle, 40}, {Hit::Character, 5}, {}}, place},
        {21, 1, 3, 9, 3, 1, 2, 0, 40, 5, 0, 0});
    // An impact grenade sends its place, marked by a 1, but neither the third field nor a count of
    // hits.
    ExpectLayout(NetMsg_GrenadeConfirmation{GrenadeKind::Impact, 0, -1, {}, place}, Cat({{21, 3, 0, 1}, placeBytes}));
    ExpectLayout(NetMsg_GrenadeExplosion{GrenadeKind::Frag, 258, 3, 9, {{5, 60, 0}}},
                 {22, 1, 2, 1, 3, 9, 1, 5, 60, 0, 0});
    ExpectLayout(NetMsg_GrenadeExplosion{GrenadeKind::Impact, 1, 3, 0, {}, place},
                 Cat({{22, 3, 1, 0, 3, 0, 1}, placeBytes}));
}

TEST(Wire, ChatIsCutAndMadeFitToShow) {
    ExpectLayout(NetMsg_ChatMessage{4, 0, 2, "hi"}, {13, 4, 0, 2, 'h', 0, 'i', 0});
    ExpectLayout(NetMsg_PrivateMessage{9, "ж"}, {14, 9, 0x36, 0x04});
    // Two bytes go to each character, so 132 is a header of 4 and 64 characters. The private
    // message below has a header of 2 and stops at 120.
    EXPECT_EQ((NetMsg_ChatMessage{0, 0, 1, std::string(70, 'x')}.CustomSerialize().size()), 132);
    EXPECT_EQ((NetMsg_PrivateMessage{1, std::string(130, 'x')}.CustomSerialize().size()), 242);

    // The < that could open a tag is dropped, and so is the euro sign. A tab, a line break and a
    // dash each become a space, the emoji two, being two units in UTF-16. The line with an Arabic
    // letter is turned round.
    const std::pair<const char*, const char*> lines[] = {
        {"a<b>c", "ab>c"},    {"x€y $+|", "xy $+|"}, {"café ไทย", "café ไทย"},
        {"a\tb\n—", "a b  "}, {"😀", "  "},          {"abا", "اba"},
    };
    for (const auto& [typed, shown] : lines) {
        EXPECT_EQ(Decode<NetMsg_ChatMessage>(NetMsg_ChatMessage{1, 0, 1, typed}.CustomSerialize())->message, shown);
        EXPECT_EQ(Decode<NetMsg_PrivateMessage>(NetMsg_PrivateMessage{1, typed}.CustomSerialize())->message, shown);
    }
    // Half of a pair, as when a line was cut inside one, is a space like any other unit that cannot be shown.
    EXPECT_EQ(Decode<NetMsg_ChatMessage>(Bytes{13, 1, 0, 1, 'a', 0, 0x3D, 0xD8})->message, "a ");
    EXPECT_EQ(Decode<NetMsg_PrivateMessage>(Bytes{14, 1, 0x3D, 0xD8, 'a', 0})->message, " a");
}

TEST(Wire, AMessageThatWouldRunOutsideOrNamesNobodyIsDropped) {
    // The thousand zeros are empty items to step over, until 255 promises more bytes than there
    // are.
    EXPECT_FALSE(Decode<NetMsg_ServerInfo>(Cat({{4, 1, 9}, Bytes(1000, 0), {255}})));
    EXPECT_FALSE(Decode<NetMsg_ServerInfo>(Bytes{4, 1, 25}));
    EXPECT_FALSE(Decode<NetMsg_PlayerInfo>(Bytes{5, 0}));
    // The count of 255 has no entries behind it. This message is dropped whole, unlike the
    // position records in the next test.
    EXPECT_FALSE(Decode<NetMsg_FullCharacterUpdate>(Bytes{8, 255}));
    EXPECT_FALSE(Decode<NetMsg_ObjectUpdate>(Bytes{15, 255}));
    EXPECT_FALSE(Decode<NetMsg_HeistMoney>(Cat({{19, 25}, ten})));
    EXPECT_FALSE(Decode<NetMsg_WeaponsData>(Bytes{18, 2, 0, 1, 5, 0, 0, 0}));
    EXPECT_FALSE(Decode<NetMsg_PrivateMessage>(Bytes{14, 0, 'h', 0}));
    EXPECT_FALSE(Decode<NetMsg_GrenadeThrowInfo>(Cat({{20, 3, 1, 1, 0}, one, notANumber, one})));
    // In order: a full state without its siren and seats, the type 4, a seat check of no vehicles,
    // vehicle 100 and player 25.
    for (const Bytes& update : {Bytes{10, 3, 17, 1}, {10, 4, 17}, {10, 8, 0}, {10, 1, 100, 1, 0}, {10, 1, 17, 25, 0}}) {
        EXPECT_FALSE(Decode<NetMsg_VehicleUpdate>(update)) << testing::PrintToString(update);
    }
}

TEST(Wire, ABadRecordIsLeftOutAndItsNeighboursAreKept) {
    const auto player = [](std::uint8_t id, const Bytes& x) { return Cat({{id}, x, {0, 0}, one, Bytes(6)}); };
    // Five are announced. Player 25 and the one whose x is not a number are left out, 3 is kept, 4
    // has only its id, and the fifth is missing.
    const Bytes positions = Cat({{6, 5, 0, 0}, player(25, one), player(2, notANumber), player(3, ten), {4}});
    const auto players = Decode<NetMsg_IdentitiesPosUpdate>(positions).value().playersPositions;
    ASSERT_EQ(players.size(), 2) << "one that is cut short reads as zeros, and one that never came is absent";
    EXPECT_EQ(players[0].position.x, 10);
    EXPECT_EQ(players[1].forPlayer, 4);

    // The entries differ in their id and in the fourth value, where 19 is refused and 18 accepted.
    const auto characters =
        Decode<NetMsg_FullCharacterUpdate>(Bytes{8, 2, 1, 9, 9, 19, 0, 2, 9, 9, 18, 0}).value().info;
    ASSERT_EQ(characters.size(), 1);
    EXPECT_EQ(characters[0].forPlayer, 2);

    const auto vehicle = [](std::uint8_t model) { return Cat({{1}, Bytes(16), {model, 0, 0}}); };
    // Three vehicles are announced and two are sent. One has a model that is refused, which must
    // not cost the other its place.
    EXPECT_EQ(Decode<NetMsg_CreateVehicle>(Cat({{9, 3}, vehicle(100), vehicle(101)}))->vehicleInfo.size(), 1);

    const auto site = [](std::uint8_t id, const Bytes& seconds) {
        return Cat({{18, id}, zero, zero, seconds, Bytes(5)});
    };
    // Site 10 and the time that is not a number are refused. The block of length 2 is too short to
    // use, but its length still leads the decoder on to site 9. The last block breaks off after
    // its id.
    const Bytes sites = Cat({{16, 6}, site(10, one), site(1, notANumber), {2, 1, 0}, site(9, one), {18, 1}});
    const auto blocks = Decode<NetMsg_JobsUpdate>(sites).value().jobsData;
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].jobId, 9);
}

}  // namespace
}  // namespace corvadine
