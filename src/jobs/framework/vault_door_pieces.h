#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class RigidBody;

/// What a vault door turns into when it is blown: a slab that falls flat and fragments that fly.
class VaultDoorPieces final : public Component {
public:
    static constexpr int pieceCount = 7;

    Ref<RigidBody> mainDoor;
    std::array<Ref<RigidBody>, pieceCount> pieces;
    /// The blast pushes from here.
    Ref<Object> explosion;
    /// Where the slab comes to rest: a world position and Euler angles.
    Vec3 endPos, endRot;

    /// Shows the end at once when it is not live.
    void Explode();
    void ShowAsAlreadyExploded();
    void Hide();

private:
    void Validate(Wiring& wiring) const override;

    void RestorePoses();
    void ShowPieces(bool shown);
    Routine Topple();
    Routine ClearDebris();

    /// The slab's and then the pieces', taken while the door is still whole.
    std::vector<Pose> originalPoses;
};

}  // namespace corvadine
