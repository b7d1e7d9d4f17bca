#pragma once

#include <cstdint>

// The codes of the two command messages. Each carries a byte and a 32-bit value, given below as (byte, value).

namespace corvadine {

enum class ServerCommand : std::uint8_t {
    AccountId = 0,            ///< (-, account id)
    Disconnect = 1,           ///< (DisconnectKind, -)
    PlayerLeft = 2,           ///< (-, player)
    WeaponChanged = 3,        ///< (player, weapon)
    Reloaded = 4,             ///< (player, as the client's Reload)
    ExitVehicle = 5,          ///< (-, -)
    TimeOfDay = 6,            ///< (-, hundredths of an hour)
    FuelStation = 7,          ///< (FuelStationOrder, bill)
    WantedTime = 8,           ///< (player, seconds)
    StolenTotal = 9,          ///< (percent or 0 to hide, the site's stolen total)
    HeistProgress = 10,       ///< (HeistTask, percent or 0 to hide)
    ShopAnswer = 11,          ///< (ShopAnswer, weapon id)
    ToolNeeded = 12,          ///< (HeistTool, -)
    ToolsLeft = 13,           ///< (CountedTool, count)
    Escaped = 14,             ///< (-, -)
    Assist = 15,              ///< (-, -)
    Echo = 16,                ///< (-, -)
    HoldProgress = 17,        ///< (-, percent)
    Tasered = 18,             ///< (player, tenths of a second or 0 when it ends)
    Friendship = 19,          ///< (player, FriendState)
    ReviveStatus = 20,        ///< (player, tenths of a second or a ReviveStatus)
    DrugsOver = 21,           ///< (-, -)
    GrenadeFuse = 22,         ///< (thrower, grenade id)
    RewardAnswer = 23,        ///< (ShopAnswer, reward id)
    Drugs = 24,               ///< (player, seconds or 0 when they end)
    ShowVideo = 25,           ///< (-, -)
    TeleportConfirmed = 26,   ///< (-, -)
    AuthorityWithdrawn = 27,  ///< (vehicle, -)
    DisableMap = 28,          ///< (-, -)
};

enum class ClientCommand : std::uint8_t {
    WeaponChange = 1,         ///< (-, weapon)
    CharacterStreamedIn = 2,  ///< (player, -)
    Reload = 3,               ///< (-, shells, plus `reloadLoadedMark` when one is still loaded)
    VehicleStreamedIn = 5,    ///< (vehicle, -)
    VehicleStreamedOut = 6,   ///< (vehicle, -)
    AtFuelStation = 7,        ///< (station, -)
    FuelPayment = 8,          ///< (FuelPayment, -)
    Leave = 9,                ///< (-, -)
    Door = 10,                ///< (object id, DoorStatus)
    Crew = 11,                ///< (CrewRequest, site)
    JewelryAction = 12,       ///< (display case, piece)
    Shop = 13,                ///< (ShopOrder, weapon id or the negative of a SpecialItem)
    UseCanister = 14,         ///< (1, -)
    EchoAnswer = 15,          ///< (-, -)
    HoldStart = 16,           ///< (HeldAction, -)
    HoldStop = 17,            ///< (HeldAction, -)
    Friendship = 18,          ///< (player, FriendState::RequestSent or FriendState::Friends)
    WaitForRevive = 19,       ///< (-, -)
    Revive = 20,              ///< (-, player)
    WatchAction = 21,         ///< (display case, piece)
    ClaimReward = 22,         ///< (reward id, -)
    RequestVideo = 23,        ///< (1, -)
    VideoWatched = 24,        ///< (1, what MPPlayerStats::BoostRewards returned)
};

constexpr int reloadLoadedMark = 10;

// The operands, which travel as plain numbers.

struct DisconnectKind {
    enum : int { Unintelligible = 1, UnknownAccount = 2, Idle = 5 };
};
struct FuelStationOrder {
    enum : int { ShowBill = 1, CloseBill, StopRefuelling };
};
struct FuelPayment {
    enum : int { Pay = 1, Steal };
};
struct HeistTask {
    enum : int { MountDrill = 1, PlantC4, Hack };
};
struct HeistTool {
    enum : int { Drill = 1, C4 };
};
struct CountedTool {
    enum : int { C4 = 102, Drill };
};
struct ShopOrder {
    enum : int { Buy = 1, Unlock };
};
struct ShopAnswer {
    enum : int { Refused, Granted, Unlocked };
};
struct CrewRequest {
    enum : int { Join = 1, Leave };
};
struct HeldAction {
    enum : int { Armour = 1, MedKit, Revive, Drugs };
};
struct ReviveStatus {
    enum : int { Died = 0, Cancelled = -1000, CrewDead = -2000, Revived = -3000, MedKitUsed = -5000 };
};

}  // namespace corvadine
