/*
 * Runs transports against each other in one process over loopback addresses, pumped by hand. The
 * seconds given to Pump drive the timeouts, so two minutes of silence pass at once. Each side has
 * its own handle for a connection: the client sends with `toServer`, the server with `toClient`.
 * What arrives waits as events until a test takes it.
 */
#include "platform/transport/transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace corvadine {
namespace {

using Type = Transport::Event::Type;
using Message = std::vector<std::uint8_t>;
// The values are indices into `channels` below, so both must keep the same order.
enum Channel { reliable, unreliable };

Transport::Settings Settings() {
    return {.channels = {Transport::Delivery::ReliableSequenced, Transport::Delivery::Unreliable},
            .maxQueuedEvents = 8};
}

std::vector<Transport::Event> TakeAll(Transport& transport) {
    std::vector<Transport::Event> events;
    while (auto event = transport.NextEvent()) events.push_back(std::move(*event));
    return events;
}

class Link : public testing::Test {
protected:
    void SetUp() override {
        toServer = client->Connect("127.0.0.1", server->Port()).value();
        Exchange();
        ASSERT_EQ(client->NextEvent().value().type, Type::Connected);
        toClient = server->NextEvent().value().connection;
    }

    void Exchange(float seconds = 0) {
        // A handshake crosses more than once, so a single round would not do. The time is split so
        // that three rounds add up to `seconds`.
        for (int round = 0; round < 3; ++round) {
            client->Pump(seconds / 3);
            server->Pump(seconds / 3);
        }
    }

    std::unique_ptr<Transport> server = Transport::Listen(Settings(), "127.0.0.1", 0);
    std::unique_ptr<Transport> client = Transport::Open(Settings());
    Transport::Connection toServer = 0, toClient = 0;
};

TEST_F(Link, CarriesWholeMessagesUpToItsLimit) {
    EXPECT_TRUE(client->Send(toServer, reliable, Message(1024, 7)));
    EXPECT_EQ(client->Send(toServer, reliable, Message(1025, 8)).code, Transport::SendResult::TooLarge);
    EXPECT_TRUE(server->Send(toClient, unreliable, Message{1, 2}));
    Exchange();
    const auto arrived = TakeAll(*server);
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_EQ(arrived[0].data, Message(1024, 7));
    EXPECT_EQ(client->NextEvent().value().data, (Message{1, 2}));
}

TEST_F(Link, AReceiverThatFallsBehindLosesOnlyUnreliableMessages) {
    Message expected;
    for (std::uint8_t i = 0; i < 20; ++i) {
        // The client is pumped but its events are left alone, so 40 messages press on a queue of
        // 8. The byte 255 cannot be mistaken for a number from 0 to 19.
        server->Send(toClient, unreliable, Message{255});
        server->Send(toClient, reliable, Message{i});
        expected.push_back(i);
        Exchange();
    }
    Message arrived;
    for (int frame = 0; frame < 40; ++frame) {
        client->Pump(0);
        if (const auto event = client->NextEvent()) arrived.push_back(event->data.at(0));
    }
    // This has to come before the comparison, as it also removes the unreliable bytes from
    // `arrived`.
    EXPECT_LT(std::erase(arrived, 255), 20);
    EXPECT_EQ(arrived, expected);
}

TEST_F(Link, ShuttingDownTellsThePeerAfterWhatWasSent) {
    client->Send(toServer, reliable, Message{9});
    client->Flush();
    server->Pump(0);
    // Destroying the client is what tells the server, which learns of it at its next pump, after
    // the message.
    client.reset();
    server->Pump(0);
    const auto events = TakeAll(*server);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1].type, Type::Disconnected);
    EXPECT_EQ(server->Send(toClient, reliable, Message{1}).code, Transport::SendResult::NotOpen);
}

TEST_F(Link, ASilentPeerIsGivenUpAfterTwoMinutes) {
    // The server is not pumped here, so it answers nothing. 119 seconds fall short of the limit,
    // and the 122 reached below are past it.
    for (int second = 0; second < 119; ++second) client->Pump(1);
    EXPECT_FALSE(client->NextEvent());
    for (int second = 0; second < 3; ++second) client->Pump(1);
    EXPECT_EQ(client->NextEvent().value().type, Type::Disconnected);
}

TEST(Transport, APortInUseIsRefusedAndADeadOneStaysSilent) {
    auto server = Transport::Listen(Settings(), "127.0.0.1", 0);
    const std::uint16_t port = server->Port();
    EXPECT_FALSE(Transport::Listen(Settings(), "127.0.0.1", port));
    server.reset();

    const auto client = Transport::Open(Settings());
    // Connect only begins an attempt, so it succeeds with nobody there, and the seven seconds
    // bring no event.
    ASSERT_TRUE(client->Connect("127.0.0.1", port));
    for (int second = 0; second < 7; ++second) client->Pump(1);
    EXPECT_FALSE(client->NextEvent());
}

TEST(Transport, StrangersFromOneAddressHoldOnlyTheirShareUntilTrusted) {
    Transport::Settings settings = Settings();
    settings.maxConnections = 8;
    settings.maxStrangersPerAddress = 2;
    const auto server = Transport::Listen(settings, "127.0.0.1", 0);
    std::vector<std::unique_ptr<Transport>> clients;
    for (const char* from : {"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.2"}) {
        // Listen and not Open, since it takes the address that the client is to send from.
        clients.push_back(Transport::Listen(Settings(), from, 0));
        ASSERT_TRUE(clients.back()->Connect("127.0.0.1", server->Port()));
    }
    std::vector<Transport::Connection> opened;
    // ENet repeats a refused attempt on the wall clock.
    const auto exchange = [&](std::size_t until, std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (opened.size() < until && std::chrono::steady_clock::now() < deadline) {
            for (auto& client : clients) client->Pump(0.01f);
            server->Pump(0.01f);
            // Each event is counted as a new connection, which holds because no client here sends
            // or leaves.
            for (const auto& event : TakeAll(*server)) opened.push_back(event.connection);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    exchange(4, std::chrono::milliseconds(1500));
    EXPECT_EQ(opened.size(), 3) << "two from the first address and one from the second";

    // A trusted connection no longer uses up its address's share, which makes room for the third
    // client, still trying. The four together stay below the total of 8.
    server->Trust(opened[0]);
    exchange(4, std::chrono::milliseconds(4000));
    EXPECT_EQ(opened.size(), 4);
}

}  // namespace
}  // namespace corvadine
