#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "player/character/character_info.h"

namespace corvadine {

class CarAIPoliceChase;
class Door;
class JobBeginScene;
class JobElement;
struct Sprite;

/// A robbery that a cop is called to. It is offered on the map; a run takes him through an intro and a briefing, gives
/// him a minute to reach the site, and is won when he and the officers of one police car have killed every robber.
/// A site says what is its own in its Terms and by overriding the hooks.
class CopJob : public Component {
public:
    /// A bystander and where he stands while the job is on offer.
    struct ActorInfo {
        Ref<AICharacterController> aiCharacterController;
        Pose spawnPoint;
    };

    int jobId = 0;
    std::shared_ptr<const Sprite> iconSprite;
    Ref<JobBeginScene> beginScene;
    std::vector<ActorInfo> staticActors;
    std::vector<Pose> robbersSpawns;
    Pose robbersCarSpawn;
    /// Where the police car starts, where it drives, and where it turns back to if the run ends on its way.
    Pose policeCarSpawn;
    Ref<Object> policeCarCheckpoint;
    Ref<Object> policeCarReturnCheckpoint;
    /// The officers' posts, in the order in which they get out.
    std::vector<Vec3> copCheckpoints;

protected:
    /// A text and the size of its box.
    struct Notice {
        const char* info;
        Vec2 size;
    };

    struct Terms {
        const char* title;
        int reward;
        int stars;
        int doorCount;
        int policeModel;
        /// Without it the officers keep the health that they come with.
        std::optional<float> copHealth = {};
        CharacterInfo::RobberType robberType;
        int robbersCarModel = 104;
        int robbersCarColour = 2;
        Notice arrival;
        Notice tooFar{"The robbers have escaped!", {155, 40}};
        Notice win;
    };

    /// How a robber holds his spawn point.
    struct RobberOrders {
        /// An index into his own weapons.
        int weapon;
        // In metres.
        float protectRadius;
        std::optional<float> shootingDistance = {};
    };

    explicit CopJob(const Terms& terms);

    void Validate(Wiring& wiring) const override;
    void SpawnRobber(int point, const RobberOrders& orders);

private:
    /// What the next StartJob does.
    enum class StartStep { Offered, VehiclesAndTitle, Intro, Briefing, Go, UnderWay };

    static constexpr int noIcon = -1;

    /// For a robber who is there when the player sets off; nothing leaves the point empty.
    virtual std::optional<RobberOrders> OrdersAt(int point) const = 0;
    /// For each of the site's props but the doors, every time that it is announced.
    virtual void OnPropLoaded(int /*elementId*/, Object& /*prop*/) {}
    /// As a run starts.
    virtual void ResetProps() {}
    virtual void OnArrival() {}
    virtual void OnUnavailable() {}
    virtual void PrepareCrew(CarAIPoliceChase& /*car*/) const {}
    virtual void EquipOfficer(AICharacterController& /*officer*/, int /*number*/) const {}
    /// Of the timer and of the site's dot on the map.
    virtual Color ObjectiveColor() const;

    void CreateJob();
    void RemoveJob();
    void MakeJobAvailable();
    void MakeJobUnavailable();
    void OnElementCreated(JobElement* element);
    void ResetJobElements();
    void SendBystandersAway();
    void HandBackVehicles();
    std::string MoneyText() const;

    // cop_job_start.cpp
    void StartJob();
    void StartPressed();
    void ResetAndRespawn();
    void PlaceVehicles();
    void ShowTitle();
    void PlayIntro();
    void ShowBriefing();
    void Go();
    Routine WaitForRespawn();
    Routine WaitForTitle();
    Routine JobTimerCountdown(int endTime);

    // cop_job_run.cpp
    void OnObjectiveReached();
    void CopsSpawned(CarAIPoliceChase* car);
    void OnAIDeath();
    void OnPlayerRespawned();
    Routine CheckPlayer();
    void Win();
    void LetRobbersEscape(const Notice& notice);
    Routine ClearActors();
    void FinishClearingActors();
    void EndJob();
    void ForceEndJob();

    Terms terms;
    bool jobCreated = false;
    bool jobAvailable = false;
    /// The stars earned so far.
    int jobComplete = 0;
    int minimapIcon = noIcon;
    std::vector<Ref<Door>> doors;

    StartStep startStep = StartStep::Offered;
    bool arrived = false;
    /// The sky's hour before the respawn.
    float startWorldTime = 0;
    /// Whole seconds left to reach the site.
    int jobTimer = 0;
    RoutineHandle jobTimerCountdown;
    RoutineHandle checkPlayerTimer;
    RoutineHandle clearActors;
    /// The pools' own `actorsStreamDistance`, while the clean-up has replaced it.
    std::optional<float> usualStreamDistance;

    Ref<VehicleInfo> policeCar;
    Ref<VehicleInfo> robberCar;
    std::vector<Ref<AICharacterController>> robbers;
    std::vector<Ref<AICharacterController>> cops;
    int copsAlive = 0;
};

}  // namespace corvadine
