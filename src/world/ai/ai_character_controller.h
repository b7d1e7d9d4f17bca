#pragma once

#include "platform/math/random.h"
#include "platform/navigation/nav_area.h"
#include "platform/scene/component.h"

namespace corvadine {

class AIAggressive;
class AICop;
class AIPedestrian;
class CharacterInfo;
class Door;
class NavAgent;
class RigidBody;
struct LinkCrossing;

/// The body of every AI human. It runs one of the two brains, moves the rigid body after the agent, opens doors on the
/// way, and dies.
class AICharacterController final : public Component {
public:
    enum class AITypes { Pedestrian, Aggressive };

    /// In place of an index into the character's weapons.
    static constexpr int randomWeapon = -1;

    Ref<CharacterInfo> characterInfo;
    Ref<AIPedestrian> aiPedestrian;
    /// Civilians have none.
    Ref<AIAggressive> aiAggressive;
    /// Only street cops have one.
    Ref<AICop> aiCop;
    Ref<RigidBody> rigidBody;
    Ref<NavAgent> agent;
    /// Metres a second; every pace is a multiple of it.
    float defaultWalkingSpeed = 1.4f;

    /// A static actor that is not streamed in before the player has once been out of range.
    bool inverseStream = false;
    /// It is in the pools' `actorsStatic`: it keeps its post and its orders while it is streamed out.
    bool _static = false;
    /// It belongs to the pedestrian pool.
    bool createdAsPed = false;
    /// A lethal hit makes it run away instead.
    bool dontDie = false;
    /// The chance in both brains. Each time it enters the world it draws a new stream from where it enters, so that
    /// what it does depends on its own story and not on how many others came before.
    RandomSource dice{0};

    AITypes ActiveAI() const { return activeAI; }
    bool IsCop() const { return aiCop; }
    bool IsPedestrianOnly() const { return !aiAggressive; }
    /// A living street cop who has drawn his weapon.
    bool IsCopAlerted() const;
    bool IsDead() const { return dead; }
    bool IsPedAlerted() const;
    AIAggressive* GetAggressiveAI() const { return aiAggressive; }
    /// Whether the player is a cop and this is no robber.
    bool SameTeam() const;

    /// The target may be null.
    void MakeAggressive(Object* target, int weapon, bool asStatic);
    void MakePedestrian();
    /// Runs there and leaves the scene.
    void SendToObjective(Object* objective);
    /// For some seconds it looks further and wider for its way, opens doors and cannot die. With `firstSpawn` it also
    /// starts afresh as a running pedestrian.
    void IncreaseInteligence(float time, float searchDistance, AreaMask allowedAreas, bool firstSpawn);

    /// A civilian flees and a street cop attacks; with `late` he takes a moment to draw.
    void SetAlerted(Object* enemy, bool late);
    /// It was hurt and lives.
    void GetHit(Object* enemy);
    void AfterTasered(Object* enemy);
    void GetDead();
    /// A multiple of the walking speed; 0 stands still.
    void AdjustMovement(float speed);

    /// Alive and at full health again.
    void Respawned();
    /// Both brains off and empty.
    void FullCharacterReset();

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StepUpdate() override;

    void EnableAI(AITypes ai);
    void StartRunning();
    Routine StayInteligent(float time);

    // ai_character_controller_movement.cpp
    void StandStill();
    void FollowAgent();
    bool OpensDoors() const;
    void CrossLink(const LinkCrossing& link);
    bool WaitForDoor(const LinkCrossing& link);
    void LeaveLink();
    void SetCollisionsDisabled(bool disabled);

    AITypes activeAI = AITypes::Pedestrian;
    bool dead = false;
    float bodyDisposeTimer = 0;
    bool inteligent = false;

    /// While it crosses a link the body passes through everything.
    bool collisionsDisabled = false;
    bool searchedForDoor = false;
    /// The door that it has opened and waits for, and for how long it has.
    Ref<Door> currentDoor;
    float waitMaxTime = 0;
};

}  // namespace corvadine
