#pragma once

#include <vector>

#include "content/characters/look.h"
#include "platform/scene/object.h"

namespace corvadine {
class CharacterInfo;
class LowWeaponInfo;
}  // namespace corvadine

namespace corvadine::content {

/// What the builder of an actor or an avatar needs of the person that it has added.
struct Character {
    CharacterInfo& info;
    Object& head;
    /// Hidden, in the order asked for, under the holder on the chest.
    std::vector<Ref<LowWeaponInfo>> weapons;
};

/// Makes `root`, whose origin is between the feet, a person: tag and layer, an upright RigidBody with its capsule,
/// CharacterInfo with 100 health and the types that suit the role, the animated model, IK, the ragdoll's driver and
/// the weapons of these indexes. The caller adds whatever moves him, and sets `isAI` or `mpJobId`.
///
/// His legs keep pace with the ground; they look best at about 1.4 m/s walking, 5 jogging and 6 or more running.
Character AddCharacter(Object& root, Look look, const std::vector<int>& weaponIndexes = {});

/// Another player: a kinematic character with footsteps and all 18 weapons in the order of their indexes.
Character AddAvatar(Object& root, int team, int skinId);

Look AvatarLook(int team, int skinId);

/// A model for show, with no body and no rules, who stands on `parent` and holds this weapon, if any.
Object& AddFigure(Object& parent, Look look, int weaponIndex = 0);

}  // namespace corvadine::content
