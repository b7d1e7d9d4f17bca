#pragma once

#include "server/game/health.h"

namespace corvadine::server {

/// Times the fuses, asks each thrower what his grenade has reached, and gives the verdict.
class Grenades {
public:
    Grenades(Roster& roster, Health& health, Fleet& fleet) : roster(roster), health(health), fleet(fleet) {}

    void OnThrow(Player& thrower, NetMsg_GrenadeThrowInfo info);
    void OnSamples(const Player& thrower, const std::vector<OtherPositionsInfo>& samples);
    void OnConfirmation(Player& thrower, const NetMsg_GrenadeConfirmation& confirmation);
    /// The grenades of one who leaves the server go off harmlessly.
    void Release(const Player& thrower);
    void Update(float elapsedSeconds);

private:
    struct Grenade {
        int thrower;
        int id;
        /// A `GrenadeKind`.
        int kind;
        Vec3 position;
        float fuseLeft = 0;
        /// How long the thrower still has to say what it reached.
        float answerLeft = 0;
    };

    using Hit = NetMsg_GrenadeConfirmation::Hit;

    std::vector<Player*> PlayersReached(const Player& thrower, const std::vector<Hit>& hits);
    void Explode(const Grenade& grenade, const std::vector<Hit>& hits);

    Roster& roster;
    Health& health;
    Fleet& fleet;
    std::vector<Grenade> thrown;
};

}  // namespace corvadine::server
