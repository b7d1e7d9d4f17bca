#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/plan/indoors.h"

/// The ten places that can be robbed. Every one faces south onto an east-west street. Everything is in world space.
namespace corvadine::plan {

/// The numbers are the job ids of both modes.
enum class SiteId {
    GasStation1,
    GasStation2,
    BetCenter,
    JewelryStore,
    Casino,
    CentralBank,
    WatchShop,
    BlueCorp,
    PoliceStation1,
    PoliceStation2,
};
constexpr int siteCount = 10;

enum class SiteKind { GasStation, BetCenter, JewelryStore, Casino, CentralBank, WatchShop, BlueCorp, PoliceStation };

/// Interiors lie straight below their buildings, under the sea floor.
constexpr float interiorLevel = -16;

/// Where the map marks the fuel stations; the gas-station shops stand behind them.
constexpr std::array<Vec3, 2> fuelStationPositions{{{212.54f, 3.1103f, 310.64f}, {-133.81f, 3.1103f, -124.17f}}};

/// A glass case of the Jewelry Store or the Watch Shop.
struct ShowCase {
    /// The middle of its footprint, facing the customer.
    Spot spot;
    /// What each piece in it is worth, in dollars.
    std::vector<int> values;

    /// Where a customer stands.
    Volume Reach() const;
    Vec3 PiecePosition(int piece) const;
};

/// The places that a robbery leads through. What a site has no use for is empty.
struct HeistPlaces {
    /// At chest height, where the robber stands to work: the two registers in order, or the one safe, vault door or
    /// hacking console.
    std::vector<Vec3> workPoints;
    /// Round the work point: a shop's staff-only room, or the room before a vault.
    Volume workRoom;
    /// The vault, the servers room or the evidence room, and the point to go to in it.
    Volume lootRoom;
    Vec3 lootPoint{};
    /// Outside the vault, for whoever is still in it when it is shut again.
    Spot eject;
    /// Where a vault site's clerk runs.
    Vec3 refuge{};
    /// The three rooms on a raid's way in.
    std::vector<Volume> stages;
    /// Where police come in, and the posts that they take.
    std::vector<Spot> policeEntries;
    std::vector<Spot> policePosts;
};

/// What the server runs a site's robbery by. Times are in seconds and money in dollars.
struct OnlineRules {
    int minCrew;
    int startTime;
    int maxTime;
    int robberyCooldown;
    int wantedTime;
    int moneyMin, moneyMax;
    /// Round the site's position. It reaches all of an interior.
    float highRiskRadius;
};

struct Site {
    SiteId id;
    SiteKind kind;
    std::string_view name;

    /// The middle of the street door's threshold.
    Vec3 front;
    /// Where the site's jobs stand, and so where both maps mark it: on the open ground by the street that leads in.
    /// That is the street door, but for a gas station, whose shop stands back behind its pumps.
    Vec3 jobPosition;
    /// The centre line of the street before it.
    float streetZ;
    /// The ground kept clear for it, down to the pavement.
    Area plot;
    Area building;
    float height;

    /// Entered by a teleport door, where a shop is walked into.
    bool hasInterior = false;
    /// All the rooms.
    Volume inside;
    std::vector<Room> rooms;
    /// The doors come first, and a door's index is its element id. Door 0 is the street door, and an interior's door 1
    /// leads out again.
    std::vector<Opening> openings;
    int doorCount = 0;
    std::vector<Fixture> fixtures;
    /// The pillars and plants that stand outside, before the street door.
    std::vector<Fixture> porch;
    std::vector<ShowCase> cases;

    HeistPlaces heist;
    /// The robber job's placed actors, in the job's order: the clerk first, if it has one, then the guards.
    std::vector<Spot> staff;
    /// Where a cop job's robbers stand. None is behind a vault door; the bank's last two are its second wave.
    std::vector<Spot> robberPosts;
    /// Where people stand while the cop job is on offer.
    std::vector<Spot> bystanders;
    OnlineRules online;

    float FloorLevel() const { return inside.bottom; }
    /// Just outside the street door, and just inside it, each facing the way that one comes through.
    Spot Doorstep() const;
    Spot Hall() const;
    /// The building's shell, its porch and the walls of its rooms.
    std::vector<Volume> Walls() const;
    /// Those and the furniture: all that stops a walker but the doors.
    std::vector<Volume> Solids() const;
    /// The site must have one.
    const Fixture& FirstFixture(FixtureKind kind) const;
    const Opening& FirstOpening(OpeningKind kind) const;
    /// A shop's register, in line with its work point, in the middle of the counter's top: where a robber reaches it
    /// from behind the counter or over it from the shop floor.
    Vec3 Till(int index) const;
};

/// By id.
const std::array<Site, siteCount>& Sites();
inline const Site& SiteOf(SiteId id) {
    return Sites()[static_cast<size_t>(id)];
}

}  // namespace corvadine::plan
