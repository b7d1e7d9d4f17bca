/*
 * Plays a scripted client against a server on this machine: calls such as GoTo, Aim or Crouch set
 * a wished state, and Update turns it into traffic as time passes. Update pumps the transport,
 * hands incoming data to Hear, moves the peer and any grenade in flight, then uploads positions
 * when the interval is up. Team choices, shots and chat are sent from their own calls instead of
 * waiting for the upload. Several messages carry id, which is 0 until the server's greeting sets
 * it, so let Update run after construction before giving orders.
 */
#include "support/online/peer.h"

#include <utility>
#include "net/wire/channels.h"

namespace corvadine {
namespace {

// Uploads that carry a state after its last change. Positions travel unreliably, so a single one
// could get lost.
constexpr int repeats = 10;
/// Metres per second, by gait.
constexpr float gaitSpeeds[] = {1.6f, 3.6f, 7};
constexpr float grenadeSpeed = 10;
constexpr int keep = MPPlayerInfo::unchanged;

}  // namespace

Peer::Peer(std::string name, std::string uid, int port, const std::string& from)
    : name(std::move(name)),
      uid(std::move(uid)),
      transport(from.empty() ? Transport::Open(ProtocolSettings()) : Transport::Listen(ProtocolSettings(), from, 0)),
      connection(*transport->Connect("127.0.0.1", static_cast<std::uint16_t>(port))) {}

void Peer::Update(float elapsedSeconds) {
    // Wraps below maxLocalTime, so a later stamp can be smaller than an earlier one.
    clock = std::fmod(clock + elapsedSeconds, maxLocalTime);
    transport->Pump(elapsedSeconds);
    while (const auto event = transport->NextEvent()) {
        if (event->type == Transport::Event::Type::Connected) Send(NetMsg_PlayerRegister{uid});
        if (event->type == Transport::Event::Type::Data) Hear(event->data);
        if (event->type == Transport::Event::Type::Disconnected) disconnected = true;
    }
    Move(elapsedSeconds);
    sinceUpload += elapsedSeconds;
    if (sinceUpload >= positionsUpdateRate) Upload();
    transport->Flush();
}

void Peer::ChooseTeam(int team, int character) {
    SendInfo(team, character, keep);
}

void Peer::Spawn(plan::Spot where) {
    SendInfo(keep, keep, 1);
    Teleport(where);
}

void Peer::Despawn() {
    SendInfo(keep, keep, 0);
    goal.reset();
    uploadsLeft = 0;
}

// Cancels any walk and uploads at once, which leaves 9 of the 10 repeats. His own records keep the
// teleport flag until HearCommand gets TeleportConfirmed.
void Peer::Teleport(plan::Spot where) {
    spot = where;
    goal.reset();
    teleporting = true;
    ++teleports;
    uploadsLeft = repeats;
    Upload();
}

void Peer::GoTo(Vec3 point, Gait newGait) {
    gait = newGait;
    DriveTo(point, gaitSpeeds[static_cast<int>(gait)]);
}

void Peer::Face(Vec3 point) {
    spot.yaw = YawOf(point - spot.position);
    uploadsLeft = repeats;
}

void Peer::Aim(int degrees) {
    aim = degrees;
    uploadsLeft = repeats;
}

void Peer::Crouch(bool on) {
    crouching = on;
    uploadsLeft = repeats;
}

void Peer::Enter(int vehicleId, int index) {
    Send(NetMsg_VehicleUpdate{NetMsg_VehicleUpdate::Type::Enter, {{.vehicleId = vehicleId, .seat = index}}});
}

void Peer::Exit() {
    if (seat) Send(NetMsg_VehicleUpdate{NetMsg_VehicleUpdate::Type::Exit, {{.vehicleId = seat->vehicleId}}});
}

// Turns just once, as the bearing of a straight path stays the same. GoTo passes through here with
// actions at 0, which clears the flags of an earlier drive.
void Peer::DriveTo(Vec3 point, float metresPerSecond, int actions) {
    Face(point);
    goal = point;
    speed = metresPerSecond;
    vehicleActions = actions;
}

void Peer::Siren(int siren) {
    if (!seat) return;
    Send(NetMsg_VehicleUpdate{NetMsg_VehicleUpdate::Type::Siren, {{.vehicleId = seat->vehicleId, .siren = siren}}});
}

void Peer::Shoot(std::vector<int> hits) {
    // Has to be sized before hits is moved from in the next statement.
    std::vector<Vec3> points(hits.size());
    Send(NetMsg_ShootingInfo{0, true, ToStamp(clock), std::move(hits), std::move(points)});
}

void Peer::StopShooting() {
    Send(NetMsg_ShootingInfo{.time = ToStamp(clock)});
}

void Peer::Throw(int grenadeKind, Vec3 target, std::vector<int> reached) {
    const Vec3 hand = spot.Offset(0.2f, 1.6f, 0.4f);
    // The count rises before use, so the first grenade is number 1, and the message below repeats
    // that number. A new throw replaces a flight still under way.
    flight = {{grenadeKind, ++grenadesThrown, id, hand}, target, std::move(reached)};
    Send(NetMsg_GrenadeThrowInfo{id, grenadesThrown, grenadeKind, 0, hand});
}

void Peer::Die() {
    Send(NetMsg_HPUpdate{ToStamp(clock), HPReason::OwnReport, {{0, 0, 0}}});
}

// Starts the hold and remembers whom it is for. HearCommand sends the rest when progress reaches
// 100; a reviving of 0 means nobody.
void Peer::Revive(int player) {
    reviving = player;
    Command(ClientCommand::HoldStart, HeldAction::Revive);
}

void Peer::Say(std::string text, int chatType) {
    Send(NetMsg_ChatMessage{.chatType = chatType, .message = std::move(text)});
}

void Peer::Command(ClientCommand code, int shortMessage, int message) {
    Send(NetMsg_ClientMessage{code, shortMessage, message});
}

void Peer::SendBytes(ByteView bytes) {
    const bool isPositions = OpOf(bytes) == NetOp::IdentitiesPosUpdate;
    transport->Send(connection, isPositions ? NetChannel::Unreliable : NetChannel::Reliable, bytes);
}

void Peer::SendInfo(int team, int character, int spawned) {
    MPPlayerInfo changes(id);
    changes.MarkAsUnchanged();
    changes.playerName = name;
    changes.playerTeam = team;
    changes.character = character;
    changes.isSpawned = spawned;
    // Updates his own entry too, so Self shows the change before the server answers.
    players[id].info.Apply(changes);
    Send(NetMsg_PlayerInfo{changes});
}

void Peer::Move(float elapsedSeconds) {
    if (flight)
        flight->sample.position = MoveTowards(flight->sample.position, flight->target, grenadeSpeed * elapsedSeconds);
    // Refilled while he moves, so the countdown of 10 starts from the position where he stops.
    if (goal || jumping) uploadsLeft = repeats;
    if (!goal) return;
    spot.position = MoveTowards(spot.position, *goal, speed * elapsedSeconds);
    // The exact comparison relies on MoveTowards landing on the goal itself once a step covers
    // what is left.
    if (spot.position == *goal) goal.reset();
}

// On foot he sends his own record, as driver (seat 0) the vehicle's, and as passenger neither. A
// grenade in flight is added whether or not repeats are left, until its fuse ends.
void Peer::Upload() {
    sinceUpload = 0;
    NetMsg_IdentitiesPosUpdate upload;
    if (uploadsLeft > 0) {
        --uploadsLeft;
        if (!seat) upload.playersPositions = {OwnRecord()};
        if (seat && seat->index == 0) upload.vehiclesPositions = {VehicleRecord()};
    }
    if (flight) upload.otherPositions.emplace_back(flight->sample).timestamp = clock;
    if (!upload.IsEmpty()) Send(upload);
}

PlayerPositionInfo Peer::OwnRecord() {
    using enum PlayerPositionInfo::Flag;
    PlayerPositionInfo record{.position = spot.position, .rotation = spot.yaw, .aim = aim, .timestamp = clock};
    // Gait is the shift count: Walk shifts by 0, Jog by 1 and Run by 2, so the order of the enum
    // must match that of the flag bits.
    record.movementType = goal ? Walking << static_cast<int>(gait) : Idle;
    if (std::exchange(jumping, false)) record.movementType |= PlayerPositionInfo::Jump;
    if (crouching) record.movementType |= Crouching;
    if (teleporting) {
        record.movementType |= PlayerPositionInfo::Teleport;
        // While teleporting, the stamp carries the teleport's number instead of the time: the
        // third gives 0.03.
        record.timestamp = static_cast<float>(teleports) / 100;
    }
    return record;
}

// Needs a seat, which both callers check first. Without a goal the velocity is zero.
VehiclePositionInfo Peer::VehicleRecord() const {
    constexpr float mphPerMetrePerSecond = 2.237f;
    const Vec3 velocity = goal ? Normalized(*goal - spot.position) * speed : Vec3{};
    return {.forVehicle = seat->vehicleId,
            .position = spot.position,
            .rotation = spot.Rotation(),
            .velocity = velocity,
            .revs = SqrLength(velocity) * mphPerMetrePerSecond,
            .actions = static_cast<std::uint8_t>(vehicleActions),
            .timestamp = clock};
}

}  // namespace corvadine
