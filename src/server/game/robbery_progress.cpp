/*
 * Moves the crew's work forward while a robbery is under way. At each tick Rob gives the current
 * stage of every track to Advance, which adds time if FindWorker finds somebody fit for it, and
 * lets Complete apply what the stage ends with. The share stolen is not stored but worked out from
 * the tracks' progress and the bits of the stolen pieces. ReportProgress turns it into money, pays
 * the members and refreshes their bars.
 */
#include <algorithm>

#include "platform/base/lists.h"
#include "server/game/robbery.h"

namespace corvadine::server {
namespace {

/// What a stage of looting counts for in a site's money, where a display piece counts for its price.
constexpr float lootStageWorth = 10000;
constexpr double reminderSeconds = 3;

// The dead and the tasered do not count as standing there, so their work pauses. The point tested
// lies above the player's position, not at it.
bool StandsAt(const Player& player, const Stage& stage) {
    return player.IsAlive() && player.taseredLeft == 0 && stage.place.Contains(player.Position() + Vec3::up);
}

bool HasToolFor(const Player& player, const Stage& stage) {
    return !stage.tool || player.inventory.Count(*stage.tool) > 0;
}

/// Never 0, which hides a bar.
int BarPercent(float share) {
    // A share of 0.004 would come to 0 and is shown as 1.
    return std::clamp(static_cast<int>(share * 100), 1, 100);
}

bool HasBit(int mask, int bit) {
    // The shift binds tighter than the mask: for mask 5, bit 2 is set and bit 1 is not.
    return (mask >> bit & 1) != 0;
}

}  // namespace

void Robbery::OnCaseAction(const Player& player, int caseIndex, int piece) {
    constexpr float reachMetres = 5;
    if (!IsUnderWay() || !script.cases || !HasMember(player) || !player.IsAlive()) return;
    if (!HasIndex(site.cases, caseIndex)) return;
    if (Distance(player.Position(), site.cases[caseIndex].spot.position) > reachMetres) return;

    const auto setBit = [this](int element, int bit) {
        // One status holds the bits of all cases or pieces, so the new bit is added to those
        // already set.
        objects.Change(siteId, {{{element, objects.StatusOf(siteId, element) | 1 << bit}}});
    };
    // The first action on a case only breaks its glass, whatever piece it names. Stealing takes
    // another one.
    if (!HasBit(objects.StatusOf(siteId, script.cases->glass), caseIndex))
        return setBit(script.cases->glass, caseIndex);

    // Pieces are numbered through all the cases, in the order that ShareStolen counts them. With
    // cases of 3, 2 and 4 pieces, the third one owns 5 to 8.
    int first = 0;
    for (int earlier = 0; earlier < caseIndex; ++earlier) first += Count(site.cases[earlier].values);
    if (piece >= first && piece < first + Count(site.cases[caseIndex].values)) setBit(script.cases->pieces, piece);
}

void Robbery::Rob(float elapsedSeconds) {
    phaseSeconds += elapsedSeconds;
    for (std::size_t track = 0; track < progress.size(); ++track) {
        if (const Stage* stage = CurrentStage(track)) Advance(*stage, progress[track], elapsedSeconds);
    }
    const bool crewIsThere =
        std::ranges::any_of(crew, [this](const Member& member) { return IsAtSite(*member.player); });
    // Finish makes a report of its own, so what came in since the last interval is not lost.
    if (ShareStolen() >= 1 || !crewIsThere || phaseSeconds >= static_cast<float>(rules.maxTime)) return Finish();
    if (reports.Passed(elapsedSeconds)) ReportProgress();
}

void Robbery::Advance(const Stage& stage, TrackProgress& track, float elapsedSeconds) {
    Player* worker = FindWorker(stage);
    // Without a worker the time stands still but is kept, so anybody can carry on from there. A
    // wait needs nobody.
    if (!worker && stage.kind != Stage::Kind::Wait) return;
    // True only on the first tick of a stage, so an interruption does not apply these changes
    // again.
    if (track.seconds == 0) objects.Change(siteId, stage.atStart);
    track.seconds += elapsedSeconds;
    if (track.seconds < stage.seconds) return;
    // Also sets the seconds back to 0. The stage itself belongs to the script and remains valid
    // for Complete.
    track = {.stage = track.stage + 1};
    Complete(stage, worker);
}

void Robbery::Complete(const Stage& stage, Player* worker) {
    // Closing a task's bar hides any notice, so it has to come before the step's.
    for (Member& member : crew) ShowTask(member, {});
    // The worker can be null after a wait, so only stages that need somebody there may name a
    // tool.
    if (stage.tool) {
        worker->inventory.Use(*stage.tool);
        const int counted = stage.tool == SpecialItem::C4 ? CountedTool::C4 : CountedTool::Drill;
        roster.Tell(*worker, ServerCommand::ToolsLeft, counted, worker->inventory.Count(*stage.tool));
    }
    objects.Change(siteId, stage.atEnd);
    if (stage.step) Announce(*stage.step);
}

/// A member who can get on with the stage. While there is none, those who stand there are told what they lack.
Player* Robbery::FindWorker(const Stage& stage) {
    for (const Member& member : crew) {
        if (StandsAt(*member.player, stage) && HasToolFor(*member.player, stage)) return member.player;
    }
    // Whoever stands at a stage without a tool has been returned above, so those found here lack
    // one.
    for (Member& member : crew) {
        if (!StandsAt(*member.player, stage)) continue;
        // This runs at every tick, and would otherwise send a message each time.
        if (member.reminded && roster.Now() - *member.reminded < reminderSeconds) continue;
        member.reminded = roster.Now();
        roster.Tell(*member.player, ServerCommand::ToolNeeded,
                    stage.tool == SpecialItem::C4 ? HeistTool::C4 : HeistTool::Drill);
    }
    return nullptr;
}

const Stage* Robbery::CurrentStage(std::size_t track) const {
    const std::vector<Stage>& stages = script.tracks[track];
    return progress[track].stage < stages.size() ? &stages[progress[track].stage] : nullptr;
}

/// Exactly 1 when nothing is left.
float Robbery::ShareStolen() const {
    // Three seconds into a 12-second loot stage count as 2500 of its 10000. Work and waiting add
    // nothing. At the end both sums have added the same values in the same order, so they are
    // equal and Rob can test for 1.
    float taken = 0, all = 0;
    // Every track ends in its one stage of looting.
    for (std::size_t track = 0; track < progress.size(); ++track) {
        const Stage* stage = CurrentStage(track);
        if (!stage) taken += lootStageWorth;
        if (stage && stage->kind == Stage::Kind::Loot)
            taken += lootStageWorth * progress[track].seconds / stage->seconds;
        all += lootStageWorth;
    }
    int piece = 0;
    for (const plan::ShowCase& showCase : site.cases) {
        for (int value : showCase.values) {
            // A site with display pieces needs a script that names the case elements. The number
            // moves on for unstolen pieces too.
            if (HasBit(objects.StatusOf(siteId, script.cases->pieces), piece++)) taken += static_cast<float>(value);
            all += static_cast<float>(value);
        }
    }
    return taken / all;
}

Robbery::Bars Robbery::BarsOf(const Player& player) const {
    Bars bars;
    // Outside a robbery the loop is skipped, and the zeros that are returned close the bars.
    for (std::size_t track = 0; IsUnderWay() && track < progress.size(); ++track) {
        const Stage* stage = CurrentStage(track);
        if (!stage || !StandsAt(player, *stage) || !HasToolFor(player, *stage)) continue;
        if (stage->kind == Stage::Kind::Loot) bars.cashPercent = BarPercent(ShareStolen());
        if (stage->kind == Stage::Kind::Work)
            bars = {stage->task, BarPercent(progress[track].seconds / stage->seconds)};
    }
    return bars;
}

void Robbery::ReportProgress() {
    // Taken from the running total, so that fractions are not lost: of 3333, a share of 0.25 gives
    // 833, 0.5 brings it to 1666, and 1 to the full 3333.
    const int gain = static_cast<int>(static_cast<double>(money) * ShareStolen()) - stolen;
    stolen += gain;
    for (Member& member : crew) {
        const Bars bars = BarsOf(*member.player);
        ShowTask(member, bars);
        if (gain == 0 && bars.cashPercent == member.shown.cashPercent) continue;
        // The client adds up his share in the same steps, so the two sums round alike.
        member.player->loot += static_cast<float>(gain) / static_cast<float>(startCrewCount);
        member.shown.cashPercent = bars.cashPercent;
        roster.Tell(*member.player, ServerCommand::StolenTotal, bars.cashPercent, stolen);
    }
}

void Robbery::ShowTask(Member& member, const Bars& bars) {
    if (bars.taskPercent == member.shown.taskPercent) return;
    // Empty bars carry task 0, so the closing message names the task that was last shown.
    if (bars.task != 0) member.shown.task = bars.task;
    member.shown.taskPercent = bars.taskPercent;
    roster.Tell(*member.player, ServerCommand::HeistProgress, member.shown.task, bars.taskPercent);
}

}  // namespace corvadine::server
