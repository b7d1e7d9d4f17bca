#include "server/server_test.h"

namespace corvadine {
namespace {

using Presence = ServerTest;
using UpdateType = NetMsg_VehicleUpdate::Type;

TEST_F(Presence, ALatecomerFindsEverybodyAndEverythingAsItWasLeft) {
    constexpr int garageDoor = 72, car = 0;
    Peer& ann = server.Join("Ann", robbersTeam, Street(), [](MPPlayerStats& stats) { stats.robberKills = 21; }, 3);
    Peer& bob = server.Join("Bob", copsTeam, Street(5));
    server.MakeWanted(ann.id, 100);
    ann.Draw(4);
    ann.Command(ClientCommand::Door, garageDoor, DoorStatus::Open);
    ann.GoTo(Street(9).position);
    bob.Enter(car);
    RunFor(0.1f);
    const Vec3 parked = bob.spot.Offset(0, 0, 30);
    bob.DriveTo(parked, 10);
    RunFor(60);

    Peer& cid = server.Connect("Cid", server.AddAccount("Cid").uid);
    const Peer::Known& known = cid.players.at(ann.id);
    EXPECT_EQ(known.info.playerName, "Ann");
    EXPECT_EQ(known.info.character, 3);
    EXPECT_EQ(known.info.playerLevel, 3);
    EXPECT_EQ(known.isFriend, FriendState::None);
    EXPECT_NEAR(known.wanted, 40, 1);
    EXPECT_TRUE(cid.vehicles.empty()) << "his city is not loaded yet";

    cid.ChooseTeam(copsTeam);
    cid.Send(NetMsg_ObjectsUpdateRequest{{garageDoor}});
    server.Settle();
    EXPECT_TRUE(Near(known.position.value().position, Street(9).position, 0.02f));
    EXPECT_EQ(known.weapon, 4);
    EXPECT_EQ(cid.vehicles.size(), plan::ParkedVehicles().size());
    EXPECT_TRUE(Near(cid.vehicles.at(car).currentPosition.value().position, parked, 0.11f));
    EXPECT_EQ(cid.Received<NetMsg_VehicleUpdate>().at(0).updateInfo.at(0).seats.at(0), bob.id);
    EXPECT_EQ(cid.Received<NetMsg_JobsUpdate>().at(0).jobsData.size(), heistSiteCount);
    EXPECT_EQ(cid.objects[garageDoor], DoorStatus::Open);
    EXPECT_EQ(ann.Commands(ServerCommand::TeleportConfirmed).size(), 1);

    cid.ForgetMessages();
    bob.Leave();
    RunFor(1);
    EXPECT_EQ(cid.Received<NetMsg_VehicleUpdate>().at(0).updateType, UpdateType::Exit);
    EXPECT_FALSE(cid.players.contains(bob.id));
    EXPECT_FALSE(bob.disconnected) << "it is for his client to close the connection";
}

TEST_F(Presence, StrangersTheIdleAndThoseTooManyAreTurnedAway) {
    server.settings.idleKickSeconds = 30;
    server.StartGame();
    Peer& stranger = server.Connect("Eve", "no-such-account");
    EXPECT_EQ(stranger.Commands(ServerCommand::Disconnect), (Pairs{{DisconnectKind::UnknownAccount, 0}}));

    std::vector<Peer*> peers;
    for (int i = 0; i < maxPlayers; ++i) peers.push_back(&server.Join(fmt::format("Bot{}", i), i % 2, Street()));
    const Peer& oneTooMany = server.Connect("Late", server.AddAccount("Late").uid);
    server.Settle();
    EXPECT_TRUE(oneTooMany.disconnected);
    EXPECT_EQ(oneTooMany.id, 0);

    const Peer& again = server.Connect("Bot0", peers[0]->uid);
    EXPECT_EQ(again.id, peers[0]->id) << "an account that comes back takes the place of its old connection";
    EXPECT_EQ(peers[0]->Commands(ServerCommand::Disconnect).size(), 1);

    RunFor(20);
    peers[1]->Say("still here");
    peers[2]->Command(ClientCommand::VehicleStreamedIn, 0);
    RunFor(12);
    EXPECT_TRUE(stranger.disconnected);
    EXPECT_TRUE(peers[1]->Commands(ServerCommand::Disconnect).empty());
    EXPECT_EQ(peers[2]->Commands(ServerCommand::Disconnect), (Pairs{{DisconnectKind::Idle, 0}}));
}

TEST_F(Presence, NobodyCanSpeakOrActForAnother) {
    Peer& ann = server.Join("Ann", robbersTeam, Street());
    Peer& eve = server.Join("Eve", robbersTeam, Street(5));
    const Peer& bob = server.Join("Bob", copsTeam, Street(10));

    MPPlayerInfo forged(ann.id);
    forged.MarkAsUnchanged();
    forged.playerName = "<b>Ann";
    forged.playerLevel = 99;
    forged.character = 4;
    eve.Send(NetMsg_PlayerInfo{forged});
    eve.Send(NetMsg_ChatMessage{ann.id, 1, NetMsg_ChatMessage::Everyone, "I cheat"});
    eve.Send(NetMsg_ChatMessage{0, 1, NetMsg_ChatMessage::Notice, "from the server"});
    eve.Send(NetMsg_HPUpdate{0, HPReason::OwnReport, {{ann.id, 40, 255}}});
    RunFor(1);
    eve.Send(NetMsg_IdentitiesPosUpdate{{{.forPlayer = ann.id, .position = {7, 7, 7}}}, {{.position = {7, 7, 7}}}});
    eve.Command(ClientCommand::Friendship, ann.id, FriendState::Friends);
    eve.Command(ClientCommand::Door, SiteObjectIds(8)[16], DoorStatus::Open);
    eve.Command(ClientCommand::Door, SiteObjectIds(5)[5], 1);
    RunFor(1);

    EXPECT_EQ(bob.players.at(ann.id).info.character, 0);
    EXPECT_EQ(bob.players.at(eve.id).info.playerName, "Eve");
    EXPECT_EQ(bob.players.at(eve.id).info.playerLevel, 1);
    ASSERT_EQ(bob.Received<NetMsg_ChatMessage>().size(), 1);
    EXPECT_EQ(bob.Received<NetMsg_ChatMessage>()[0].fromPlayer, eve.id);
    EXPECT_EQ(Vitals(bob, ann), std::pair(100, 100));
    EXPECT_EQ(Vitals(bob, eve), std::pair(40, 100));
    EXPECT_EQ(Vitals(eve, eve), std::pair(100, 100)) << "her own report is not echoed";
    EXPECT_TRUE(Near(bob.players.at(ann.id).position->position, Street().position, 0.02f));
    EXPECT_FALSE(bob.vehicles.at(0).currentPosition) << "she does not drive it";
    EXPECT_FALSE(server.Accounts().AreFriends(ann.accountId, eve.accountId));
    EXPECT_TRUE(bob.Received<NetMsg_ObjectUpdate>().empty()) << "a cops' door and a vault";
}

TEST_F(Presence, AFloodFromOnePlayerCostsTheOthersNothing) {
    Peer& eve = server.Join("Eve", robbersTeam, Street());
    const Peer& bob = server.Join("Bob", copsTeam, Street(5));
    for (int line = 0; line < 200; ++line) {
        eve.Despawn();
        eve.Spawn(Street());
        if (line % 50 == 0) eve.Update(0);
    }
    RunFor(1);
    EXPECT_LT(bob.messageCount, 150);
    EXPECT_TRUE(eve.players.contains(bob.id));
}

TEST_F(Presence, WordsReachOnlyThoseForWhomTheyAreMeant) {
    Peer& ann = server.Join("Ann", robbersTeam, Street());
    const Peer& cat = server.Join("Cat", robbersTeam, Street());
    Peer& bob = server.Join("Bob", copsTeam, Street());
    ann.Say("go", NetMsg_ChatMessage::OwnTeam);
    ann.Whisper(bob.id, "psst");
    ann.Command(ClientCommand::Friendship, bob.id, FriendState::RequestSent);
    server.Settle();
    EXPECT_EQ(ann.Received<NetMsg_ChatMessage>().size(), 1);
    EXPECT_EQ(cat.Received<NetMsg_ChatMessage>().size(), 1);
    EXPECT_TRUE(bob.Received<NetMsg_ChatMessage>().empty());
    EXPECT_EQ(bob.Received<NetMsg_PrivateMessage>().at(0).player, ann.id);
    EXPECT_TRUE(cat.Received<NetMsg_PrivateMessage>().empty());
    EXPECT_EQ(bob.players.at(ann.id).isFriend, FriendState::RequestReceived);

    bob.Command(ClientCommand::Friendship, ann.id, FriendState::Friends);
    server.Settle();
    EXPECT_EQ(ann.players.at(bob.id).isFriend, FriendState::Friends);
    server.StartGame();
    const Peer& annAgain = server.Connect("Ann", ann.uid);
    EXPECT_EQ(server.Connect("Bob", bob.uid).players.at(annAgain.id).isFriend, FriendState::Friends);
}

}  // namespace
}  // namespace corvadine
