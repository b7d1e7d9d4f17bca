#include "server/server_test.h"

namespace corvadine {
namespace {

constexpr int bank = static_cast<int>(plan::SiteId::CentralBank);

class BankRobbery : public ServerTest {
protected:
    BankRobbery() {
        server.settings.siteRules[bank].moneyMin = server.settings.siteRules[bank].moneyMax = 10000;
        server.StartGame();
    }

    static const plan::Site& Site() { return plan::Sites()[bank]; }
    static plan::Spot OnFloor(Vec3 point) { return {point.WithY(Site().FloorLevel())}; }
    static int Status(const Peer& peer, int element) { return peer.objects[SiteObjectIds(bank)[element]]; }

    static std::vector<int> StepsHeard(const Peer& peer) {
        std::vector<int> steps;
        for (const auto& update : peer.Received<NetMsg_JobsUpdate>()) {
            if (update.jobsData.size() == 1) steps.push_back(update.jobsData[0].jobStep);
        }
        return steps;
    }

    /// Ann has the bomb and Cat a medkit.
    void StartRobbery() {
        bob = &server.Join("Bob", copsTeam, Street());
        ann = &server.Join("Ann", robbersTeam, Site().Hall(), Carrying(SpecialItem::C4));
        cat = &server.Join("Cat", robbersTeam, Site().Hall(), Carrying(SpecialItem::MedKit));
        ann->JoinCrew(bank);
        cat->JoinCrew(bank);
        RunFor(static_cast<float>(Site().online.startTime) + 0.5f);
    }

    Peer *ann = nullptr, *bob = nullptr, *cat = nullptr;
};

TEST_F(BankRobbery, ACrewNeedsCopsOnlineAndStartsItsCountdownAfreshAtEachChange) {
    Peer& dot = server.Join("Dot", robbersTeam, Site().Hall());
    Peer& eve = server.Join("Eve", robbersTeam, Site().Hall());
    Peer& farAway = server.Join("Fay", robbersTeam, Street());
    dot.JoinCrew(bank);
    server.Settle();
    EXPECT_EQ(StepsHeard(dot), std::vector{0}) << "a refusal is answered too";

    Peer& cop = server.Join("Gus", copsTeam, Site().Hall());
    for (Peer* peer : {&dot, &dot, &farAway, &cop}) peer->JoinCrew(bank);
    RunFor(60);
    EXPECT_EQ(eve.sites[bank].crew, (std::array{dot.id, 0, 0, 0, 0}));
    EXPECT_EQ(eve.sites[bank].jobStep, JobData::Gathering);

    eve.JoinCrew(bank);
    RunFor(15);
    farAway.Teleport(Site().Hall());
    farAway.JoinCrew(bank);
    RunFor(19.5f);
    EXPECT_EQ(eve.sites[bank].jobStep, JobData::Gathering);
    dot.Teleport(Street());
    eve.Command(ClientCommand::Crew, CrewRequest::Leave, bank);
    farAway.Leave();
    RunFor(1);
    EXPECT_EQ(eve.sites[bank].jobStep, JobData::Idle);
}

TEST_F(BankRobbery, RunsThroughItsStepsOnceAndPaysOnlyThoseWhoGetAway) {
    StartRobbery();
    cat->Teleport(OnFloor(Site().heist.workPoints[0]));
    RunFor(5);
    EXPECT_EQ(cat->Commands(ServerCommand::ToolNeeded).at(0).first, HeistTool::C4);
    ann->Teleport(cat->spot);
    RunFor(4.5f);
    EXPECT_EQ(ann->Commands(ServerCommand::ToolsLeft), (Pairs{{CountedTool::C4, 0}}));
    EXPECT_EQ(ann->Commands(ServerCommand::HeistProgress).back(), std::pair(int{HeistTask::PlantC4}, 0));
    EXPECT_EQ(Status(*bob, 6), 1);

    RunFor(20);
    EXPECT_EQ(std::tuple(Status(*bob, 5), Status(*bob, 6), Status(*bob, 7), Status(*bob, 10)), std::tuple(1, 0, 1, 1));
    Peer& late = server.Join("Late", copsTeam, Street());
    late.Send(NetMsg_ObjectsUpdateRequest{{SiteObjectIds(bank).begin(), SiteObjectIds(bank).end()}});
    server.Settle();
    EXPECT_EQ(std::tuple(Status(late, 7), Status(late, 8), Status(late, 10)), std::tuple(0, 1, 2));
    EXPECT_EQ(late.sites[bank].jobStep, JobData::UnderWay);

    ann->Teleport(OnFloor(Site().heist.lootPoint));
    RunFor(22);
    EXPECT_EQ(cat->Commands(ServerCommand::StolenTotal).back(), std::pair(0, 10000));
    EXPECT_EQ(bob->Received<NetMsg_HeistMoney>().back().heistMoney[cat->id], 5000);
    RunFor(160);
    EXPECT_TRUE(ann->Commands(ServerCommand::Escaped).empty()) << "wanted time stands still at a site";

    ann->Teleport(Street());
    cat->Die();
    cat->Despawn();
    RunFor(151);
    EXPECT_EQ(ann->Commands(ServerCommand::Escaped).size(), 1);
    EXPECT_EQ(Stored(*ann).robberMoney, 5000);
    EXPECT_EQ(Stored(*cat).robberMoney, 0);
    EXPECT_EQ(StepsHeard(*bob), (std::vector{1, 1, 2, 4, 6, 1337, 1337, 0}));
    EXPECT_EQ(std::tuple(Status(*bob, 5), Status(*bob, 8), Status(*bob, 9)), std::tuple(0, 1, 0));
}

TEST_F(BankRobbery, ADownedMemberIsRevivedForAMedkitOrDiesWithHisCrew) {
    StartRobbery();
    const auto fall = [this](Peer& peer) {
        peer.Die();
        peer.Command(ClientCommand::WaitForRevive);
        RunFor(0.5f);
    };
    fall(*ann);
    cat->Command(ClientCommand::Revive, 0, ann->id);
    RunFor(1);
    EXPECT_EQ(Vitals(*bob, *ann).first, 0) << "the button was not held";
    cat->Revive(ann->id);
    RunFor(4.5f);
    EXPECT_EQ(Vitals(*bob, *ann), std::pair(100, 0));
    EXPECT_EQ(cat->Commands(ServerCommand::ReviveStatus).at(1), std::pair(cat->id, int{ReviveStatus::MedKitUsed}));
    EXPECT_EQ(Stored(*cat).robberSpecialWeapons, noSpecialItems);

    fall(*ann);
    cat->Revive(ann->id);
    RunFor(5);
    fall(*cat);
    EXPECT_EQ(bob->Commands(ServerCommand::ReviveStatus), (Pairs{{ann->id, 300},
                                                                 {ann->id, ReviveStatus::Revived},
                                                                 {ann->id, 300},
                                                                 {cat->id, ReviveStatus::Cancelled},
                                                                 {ann->id, ReviveStatus::CrewDead}}));
    EXPECT_EQ(bob->sites[bank].jobStep, JobData::Finished);
}

using ShowCases = ServerTest;

TEST_F(ShowCases, APieceIsTakenOnlyFromItsOwnBrokenCaseByACrewMemberWhoStandsThere) {
    const plan::Site& shop = plan::SiteOf(plan::SiteId::WatchShop);
    const int id = static_cast<int>(shop.id);
    server.Join("Bob", copsTeam, Street());
    Peer& ann = server.Join("Ann", robbersTeam, shop.cases[1].spot);
    Peer& eve = server.Join("Eve", robbersTeam, shop.cases[1].spot);
    ann.JoinCrew(id);
    ann.Command(ClientCommand::WatchAction, 0, -1);
    RunFor(static_cast<float>(shop.online.startTime) + 0.5f);
    eve.Command(ClientCommand::WatchAction, 2, -1);
    for (auto [showCase, piece] : Pairs{{1, 3}, {1, 2}, {1, 4}, {1, 6}, {1, -1}, {4, -1}, {200, 0}}) {
        ann.Command(ClientCommand::WatchAction, showCase, piece);
    }
    RunFor(0.5f);
    EXPECT_EQ(eve.objects[SiteObjectIds(id)[3]], 1 << 1);
    EXPECT_EQ(eve.objects[SiteObjectIds(id)[4]], 1 << 4);
    EXPECT_EQ(ann.Commands(ServerCommand::StolenTotal).size(), 1);
}

using GasRegisters = ServerTest;

// Over the counter from the shop floor, as from behind it, but not from the middle of the shop.
TEST_F(GasRegisters, AreEmptiedFromEitherSideOfTheCounter) {
    const plan::Site& shop = plan::SiteOf(plan::SiteId::GasStation1);
    const int id = static_cast<int>(shop.id);
    const auto at = [&](float x, float z) { return plan::Spot{shop.front.WithY(shop.FloorLevel()) + Vec3{x, 0, z}}; };
    server.StartGame();
    const Peer& bob = server.Join("Bob", copsTeam, Street());
    Peer& ann = server.Join("Ann", robbersTeam, at(2.2f, 4.5f));
    ann.JoinCrew(id);
    RunFor(static_cast<float>(shop.online.startTime) + 1);
    ASSERT_GE(bob.sites[id].jobStep, JobData::Started);
    const auto drawer = [&](int till) { return bob.objects[SiteObjectIds(id)[3 + till]]; };
    EXPECT_EQ(drawer(0), 0) << "from the middle of the shop";

    // Where the counter stops him.
    ann.Teleport(at(2.2f, 6.65f));
    RunFor(1);
    EXPECT_EQ(drawer(0), 1) << "from the shop floor";
    ann.Teleport(at(-2.2f, 8.35f));
    RunFor(1);
    EXPECT_EQ(drawer(1), 1) << "from behind the counter";
}

}  // namespace
}  // namespace corvadine
