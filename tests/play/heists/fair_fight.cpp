/*
 * Plays a heist as a person would, with limited turning speed, reaction time and aim, and records
 * how the fight went. Two parts share the work: the scenario's own calls, such as Go() and
 * StayUntil(), move him and look after his health, while Reflex() runs before each frame and finds
 * targets, aims, fires and keeps the tally. They meet in a few fields: active turns the aiming
 * off, target and lastThreat tell the movement that there is a fight. Begin() has to come before
 * Playthrough(), which starts the clock and catches the exceptions with which CheckAlive() ends a
 * scenario.
 */
#include "play/heists/fair_fight.h"

#include <fmt/format.h>

#include <iterator>

#include "core/layers.h"
#include "platform/input/input.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/widget.h"
#include "player/movement/fp_camera_look.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/weapon_info.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {
namespace {

/// He has died, and the scenario is over.
struct Died {};
/// The fight has gone on for longer than anyone would play it.
struct GaveUp {};
constexpr float longestFightSeconds = 600;

/// Well clear of the fingers that taps take, which are numbered from 0 up.
constexpr int fireFinger = 1000;
constexpr float sightMetres = 60;
/// Degrees a second at which he swings his view, and the least and most that he takes to react to someone new.
constexpr float turnSpeed = 220;
constexpr float quickestReaction = 0.3f;
constexpr float slowestReaction = 0.55f;
/// His aim strays by this much, plus a share of the distance, and settles on a new error this often.
constexpr float spreadMetres = 0.15f;
// At 20 m the spread is 0.15 + 0.012 * 20 = 0.39 m, used as a standard deviation, so some errors
// are larger.
constexpr float spreadPerMetre = 0.012f;
constexpr float jitterSeconds = 0.35f;
/// He pulls the trigger while he believes himself this many degrees from where he aims.
constexpr float triggerDegrees = 2.5f;
/// A fight lasts until nobody has shown for this long.
constexpr float calmSeconds = 1.2f;
/// Below this much health with no armour he falls back, and he comes out again at the other.
constexpr float fallBackHealth = 35;
constexpr float recoveredHealth = 80;
constexpr float medkitHealth = 50;
constexpr float armourWorn = 30;
/// A hunter who first turns up this near has come where he could not be seen coming.
constexpr float pointBlankMetres = 8;
/// What may come from attackers out of his sight, in health and armour: he looks at their middles and they at his head,
/// so round the edge of a counter or a door either may see the other first.
constexpr float mostUnseenHarm = 15;

std::string KindOf(const CharacterInfo& character) {
    switch (character.characterType) {
    case CharacterInfo::CharacterType::StreetCop: return "street cop";
    case CharacterInfo::CharacterType::JobStaticActor: return "guard";
    case CharacterInfo::CharacterType::SWAT: return "SWAT";
    case CharacterInfo::CharacterType::FBI: return "FBI";
    case CharacterInfo::CharacterType::Robber: return "robber";
    case CharacterInfo::CharacterType::Civilian: break;
    }
    return "civilian";
}

}  // namespace

Vec3 FairFight::Eye() {
    return Weapons().weapsCamera->position();
}

// Those who are alive, aggressive, after the player and within sightMetres. Despite that name,
// walls are not considered here; callers that care whether he can see them ask CanSee() as well.
std::vector<const AICharacterController*> FairFight::Hunters() {
    std::vector<const AICharacterController*> found;
    for (const AICharacterController* actor : FindAll<AICharacterController>()) {
        if (actor->ActiveAI() != AICharacterController::AITypes::Aggressive || actor->IsDead()) continue;
        if (!actor->GetAggressiveAI() || !actor->GetAggressiveAI()->TargetIsPlayer()) continue;
        if (Distance(actor->position(), Here()) < sightMetres) found.push_back(actor);
    }
    return found;
}

// The test's parameter seeds both the game and his own dice, so that a seed stands for one fight.
// Hooking Reflex() before each frame makes him aim and shoot even while a helper that knows
// nothing of fights is running the frames.
FairFight::FairFight() : dice(static_cast<unsigned>(GetParam())) {
    options.randomSeed = static_cast<std::uint32_t>(GetParam());
    beforeEachFrame.emplace_back([this] { Reflex(); });
}

void FairFight::Begin(SiteId id, Loadout loadout) {
    site = id;
    StartAs(Robber, plan::Spot{OutsideOf(id).position, plan::north});
    GiveWeapon(spareWeapon = loadout.spare, loadout.spareRounds);
    GiveWeapon(loadout.weapon, loadout.rounds);
    GiveItem(SpecialItem::Armour, loadout.armours);
    GiveItem(SpecialItem::MedKit, loadout.medkits);
    RunFor(3);
    DrawWeapon(mainWeapon = loadout.weapon);
    // The trail of places to fall back to. It starts with the spot outside, so there is somewhere
    // to go from the first steps on.
    passed = {Here()};
}

// The start values come before active: a lastHarm left from earlier would show up as harm in the
// first frame. A scenario that returns has won; Died and GaveUp unwind it from however deep it
// was. The report and the two checks at the end are made for each of these outcomes.
void FairFight::Playthrough(const std::function<void()>& scenario) {
    startTime = Time::Now();
    lastHarm = Me().GetHealth() + Me().GetArmour();
    active = true;
    try {
        scenario();
        tally.outcome = "won";
    } catch (const Died&) {
        tally.outcome = "died";
    } catch (const GaveUp&) {
        ADD_FAILURE() << "the fight was still on after " << longestFightSeconds << " s";
        tally.outcome = "gave up";
        tally.note = fmt::format("fighting {}", target ? KindOf(*target) : "nobody");
        if (target) {
            const auto hit = CastRay(Eye(), Weapons().weapsCamera->transform().Forward(), 200,
                                     ~MaskOf(Layer::VehicleColliderFC, Layer::CameraObstacle), Triggers::Ignore);
            const Vec3 there = target->position() - plan::SiteOf(site).front;
            tally.note +=
                fmt::format(" with health {:.0f} at ({:.1f}, {:.1f}, {:.1f}), his sights on {}; ", target->GetHealth(),
                            there.x, there.y, there.z, hit ? hit->object().Path() : std::string("nothing"));
        }
    }
    // An exception can leave the trigger or the walking key held, so both are let go before the
    // report is written.
    active = false;
    HoldFire(false);
    Walk(false);
    tally.seconds = Time::Now() - startTime;
    const Vec3 inSite = Here() - plan::SiteOf(site).front;
    tally.note +=
        fmt::format("step {}, loot ${}, at ({:.1f}, {:.1f}) from the door", Job().jobStep, Loot(), inSite.x, inSite.z);
    Shot(fmt::format("fight-{}-{}", static_cast<int>(site), GetParam()));
    tally.health = Me().GetHealth();
    for (const int index : {mainWeapon, spareWeapon}) tally.roundsLeft += Weapon(index).ammo + Weapon(index).totalAmmo;
    tally.armour = Me().GetArmour();
    std::string harm;
    for (const auto& [by, amount] : tally.harmBy) harm += fmt::format(" {} {:.0f};", by, amount);
    fmt::print(
        "FIGHT {} seed {}: {} in {:.0f} s, health {:.0f} armour {:.0f}, killed {}, fell back {}, items {}, "
        "{} rounds left, {} showed up near ({} in sight), last hurt by [{}], harm:{} unseen {:.0f}. {}\n",
        plan::SiteOf(site).name, GetParam(), tally.outcome, tally.seconds, tally.health, tally.armour, tally.kills,
        tally.fallBacks, tally.itemsUsed, tally.roundsLeft, tally.appearedNear, tally.appearedInSight, tally.lastHurtBy,
        harm, tally.unseenHarm, tally.note);
    EXPECT_EQ(tally.appearedNear, 0) << "hunters first turned up within " << pointBlankMetres << " m of him";
    EXPECT_LE(tally.unseenHarm, mostUnseenHarm) << "of his harm came from attackers out of his sight";
}

// Gets him within the given distance of the point, height left aside. Only frames without a fight
// use up his patience: for 24 m that is 8 + 24 / 1.2 = 28 s. In a fight he stands, unless
// PressOn() lets him keep walking while Reflex() shoots. The point joins the trail once he has
// reached it.
void FairFight::Go(Vec3 point, float metres) {
    float unengaged = 0;
    const float patience = 8 + Distance(Here().XZ(), point.XZ()) / 1.2f;
    while (Distance(Here().XZ(), point.XZ()) > metres) {
        Step();
        if (Engaged()) {
            Walk(PressOn(point));
        } else {
            if ((unengaged += Time::Delta()) > patience) {
                Walk(false);
                Abandon(fmt::format("stuck at {} on the way to {}", testing::PrintToString(Here()),
                                    testing::PrintToString(point)));
            }
            Face(point.WithY(Controller().fP_CameraLook->PlayerHead->position().y));
            Walk(true);
        }
        RunFrames();
    }
    Walk(false);
    passed.push_back(point);
}

void FairFight::GoThroughDoors(std::initializer_list<std::pair<Vec3, bool>> way) {
    for (const auto& [point, atDoor] : way) {
        Go(point, 0.3f);
        if (atDoor) OpenDoor();
    }
}

// He already stands at the last point, so the way back begins with the one before it: A, B, C is
// walked as B, A. The list must not be empty. Doors are not opened again, whatever the flags say.
void FairFight::Retrace(std::initializer_list<std::pair<Vec3, bool>> way) {
    for (auto step = std::next(std::rbegin(way)); step < std::rend(way); ++step) Go(step->first, 0.3f);
}

void FairFight::OpenDoor() {
    while (Engaged()) {
        Step();
        RunFrames();
    }
    OpenNearestDoor(site);
    CheckAlive();
}

void FairFight::Stay(float seconds) {
    const float end = Time::Now() + seconds;
    // The extra second keeps the timeout behind the condition, so that the wait ends by the
    // condition.
    StayUntil("the time", [end] { return Time::Now() >= end; }, seconds + 1);
}

void FairFight::StayUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds) {
    const Vec3 spot = Here();
    const float end = Time::Now() + timeoutSeconds;
    while (!condition()) {
        if (Time::Now() > end) Abandon(fmt::format("waited {} s in vain for {}", timeoutSeconds, what));
        Step();
        // Falling back can take him far from his place. Once it is calm he returns, and the time
        // that this takes counts towards the timeout.
        if (Distance(Here().XZ(), spot.XZ()) > 0.6f && !Engaged()) Go(spot, 0.3f);
        RunFrames();
    }
}

// Returns false without touching anything while a fight is on, so the caller has to try again.
// With active off, Reflex() cannot turn the view away between look() and the tap.
bool FairFight::CalmlyTap(const std::function<void()>& look, std::string_view button) {
    CheckAlive();
    if (Engaged()) return false;
    active = false;
    HoldFire(false);
    look();
    Tap(button);
    active = true;
    return true;
}

// Tells whether he may walk on during a fight. With the goal 30 m off and an enemy 20 m away, 40
// degrees to the side, he does: 20 is over 15 and under 35, and 40 is under 60. An enemy at 12 m,
// or health under 60, makes him stand. So does having no target, which is the case for a moment
// after each fight.
bool FairFight::PressOn(Vec3 point) const {
    constexpr float farMetres = 15;
    constexpr float wellEnough = 60;
    constexpr float aheadDegrees = 60;
    if (!target || Me().GetHealth() < wellEnough) return false;
    const Vec3 way = (point - Here()).WithY(0), there = (target->position() - Here()).WithY(0);
    return Length(there) > farMetres && Length(there) < Length(way) + 5 && Angle(way, there) < aheadDegrees;
}

void FairFight::Step() {
    CheckAlive();
    const WeaponInfo* weapon = Weapons().CurrentWeapon();
    const WeaponInfo& spare = Weapon(spareWeapon);
    // Changes only when magazine and reserve are both empty and the spare has rounds; without the
    // second condition he would keep drawing an empty weapon.
    if (weapon && weapon->ammo + weapon->totalAmmo == 0 && spare.ammo + spare.totalAmmo > 0) {
        HoldFire(false);
        DrawWeapon(spareWeapon);
    }
    if (Engaged() && Me().GetHealth() < fallBackHealth && Me().GetArmour() <= 0) {
        FallBack();
    } else if (!Engaged()) {
        TakeCare();
    }
}

void FairFight::FallBack() {
    // Searched from the back, so he takes the most recent place that is more than 5 m away. If
    // there is none, he stays and fights on.
    const auto cover =
        std::find_if(passed.rbegin(), passed.rend(), [](Vec3 point) { return Distance(point.XZ(), Here().XZ()) > 5; });
    if (cover == passed.rend()) return;
    ++tally.fallBacks;
    // He turns his back and runs, and does not shoot on the way.
    Dash(*cover);
    // Dash() has turned active back on, so he shoots at whoever follows him while he waits to
    // recover. The 40 s limit keeps him from waiting forever once his medkits are gone.
    const float back = Time::Now() + 40;
    while (Me().GetHealth() < recoveredHealth && Time::Now() < back) {
        CheckAlive();
        if (!Engaged()) TakeCare();
        RunFrames();
    }
}

// With active off, Reflex() neither aims nor fires, so the view stays on the way; harm is still
// counted. W goes down only after he has faced the point, or the first steps would lead elsewhere.
// He stops on arrival, after 15 s or when hurry() turns false.
void FairFight::Dash(Vec3 point, const std::function<bool()>& hurry) {
    active = false;
    HoldFire(false);
    const float giveUp = Time::Now() + 15;
    Walk(false);
    PressKey(Key::Shift);
    while (Distance(Here().XZ(), point.XZ()) > 0.6f && Time::Now() < giveUp && hurry()) {
        CheckAlive();
        Face(point.WithY(Controller().fP_CameraLook->PlayerHead->position().y));
        if (!walking) Input::Post(KeyEvent{Key::W, walking = true});
        RunFrames();
    }
    Input::Post(KeyEvent{Key::W, walking = false});
    ReleaseKey(Key::Shift);
    active = true;
    passed.push_back(point);
}

void FairFight::TakeCare() {
    const PlayerWeapons& carried = *Weapons().playerWeapons;
    if (Me().GetHealth() < medkitHealth && carried.HaveMedKit() > 0) UseItem("Medkit");
    if (Me().GetArmour() < armourWorn && carried.HaveArmours() > 0) UseItem("Armour");
}

// Any tile other than Medkit is taken for armour. The finger stays down until the count of the
// item drops, 6 s pass or a fight starts. A hold that was broken off leaves the count as it was
// and is not tallied.
void FairFight::UseItem(std::string_view tile) {
    HoldFire(false);
    const SpecialItem item = tile == "Medkit" ? SpecialItem::MedKit : SpecialItem::Armour;
    const int before = Weapons().playerWeapons->Have(item);
    if (!Weapons().IsWeapsMenuVisible()) TapKey(Key::Q);
    const Finger finger = Press(tile);
    const float end = Time::Now() + 6;
    while (Weapons().playerWeapons->Have(item) == before && Time::Now() < end && !Engaged()) {
        CheckAlive();
        RunFrames();
    }
    Lift(finger);
    if (Weapons().IsWeapsMenuVisible()) TapKey(Key::Q);
    if (Weapons().playerWeapons->Have(item) < before) ++tally.itemsUsed;
    CheckAlive();
}

// The one place that ends a scenario early. Loops that run frames call it, directly or through
// Step(), because Reflex() does not throw when he dies but only lets go of the trigger.
void FairFight::CheckAlive() const {
    if (!Me().IsAlive()) throw Died{};
    if (Time::Now() - startTime > longestFightSeconds) throw GaveUp{};
}

// Posts an event only when a key changes, with running and walking as the record of what is held.
// Shift is looked at before the early return, so he drops from a run to a walk when a fight starts
// although W stays down.
void FairFight::Walk(bool on) {
    // He runs where nobody is in sight, and walks while he fights.
    const bool run = on && !Engaged();
    if (running != run) Input::Post(KeyEvent{Key::Shift, running = run});
    if (walking == on) return;
    walking = on;
    Input::Post(KeyEvent{Key::W, on});
}

bool FairFight::Engaged() const {
    return Time::Now() - lastThreat < calmSeconds;
}

float FairFight::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(dice);
}

// Harm is counted first, even while active is off, so a dash or a calm tap does not hide any.
// Before Playthrough() sets startTime nothing is done at all.
void FairFight::Reflex() {
    if (startTime == 0 || !GameManager::Instance()) return;
    CountHarm();
    if (!active || !Game().playerReady) return;
    if (!Me().IsAlive()) return HoldFire(false);

    const Vec3 eye = Eye();
    const std::vector<const AICharacterController*> hunters = Hunters();
    for (const AICharacterController* one : hunters) {
        // A hunter is judged near or far only on the first frame that he counts as one. Coming
        // close later is no surprise and is not tallied.
        if (std::ranges::find(seenAlive, Ref<CharacterInfo>(one->characterInfo)) != seenAlive.end()) continue;
        seenAlive.push_back(one->characterInfo);
        if (Distance(one->position(), Here()) < pointBlankMetres) {
            ++tally.appearedNear;
            if (CanSee(eye, *one->characterInfo)) {
                ++tally.appearedInSight;
                const Vec3 there = one->position() - plan::SiteOf(site).front;
                fmt::print("  {} showed up in sight {:.1f} m away at ({:.1f}, {:.1f}) at {:.0f} s\n",
                           KindOf(*one->characterInfo), Distance(one->position(), Here()), there.x, there.z,
                           Time::Now() - startTime);
            }
        }
    }
    // An entry whose character no longer exists counts as a kill, just like one who is dead.
    const auto kills =
        std::ranges::count_if(seenAlive, [](const Ref<CharacterInfo>& one) { return !one || !one->IsAlive(); });
    tally.kills = static_cast<int>(kills);

    // He stays with his target while he can see it alive, even if another comes nearer. Otherwise
    // he would swing back and forth, with a new reaction time at each change.
    const bool keep = target && target->IsAlive() && CanSee(eye, *target);
    if (!keep) {
        CharacterInfo* nearest = nullptr;
        for (const AICharacterController* one : hunters) {
            if (!CanSee(eye, *one->characterInfo)) continue;
            if (!nearest || Distance(one->position(), eye) < Distance(nearest->position(), eye)) {
                nearest = one->characterInfo;
            }
        }
        if (nearest != target.get()) {
            target = nearest;
            if (nearest) {
                const float off = Angle(Weapons().weapsCamera->transform().Forward(), MiddleOf(*nearest) - eye);
                // Someone straight ahead costs 0.3 to 0.55 s; someone directly behind him adds 180
                // / 720 = 0.25 s.
                reactsAt = Time::Now() + Uniform(quickestReaction, slowestReaction) + off / 720;
            }
        }
    }
    if (!target) {
        HoldFire(false);
        const WeaponInfo* weapon = Weapons().CurrentWeapon();
        // Low means under two fifths of a magazine. Of 30 rounds, 11 give 55 < 60 and he reloads;
        // 12 give 60 and he does not.
        const bool low = weapon && weapon->ammo * 5 < weapon->maxAmmo * 2 && weapon->totalAmmo > 0;
        // The key goes down in one frame and comes up the next time that this is reached, which is
        // why a held key is enough to enter.
        if (reloadKey || (low && Time::Now() - lastSeen > calmSeconds)) {
            reloadKey = !reloadKey;
            Input::Post(KeyEvent{Key::R, reloadKey});
        }
        return;
    }
    lastThreat = lastSeen = Time::Now();
    if (Time::Now() < reactsAt) return HoldFire(false);
    Aim(*target);
}

void FairFight::Aim(const CharacterInfo& enemy) {
    const Vec3 eye = Eye();
    const float metres = Distance(eye, MiddleOf(enemy));
    if (Time::Now() >= nextJitter) {
        std::normal_distribution<float> stray(0, spreadMetres + spreadPerMetre * metres);
        aimError = {stray(dice), stray(dice) * 0.7f, stray(dice)};
        nextJitter = Time::Now() + jitterSeconds * Uniform(0.7f, 1.3f);
    }
    const Vec3 goal = MiddleOf(enemy) + aimError;
    const Vec3 forward = Weapons().weapsCamera->transform().Forward();
    const Vec3 wanted = Normalized(goal - eye);
    // Limits the swing to turnSpeed: in a frame of 0.02 s he turns 4.4 degrees at most, so a wide
    // turn takes many frames.
    const Vec3 facing = RotateTowards(forward, wanted, turnSpeed * Time::Delta());
    const Vec3 head = Controller().fP_CameraLook->PlayerHead->position();
    Face(head + facing * std::max(metres, 2.f));
    // Measured against the strayed goal and not the enemy himself, so he also fires when his error
    // makes him miss.
    HoldFire(Angle(facing, wanted) < triggerDegrees);
}

void FairFight::HoldFire(bool on) {
    const Widget* button = FindWidget("Fire");
    // Without a button on the screen he cannot start firing, but a finger that is already down can
    // still be lifted.
    if (on && !button) on = false;
    if (firing == on) return;
    firing = on;
    const Vec2 at = button ? button->rect().Frame().ScreenCenter() : Vec2{};
    Input::Post(TouchEvent{on ? TouchEvent::Phase::Down : TouchEvent::Phase::Up, fireFinger, at});
}

void FairFight::CountHarm() {
    const float now = Me().GetHealth() + Me().GetArmour();
    const float harm = lastHarm - now;
    // Updated before the early return, so that a medkit or new armour raises the mark and the next
    // hit is measured from there.
    lastHarm = now;
    if (harm <= 0) return;
    const Vec3 eye = Eye();
    const AICharacterController* by = nullptr;
    float nearest = 1e9f;
    for (const AICharacterController* one : Hunters()) {
        const float metres = Distance(one->position(), eye);
        if (metres < nearest) nearest = metres;
        // The game is not asked who fired: the nearest hunter in sight gets the blame. If none is
        // in sight, the harm counts as unseen and goes towards mostUnseenHarm.
        if (CanSee(eye, *one->characterInfo) && (!by || metres < Distance(by->position(), eye))) by = one;
    }
    if (by) {
        tally.harmBy[KindOf(*by->characterInfo)] += harm;
        tally.lastHurtBy = fmt::format("{} at {:.1f} m", KindOf(*by->characterInfo), Distance(by->position(), eye));
    } else {
        // The order matters: losses of 1 or less do not use up any of the six detailed printouts,
        // though they are still added to unseenHarm.
        if (harm > 1 && unseenShown++ < 6) {
            for (const AICharacterController* one : Hunters()) {
                if (Distance(one->position(), eye) > 30) continue;
                const auto hit = CastLine(eye, MiddleOf(*one->characterInfo),
                                          ~MaskOf(Layer::VehicleColliderFC, Layer::CameraObstacle), Triggers::Ignore);
                const Vec3 there = one->position() - plan::SiteOf(site).front;
                fmt::print(
                    "  unseen {:.0f} harm at {:.0f} s: {} {:.1f} m away at ({:.1f}, {:.1f}) behind {} (layer {})\n",
                    harm, Time::Now() - startTime, KindOf(*one->characterInfo), Distance(one->position(), eye), there.x,
                    there.z, hit ? hit->object().Path() : "nothing",
                    hit ? static_cast<int>(hit->object().Layer()) : -1);
            }
        }
        tally.unseenHarm += harm;
        tally.lastHurtBy = fmt::format("unseen, {:.0f} harm, nearest hunter {:.1f} m", harm, nearest);
    }
}

}  // namespace corvadine
