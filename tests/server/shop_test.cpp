/*
 * Plays shop orders, ammunition reports and reward claims against a server with scripted peers,
 * then compares the answers a peer receives with the stats the server has stored. The tests let
 * the server settle after sending commands and before reading the outcome. Stored money and counts
 * are checked besides the answers, since an answer alone would not show what was taken or given.
 */
#include "server/server_test.h"

namespace corvadine {
namespace {

using Shop = ServerTest;

TEST_F(Shop, SellsAtTheTeamsPricesToThoseWhoCanPay) {
    const auto purse = [](MPPlayerStats& stats) { stats.robberMoney = stats.copMoney = 7000; };
    Peer& ann = server.Join("Ann", robbersTeam, Street(), purse);
    Peer& bob = server.Join("Bob", copsTeam, Street(), purse);
    constexpr int buy = ShopOrder::Buy, unlock = ShopOrder::Unlock, refused = -1;
    // The rows run in order on the same two purses, so they depend on those before them. Ann pays
    // 5000, 160, 1250, 100 and 100 of her 7000; her third order for -4 is refused with 390 left,
    // so not for want of money.
    const struct {
        Peer& who;
        int order, id, price;
    } orders[] = {
        {ann, buy, 3, refused},  {ann, unlock, 3, 5000},     {ann, unlock, 3, refused},  {ann, buy, 3, 160},
        {ann, buy, 4, 0},        {ann, unlock, 14, refused}, {ann, unlock, 17, refused}, {ann, unlock, 13, refused},
        {ann, buy, -3, 1250},    {ann, buy, -4, 100},        {ann, buy, -4, 100},        {ann, buy, -4, refused},
        {ann, buy, -6, refused}, {ann, buy, -7, refused},    {ann, buy, 19, refused},    {ann, buy, 0, refused},
        {bob, unlock, 3, 5000},  {bob, buy, 3, 80},          {bob, buy, 1, 0},           {bob, buy, INT32_MIN, refused},
    };
    for (const auto& [who, order, id, price] : orders) {
        SCOPED_TRACE(fmt::format("{} {} {}", who.name, order, id));
        const int team = who.Self().info.playerTeam, before = Stored(who).Money(team);
        // Dropped first, so that the answers compared below are this order's alone.
        who.ForgetMessages();
        who.Command(ClientCommand::Shop, order, id);
        server.Settle();
        EXPECT_EQ(who.Commands(ServerCommand::ShopAnswer), (Pairs{{price == refused ? 0 : order, id}}));
        EXPECT_EQ(before - Stored(who).Money(team), std::max(price, 0));
    }
    EXPECT_EQ(Stored(ann).robberWeapons[2], 21);
    // One of -3 and two of -4 show as the digits 1 and 2, added to the 10000000 of a player
    // without items.
    EXPECT_EQ(Stored(ann).robberSpecialWeapons, 10002100);
    EXPECT_EQ(Stored(ann).copMoney, 7000);
}

TEST_F(Shop, AClientsOwnCountOfHisRoundsCanOnlyLowerThem) {
    Peer& ann = server.Join("Ann", robbersTeam, Street());
    ann.Draw(4);
    // Her report overtakes the shots that it already counts.
    ann.Send(NetMsg_WeaponsData{
        {{robbersTeam, 3, 988}, {robbersTeam, 1, 5000}, {robbersTeam, 12, 7}, {copsTeam, 0, -1337}}});
    // Weapon 4 is counted at index 3. These two shots come after the report of 988 and leave it
    // there, where counting them again would give 986.
    ann.Shoot();
    ann.Shoot();
    server.Settle();
    const MPPlayerStats stats = Stored(ann);
    EXPECT_EQ(stats.robberWeapons[3], 988);
    EXPECT_EQ(stats.robberWeapons[1], 990);
    EXPECT_EQ(stats.robberWeapons[12], MPPlayerStats::locked);
    EXPECT_EQ(stats.copWeapons[0], 990);
}

TEST_F(Shop, ARewardIsGivenOnceUntilItsWaitIsOverWhichAVideoShortens) {
    constexpr int stun = 1, frag = 2;
    Peer& ann = server.Join("Ann", robbersTeam, Street());
    for (int reward : {frag, frag, stun, 200}) ann.Command(ClientCommand::ClaimReward, reward);
    // With no video requested, this leaves the wait at 7200 seconds. The same command after a
    // request cuts it to 1800.
    ann.Command(ClientCommand::VideoWatched, 1, 12222);
    server.Settle();
    EXPECT_EQ(ann.Commands(ServerCommand::RewardAnswer), (Pairs{{1, frag}, {0, frag}, {0, stun}, {0, 200}}));
    EXPECT_EQ(Stored(ann).robberWeapons[MPWeaponsData::fragGrenade - 1], 1);
    EXPECT_EQ(Stored(ann).robberRewards[frag].endTime, server.settings.unixTimeAtStart + 7200) << "no video was shown";

    ann.Command(ClientCommand::RequestVideo, 1);
    ann.Command(ClientCommand::VideoWatched, 1, 12222);
    server.Settle();
    EXPECT_EQ(ann.Commands(ServerCommand::ShowVideo).size(), 1);
    EXPECT_EQ(Stored(ann).robberRewards[frag].endTime, server.settings.unixTimeAtStart + 1800);
    EXPECT_EQ(Stored(ann).robberRewards[frag].boosts, 1);
}

}  // namespace
}  // namespace corvadine
