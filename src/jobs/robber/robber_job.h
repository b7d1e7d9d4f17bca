#pragma once

#include <string>
#include <vector>

#include "core/messages.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace corvadine {

class AICharacterController;
class BoxCollider;
class CarAIPoliceChase;
class Door;

/// What all single-player robberies share: their place in the registry, the start, the range check, the end and the
/// pay-out. Loot is paid only when the police are shaken off, so a job that has ended at its site goes on waiting for
/// that, and no other starts meanwhile.
class RobberJob : public Component {
public:
    /// A robber works inside a small sphere round a point that lies this high over the floor, between the middles of
    /// a crouching body's rounded top and foot, so that one who ducks there as the police shoot in works on as one who
    /// stands. The green mark over it shows at chest height, where the work is seen: from low down it would sit behind
    /// a counter's front and look like a place on the near side.
    static constexpr float workPointHeight = 0.55f, workMarkHeight = 1.1f;

    struct ActorInfo {
        Ref<AICharacterController> aiCharacterController;
        /// Where he was placed, taken at creation.
        Vec3 spawnPoint, spawnRotation;
    };

    int jobId = 0;
    SpritePtr iconSprite;
    /// On this object.
    Ref<BoxCollider> jobTrigger;
    std::vector<ActorInfo> jobActors;
    /// By element id; empty while not loaded.
    std::vector<Ref<Door>> doors;

    /// The most stars earned so far.
    int jobComplete = 0;
    bool jobCreated = false;
    bool jobAvailable = false;
    /// Stays set after leaving with loot, until the pay-out.
    bool jobStarted = false;
    /// 0 before the start, 1 after it, and then each job's own.
    int jobStep = 0;
    int cashInSafe = 0;
    float totalCashStole = 0;

protected:
    /// What sets one robbery apart from another before any behaviour does.
    struct Terms {
        int maxStars;
        int wantedLevel;
        int doorCount;
        float leaveRadius = 100;
        /// Of the notices for leaving with and without loot.
        Vec2 escapeNoticeSize{150, 48};
        Vec2 emptyNoticeSize{200, 40};
        const char* lootName = "money";
        /// Otherwise only actor 0 is about before the start.
        bool allActorsStatic = false;
        bool revivesActors = true;
        /// Whether the end turns the police's ordinary reinforcement back on.
        bool resumesReinforcement = true;
    };

    struct Listing {
        std::string title, money;
    };

    /// Something that must be bought in the shop before a safe can be worked on.
    struct Tool {
        const char* name;
        const char* purpose;
        const char* label;
        /// Of the work, per second.
        float speed;
    };

    static constexpr int firstStep = 1;
    /// The officers in a vehicle that a robbery calls.
    static constexpr int squadSize = 4;

    explicit RobberJob(const Terms& terms);

    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    /// Starts the robbery when the player walks in.
    void OnTriggerEnter(Collider& other) override;

    virtual Listing MapListing() const = 0;
    /// A prop that is no door has streamed in.
    virtual void OnPropLoaded(int elementId, Object& prop) = 0;
    /// Readies the job's own triggers, loot and flags.
    virtual void OnAvailable() = 0;
    virtual void OnUnavailable() = 0;
    /// Puts the props back as nobody has touched them; at either change of availability.
    virtual void ResetProps() = 0;
    virtual void OnRemoved() {}
    /// The job's own opening; the police have been called.
    virtual void OnStarted() = 0;
    /// Handles the present step.
    virtual void OnObjectiveReached() {}
    /// While the player lives and is in range.
    virtual void EachSecond() {}
    virtual void OnWorkProgress(float /*share*/) {}
    virtual bool ShowsCashBar() const { return true; }
    virtual int StepAfterCollecting() const { return jobStep + 1; }
    virtual void OnLeftWithLoot() {}
    virtual void OnEnded() {}
    /// For an escape with loot. Unless overridden: 3 for all of it, 2 for half, else 1.
    virtual int StarsEarned() const;

    void StartJob();
    bool IsRunning() const { return jobAvailable && jobStarted; }
    bool TookAllCash() const { return totalCashStole >= static_cast<float>(cashInSafe); }
    static Object* Player();
    static bool PlayerIsAlive();
    static bool IsPlayer(const Object* object) { return object && object == Player(); }
    /// Whether a trigger's report is of the player while this robbery runs.
    bool IsRobber(const TriggerReport& report) const { return IsRunning() && IsPlayer(report.front()); }
    AICharacterController& Actor(int index) const { return *jobActors[index].aiCharacterController; }
    /// Turns placed actors on the player, one for each weapon slot.
    void AlertGuards(int firstActor, const std::vector<int>& weapons);
    /// With a green marker.
    void SetObjective(const Object& point, float radius);
    static void StopObjective();

    /// Begins the work, or says that the tool is missing and tries again each second until the player steps away.
    void WorkWith(const Tool& tool, bool owned);
    /// When the work is done the job goes on to its next step. A label puts it on the progress bar.
    void StartWork(float speed, const char* label = nullptr);
    /// Loses the progress made.
    void AbandonWork();

    /// Goes on filling `collected` up to `cashInSafe`, at the rate that takes all of it in `seconds`, and then takes
    /// the next step. `collected` is `totalCashStole` or a share of it.
    void StartCollecting(float seconds, float& collected);
    /// False if nothing was being collected.
    bool StopCollecting();
    /// Stops collecting and says that there is more.
    void StepAwayFromCash(float noticeSeconds = 7);
    void AnnounceAllTaken(Vec2 size);
    void ShowLoot() const;

    enum class Squad { Swat, Fbi };
    /// Asks the traffic for a squad's vehicle after a delay, and then every few seconds until one comes. With
    /// `protect` the job hears when the officers have got out.
    Routine CallSquad(Squad squad, float delay, bool protect);
    virtual void OnSquadSent() {}

private:
    void CreateJob();
    void RemoveJob();
    void MakeJobAvailable();
    void MakeJobUnavailable();
    void ForceEndJob();
    void OnElementCreated(JobElement* element);
    void OnWantedEscape(bool byDeath);

    void PostActors();
    void ShutDoor(Door& door) const;
    Routine CheckPlayer();
    void LeaveSite();
    void EndJob();
    void PayOut();
    Routine WorkTimer(float speed, bool showsBar);
    Routine CollectCash(float seconds, float* collected);

    static constexpr int noIcon = -1;

    Terms terms;
    int minimapIcon = noIcon;
    bool waitsForTool = false;
    RoutineHandle workTimer;
    RoutineHandle collectCashTimer;
};

}  // namespace corvadine
