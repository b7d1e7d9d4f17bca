#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "content/plan/shapes.h"
#include "net/model/object_table.h"
#include "net/wire/chat_messages.h"
#include "net/wire/combat_messages.h"
#include "net/wire/player_messages.h"
#include "net/wire/position_message.h"
#include "net/wire/session_messages.h"
#include "net/wire/vehicle_messages.h"
#include "net/wire/world_messages.h"
#include "platform/transport/transport.h"

namespace corvadine {

/// Another player, played from a script. He speaks the wire protocol over a real socket as a client does, and keeps
/// what the server tells him. No call waits: what he is told to do happens as time runs on.
class Peer {
public:
    enum class Gait { Walk, Jog, Run };

    /// What he has heard of one player.
    struct Known {
        MPPlayerInfo info;
        int isFriend = FriendState::Unknown;
        int health = 0;
        int armour = 0;
        int wanted = 0;
        int weapon = 0;
        std::optional<PlayerPositionInfo> position;
    };

    /// `from` is the local address that he sends from, when it is not the system's choice.
    Peer(std::string name, std::string uid, int port, const std::string& from = {});

    void Update(float elapsedSeconds);

    // Presence

    void ChooseTeam(int team, int character = 0);
    void Spawn(plan::Spot where);
    /// As a client does after his death, before the next spawn.
    void Despawn();
    void Leave() { Command(ClientCommand::Leave); }

    // On foot

    void Teleport(plan::Spot where);
    /// In a straight line, through whatever is in the way.
    void GoTo(Vec3 point, Gait gait = Gait::Jog);
    void Face(Vec3 point);
    /// Degrees above the horizon.
    void Aim(int degrees);
    void Jump() { jumping = true; }
    void Crouch(bool on);
    bool IsMoving() const { return goal.has_value(); }

    // Vehicles

    void Enter(int vehicleId, int seat = 0);
    void Exit();
    /// In a straight line. `actions` are `VehiclePositionInfo::Flag`s.
    void DriveTo(Vec3 point, float metresPerSecond, int actions = 0);
    void Siren(int siren);

    // Fighting

    void Draw(int weapon) { Command(ClientCommand::WeaponChange, 0, weapon); }
    /// One round of the weapon drawn, which hits these players, if any.
    void Shoot(std::vector<int> hits = {});
    void StopShooting();
    /// It flies to `target` and lies there. At the end of its fuse he reports that it has reached these players.
    void Throw(int grenadeKind, Vec3 target, std::vector<int> reached = {});
    /// Reports a fatal fall.
    void Die();
    /// Holds the button to its end, then names the downed player.
    void Revive(int player);

    // Anything else

    void Say(std::string text, int chatType = NetMsg_ChatMessage::Everyone);
    void Whisper(int player, std::string text) { Send(NetMsg_PrivateMessage{player, std::move(text)}); }
    void JoinCrew(int siteId) { Command(ClientCommand::Crew, CrewRequest::Join, siteId); }
    void Command(ClientCommand code, int shortMessage = 0, int message = 0);
    void Send(const NetMsg auto& message) { SendBytes(message.CustomSerialize()); }
    void SendBytes(ByteView bytes);

    // What he has heard

    /// All such messages since `ForgetMessages`, oldest first. Positions are not kept.
    template <NetMsg Message>
    std::vector<Message> Received() const {
        std::vector<Message> found;
        for (const Bytes& bytes : log) IfSound<Message>(bytes, [&](const Message& m) { found.push_back(m); });
        return found;
    }
    /// The (byte, value) pairs of all such commands.
    std::vector<std::pair<int, int>> Commands(ServerCommand code) const;
    void ForgetMessages() { log.clear(); }
    const Known& Self() const { return players.at(id); }

    const std::string name;
    const std::string uid;
    /// 0 until the server has let him in.
    int id = 0;
    int accountId = 0;
    bool disconnected = false;
    /// Of his feet, or of the vehicle that he drives.
    plan::Spot spot;

    std::map<int, Known> players;
    std::array<JobData, heistSiteCount> sites{};
    std::array<int, networkObjectCount> objects{};
    /// With their last known positions.
    std::map<int, VehicleSpawnInfo> vehicles;
    int messageCount = 0;

private:
    struct Seat {
        int vehicleId;
        int index;
    };

    struct Flight {
        OtherPositionsInfo sample;
        Vec3 target;
        std::vector<int> reached;
    };

    // peer.cpp
    void SendInfo(int team, int character, int spawned);
    void Move(float elapsedSeconds);
    void Upload();
    PlayerPositionInfo OwnRecord();
    VehiclePositionInfo VehicleRecord() const;

    // peer_hearing.cpp
    void Hear(const Bytes& bytes);
    void HearCommand(const NetMsg_ServerMessage& command);
    void HearInfo(const NetMsg_PlayerInfo& message);
    void HearPositions(const NetMsg_IdentitiesPosUpdate& positions);
    void HearVehicle(const NetMsg_VehicleUpdate& update);
    void HearHealth(const std::vector<HPUpdateInfo>& entries);

    std::unique_ptr<Transport> transport;
    Transport::Connection connection;
    std::vector<Bytes> log;
    float clock = 0;
    float sinceUpload = 0;
    /// Like a client he repeats a state a few times, and then falls silent.
    int uploadsLeft = 0;

    std::optional<Vec3> goal;
    float speed = 0;
    Gait gait = Gait::Walk;
    int aim = 0;
    bool jumping = false;
    bool crouching = false;
    int teleports = 0;
    bool teleporting = false;
    std::optional<Seat> seat;
    int vehicleActions = 0;
    std::optional<Flight> flight;
    int grenadesThrown = 0;
    int reviving = 0;
};

}  // namespace corvadine
