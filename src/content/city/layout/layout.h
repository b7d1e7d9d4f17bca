#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "content/plan/island.h"
#include "platform/math/color.h"

/// What stands where in the town, worked out once from the plan. It is plain data: the meshes, the colliders, the baked
/// light and the navigation mesh's obstacles all derive from it. Everything is in world space.
namespace corvadine::content::town {

using plan::Area;
using plan::Volume;

/// In the order of their yaws.
enum Side { North, East, South, West };
inline constexpr Side allSides[] = {North, East, South, West};

constexpr float YawOf(Side side) {
    return 90.f * static_cast<float>(side);
}

/// The middle of one side of an area, facing away from it.
plan::Spot MiddleOf(const Area& area, Side side, float y = plan::groundLevel);
float LengthOf(const Area& area, Side side);

/// What a wall looks like. Each is one bay wide and one floor high, and repeats.
enum class Facade : std::uint8_t {
    Plain,
    Sash,
    Brick,
    Shuttered,
    Arched,
    Shopfront,
    ShopDoor,
    Lobby,
    LobbyDoor,
    Curtain,
    Ribbon,
    Piers,
    Punched,
    Siding,
    SidingWindow,
    HouseDoor,
    Ribbed,
    Clerestory,
    RollerDoor,
    RoofTiles,
};
inline constexpr int facadeCount = static_cast<int>(Facade::RoofTiles) + 1;

/// A box of a building with one kind of wall.
struct Tier {
    Volume box;
    int floors;
    Facade facade;
    Color color;
    /// In the middle of each wall that faces a street.
    std::optional<Facade> door;
};

struct Building {
    enum class Kind { Shop, Tower, House, Warehouse, Containers };
    enum class Roof { Flat, Gable, Hip, Sawtooth, Bare };

    Kind kind;
    Roof roof;
    Side front;
    /// Bit n is set when side n faces a street.
    unsigned streetSides;
    /// From the ground up, but for a stack of containers.
    std::vector<Tier> tiers;
    Color roofColor;
    /// Of awnings, signs and doors.
    Color accent;
    std::string_view name;
    /// Decides the small things.
    int seed;

    const Area& Footprint() const { return tiers.front().box.area; }
    const Volume& Top() const { return tiers.back().box; }
    bool FacesStreet(Side side) const { return (streetSides >> side & 1) != 0; }
    /// Of a sloping roof, whose ridge runs the long way.
    float RoofHeight() const;
    /// The tiers, with those of one outline joined.
    std::vector<Volume> Solids() const;
};

enum class PropKind : std::uint8_t {
    StreetLamp,
    Lantern,
    TrafficLight,
    Bench,
    Bin,
    Hydrant,
    Mailbox,
    Tree,
    Poplar,
    Pine,
    Palm,
    Bush,
    Hedge,
    FlowerBed,
    PicketFence,
    Dumpster,
    Crates,
    Barrels,
    Bollard,
    Boulder,
    Parasol,
    BeachHut,
    LifeguardTower,
    Fountain,
    Pond,
    Bandstand,
    Tank,
    Crane,
    Freighter,
    Sailboat,
    Lighthouse,
    BigWheel,
};
inline constexpr int propKindCount = static_cast<int>(PropKind::BigWheel) + 1;

struct Prop {
    PropKind kind;
    plan::Spot spot;
    /// Any number: it wraps round the colours that the kind comes in. A traffic light's is its junction.
    int variant = 0;
    Vec3 scale = Vec3::one;
};

enum class Ground : std::uint8_t { Asphalt, Paving, Concrete, Grass, Sand };
inline constexpr int groundCount = static_cast<int>(Ground::Sand) + 1;

/// Ground of another kind, laid on a lot. Patches do not overlap.
struct Patch {
    Area area;
    Ground ground;
    Color color;
};

/// A lot with its pavement, or a stretch of the shore: what is shown and hidden as one.
struct Quarter {
    /// Its ground. Nothing but a landmark reaches far beyond it.
    Area area;
    /// Null on the shore.
    const plan::Lot* lot = nullptr;
    /// The pieces of `plan::Shore()` that it is made of.
    int firstPiece = 0, pieceCount = 0;
    int block = 0;
    std::vector<Building> buildings;
    std::vector<Prop> props;
    std::vector<Patch> patches;

    Vec3 Pivot() const { return area.CenterAt(plan::groundLevel); }
};

/// Any thread may ask.
const std::vector<Quarter>& Quarters();

/// A cross-section of the shore, from the road out to the sea bed. Its Vec2s are (x, z).
struct ShoreRib {
    Vec2 kerb;
    Vec2 inland;
    Vec2 edge;
    Vec2 waterline;
    /// Where the wall, bank or slope ends, at `seaBedLevel`.
    Vec2 foot;
    /// Of the piece from here to the next rib.
    plan::ShoreKind kind;
};

inline constexpr float seaBedLevel = -3.4f;

/// One for each point of `plan::Shore()`; the index wraps round.
const ShoreRib& RibAt(int index);

constexpr Vec3 AtHeight(Vec2 point, float y = plan::groundLevel) {
    return {point.x, y, point.y};
}

}  // namespace corvadine::content::town
