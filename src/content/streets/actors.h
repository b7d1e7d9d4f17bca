#pragma once

#include "platform/math/quat.h"

namespace corvadine {
class AICharacterController;
class ActorsManager;
class Object;
}  // namespace corvadine

namespace corvadine::content {

/// Who an AI character is: his looks, his brains and the weapons that jobs choose from by index.
enum class Role {
    Civilian,
    StreetCop,
    Swat,
    Fbi,
    Gangster,
    ModernRobber,
    SuitRobber,
    // The static actors of the job sites. A clerk and a guard are armed, so they can be hurt; a bystander cannot.
    Clerk,
    Guard,
    Bystander,
};

/// An AI character standing on this pose. Variants of a role differ in face and clothes.
AICharacterController& BuildActor(Role role, int variant = 0, Pose pose = {}, Object* parent = nullptr);

/// The single-player pools with a template for every role.
ActorsManager& BuildActorPools();

}  // namespace corvadine::content
