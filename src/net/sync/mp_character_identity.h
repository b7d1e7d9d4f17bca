#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class CharacterInfo;
class LowWeaponInfo;
class MPFloatingNickname;

/// Makes a character the avatar of a remote player, and replays his choice of weapon and his shooting.
class MPCharacterIdentity final : public Component {
public:
    static constexpr int noIcon = -1;
    /// Where the avatar of a player who is not in the city waits.
    static constexpr Vec3 parkingPlace{9999, 123, 9999};

    /// 0 is the bare hands.
    void SetWeapon(int id);
    /// A single shot, or the start or end of a burst.
    void ToggleShooting(bool val);

    Ref<CharacterInfo> characterInfo;
    Ref<Object> characterHead;
    /// Entry i is weapon i + 1. They hang from the hand.
    std::vector<Ref<LowWeaponInfo>> weapons;
    /// Which template this is.
    int team = 0;
    int skinId = 0;

    /// The connection id of the player shown; 0 while the avatar is free.
    int owner = 0;
    Ref<MPFloatingNickname> floatingName;
    /// His dot on the maps.
    int iconId = noIcon;

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;

    void WeaponShot();
    Routine AutomaticShooting();

    RoutineHandle automaticShooting;
    /// Shots of the running burst that were fired after he died.
    int deadShoots = 0;
};

}  // namespace corvadine
