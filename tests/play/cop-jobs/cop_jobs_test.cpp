/*
 * Plays the cop's jobs from the offer on the map to the reward or the failure. A run goes through
 * Accept(), then SetOff() or a wait for the briefing to end, Arrive(), KillRobbers() and
 * ExpectWin(), and the tests differ in what they do between these steps. Accept() stores the site,
 * from which the other helpers find the job, its icon and its places. Robbers() and Officers()
 * read the game's live lists, so a test that needs the same people later takes a copy first.
 */
#include "content/plan/island.h"
#include "core/messages.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "hud/map/job_icon.h"
#include "hud/objectives/objectives_ui.h"
#include "jobs/cop/cop_job.h"
#include "jobs/cop/job_begin_scene.h"
#include "jobs/framework/job_element.h"
#include "jobs/framework/jobs_manager.h"
#include "jobs/framework/site_elements.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "player/character/low_weapon_info.h"
#include "support/play.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

using plan::SiteId;
using CharacterType = CharacterInfo::CharacterType;
using RobberType = CharacterInfo::RobberType;

class CopJobs : public Play {
protected:
    static constexpr int carbine = 11;

    // KeepAlive() holds for the rest of the test, so a test in which he has to die must first call
    // KeepAlive(false).
    void ReportForDuty() {
        StartAs(Cop);
        EmptyTheStreets();
        KeepAlive();
        GiveWeapon(carbine, 900);
    }

    /// From the big map to the briefing.
    void Accept(SiteId id) {
        // The site has to be set before anything else here, because JobId() and Job() read it.
        site = &plan::SiteOf(id);
        TapKey(Key::M);
        // The icons are picked by job id below, which works only while none of the eight is
        // hidden. A failed ASSERT leaves this helper alone and not the test that called it, so the
        // test goes on without an accepted job.
        ASSERT_EQ(Count(JobIcons()), 8);
        TapAt(JobIcons()[JobId()]->mainRect->Frame().ScreenCenter());
        RunFor(0.5f);
        Shot(fmt::format("offer-{}", JobId()));
        Tap("Start");
        WaitForText(" hours later");
        WaitForTextToGo(" hours later", 5);
        RunFor(2);
        // Kept so that a test can compare the opening view of two runs; the next Accept()
        // overwrites it.
        firstView = Job().beginScene->sceneCamera->position();
        Shot(fmt::format("intro-{}", JobId()));
        EXPECT_FALSE(Shows("Armed Robbery"));
        WaitForText("Armed Robbery", 3);
        // The clock already runs during the briefing. Left alone, the briefing uses up 15 of these
        // 75 seconds, and the clock stands at 01 : 00 when its heading goes.
        EXPECT_TRUE(Shows("01 : 15"));
    }

    // Ends the briefing early with its own Start button, which is a different one from the Start
    // that took the offer.
    void SetOff() {
        RunFor(2);
        Shot(fmt::format("briefing-{}", JobId()));
        Tap("Start");
        RunFrames(5);
    }

    // Puts him in the street to the east of the front, or on the doorstep where that spot is more
    // than 29 m away. Being near is what counts as arrival: the notice comes up and the clock
    // goes, so neither form of its minutes may show. The Bet Center test brackets the range by
    // car, with the timer still up at 40 and gone at 20.
    void Arrive(std::string_view notice) {
        PlacePlayer({{site->front.x + 16, plan::groundLevel, site->streetZ + 9.5f}, plan::west});
        if (Distance(Here(), site->front) > 29) PlacePlayer(site->Doorstep());
        EXPECT_TRUE(Shows("Shoot to kill!"));
        EXPECT_TRUE(Shows(notice));
        EXPECT_FALSE(Shows("00 : ") || Shows("01 : "));
    }

    // Expects a list taken beforehand, since Robbers() shrinks as they fall. A robber may not be
    // out yet, so each is waited for until he is active; one whom the squad has already killed
    // passes the wait as well.
    void KillRobbers(const std::vector<Ref<AICharacterController>>& robbers) {
        DrawWeapon(carbine);
        for (const AICharacterController* robber : robbers) {
            WaitUntil("the robber", [&] { return robber->object().IsActive() || robber->IsDead(); });
            Kill(*robber->characterInfo);
        }
    }

    // Checks the stars that the profile holds, not just the screen. The money is left to the
    // callers, who know what he had before. Closing the result and a possible advert clears the
    // way for another Accept().
    void ExpectWin(std::string_view text, int reward, int stars) {
        WaitForText("Mission Complete!", 5);
        EXPECT_TRUE(Shows(text));
        WaitForText(fmt::format("+${}", reward), 10);
        Shot(fmt::format("won-{}", JobId()));
        EXPECT_EQ(PlayerData::Instance()->GetJobStatus(Cop, JobId()), stars);
        Tap("Close");
        RunFor(1);
        if (AdvertShows()) CloseAdvert();
    }

    void WaitForOfficers() {
        WaitUntil("the officers", [] { return !Officers().empty(); }, 40);
    }

    void Order(std::string_view order) {
        Tap("Squad");
        Tap(order);
        EXPECT_TRUE(Shows(fmt::format("{}!", order)));
    }

    /// Those that show on the open map, in the order of the job ids.
    static std::vector<Ref<JobIcon>> JobIcons() {
        auto icons = Controller().CanvasTransform(PlayerController::CanvasType::BigMap).GetAllInChildren<JobIcon>();
        std::erase_if(icons, [](const JobIcon* icon) { return !icon->image->IsShowing(); });
        return icons;
    }

    // The second tap shuts the map again, so the count leaves the screen as it was, provided that
    // the map was shut before.
    int CountJobIcons() {
        TapKey(Key::M);
        const int count = Count(JobIcons());
        TapKey(Key::M);
        return count;
    }

    /// Out of harm's way in the hall.
    void SitOutTheBlast() {
        const Object& vaultDoor = *ElementOf(site->id, VaultElement::SafeDoor);
        PlacePlayer({site->heist.workRoom.area.CenterAt(site->FloorLevel())});
        // The time runs from his visit to the work room, and he moves to the hall at once. With
        // 9.3 s give or take 0.8, the door has to vanish between 8.5 and 10.1 s after it.
        const float lit = Time::Now();
        PlacePlayer(site->Hall());
        WaitUntil("the blast", [&] { return !vaultDoor.IsActive(); }, 11);
        EXPECT_NEAR(Time::Now() - lit, 9.3f, 0.8f);
    }

    int JobId() const { return static_cast<int>(site->id); }
    CopJob& Job() const { return *JobsManager::Instance()->jobs[JobId()].copJob->Get<CopJob>(); }
    // A reference to the live list, which changes as officers come and go. Callers that write
    // const auto get a copy and keep the same men.
    static std::vector<Ref<AICharacterController>>& Officers() { return Singleplayer::Instance()->controlledCops; }

    /// Those who are still standing.
    static std::vector<Ref<AICharacterController>> Robbers() {
        auto robbers = ActorsManager::Instance()->actorsStatic;
        std::erase_if(robbers,
                      [](const auto& actor) { return actor->characterInfo->characterType != CharacterType::Robber; });
        return robbers;
    }

    // Takes the spawned vehicle nearest to the place where the job puts the robbers' car. At least
    // one vehicle must be spawned, because the minimum of an empty range is undefined.
    const VehicleInfo& GetawayCar() const {
        const auto distance = [&](const auto& entry) {
            return Distance(entry.vehicleInfo->position(), Job().robbersCarSpawn.position);
        };
        return *std::ranges::min(VehicleStreamer::Instance()->spawnedVehicles, {}, distance).vehicleInfo;
    }

    // Null until Accept() or a test sets it. JobId(), Job() and the helpers built on them follow
    // it without a check.
    const plan::Site* site = nullptr;
    Vec3 firstView;
};

TEST_F(CopJobs, TheBankIsClearedWithASquadThatTakesOrders) {
    ReportForDuty();
    const int money = StoredMoney();
    Accept(SiteId::CentralBank);
    EXPECT_TRUE(Shows("Active armed robbery at the Central Bank!"));
    WaitForTextToGo("Armed Robbery", 16);
    EXPECT_TRUE(Shows("01 : 00"));
    EXPECT_EQ(Count(Robbers()), 10);
    EXPECT_EQ(Robbers()[0]->characterInfo->robberType, RobberType::RobberSuit);
    EXPECT_TRUE(FindWidget("ObjectiveMark"));
    Shot("bank-setting-off");

    WaitForOfficers();
    Arrive("The robbers are inside the\nBank, armed and dangerous!");
    // Taken only now because the number still grows on the way: 10 robbers on setting off, 12 on
    // arrival. An earlier copy would leave two of them alive and the job unfinished.
    const auto robbers = Robbers();
    EXPECT_EQ(Count(robbers), 12);
    const auto squad = Officers();
    EXPECT_EQ(squad[0]->characterInfo->characterType, CharacterType::SWAT);
    const auto gathered = [&](Vec3 point, float metres) {
        return std::ranges::all_of(squad, [&](const auto& each) { return Distance(each->position(), point) < metres; });
    };

    // Following has two bounds. They must come within 4.5 m of him and stand idle, yet keep more
    // than 1.5 m away, measured without height, so that they don't push into him.
    Order("Follow Me");
    WaitUntil("the squad", [&] { return gathered(Here(), 4.5f); }, 15);
    RunFor(0.6f);
    for (const AICharacterController* officer : squad) {
        EXPECT_EQ(officer->characterInfo->CurrentMovement(), MovementType::idle);
        EXPECT_GT(Distance(officer->position().XZ(), Here().XZ()), 1.5f) << "he has run into his leader";
    }
    Shot("bank-squad");
    Order("Stay Here");
    // He walks 15 m off while they should stay within 2.5 m of this point, so a squad that still
    // followed him would fail the check.
    const Vec3 post = Here();
    RunFor(3);
    WalkTo(post + Vec3::right * 15);
    RunFor(4);
    EXPECT_TRUE(gathered(post, 2.5f));

    Order("Follow Me");
    EnterSite(site->id);
    WaitUntil("the squad inside", [&] { return site->inside.Contains(squad[0]->position() + Vec3::up); }, 20);
    RunFor(3);
    Shot("bank-firefight");

    SitOutTheBlast();
    KillRobbers(robbers);
    ExpectWin("You cleared the Bank of all the robbers!", 10000, 3);
    EXPECT_EQ(StoredMoney(), money + 10000);
    EXPECT_FALSE(FindWidget("Squad"));
}

TEST_F(CopJobs, AnEarlyStartAtTheCasinoKeepsTheSecondsSaved) {
    ReportForDuty();
    Accept(SiteId::Casino);
    // Starting with 01 : 10 on the clock must go on to 01 : 09. A clock that was set to the 01 :
    // 00 of a full briefing would lose him the ten seconds.
    WaitForText("01 : 10", 6);
    Tap("Start");
    WaitForText("01 : 09", 1.5f);
    EXPECT_FALSE(Shows("Armed Robbery"));

    const auto robbers = Robbers();
    WaitForOfficers();
    Arrive("The robbers are inside the\nCasino, armed and dangerous!");
    EXPECT_TRUE(FindWidget("Squad"));
    EXPECT_EQ(Robbers(), robbers);
    EnterSite(site->id);
    SitOutTheBlast();
    KillRobbers(robbers);
    ExpectWin("You cleared the Casino of all the robbers!", 10000, 3);
}

TEST_F(CopJobs, TwoAgentsComeToBlueCorpAndLeadTheWayThroughItsDoors) {
    ReportForDuty();
    Accept(SiteId::BlueCorp);
    // They are out before the robbers are in.
    WaitForOfficers();
    WaitForTextToGo("Armed Robbery");
    const auto robbers = Robbers();
    const auto agents = Officers();
    ASSERT_EQ(Count(agents), 2);
    for (const AICharacterController* agent : agents) {
        EXPECT_EQ(agent->characterInfo->characterType, CharacterType::FBI);
        EXPECT_EQ(agent->characterInfo->GetHealth(), 200);
    }

    Arrive("The robbers are inside the\nbuilding, armed and dangerous!");
    Order("Follow Me");
    WaitUntil("an agent", [&] { return Distance(agents[0]->position(), Here()) < 4.5f; }, 15);
    Order("Lead The Way");
    // He is still outside and has not fired, so the first robber to fall is the agents' doing.
    // Only then does he go in himself.
    WaitUntil("their first kill", [&] { return Robbers().size() < robbers.size(); }, 60);
    EnterSite(site->id);
    KillRobbers(robbers);
    ExpectWin("You cleared the Blue Corporation of all the robbers!", 10000, 3);
}

TEST_F(CopJobs, APropThatLacksWhatItsJobLooksForIsPassedOver) {
    ReportForDuty();
    const struct {
        SiteId site;
        int element;
    } props[] = {{SiteId::CentralBank, VaultElement::DoorPieces}, {SiteId::BetCenter, BetCenterElement::SafeDoor}};
    // The elements carry a job id and an element id but nothing else. The site is set by hand
    // because JobId() and Job() depend on it, and the message is sent to the job directly. The
    // Accept() at the end shows that the job can still be played.
    for (const auto [id, element] : props) {
        site = &plan::SiteOf(id);
        JobElement& bare = NewObject("Bare prop").Add<JobElement>();
        bare.jobId = JobId();
        bare.elementId = element;
        Job().object().Send(Msg::OnElementCreated, &bare);
    }
    Accept(SiteId::CentralBank);
}

TEST_F(CopJobs, TheBetCenterPaysEveryTime) {
    ReportForDuty();
    const int money = StoredMoney();
    for (const int run : {1, 2}) {
        Accept(SiteId::BetCenter);
        SetOff();
        WaitForOfficers();
        ASSERT_EQ(Count(Officers()), 2);
        EXPECT_EQ(Officers()[0]->characterInfo->GetHealth(), 150);
        const auto robbers = Robbers();
        const plan::Spot start{Job().policeCarSpawn.position, Job().policeCarSpawn.rotation.EulerAngles().y};
        EnterVehicle(PlaceVehicle(101, start));
        DriveTo(site->front.WithZ(start.position.z), 40, 32);
        EXPECT_TRUE(FindWidget("ObjectiveTimer"));
        DriveTo(site->front.WithZ(start.position.z), 20, 24);
        EXPECT_FALSE(FindWidget("ObjectiveTimer"));
        EXPECT_TRUE(Shows("The robbers are inside the\nBet Center, armed and dangerous!"));
        LeaveVehicle();
        KillRobbers(robbers);
        ExpectWin("You cleared the Bet Center of all the robbers!", 5000, 2);
        // The reward is paid in full on a repeat: 5000 above the start after the first run, 10000
        // after the second, with two stars both times.
        EXPECT_EQ(StoredMoney(), money + 5000 * run);
    }
}

TEST_F(CopJobs, LeavingTheJewelryStoreLetsTheRobbersEscape) {
    ReportForDuty();
    const int money = StoredMoney();
    Accept(SiteId::JewelryStore);
    SetOff();
    EXPECT_EQ(GetawayCar().modelId, 111);
    EXPECT_EQ(GetawayCar().currentColor, 0);
    Arrive("The robbers are inside the\nJewelry Store, armed and dangerous!");
    PlacePlayer({{-10, plan::streetLevel, site->front.z - 147}});
    EXPECT_TRUE(Shows("Mission Failed!"));
    EXPECT_TRUE(Shows("The robbers escaped!"));
    EXPECT_EQ(StoredMoney(), money);

    // At once, while the last run is still being cleared away.
    Accept(SiteId::JewelryStore);
    SetOff();
    WaitForOfficers();
    const auto robbers = Robbers();
    Arrive("Jewelry Store, armed and dangerous!");
    KillRobbers(robbers);
    ExpectWin("You cleared the Jewelry Store of all the robbers!", 5000, 2);
    EXPECT_EQ(StoredMoney(), money + 5000);
}

TEST_F(CopJobs, TheWatchShopsRobbersEscapeWhenTimeRunsOut) {
    ReportForDuty();
    const int money = StoredMoney();
    Accept(SiteId::WatchShop);
    const Vec3 opening = firstView;
    // Accept() returns just as the clock shows 01 : 15, and nobody taps Start or goes near the
    // shop, so the failure is due 75 seconds from here.
    const float briefed = Time::Now();
    WaitUntil("the robbers", [] { return !Robbers().empty(); }, 40);
    // As if one of them had taken the wheel of the getaway car.
    VehicleInfo& getaway = const_cast<VehicleInfo&>(GetawayCar());
    const Vec3 parked = getaway.position();
    getaway.PrepareForSingleplayerDrive(Robbers().front()->characterInfo);
    WaitForText("Mission Failed!", 80);
    EXPECT_NEAR(Time::Now() - briefed, 75, 1.5f);
    EXPECT_TRUE(Shows("The robbers have escaped!"));
    EXPECT_FALSE(Shows("00 : ") || FindWidget("ObjectiveMark"));
    EXPECT_EQ(StoredMoney(), money);
    EXPECT_EQ(getaway.position(), parked);
    // At the moment of failure the car still stands where it was parked. It is moved away some
    // frames later, hence the wait before the second look.
    RunFrames(61);
    EXPECT_GT(Distance(getaway.position(), parked), 1000) << "the driven getaway car leaves the player's world";
    getaway.ClearAfterSingleplayerDrive();

    Accept(SiteId::WatchShop);
    EXPECT_EQ(firstView, opening);
    SetOff();
    const auto robbers = Robbers();
    Arrive("The robbers are inside the\nWatch Shop, armed and dangerous!");
    KillRobbers(robbers);
    ExpectWin("You cleared the Watch Shop of all the robbers!", 5000, 2);
}

TEST_F(CopJobs, EverySitesOfficersGetThroughTheTrafficToTheirPosts) {
    // The streets are not emptied here, unlike in ReportForDuty(), because the traffic is what the
    // officers have to get through.
    StartAs(Cop);
    KeepAlive();
    for (const plan::Site& each : std::span(plan::Sites()).first(8)) {
        SCOPED_TRACE(each.name);
        Accept(each.id);
        SetOff();
        EXPECT_GT(Distance(Here(), each.front), 100);
        WaitForOfficers();
        WaitUntil("his post", [&] { return Distance(Officers()[0]->position(), Job().copCheckpoints[0]) < 3; }, 15);
        // The map shows no job icons during a job, so the run has to be ended before the next
        // Accept() can find its eight.
        Job().object().Send(Msg::ForceEndJob);
    }
}

TEST_F(CopJobs, TheGasStationsStarOutlastsARestart) {
    ReportForDuty();
    Accept(SiteId::GasStation1);
    SetOff();
    EXPECT_EQ(ToHex(ObjectivesUI::Instance()->objectiveTimer->GetColor()), ToHex(Game().copBlueBrighther));
    EXPECT_EQ(GetawayCar().modelId, 113);
    EXPECT_EQ(GetawayCar().currentColor, 4);
    const auto robbers = Robbers();
    for (const AICharacterController* robber : robbers) {
        EXPECT_EQ(robber->characterInfo->robberType, RobberType::RobberGangster);
        EXPECT_EQ(robber->aiAggressive->CurrentWeapon(), robber->aiAggressive->weapons[2].get());
    }
    RunTo({site->front.x, 0, Here().z}, 3);
    Arrive("The robbers are inside the\nGas Station, armed and dangerous!");
    KillRobbers(robbers);
    ExpectWin("You cleared the Gas Station of all the robbers!", 2500, 1);

    // The site outlives the restart in the fixture, so JobId() still names the same job when the
    // profile is asked again.
    Quit();
    StartAs(Cop);
    EXPECT_EQ(PlayerData::Instance()->GetJobStatus(Cop, JobId()), 1);
}

TEST_F(CopJobs, DeathFailsARunAndAChangeOfTeamEndsOneQuietly) {
    ReportForDuty();
    const int money = StoredMoney();
    Accept(SiteId::GasStation2);
    SetOff();
    WaitForOfficers();
    // Stays off to the end of the test. The last death relies on that too: with no job running, it
    // must not bring up the failure message.
    KeepAlive(false);
    Me().GiveDamage(1000, nullptr, true);
    WaitForRespawn();
    EXPECT_TRUE(Shows("You were killed and the robbers escaped!"));
    EXPECT_GT(Distance(Here(), site->front), 100);
    EXPECT_EQ(StoredMoney(), money);
    EXPECT_FALSE(FindWidget("Squad"));
    EXPECT_TRUE(Robbers().empty());
    WaitForTextToGo("Mission Failed!", 9);

    Accept(SiteId::GasStation2);
    SetOff();
    EXPECT_EQ(CountJobIcons(), 0);
    Game().ChangePlayerTeam();
    WaitForRespawn();
    EXPECT_EQ(CountJobIcons(), plan::siteCount);
    EXPECT_FALSE(Shows("Mission Failed!") || Shows("01 : ") || Shows("00 : "));
    EXPECT_TRUE(Robbers().empty());
    Me().GiveDamage(1000, nullptr, true);
    WaitForRespawn();
    EXPECT_FALSE(Shows("Mission Failed!"));
}

}  // namespace
}  // namespace corvadine
