#pragma once

#include "content/plan/island.h"
#include "net/sync/mp_character_identity.h"
#include "net/sync/mp_floating_nickname.h"
#include "platform/animation/animator.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/play_online.h"

namespace corvadine {

/// The other players, seen from the middle of a long street.
class SharedCity : public PlayOnline {
protected:
    /// So many metres down the street and to the right, facing back.
    plan::Spot Ahead(float metres, float right = 0) const {
        return {street.Offset(right, 0, metres), street.yaw + 180};
    }

    static CharacterInfo& BodyOf(const Peer& peer) { return *AvatarOf(peer).characterInfo; }
    static Transform& BoneOf(const Peer& peer, HumanBone bone) { return BodyOf(peer).animator->Bone(bone).transform(); }
    static float HeadHeight(const Peer& peer) {
        return BoneOf(peer, HumanBone::Head).Position().y - peer.spot.position.y;
    }
    static MPFloatingNickname& TagOf(const Peer& peer) { return *RecordOf(peer).NameTag(); }
    /// Health, then armour, from 0 to 1.
    static Vec2 BarsOf(const Peer& peer) { return {TagOf(peer).health->Fill(), TagOf(peer).armour->Fill()}; }

    /// The game seconds until the condition comes true.
    float SecondsUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds = 30) {
        const float start = Time::Now();
        WaitUntil(what, condition, timeoutSeconds);
        return Time::Now() - start;
    }

    /// As a player does it: through the map and its question.
    void ExitToMenu() {
        TapKey(Key::M);
        Tap("Main Menu");
        Tap("Confirm");
    }

    const plan::Street& road = plan::Streets()[plan::Streets().size() / 2];
    const plan::Spot street{road.carriageway.CenterAt(plan::streetLevel), road.runsEastWest ? plan::east : plan::north};
};

}  // namespace corvadine
