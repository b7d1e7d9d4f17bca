/*
 * Gives driving tests a flat, empty square 1800 units wide. Open lays it, puts the player at its
 * centre and starts recording the worst tilt, so it comes before TakeCar, which seats him, and
 * ReachKph, which speeds up.
 */
#pragma once

#include "core/layers.h"
#include "platform/physics/collider.h"
#include "support/play.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {

/// A level field far out at sea, where nothing is in the way.
class ProvingGround : public Play {
protected:
    static constexpr Vec3 start{1800, 3, 0};

    void Open() {
        StartAs(Robber);
        EmptyTheStreets();
        Object& field = NewObject("Field", start);
        field.SetLayer(Layer::Terrain);
        // The corners are relative to the object, so the ground spans x from 900 to 2700 at height
        // 3.
        field.Add<MeshCollider>(
            MakeCollisionMesh({{-900, 0, -900}, {-900, 0, 900}, {900, 0, 900}, {900, 0, -900}}, {0, 1, 2, 0, 2, 3}));
        PlacePlayer({start});
        // Frames on foot are left out, so only driving counts towards the tilt.
        beforeEachFrame.emplace_back([this] {
            if (Controller().IsInVehicle())
                worstTilt = std::max(worstTilt, Angle(Vehicle().transform().Up(), Vec3::up));
        });
    }

    void TakeCar(int modelId) { EnterVehicle(PlaceVehicle(modelId, {Here().WithY(start.y) + Vec3{1.6f, 0, 0}})); }

    void ReachKph(float kph) {
        PressKey(Key::W);
        WaitUntil("the speed", [kph] { return Kph() >= kph; }, 20);
        ReleaseKey(Key::W);
    }

    static float Heading() { return Vehicle().transform().EulerAngles().y; }

    float worstTilt = 0;
};

}  // namespace corvadine
