#pragma once

#include "content/kit/mesh_builder.h"
#include "content/plan/sites.h"
#include "platform/math/random.h"

namespace corvadine::content {

/// All the fixtures of a site, in world space.
void ModelFurniture(MeshBuilder& mesh, const plan::Site& site);
/// The dark patches under them, for `ShadowMaterial()`.
void ModelFurnitureShadows(MeshBuilder& mesh, const plan::Site& site);

/// The models of the fixtures. Each stands on the origin, fills its size and has its front towards -z.
namespace furniture {

struct Piece {
    MeshBuilder& mesh;
    float width, height, depth;
    plan::SiteKind site;
    Color brand;
    RandomSource& luck;

    float Front() const { return -depth / 2; }
    /// The middles of the equal parts of the width that come nearest to `spacing` metres each.
    std::vector<float> Across(float spacing) const;
};

// Parts of several pieces, which stand on `foot`.
void Chair(MeshBuilder& mesh, Vec3 foot, float yaw, Color cloth);
void Stool(MeshBuilder& mesh, Vec3 foot, Color cloth);
void Monitor(MeshBuilder& mesh, Vec3 foot, float yaw);
void Bottle(MeshBuilder& mesh, Vec3 foot, Color color);
void Carton(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color);

// furniture_shops.cpp
void Atm(const Piece& piece);
void CanisterRack(const Piece& piece);
void Counter(const Piece& piece);
void Crates(const Piece& piece);
void DisplayCase(const Piece& piece);
void Fridge(const Piece& piece);
void Shelf(const Piece& piece);
void StorageRack(const Piece& piece);

// furniture_offices.cpp
void Bench(const Piece& piece);
void Cabinet(const Piece& piece);
void Desk(const Piece& piece);
void Kitchen(const Piece& piece);
void MeetingTable(const Piece& piece);
void Pillar(const Piece& piece);
void Plant(const Piece& piece);
void Reception(const Piece& piece);
void Sofa(const Piece& piece);
void Table(const Piece& piece);
void WaterCooler(const Piece& piece);

// furniture_gaming.cpp
void Bar(const Piece& piece);
void CardTable(const Piece& piece);
void Roulette(const Piece& piece);
void Screens(const Piece& piece);
void SlotMachines(const Piece& piece);

// furniture_secure.cpp
void Bunk(const Piece& piece);
void CashTable(const Piece& piece);
void Console(const Piece& piece);
void DepositBoxes(const Piece& piece);
void GunRack(const Piece& piece);
void Lockers(const Piece& piece);
void Safe(const Piece& piece);
void ServerRack(const Piece& piece);

/// The safe's opening, as its door and its cash must fit it: from the lock's side to the hinge's, and upwards.
constexpr Rect safeOpening{{-0.33f, 0.25f}, {0.55f, 1.55f}};
constexpr std::array safeShelves{0.25f, 0.7f, 1.12f};
/// The console's screen, on the plane z = `consoleScreenZ`.
constexpr Rect consoleScreen{{-0.6f, 1.05f}, {0.6f, 1.72f}};
constexpr float consoleScreenZ = 0.08f;

}  // namespace furniture

}  // namespace corvadine::content
