#pragma once

#include <optional>

#include "net/model/records.h"
#include "platform/scene/component.h"

namespace corvadine {

class CharacterInfo;
class Grenade;
class MPVehicleInfo;

/// Uploads what this client is the source of: the player on foot, the vehicles that it drives and its grenades in
/// flight. Uploads may be lost, so a state that has stopped changing is repeated a few times before it is held back.
class MPClientPositionsUpdate final : public Component {
public:
    /// The server has seen the teleport, so records may carry the clock again.
    void ServerTeleportConfirmation();

    std::vector<Ref<Grenade>> grenadesToSync;

private:
    void Start() override;
    void LateUpdate() override;

    std::optional<PlayerPositionInfo> SamplePlayer();
    void MarkTeleport(PlayerPositionInfo& record);
    std::optional<VehiclePositionInfo> SampleVehicle(MPVehicleInfo& slot);
    std::vector<OtherPositionsInfo> SampleGrenades();

    Ref<CharacterInfo> playerCharacterInfo;
    float lastPositionsUpdate = 0;
    /// The player as last sent.
    Vec3 myLastPosition;
    float myLastRotation = 0;
    float myLastAim = 0;
    bool lastCrouchStatus = false;
    /// Ticks in a row in which he did not change.
    int thresEvades = 0;
    /// The number of the teleport that awaits confirmation, or of the next one, and that of the last one sent.
    int teleportIndex = 1;
    int lastTeleportIndex = 0;
};

}  // namespace corvadine
