/*
 * Turns plans measured from a street door into a Site in world space. At and Placed add the
 * front's x and z to what they are given, and At also takes the current floor level, so a mark
 * used before MakeInterior lies at street height and the same mark used after it lies underground.
 * Rooms have to come before furniture, because a pillar takes its height from the room round it.
 * Doors have to come before other openings, because the door count is the length of the shared
 * list.
 */
#include "content/plan/site_draft.h"

#include "content/plan/island.h"

namespace corvadine::plan {

SiteDraft::SiteDraft(SiteId id, SiteKind kind, std::string_view name, Vec3 front) : floorLevel(front.y) {
    site.id = id;
    site.kind = kind;
    site.name = name;
    site.front = front;
    site.jobPosition = front;
}

void SiteDraft::Outside(const Outline& outline) {
    // The front must lie inside a lot, since the result is used without a null test.
    const Area lot = LotAt(site.front)->area;
    // A lot is its grid cells shrunk by half a street, so going back that far gives the grid line
    // that the street follows.
    site.streetZ = lot.minZ - streetHalfWidth;
    site.plot = Placed(outline.plot).Clipped(lot);
    // The outlines start at the door, z 0. This stretches the plot south to the lot's edge, so
    // that the ground before the door belongs to it.
    site.plot.minZ = lot.minZ;
    site.building = Placed(outline.building);
    site.height = outline.height;
}

void SiteDraft::Porch(FixtureKind kind, std::initializer_list<float> xs, float z, Vec3 size) {
    for (const float x : xs) {
        // An x of 3.2 gives pieces at -3.2 and 3.2. An x of 0 would put two in one place.
        for (const float side : {-x, x}) site.porch.push_back({kind, {site.front + Vec3{side, 0, z}, south}, size});
    }
}

void SiteDraft::MakeInterior() {
    constexpr float width = 2.6f;
    site.hasInterior = true;
    // The entrance must be added before the floor level drops and the exit after it. That leaves
    // them one above the other, as doors 0 and 1.
    Doors({{OpeningKind::Entrance, 0, 0, south, width}});
    floorLevel = interiorLevel;
    Doors({{OpeningKind::Exit, 0, 0, north, width}});
}

Volume SiteDraft::AddRoom(RoomStyle style, Area area, float height) {
    const Volume room{Placed(area), floorLevel, floorLevel + height};
    // The first room replaces the empty volume outright, as joining the two would stretch the
    // result to the world's origin.
    site.inside = site.rooms.empty()
                      ? room
                      : Volume{site.inside.area.Joined(room.area), floorLevel, std::max(site.inside.top, room.top)};
    site.rooms.push_back({style, room.area, height});
    return room;
}

void SiteDraft::Doors(std::initializer_list<Gap> doors) {
    Openings(doors);
    // This counts the whole list, so a call made after Openings would number arches and hatches as
    // doors.
    site.doorCount = static_cast<int>(site.openings.size());
}

void SiteDraft::Openings(std::initializer_list<Gap> openings) {
    for (const Gap& gap : openings) site.openings.push_back({gap.kind, At({gap.x, gap.z, gap.yaw}), gap.width});
}

void SiteDraft::Furnish(std::initializer_list<Piece> pieces) {
    for (const Piece& piece : pieces) {
        Fixture fixture{piece.kind, At({piece.x, piece.z, piece.yaw}), StandardSize(piece.kind)};
        if (piece.width > 0) fixture.size.x = piece.width;
        if (piece.kind == FixtureKind::Pillar) {
            const auto holdsIt = [&](const Room& room) { return room.area.Contains(fixture.spot.position); };
            // A pillar must stand in a room that has already been added.
            fixture.size.y = std::ranges::find_if(site.rooms, holdsIt)->height;
        }
        site.fixtures.push_back(fixture);
    }
}

void SiteDraft::AddCase(Mark mark, std::vector<int> values) {
    Furnish({{FixtureKind::DisplayCase, mark.x, mark.z, mark.yaw}});
    site.cases.push_back({At(mark), std::move(values)});
}

Spot SiteDraft::At(Mark mark) const {
    return {{site.front.x + mark.x, floorLevel, site.front.z + mark.z}, mark.yaw};
}

std::vector<Spot> SiteDraft::All(std::initializer_list<Mark> marks) const {
    std::vector<Spot> spots;
    for (const Mark& mark : marks) spots.push_back(At(mark));
    return spots;
}

Vec3 SiteDraft::AtChest(float x, float z) const {
    return At({x, z, north}).position + Vec3{0, 1.1f, 0};
}

Area SiteDraft::Placed(Area area) const {
    return {area.minX + site.front.x, area.minZ + site.front.z, area.maxX + site.front.x, area.maxZ + site.front.z};
}

}  // namespace corvadine::plan
