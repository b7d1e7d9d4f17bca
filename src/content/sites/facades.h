#pragma once

#include <functional>
#include "content/kit/lettering.h"
#include "content/kit/mesh_builder.h"
#include "content/plan/sites.h"
#include "platform/math/random.h"

namespace corvadine::content {

/// A site's building about its street door. What rises over its roof and stands apart, such as a flag or a dome, goes
/// into `raised`: the houses in front may hide the rest of the building while that still shows over them.
void ModelFacade(MeshBuilder& mesh, MeshBuilder& raised, const plan::Site& site);

/// The parts that the buildings are put together from. What belongs on a wall is modelled on the plane z = 0 and
/// stands out towards -z, which is how the front wall lies.
namespace facade {

struct Building {
    MeshBuilder& mesh;
    const plan::Site& site;
    float width, height, depth;
    Color brand;
    RandomSource& luck;
    /// For what rises over the roof and stands apart from the walls.
    MeshBuilder& raised;

    /// The walls, with the openings of a shop, and a flat roof behind a parapet.
    void Shell(Color wall, Color trim) const;
    /// A moulding right round the building.
    void Band(float y, float thickness, float reach, Finish finish) const;
    /// Calls `model(length, isFront)` on each of the four walls, with the middle of its foot as the origin.
    void OnEachWall(const std::function<void(float, bool)>& model) const;
    /// Some have a blind drawn, which shines at night.
    void Window(Vec2 centre, Vec2 size, Color frame) const;
    /// Along a wall of this length, leaving `gap` metres free in its middle.
    void WindowRow(float length, float y, Vec2 size, float spacing, Color frame, float gap = 0) const;
    void RoofPlant(int units) const;
    /// The porch's plants, as palms or as clipped shrubs.
    void Planters(bool palms) const;
};

/// Striped, and sloping down from `y`.
void Awning(MeshBuilder& mesh, float x, float y, float width, Color stripe);
/// Raised letters on a plate, both lit at night.
void Signboard(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size, Color plate, Color letters);
void Lantern(MeshBuilder& mesh, Vec2 at, Color light);
void Flag(MeshBuilder& mesh, Vec3 foot, Color cloth);
/// A flat disc that faces -z.
void Roundel(MeshBuilder& mesh, Vec3 centre, float radius, Finish finish, int sides = 16);
void Star(MeshBuilder& mesh, Vec3 centre, float radius, Finish finish);

// shop_facades.cpp
void GasStation(const Building& building);
void BetCenter(const Building& building);
void JewelryStore(const Building& building);
void WatchShop(const Building& building);

// landmark_facades.cpp
void CentralBank(const Building& building);
void Casino(const Building& building);
void BlueCorp(const Building& building);
void PoliceStation(const Building& building);

}  // namespace facade

}  // namespace corvadine::content
