#pragma once

#include <span>
#include <vector>

#include "content/plan/shapes.h"

/// What the inside of a site is made of: rooms, the openings between them, and what stands in them.
namespace corvadine::plan {

/// Decides a room's floor, walls and lamps.
enum class RoomStyle { Shop, Boutique, BackRoom, Marble, Gaming, Office, Corridor, Precinct, Cell, Steel, Servers };

/// Neighbouring rooms share an edge; each has its own half of the wall, inside its area.
struct Room {
    RoomStyle style;
    Area area;
    float height;
};
constexpr float halfWallThickness = 0.15f;

enum class OpeningKind {
    Entrance,     ///< The street door that carries the player into an interior.
    Exit,         ///< The door that carries him out again.
    SlidingDoor,  ///< Two glass leaves.
    SwingDoor,
    BarredDoor,
    Arch,
    Vault,   ///< Round, and shut by the vault door until it is blown.
    Hatch,   ///< Open above a counter.
    Window,  ///< Glazed.
};

/// A gap in the wall that it lies on.
struct Opening {
    OpeningKind kind;
    /// The middle of its threshold, facing across the wall: a swing door opens that way, and an entrance or exit
    /// faces the place where its user stands.
    Spot spot;
    float width;

    float SillHeight() const;
    float TopHeight() const;
    /// Its ground, from `reach` before the wall's middle to `reach` behind it.
    Area Footprint(float reach) const;
};

enum class FixtureKind {
    Atm,
    Bar,
    Bench,
    Bunk,
    Cabinet,
    CanisterRack,
    CardTable,
    CashTable,
    Console,
    Counter,
    Crates,
    DepositBoxes,
    Desk,
    DisplayCase,
    Fridge,
    GunRack,
    Kitchen,
    Lockers,
    MeetingTable,
    Pillar,
    Plant,
    Reception,
    Roulette,
    Safe,
    Screens,
    ServerRack,
    Shelf,
    SlotMachines,
    Sofa,
    StorageRack,
    Table,
    WaterCooler,
};

/// A solid piece of furniture.
struct Fixture {
    FixtureKind kind;
    /// The middle of its footprint, facing the way its front does: always north, east, south or west.
    Spot spot;
    /// Width, height and depth.
    Vec3 size;

    Volume Box() const;
};

/// The size that a kind of fixture has unless its site makes it wider or narrower.
Vec3 StandardSize(FixtureKind kind);

/// The boxes of four walls round `area` with the openings left out. They stand `thickness` deep inside the area's
/// edges, or outside them when it is negative.
std::vector<Volume> WallsAround(const Volume& room, float thickness, std::span<const Opening> openings);

}  // namespace corvadine::plan
