#pragma once

#include "content/plan/sites.h"

namespace corvadine::plan {

/// Lays a site out in metres east and north of its street door, on the level of its floor.
class SiteDraft {
public:
    struct Mark {
        float x, z, yaw;
    };
    struct Piece {
        FixtureKind kind;
        float x, z, yaw;
        /// 0 for the kind's standard width.
        float width = 0;
    };
    struct Gap {
        OpeningKind kind;
        float x, z, yaw;
        float width = 1.3f;
    };

    /// What the street sees of a site.
    struct Outline {
        /// It is cut down to the lot.
        Area plot;
        Area building;
        float height;
    };

    SiteDraft(SiteId id, SiteKind kind, std::string_view name, Vec3 front);

    void Outside(const Outline& outline);
    /// Sets a pair on either side of the street door for each x.
    void Porch(FixtureKind kind, std::initializer_list<float> xs, float z, Vec3 size);
    /// Puts the rooms underground and adds the doors in and out. Call it before anything indoors.
    void MakeInterior();
    /// Gives the room's volume.
    Volume AddRoom(RoomStyle style, Area area, float height);
    void Doors(std::initializer_list<Gap> doors);
    /// Follows `Doors`.
    void Openings(std::initializer_list<Gap> openings);
    /// Follows the rooms.
    void Furnish(std::initializer_list<Piece> pieces);
    void AddCase(Mark mark, std::vector<int> values);

    Spot At(Mark mark) const;
    std::vector<Spot> All(std::initializer_list<Mark> marks) const;
    Vec3 AtChest(float x, float z) const;

    Site site;

private:
    Area Placed(Area area) const;

    float floorLevel;
};

Site GasStation(SiteId id);
Site BetCenter();
Site JewelryStore();
Site WatchShop();
Site Casino();
Site CentralBank();
Site BlueCorp();
Site PoliceStation(SiteId id, std::string_view name, Vec3 front);

}  // namespace corvadine::plan
