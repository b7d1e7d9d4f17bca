#pragma once

#include "content/characters/character_builder.h"
#include "content/plan/island.h"
#include "content/streets/actors.h"
#include "core/singleplayer.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "player/character/low_weapon_info.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/shooting_controller.h"
#include "support/play.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {

/// The middle of an empty street, with nobody in it but those whom a test puts there.
class Combat : public Play {
protected:
    using Role = content::Role;

    void StartInTheStreet(int team) {
        StartAs(team, street);
        EmptyTheStreets();
        RunFor(0.5f);
    }

    /// He faces the player as a pedestrian, who goes his way along the pavement and runs when he is disturbed.
    CharacterInfo& Stand(Role role, float ahead, float right = 0) {
        CharacterInfo& character = Statue(role, ahead, right);
        AICharacterController& mind = *character.object().Get<AICharacterController>();
        mind.SetEnabled(true);
        mind.MakePedestrian();
        RunFrames(2);
        return character;
    }

    /// He faces the player with no mind of his own: he stays where he is and looks where he looked, whatever happens.
    CharacterInfo& Statue(Role role, float ahead, float right = 0) {
        const Pose pose{street.Offset(right, 0, ahead), Quat::Yaw(street.yaw + 180)};
        Object& actor = Instantiate([&]() -> Object& { return content::BuildActor({role}, pose).object(); });
        actor.Get<AICharacterController>()->SetEnabled(false);
        return *actor.Get<CharacterInfo>();
    }

    /// Another player's character, aiming this weapon past the player.
    CharacterInfo& PlaceAvatar(int skinId, int weaponIndex, float ahead, float right) {
        Ref<LowWeaponInfo> weapon;
        Object& avatar = Instantiate([&]() -> Object& {
            Object& root = NewObject("Avatar", street.Offset(right, 0, ahead), Quat::Yaw(street.yaw + 115));
            weapon = content::AddAvatar(root, skinId % 2, skinId / 2).weapons[weaponIndex - 1];
            return root;
        });
        CharacterInfo& info = *avatar.Get<CharacterInfo>();
        weapon->object().SetActive(true);
        info.ToggleAim(true);
        info.SetWeapon(weapon);
        return info;
    }

    void DrawNew(int index, int rounds) {
        GiveWeapon(index, rounds);
        DrawWeapon(index);
    }

    /// Where a shot or a blast troubles nobody.
    void FaceTheSky() { Face(street.Offset(0, 30, 30)); }
    static ShootingController& Sights() { return *ShootingController::Instance(); }

    const plan::Street& road = plan::Streets()[plan::Streets().size() / 2];
    const plan::Spot street{road.carriageway.CenterAt(plan::streetLevel), road.runsEastWest ? plan::east : plan::north};
};

}  // namespace corvadine
