/*
 * Tests whether the police see a robber through buildings, by comparing two answers for the same
 * line: the game's physics cast in PoliceSees, and a geometric crossing of the building volumes in
 * BodyCrossed. A sighting whose line also crosses a volume is a failure. The first test lays a
 * grid of imagined cops round many robber spots, and the second asks the cops actually on duty
 * while he hides in yards. Both use the position of the player's proxy, as the cast is aimed at
 * that. Each station gets a session of its own, closed with Quit.
 */
#include "content/city/layout/layout.h"
#include "core/layers.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "platform/physics/casts.h"
#include "play/heists/heist.h"
#include "player/player_position.h"
#include "world/ai/actors_manager.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

using content::town::Quarters;

/// Whether a straight segment passes through a box, by its slabs.
bool Crosses(Vec3 from, Vec3 to, const plan::Volume& body) {
    const Bounds box = body.ToBounds();
    // The part of the segment inside the box so far, as fractions of its length. Each axis narrows
    // it: going from x = 0 to 10 past a box from 2 to 4 leaves 0.2 to 0.4. Once nothing is left,
    // the segment misses.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = to[axis] - from[axis];
        // A segment level with this axis cannot be divided by its step. It is either between the
        // two faces all along, and the axis sets no limit, or outside, where lying exactly on a
        // face counts as outside.
        if (std::abs(step) < 1e-6f) {
            if (start <= box.min[axis] || start >= box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - start) / step, far = (box.max[axis] - start) / step;
        // A segment that runs towards smaller values meets the far face first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter >= leave) return false;
    }
    return true;
}

/// The bodies of the houses, shops and sheds as they are drawn: their tiers, from the ground up.
const std::vector<plan::Volume>& Buildings() {
    // Gathered on the first call and kept for the rest of the program, so pointers into it that
    // BodyCrossed returns stay valid.
    static const std::vector<plan::Volume> all = [] {
        std::vector<plan::Volume> bodies;
        for (const content::town::Quarter& quarter : Quarters()) {
            for (const content::town::Building& building : quarter.buildings) {
                if (building.kind == content::town::Building::Kind::Containers) continue;
                std::ranges::copy(building.Solids(), std::back_inserter(bodies));
            }
        }
        return bodies;
    }();
    return all;
}

// Returns the first body in list order, not the nearest to the cop, and null if the line is clear.
// The pointer is to the full body and not to the shrunk copy.
const plan::Volume* BodyCrossed(Vec3 from, Vec3 to) {
    for (const plan::Volume& body : Buildings()) {
        // Shrunk a little, so that a line that grazes a wall's face is not counted as through it.
        plan::Volume inner = body;
        inner.area = {body.area.minX + 0.1f, body.area.minZ + 0.1f, body.area.maxX - 0.1f, body.area.maxZ - 0.1f};
        inner.bottom += 0.1f;
        inner.top -= 0.1f;
        if (Crosses(from, to, inner)) return &body;
    }
    return nullptr;
}

// Judges by the footprint alone: the height of the point plays no part, so callers may pass any y.
// The margin widens the footprint on each side.
bool InsideABuilding(Vec3 point, float margin) {
    return std::ranges::any_of(Buildings(),
                               [&](const plan::Volume& body) { return body.area.Grown(margin).Contains(point); });
}

std::optional<float> GroundAt(float x, float z) {
    // Casts straight down and wants the terrain to be the first thing hit. A roof or another solid
    // above it gives nothing, and so does a column without terrain, which keeps spots off
    // buildings.
    const auto hit = CastLine({x, 60, z}, {x, -5, z}, MaskOf(Layer::Terrain, Layer::Default), Triggers::Ignore);
    if (!hit || hit->object().Layer() != Layer::Terrain) return {};
    return hit->point.y;
}

/// The police's own test: from a metre above the cop to a metre above the robber's proxy, on the buildings' layer and
/// the proxy's.
bool PoliceSees(Vec3 cop, Vec3 robber) {
    // Seen means that the proxy is the first thing on the line. A wall in between is hit earlier
    // and lacks the tag, and a line that hits nothing counts as unseen.
    const auto hit = CastLine(cop + Vec3::up, robber + Vec3::up, MaskOf(Layer::Default, Layer::PlayerPosition));
    return hit && hit->HasTag(Tag::PlayerPosition);
}

class SightLines : public Heist {};

/// A robber in the yards and streets round a gas station, and cops all round him within their range: a cop who is said
/// to see him never does so through a house, a shop or a shed.
TEST_F(SightLines, NoCopSeesTheRobberThroughABuilding) {
    for (const SiteId station : {SiteId::GasStation1, SiteId::GasStation2}) {
        StartAt(station);
        const Vec3 centre = plan::SiteOf(station).front;
        int robberSpots = 0, lines = 0, crossing = 0, sightings = 0, throughBodies = 0, fromInsideWalls = 0,
            wallLines = 0;
        for (float dx = -250; dx <= 250; dx += 35) {
            for (float dz = -250; dz <= 250; dz += 35) {
                const float out = std::hypot(dx, dz);
                // Keeps a ring round the station, leaving out its nearest 40 m and the corners of
                // the grid.
                if (out < 40 || out > 250) continue;
                const std::optional<float> ground = GroundAt(centre.x + dx, centre.z + dz);
                // Built before the ground is known to exist, hence the fallback to 0. The next
                // line drops the spot if there was none.
                const Vec3 spot{centre.x + dx, ground.value_or(0), centre.z + dz};
                if (!ground || InsideABuilding(spot, 0.6f)) continue;
                PlacePlayer({spot, plan::north});
                RunFor(0.5f);
                // Read back after half a second of play, because the proxy is what the cast has to
                // hit and it need not be exactly at the chosen spot.
                const Vec3 robber = Singleplayer::Instance()->playerPosition->position();
                ++robberSpots;
                for (float cx = -96; cx <= 96; cx += 6) {
                    for (float cz = -96; cz <= 96; cz += 6) {
                        // Turns the square of 33 by 33 places into a disc that stays just within
                        // the 100 m range used for real cops in Witnesses.
                        if (Square(cx) + Square(cz) >= Square(99.f)) continue;
                        const std::optional<float> copGround = GroundAt(robber.x + cx, robber.z + cz);
                        if (!copGround) continue;
                        const Vec3 cop{robber.x + cx, *copGround, robber.z + cz};
                        const bool sees = PoliceSees(cop, robber);
                        const plan::Volume* body = BodyCrossed(cop + Vec3::up, robber + Vec3::up);
                        // Such a cop is tallied apart: his line starts at or in a wall, so it
                        // would blur the figures for open ground. Seeing through a body from there
                        // still fails the test.
                        if (InsideABuilding(cop, 0.3f)) {
                            // Against a wall, or standing in one.
                            ++wallLines;
                            if (body && sees) ++fromInsideWalls;
                            continue;
                        }
                        ++lines;
                        // Counts lines with a building in the way whether he sees or not, to show
                        // that there was something to block the view.
                        crossing += body != nullptr;
                        if (!sees) continue;
                        ++sightings;
                        if (!body) continue;
                        // Reports the first eight places in full and only counts the rest, so a
                        // broken test stays readable. The total is checked at the end.
                        if (throughBodies++ < 8) {
                            ADD_FAILURE() << fmt::format(
                                "robber at ({:.0f}, {:.0f}) seen from ({:.0f}, {:.0f}) through a body from ({:.1f}, "
                                "{:.1f}) to ({:.1f}, {:.1f}), {:.1f} to {:.1f} m high",
                                robber.x, robber.z, cop.x, cop.z, body->area.minX, body->area.minZ, body->area.maxX,
                                body->area.maxZ, body->bottom, body->top);
                        }
                    }
                }
            }
        }
        fmt::print(
            "station {}: {} robber spots, {} lines from open ground, {} of them through a building, {} sightings, {} "
            "through a building; "
            "{} lines from cops against or in a wall, {} of them seeing through it\n",
            static_cast<int>(station), robberSpots, lines, crossing, sightings, throughBodies, wallLines,
            fromInsideWalls);
        // These minimums keep the test from passing on nothing: with no spots, no sightings or no
        // buildings in the way, the zeros below would hold by themselves.
        EXPECT_GT(robberSpots, 20);
        EXPECT_GT(sightings, lines / 10);
        EXPECT_GT(crossing, lines / 10) << "too few lines had a building in their way to tell";
        EXPECT_EQ(throughBodies, 0);
        EXPECT_EQ(fromInsideWalls, 0);
        Quit();
    }
}

/// Every cop on duty who sees the robber now by the police's own test, and not just the first.
std::vector<Object*> Witnesses(Vec3 robber) {
    std::vector<Object*> found;
    const auto add = [&](Object* cop) {
        // Empty slots come as null and are skipped. Comparing squares spares a root, so 100 m is
        // the limit.
        if (cop && SqrDistance(cop->position(), robber) < Square(100.f) && PoliceSees(cop->position(), robber))
            found.push_back(cop);
    };
    using enum ActorsManager::Loaded;
    const ActorsManager& actors = *ActorsManager::Instance();
    // Cops are kept in three places, as peds, as actors and in vehicles, and each has its own
    // count to go through.
    for (int i = 0; i < actors.LoadedPedsCount(); ++i) add(actors.GetOnDutyCop(i, Peds));
    for (int i = 0; i < actors.LoadedActorsCount(); ++i) add(actors.GetOnDutyCop(i, Actors));
    const VehicleStreamer& vehicles = *VehicleStreamer::Instance();
    for (int i = 0; i < vehicles.LoadedVehiclesCount(); ++i) add(vehicles.GetOnDutyCop(i));
    return found;
}

/// A wanted robber who hides in the yards behind the houses, 150 to 250 m from the shop, with the police out after him:
/// each sighting is logged, and none passes through a building or starts inside one.
TEST_F(SightLines, TheRobberHidingInTheYardsIsSeenOnlyThroughOpenGround) {
    for (const SiteId station : {SiteId::GasStation1, SiteId::GasStation2}) {
        site = station;
        StartAs(Robber, OutsideOf(station));
        KeepAlive();
        RunFor(3);
        Singleplayer::Instance()->SetWantedLevel(2);
        const Vec3 centre = plan::SiteOf(station).front;
        int hides = 0, samples = 0, seenSamples = 0, sightings = 0, through = 0, fromInside = 0;
        // 24 directions at three distances make at most 72 places, before those without ground, in
        // a building or far from one are dropped.
        for (float angle = 0; angle < 360; angle += 15) {
            for (const float out : {150.f, 200.f, 250.f}) {
                const float x = centre.x + out * std::cos(Radians(angle)),
                            z = centre.z + out * std::sin(Radians(angle));
                const std::optional<float> ground = GroundAt(x, z);
                if (!ground || InsideABuilding({x, 0, z}, 0.6f)) continue;
                // Only the yards: a building within 15 m.
                const bool yard = std::ranges::any_of(
                    Buildings(), [&](const plan::Volume& body) { return body.area.Grown(15).Contains(x, z); });
                if (!yard) continue;
                ++hides;
                PlacePlayer({{x, *ground, z}, plan::north});
                // The stars may run out while he hides, and without any the search would be over.
                // They are renewed only then, so a running search is not disturbed.
                if (WantedLevel() == 0) Singleplayer::Instance()->SetWantedLevel(2);
                // Eight seconds in each place, looked at every two, give the cops time to move and
                // see him from new angles.
                for (int sample = 0; sample < 4; ++sample) {
                    RunFor(2);
                    ++samples;
                    const Vec3 robber = Singleplayer::Instance()->playerPosition->position();
                    const std::vector<Object*> seeing = Witnesses(robber);
                    if (!seeing.empty()) ++seenSamples;
                    for (const Object* cop : seeing) {
                        ++sightings;
                        const Vec3 at = cop->position();
                        const plan::Volume* body = BodyCrossed(at + Vec3::up, robber + Vec3::up);
                        // Without a margin, only a cop within the footprint itself counts here,
                        // unlike the grid test, which also sets apart those close to a wall.
                        const bool inside = InsideABuilding(at, 0);
                        through += body != nullptr;
                        fromInside += inside;
                        fmt::print("  seen at ({:.0f}, {:.0f}) by {} at ({:.1f}, {:.1f}) {:.0f} m away{}{}\n", robber.x,
                                   robber.z, cop->Name(), at.x, at.z, Distance(at, robber),
                                   body ? " THROUGH A BUILDING" : ", over open ground",
                                   inside ? " from inside a footprint" : "");
                    }
                }
            }
        }
        fmt::print(
            "station {}: {} hiding places in yards, {} searches, {} with a cop who sees him, {} sightings, {} "
            "through a building, {} from inside one\n",
            static_cast<int>(station), hides, samples, seenSamples, sightings, through, fromInside);
        // Only the number of hiding places has a minimum. How often he was seen is printed but not
        // checked.
        EXPECT_GT(hides, 10);
        EXPECT_EQ(through, 0);
        EXPECT_EQ(fromInside, 0);
        Quit();
    }
}

}  // namespace
}  // namespace corvadine
