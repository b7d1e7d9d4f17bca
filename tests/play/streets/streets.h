/*
 * Lays out one street along z = streetZ, with helpers that turn an x into a spot on it and
 * declarations for setting up a start, cars and people there. The accessors dereference their
 * singletons unchecked, so a test starts its game before it uses them.
 */
#pragma once

#include "content/plan/island.h"
#include "core/singleplayer.h"
#include "support/play.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {

/// Play-throughs on a long downtown street that runs east and west.
class Streets : public Play {
protected:
    using Mode = CarAI::CarAIType;

    static constexpr float streetZ = 200;

    // The pavement lies on the +z side, so OnPavement(20) is at z = 209.5, facing east unless told
    // otherwise.
    static plan::Spot OnPavement(float x, float yaw = plan::east) {
        return {{x, plan::groundLevel, streetZ + 9.5f}, yaw};
    }
    // Eastbound cars keep to the -z side of the middle, their right.
    static plan::Spot InEastboundLane(float x) {
        return {{x, plan::streetLevel, streetZ - plan::laneOffset}, plan::east};
    }

    static Singleplayer& Rules() { return *Singleplayer::Instance(); }
    static ActorsManager& Actors() { return *ActorsManager::Instance(); }
    static TrafficManager& Traffic() { return *TrafficManager::Instance(); }
    static float SpeedOf(const VehicleInfo& car);
    /// The cars that the computer drives.
    static std::vector<VehicleInfo*> DrivenCars();

    void StartOnAnEmptyStreet(int team, plan::Spot where = OnPavement(20));
    static VehicleInfo& Park(int model, plan::Spot where);
    /// Puts a car into the traffic, at speed.
    static VehicleInfo& SendAlong(int model, plan::Spot inLane);
    static AICharacterController& PutOnTheBeat(plan::Spot where);
    static AICharacterController& PutCivilian(plan::Spot where);
};

}  // namespace corvadine
