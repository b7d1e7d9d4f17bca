#include "server/game/game_server.h"
#include "server/server_test.h"

namespace corvadine {
namespace {

/// The first parked civilian car of four seats: found by what it is, and not by where the list of parked cars has it.
int FourSeater() {
    const auto& parked = plan::ParkedVehicles();
    for (int id = 0; id < static_cast<int>(parked.size()); ++id) {
        const VehicleModelInfo* model = FindVehicleModel(parked[id].modelId);
        if (model && model->seats == 4 && !model->police) return id;
    }
    return 0;
}

class Vehicles : public ServerTest {
protected:
    const int car = FourSeater();

    float& Fuel() { return server.Game().Vehicles().Find(car)->fuel; }

    static int FuelReports(const Peer& peer) {
        return static_cast<int>(std::ranges::count(peer.Received<NetMsg_VehicleUpdate>(),
                                                   NetMsg_VehicleUpdate::Type::Fuel,
                                                   &NetMsg_VehicleUpdate::updateType));
    }

    /// Returns the station's orders.
    Pairs FillUp(Peer& driver, float fuel) {
        driver.Enter(car);
        server.Settle();
        driver.Teleport({plan::FuelStations()[0].position});
        Fuel() = fuel;
        driver.ForgetMessages();
        driver.Command(ClientCommand::AtFuelStation, 0);
        RunFor(11);
        return driver.Commands(ServerCommand::FuelStation);
    }
};

TEST_F(Vehicles, ASeatTakesOneAndItsDriverKeepsTheCarUntilItRests) {
    Peer& ann = server.Join("Ann", robbersTeam, Street(), Carrying(SpecialItem::Fuel));
    Peer& bob = server.Join("Bob", robbersTeam, Street());
    ann.Enter(car);
    bob.Enter(car);
    bob.Enter(car, 4);
    server.Settle();
    EXPECT_EQ(bob.Commands(ServerCommand::ExitVehicle).size(), 2);
    bob.Enter(car, 3);
    Fuel() = 50;
    for (Peer* peer : {&ann, &ann, &bob}) peer->Command(ClientCommand::UseCanister, 1);
    ann.DriveTo(ann.spot.Offset(0, 0, 1000), 52);
    RunFor(10);
    EXPECT_NEAR(Fuel(), 50 + 15 - 4, 0.1f);
    EXPECT_GT(FuelReports(ann), 10);
    EXPECT_EQ(FuelReports(bob), 0);

    bob.Exit();
    ann.Exit();
    server.Settle();
    const auto updates = bob.Received<NetMsg_VehicleUpdate>();
    EXPECT_EQ(updates.back().updateInfo[0].seat, 3) << "an exit always says 0";
    EXPECT_TRUE(ann.Commands(ServerCommand::AuthorityWithdrawn).empty());
    RunFor(1.2f);
    EXPECT_EQ(ann.Commands(ServerCommand::AuthorityWithdrawn), (Pairs{{car, 0}}));
}

TEST_F(Vehicles, ACarLeftInTheSeaGoesBackToItsPlace) {
    Peer& ann = server.Join("Ann", robbersTeam, Street());
    ann.Enter(car);
    server.Settle();
    ann.Teleport({{600, -3, 0}});
    RunFor(0.5f);
    ann.Exit();
    RunFor(11);
    const VehiclePositionInfo record = ann.vehicles.at(car).currentPosition.value();
    EXPECT_TRUE(record.Has(VehiclePositionInfo::Reset));
    EXPECT_TRUE(Near(record.position, plan::ParkedVehicles()[car].spot.position, 0.02f));
}

TEST_F(Vehicles, ARobberGetsTheFuelThatHeCanPayForAndIsWantedIfHeDoesNot) {
    Peer& ann = server.Join("Ann", robbersTeam, Street(), [](MPPlayerStats& stats) { stats.robberMoney = 150; });
    EXPECT_EQ(FillUp(ann, 50), (Pairs{{FuelStationOrder::ShowBill, 100}}));
    ann.Command(ClientCommand::FuelPayment, FuelPayment::Pay);
    ann.Command(ClientCommand::FuelPayment, FuelPayment::Pay);
    server.Settle();
    EXPECT_EQ(Stored(ann).robberMoney, 50);

    EXPECT_EQ(FillUp(ann, 10), (Pairs{{FuelStationOrder::ShowBill, 50}}));
    EXPECT_NEAR(Fuel(), 35, 0.5f);
    ann.DriveTo(ann.spot.Offset(0, 0, -40), 20);
    RunFor(3);
    EXPECT_EQ(ann.Commands(ServerCommand::FuelStation).back().first, FuelStationOrder::CloseBill);
    EXPECT_EQ(ann.Self().wanted, 60);

    EXPECT_EQ(FillUp(ann, 10), (Pairs{{FuelStationOrder::StopRefuelling, 0}})) << "the wanted pay nothing";
    EXPECT_GT(Fuel(), 99);
    EXPECT_EQ(Stored(ann).robberMoney, 50);
}

}  // namespace
}  // namespace corvadine
