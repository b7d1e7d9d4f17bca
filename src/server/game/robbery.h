#pragma once

#include "platform/math/random.h"
#include "server/game/interval.h"
#include "server/game/robbery_script.h"

namespace corvadine::server {

/// One site's round: a crew gathers, robs it and leaves, and after a while it can be robbed again.
///
/// No command plants, drills, hacks or loots. All of that is read from where the crew stands.
class Robbery {
public:
    Robbery(const plan::Site& site, plan::OnlineRules rules, Roster& roster, Objects& objects, RandomSource& random);

    /// The site as anybody may be told of it at any time: it shows no notice.
    JobData Block() const;
    bool IsUnderWay() const { return phase == Phase::UnderWay; }
    bool HasMember(const Player& player) const;
    bool HasLivingMember() const;

    /// Each returns whether everybody has been told of a change.
    bool Join(Player& player);
    bool Leave(const Player& player);
    /// Takes him out of the crew at any stage.
    void Remove(const Player& player);
    /// Breaks a display case or, if it is broken, steals a piece from it.
    void OnCaseAction(const Player& player, int caseIndex, int piece);

    void Update(float elapsedSeconds);

private:
    enum class Phase { Idle, Gathering, UnderWay, Finished };

    /// The progress bars of one member.
    struct Bars {
        /// A `HeistTask`.
        int task = 0;
        int taskPercent = 0;
        int cashPercent = 0;
    };

    struct Member {
        Player* player;
        Bars shown{};
        /// When he was last told of a missing tool.
        std::optional<double> reminded{};
    };

    struct TrackProgress {
        std::size_t stage = 0;
        float seconds = 0;
    };

    // robbery.cpp: the round.
    void Reset();
    void Gather(float elapsedSeconds);
    void OnCrewChanged();
    void Begin();
    void Finish();
    void CoolDown(float elapsedSeconds);
    void Announce(int step);
    bool IsAtSite(const Player& player) const;

    // robbery_progress.cpp: the crew at work.
    void Rob(float elapsedSeconds);
    void Advance(const Stage& stage, TrackProgress& track, float elapsedSeconds);
    void Complete(const Stage& stage, Player* worker);
    Player* FindWorker(const Stage& stage);
    const Stage* CurrentStage(std::size_t track) const;
    float ShareStolen() const;
    Bars BarsOf(const Player& player) const;
    void ReportProgress();
    void ShowTask(Member& member, const Bars& bars);

    const plan::Site& site;
    const int siteId;
    const plan::OnlineRules rules;
    const RobberyScript script;
    Roster& roster;
    Objects& objects;
    RandomSource& random;

    Phase phase = Phase::Idle;
    /// Since the phase began; while a crew gathers, since it last changed.
    float phaseSeconds = 0;
    std::vector<Member> crew;
    int startCrewCount = 0;
    int money = 0;
    /// The running total that the crew has been told of.
    int stolen = 0;
    std::vector<TrackProgress> progress;
    Interval reports{0.25f};
};

}  // namespace corvadine::server
