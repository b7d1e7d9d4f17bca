#pragma once

#include "content/kit/mesh_builder.h"

namespace corvadine::content {

namespace finish {
inline constexpr Finish chrome = Finish(palette::chrome).Glossy(1);
inline constexpr Finish plastic{palette::charcoal};
inline constexpr Finish shadow{palette::black};
inline constexpr Finish window = Finish(Color::Hex(0x1E3448, 0.62f)).Glossy(0.9f);

constexpr Finish Lacquer(Color color) {
    return Finish(color).Glossy(0.45f);
}
}  // namespace finish

/// A vehicle's meshes, which all its copies share. The ones that it does not have are empty.
struct VehicleMeshes {
    /// White where the vehicle can be had in several colours.
    MeshPtr paint, secondPaint;
    MeshPtr trim, glass, lamps;
    /// Stands in for the trim, the glass and the wheels from afar.
    MeshPtr distant;
    MeshPtr driver;
    MeshPtr shadow;
};

/// A vehicle's meshes in the making.
struct Coachwork {
    Finish coat = finish::Lacquer(Color::white);
    Finish secondCoat = coat;
    MeshBuilder paint{}, secondPaint{}, trim{}, glass{}, lamps{}, distant{}, driver{}, shadow{};

    /// Someone who sits with his shoulders just above `seat`.
    void AddDriver(Vec3 seat, Color clothes, bool cap);
    /// Darkens the ground under an (x, z) size, `z` ahead of the origin, with a soft edge.
    void AddShadow(Vec2 size, float z);
    /// Writes on both flanks, which lie `side.x` from the middle.
    static void Inscribe(MeshBuilder& mesh, std::string_view text, Vec3 side, float height, Finish finish);

    VehicleMeshes Build();
};

/// A glow that fades from `near` to nothing at `far`; each edge runs from left to right.
void AddLightFan(MeshBuilder& mesh, std::pair<Vec3, Vec3> near, std::pair<Vec3, Vec3> far, Color color);

}  // namespace corvadine::content
