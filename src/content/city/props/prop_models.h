#pragma once

#include "content/kit/mesh_builder.h"

/// The models of `PropType`. The number picks a colour or a shape.
namespace corvadine::content::town::model {

/// A faceted, lumpy ball that is lighter on top: a crown of leaves, a bush, a stone.
void Lump(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Color color, int seed);

/// The middles of a traffic light's two heads, whose lamps lie this far apart, red on top.
inline constexpr Vec3 signalHeads[] = {{5.6f, 5.3f, 0.2f}, {0, 2.9f, 0.3f}};
inline constexpr float signalLampPitch = 0.36f;
inline constexpr float signalLampRadius = 0.14f;

inline constexpr Vec3 streetLampBulb{0, 7.05f, 2};
inline constexpr Vec3 lanternBulb{0, 3.85f, 0};
inline constexpr Vec3 lighthouseBulb{0, 25.4f, 0};
/// Inside the rim, and inside the ring round its cascade that catches the jets.
inline constexpr Vec2 pondSize{36, 20};
inline constexpr Vec2 pondRingSize{8, 8};
inline constexpr float pondWaterLevel = 0.25f;
/// The marble walls round a pond and its ring are as thick, and stand as high, as this.
inline constexpr float pondRim = 0.8f, pondRing = 0.4f, pondWallHeight = 0.5f;
/// The columns that carry a bandstand's roof stand round a ring, between the corners of its floor.
inline constexpr int bandstandSides = 8;
inline constexpr float bandstandColumnRing = 4.4f;
inline constexpr float bandstandColumnTop = 4;
/// The top of a parasol's pole, where its shade meets.
inline constexpr float parasolHeight = 2.55f;
/// A lifeguard tower's four legs stand at these corners and carry its floor, whose top lies this high.
inline constexpr float lifeguardLegs = 1.2f;
inline constexpr float lifeguardFloor = 2.43f;
/// A big wheel turns on a hub between two A-frames, whose feet stand at these corners. Its cabins hang from pins round
/// its rim, each body this far below its pin, and this wide, high and deep.
inline constexpr float bigWheelRadius = 17;
inline constexpr Vec3 bigWheelHub{0, bigWheelRadius + 3.4f, 0};
inline constexpr Vec2 bigWheelFeet{9, 3.6f};
inline constexpr float bigWheelFrameTop = 2, bigWheelStrutRadius = 0.45f, bigWheelRimOut = 1.3f;
inline constexpr int bigWheelCabins = 14;
inline constexpr float bigWheelCabinDrop = 2.9f;
inline constexpr Vec3 bigWheelCabinSize{2.5f, 2.9f, 2.1f};
Vec3 BigWheelPin(int cabin);

void StreetLamp(MeshBuilder& mesh, int variant);
void Lantern(MeshBuilder& mesh, int variant);
void TrafficLight(MeshBuilder& mesh, int variant);
void Bench(MeshBuilder& mesh, int variant);
void Bin(MeshBuilder& mesh, int variant);
void Hydrant(MeshBuilder& mesh, int variant);
void Mailbox(MeshBuilder& mesh, int variant);
void Dumpster(MeshBuilder& mesh, int variant);
void Crates(MeshBuilder& mesh, int variant);
void Barrels(MeshBuilder& mesh, int variant);
void PicketFence(MeshBuilder& mesh, int variant);

void Tree(MeshBuilder& mesh, int variant);
void FarTree(MeshBuilder& mesh, int variant);
void Poplar(MeshBuilder& mesh, int variant);
void FarPoplar(MeshBuilder& mesh, int variant);
void Pine(MeshBuilder& mesh, int variant);
void FarPine(MeshBuilder& mesh, int variant);
void Palm(MeshBuilder& mesh, int variant);
void FarPalm(MeshBuilder& mesh, int variant);
void Bush(MeshBuilder& mesh, int variant);
void Hedge(MeshBuilder& mesh, int variant);
void FlowerBed(MeshBuilder& mesh, int variant);
void Boulder(MeshBuilder& mesh, int variant);

void Bollard(MeshBuilder& mesh, int variant);
void Parasol(MeshBuilder& mesh, int variant);
void BeachHut(MeshBuilder& mesh, int variant);
void LifeguardTower(MeshBuilder& mesh, int variant);
void Sailboat(MeshBuilder& mesh, int variant);
void Freighter(MeshBuilder& mesh, int variant);

void Fountain(MeshBuilder& mesh, int variant);
void Pond(MeshBuilder& mesh, int variant);
void Bandstand(MeshBuilder& mesh, int variant);
void Tank(MeshBuilder& mesh, int variant);
void Crane(MeshBuilder& mesh, int variant);
void Lighthouse(MeshBuilder& mesh, int variant);
void BigWheel(MeshBuilder& mesh, int variant);

}  // namespace corvadine::content::town::model
