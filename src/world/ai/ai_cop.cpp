/*
 * Decides when a patrol spots a wanted player, with the cheap tests first and the line of sight
 * last. AICop spaces its looks by a random wait, and AICharacterController turns a true result
 * into an alert.
 */
#include "world/ai/ai_cop.h"

#include "core/layers.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "platform/scene/time.h"
#include "player/player_position.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {
namespace {

constexpr float sightRange = 60;
constexpr float sightAngleOnFoot = 90;
constexpr LayerMask sightLayers = defaultCastLayers & ~MaskOf(Layer::VehicleColliderFC, Layer::CameraObstacle);

}  // namespace

bool NoticesWantedPlayer(const Object& patrol, float maxAngle) {
    const Singleplayer& rules = *Singleplayer::Instance();
    if (rules.PlayerWantedLevel() <= 0) return false;
    if (rules.PlayerInWantedArea() && rules.InWantedArea(patrol.position())) return true;

    const Vec3 player = PlayerPosition::Instance()->position();
    const Vec3 way = player - patrol.position();
    if (SqrLength(way) >= Square(sightRange) || Angle(patrol.transform().Forward(), way) >= maxAngle) return false;
    const std::optional<CastHit> hit = CastLine(patrol.position() + Vec3::up, player, sightLayers);
    // The first thing hit must carry the player's tag; a line that hits nothing counts as unseen.
    return hit && hit->HasTag(Tag::PlayerPosition);
}

bool AICop::UpdateOffDutyCop() {
    if (handicap > 0) {
        handicap -= Time::Delta();
        return false;
    }
    // Random waits of 0.5 to 1.5 seconds keep cops from looking in step.
    handicap = object().Get<AICharacterController>()->dice.Range(0.5f, 1.5f);
    return NoticesWantedPlayer(object(), sightAngleOnFoot);
}

}  // namespace corvadine
