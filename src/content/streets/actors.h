#pragma once

#include "content/characters/look.h"
#include "platform/math/quat.h"

namespace corvadine {
class AICharacterController;
class ActorsManager;
class Object;
}  // namespace corvadine

namespace corvadine::content {

/// An AI character standing on this pose, with the brains and weapons of his role. Everyone but a civilian is armed,
/// and so can be hurt; clerks and guards are the static actors of the job sites.
AICharacterController& BuildActor(Look look, Pose pose = {}, Object* parent = nullptr);

/// An unarmed static actor, who cannot be hurt.
AICharacterController& BuildBystander(Look look, Pose pose, Object* parent);

/// The single-player pools with a template for every role.
ActorsManager& BuildActorPools();

}  // namespace corvadine::content
