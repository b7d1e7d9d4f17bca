/*
 * Takes one site through its round: the first to join starts the gathering, a countdown starts the
 * robbery, and after a cooldown Reset makes the site idle again. Update hands each tick to the
 * method of the current phase. Those methods share phaseSeconds, which counts from zero again when
 * the robbery begins or finishes and at every crew change while gathering. Each change goes out
 * through Announce as a whole block, so the state has to be updated before it is called.
 */
#include "server/game/robbery.h"

#include <algorithm>

#include "net/model/teams.h"
#include "platform/base/lists.h"
#include "server/game/wanted.h"

namespace corvadine::server {
namespace {

/// A site that holds more than this needs enough cops to defend it.
constexpr int mostUndefendedMoney = 2500;
constexpr int moneyStep = 100;
/// The crew stays listed while its members read how the robbery ended.
constexpr float crewLingersSeconds = 5;

}  // namespace

// Keeps a reference to the site, which must outlive this object. Reset needs the script for its
// tracks, and it already broadcasts through the roster and the objects.
Robbery::Robbery(const plan::Site& site, plan::OnlineRules rules, Roster& roster, Objects& objects,
                 RandomSource& random)
    : site(site),
      siteId(static_cast<int>(site.id)),
      rules(rules),
      script(ScriptFor(site)),
      roster(roster),
      objects(objects),
      random(random) {
    Reset();
}

JobData Robbery::Block() const {
    // Indexed by Phase, so the two have to keep the same order.
    constexpr int steps[] = {JobData::Idle, JobData::Gathering, JobData::UnderWay, JobData::Finished};
    JobData block{.jobId = siteId,
                  .currentMoney = money,
                  .jobStep = steps[static_cast<int>(phase)],
                  .secondsSinceFinish = phase == Phase::Finished ? phaseSeconds : 0};
    // Join caps the crew at maxCrewMembers. Unused places keep their default.
    std::ranges::transform(crew, block.crew.begin(), [](const Member& member) { return member.player->id; });
    return block;
}

bool Robbery::HasMember(const Player& player) const {
    return std::ranges::find(crew, &player, &Member::player) != crew.end();
}

bool Robbery::HasLivingMember() const {
    return std::ranges::any_of(crew, [](const Member& member) { return member.player->IsAlive(); });
}

bool Robbery::Join(Player& player) {
    const bool isOpen = (phase == Phase::Idle || phase == Phase::Gathering) && Count(crew) < maxCrewMembers;
    const bool isDefended =
        money <= mostUndefendedMoney || AreTeamsBalanced(roster.CountOnTeam(robbersTeam), roster.CountOnTeam(copsTeam));
    if (!isOpen || !isDefended || !player.IsRobber() || !IsAtSite(player)) return false;
    crew.push_back({&player});
    phase = Phase::Gathering;
    OnCrewChanged();
    return true;
}

bool Robbery::Leave(const Player& player) {
    // Once the robbery has begun, only Remove takes a member out.
    if (phase != Phase::Gathering || !HasMember(player)) return false;
    Remove(player);
    return true;
}

void Robbery::Remove(const Player& player) {
    const auto member = std::ranges::find(crew, &player, &Member::player);
    if (member == crew.end()) return;
    // Has to come before the erasure, as it sends the closing of his bar through this entry.
    ShowTask(*member, {});
    crew.erase(member);
    OnCrewChanged();
}

void Robbery::Update(float elapsedSeconds) {
    switch (phase) {
    case Phase::Idle: return;
    case Phase::Gathering: return Gather(elapsedSeconds);
    case Phase::UnderWay: return Rob(elapsedSeconds);
    case Phase::Finished: return CoolDown(elapsedSeconds);
    }
}

void Robbery::Reset() {
    phase = Phase::Idle;
    crew.clear();
    // Whole steps only: a range of 1000 to 1550 holds 5 steps of 100, and the odd 50 is dropped.
    money = rules.moneyMin + moneyStep * random.Range(0, (rules.moneyMax - rules.moneyMin) / moneyStep + 1);
    stolen = 0;
    progress.assign(script.tracks.size(), {});
    Announce(JobData::Idle);

    std::vector<ElementChange> idle;
    // Puts every element of the site back, whichever stages had changed it.
    for (int element = 0; element < Count(SiteObjectIds(siteId)); ++element) {
        idle.push_back({element, Contains(script.cashElements, element) ? 1 : 0});
    }
    objects.Change(siteId, idle);
}

void Robbery::Gather(float elapsedSeconds) {
    if (std::erase_if(crew, [this](const Member& member) { return !IsAtSite(*member.player); }) > 0) OnCrewChanged();
    // With too few members the countdown does not run at all.
    if (Count(crew) < rules.minCrew) return;
    phaseSeconds += elapsedSeconds;
    if (phaseSeconds >= static_cast<float>(rules.startTime)) Begin();
}

void Robbery::OnCrewChanged() {
    if (phase == Phase::Gathering) {
        // Clients restart their countdown at every block of this step.
        phaseSeconds = 0;
        if (crew.empty()) phase = Phase::Idle;
    }
    // Read only now, since an emptied crew has just turned the phase back to Idle.
    Announce(Block().jobStep);
}

void Robbery::Begin() {
    phase = Phase::UnderWay;
    phaseSeconds = 0;
    // Fixed for the whole robbery, so the share of a member who drops out does not go to the
    // others.
    startCrewCount = Count(crew);
    Announce(JobData::Started);
    for (const Member& member : crew) MakeWanted(roster, *member.player, static_cast<float>(rules.wantedTime));
}

void Robbery::Finish() {
    phase = Phase::Finished;
    phaseSeconds = 0;
    // Comes after the change of phase: BarsOf then returns empty bars, so this last report closes
    // them while still paying out the remaining gain.
    ReportProgress();
    Announce(JobData::Finished);
}

void Robbery::CoolDown(float elapsedSeconds) {
    phaseSeconds += elapsedSeconds;
    if (phaseSeconds >= static_cast<float>(rules.robberyCooldown)) return Reset();
    // The check for an empty crew keeps this from announcing again at every tick.
    if (phaseSeconds < crewLingersSeconds || crew.empty()) return;
    crew.clear();
    OnCrewChanged();
}

void Robbery::Announce(int step) {
    JobData block = Block();
    // Replaces the lasting step from Block with a passing one, such as Started, which later blocks
    // do not repeat.
    block.jobStep = step;
    roster.BroadcastInCity(NetMsg_JobsUpdate{{block}});
}

bool Robbery::IsAtSite(const Player& player) const {
    return player.IsAlive() && Distance(player.Position(), site.front) < rules.highRiskRadius;
}

}  // namespace corvadine::server
