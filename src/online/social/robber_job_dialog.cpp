/*
 * Shows the robber the job site he stands in and sends his wish to join or leave. SelfUpdateInfo
 * calls UpdateInfo once a second and hides the dialog when there is no current site or the player
 * is a cop. UpdateInfo fills in the summary and the crew rows, while ShowSituation picks the text
 * and the button by membership and by the step of the job. A press freezes the button until
 * UnfreezeButton is called or the dialog is enabled again, so the refresh cannot offer the same
 * request twice in between.
 */
#include "online/social/robber_job_dialog.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/game_manager.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/game_hud.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "online/social/player_texts.h"
#include "online/social/players_list_row_info.h"
#include "platform/ui/button.h"

namespace corvadine {
namespace {

using Request = RobberJobDialog::Request;

constexpr float refreshInterval = 1;
/// A site with more money than this can be robbed only while there are cops enough to defend it.
constexpr int mostMoneyWithoutCops = 2500;
constexpr float longestWaitShown = 99999;
constexpr Color freePlaceColor = Color::Hex(0x737373);
constexpr char gatherAdvice[] = "Gather your crew to increase your chances!";

/// What the dialog says of a site, and what its button is for.
struct Situation {
    // The defaults describe a refusal, so a case that gives only a text leaves the button
    // disabled.
    std::string text;
    Request button = Request::Join;
    bool possible = false;
};

std::string Green(std::string_view text) {
    return Colored(text, GameManager::Instance()->robberGreen);
}

std::string Red(std::string_view text) {
    return Colored(text, GameManager::Instance()->robberRed);
}

std::string Summary(const MPJob& site) {
    std::string text = fmt::format("<sprite=2>{} <sprite=0>", Green(Dollars(site.currentMoney)));
    // One mark is drawn for each place of the minimum crew, and members beyond it add none. With a
    // minimum of 3 and a crew of 1 there is one red mark and two grey ones.
    for (int place = 0; place < site.minCrew; ++place) {
        const Color mark = place < site.CrewCount() ? GameManager::Instance()->robberRed : freePlaceColor;
        text += fmt::format("<sprite=3 color=#{}>", ToHex(mark));
    }
    // The loot appears once it exceeds one dollar per member: with a crew of 4, $4.00 stays hidden
    // and $4.70 is shown as $4. Without the truncation the format would round it up to $5.
    if (site.jobStep >= JobData::Started && site.stolenMoney > static_cast<float>(site.CrewCount()))
        text += " <sprite=1>" + Green(fmt::format("${:.0f}", std::trunc(site.stolenMoney)));
    return text;
}

/// `alone` is what somebody who shares with nobody reads instead.
std::string SplitOr(const MPJob& site, int members, std::string alone) {
    // This also keeps a crew of 0 out of the divisions below. The percentage is a whole number, so
    // three members read 33%.
    if (members < 2) return alone;
    return fmt::format("{} split. Your cut: up to {}!", Red(fmt::format("{}%", 100 / members)),
                       Green(Dollars(site.currentMoney / members)));
}

std::string Cooldown(const MPJob& site) {
    // With a cooldown of 300 s and a robbery finished at 1000 s, 200 s are left at 1100 s. The
    // clamp shows 0 once the wait is over, until the step of the site changes.
    const float left = static_cast<float>(site.robberyCooldown) - (Time::Now() - site.finishTime);
    const int seconds = static_cast<int>(Clamp(left, 0, longestWaitShown));
    return fmt::format("This place was robbed recently! Please wait for {} {}!",
                       Red(GameController::TimeToString(seconds, false)), seconds >= 60 ? "minutes" : "seconds");
}

std::string Countdown(const MPJob& site) {
    if (site.CrewCount() < site.minCrew)
        return "\nThe robbery will begin starting when the <color=#FF0000>MIN CREW</color> is reached!";
    // Part seconds are dropped, so 11.6 s reads 11. The clamp keeps the figure from going below 0
    // or above the full start time.
    const int seconds = static_cast<int>(Clamp(site.startTimer - Time::Now(), 0, static_cast<float>(site.startTime)));
    return fmt::format("\nThe robbery will start in {} seconds!", Red(std::to_string(seconds)));
}

Situation ForMember(const MPJob& site) {
    // While the crew gathers, the split follows its present size. From the start on it uses
    // startCrewCount, so the shares shown don't change when the crew does.
    if (site.jobStep == JobData::Gathering)
        return {SplitOr(site, site.CrewCount(), gatherAdvice), Request::Leave, true};
    // Without the `true`, the button still reads "Leave" but cannot be pressed once the robbery
    // runs.
    if (site.jobStep != JobData::Finished)
        return {SplitOr(site, site.startCrewCount, "Robbery Started! Hurry and steal all the money!"), Request::Leave};
    const std::string split = SplitOr(site, site.startCrewCount, "");
    // The line break is added only when there is a split to stand above it; a lone robber gets
    // just the second sentence.
    return {split + (split.empty() ? "" : "\n") + Green("Robbery Complete! Escape the police to keep the money!")};
}

Situation ForOutsider(const MPJob& site) {
    // The first reason that applies is the one shown, so a full crew is reported before a lack of
    // cops. The money test is strict: a site with exactly 2500 needs no balanced teams, one with
    // 2501 does.
    if (site.jobStep == JobData::Finished) return {Cooldown(site)};
    if (site.jobStep >= JobData::Started) return {"The robbery has already started! Come later!"};
    if (site.CrewCount() == MPJobs::MAX_CREW_MEMBERS) return {"<color=red>The crew is full!</color>"};
    if (site.currentMoney > mostMoneyWithoutCops && !MPClient::Instance()->TeamsBalanced()) {
        return {fmt::format("<color=red>There are not enough {} online!</color>",
                            Colored("COPS", GameManager::Instance()->copBlueBrighther))};
    }
    return {gatherAdvice, Request::Join, true};
}

}  // namespace

void RobberJobDialog::Validate(Wiring& wiring) const {
    wiring.Require(jobName && jobInfo && crewCountText && someInfo, "a label");
    wiring.Require(buttonImage && buttonText && buttonButton, "a widget of the button");
    wiring.Require(crewRowTemplate && crewContent, "crewRowTemplate or crewContent");
}

void RobberJobDialog::OnEnable() {
    // The dialog may have been closed before an answer came, and a freeze left over from then
    // would block the button. Stopping the old routine keeps two refresh loops from running side
    // by side.
    freezeButton = false;
    selfUpdateInfo.Stop();
    selfUpdateInfo = Run(SelfUpdateInfo());
}

Routine RobberJobDialog::SelfUpdateInfo() {
    for (;;) {
        // The wait comes first, so this loop draws nothing during the dialog's first second.
        co_await Seconds(refreshInterval);
        if (!MPJobs::Instance()->CurrentJobInfo() || PlayerIsCop()) break;
        UpdateInfo();
    }
    DialogsUI::Instance()->HideRobberJobDialog();
}

void RobberJobDialog::UpdateInfo() {
    const MPJob* site = MPJobs::Instance()->CurrentJobInfo();
    if (!site) return;
    jobName->SetText(site->jobName);
    jobInfo->SetText(Summary(*site));
    crewCountText->SetText(fmt::format("{}/{}", site->CrewCount(), MPJobs::MAX_CREW_MEMBERS));
    // In a step below Idle, the text and the button stay as they were last drawn.
    if (site->jobStep >= JobData::Idle) ShowSituation(*site);

    std::vector<int> members;
    // Crew ids that are no longer connected get no row. The count above comes straight from
    // CrewCount and is not filtered here.
    std::ranges::copy_if(site->crew, std::back_inserter(members), IsConnected);
    PlayersListRowInfo::List(members, crewRows, crewRowTemplate, *crewContent, false);
}

void RobberJobDialog::ShowSituation(const MPJob& site) {
    // On an idle site everybody is treated as an outsider, whatever the crew list says.
    const bool member = site.jobStep != JobData::Idle && site.LocalPlayerIsMember();
    const Situation situation = member ? ForMember(site) : ForOutsider(site);
    someInfo->SetText(situation.text + (site.jobStep == JobData::Gathering ? Countdown(site) : ""));
    // During a freeze the button stays disabled as ButtonPressed left it. A situation that allows
    // nothing is still drawn, since it only disables the button as well.
    if (situation.possible && freezeButton) return;
    buttonText->SetText(situation.button == Request::Join ? "Join" : "Leave");
    OfferButton(situation.possible ? situation.button : Request::None);
}

void RobberJobDialog::OfferButton(Request request) {
    const GameManager& game = *GameManager::Instance();
    const bool offered = request != Request::None;
    buttonType = request;
    buttonButton->SetInteractable(offered);
    buttonImage->SetColor(!offered ? buttonImageDisabled : request == Request::Join ? game.robberRed : game.robberGrey);
    buttonText->SetColor(offered ? Color::white : buttonTextDisabled);
}

void RobberJobDialog::ButtonPressed() {
    const int site = MPJobs::Instance()->currentJobInfo;
    if (site == MPJobs::noJob || buttonType == Request::None) return;
    // The type has to be sent before OfferButton resets it to None. Join goes out as 1 and Leave
    // as 2.
    MPClient::Instance()->SendClientMessage(ClientCommand::Crew, static_cast<int>(buttonType), site);
    OfferButton(Request::None);
    freezeButton = true;
}

}  // namespace corvadine
