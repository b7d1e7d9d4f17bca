/*
 * Plays one real client in a city shared with peers and checks how each appears to the other. A
 * peer is given an order, which changes its own state and goes through the server, then time is
 * run, and AvatarOf, BodyOf and BoneOf read what the client made of it. One test goes the other
 * way and reads what a peer has heard of the player. Because messages and animations take time, a
 * result is either awaited with a limit or read after a pause.
 */
#include <numeric>

#include "content/characters/look.h"
#include "content/plan/places.h"
#include "jobs/framework/door.h"
#include "net/model/object_table.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "play/multiplayer/shared_city.h"
#include "player/character/ik_controller.h"
#include "player/character/low_weapon_info.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

class Avatars : public SharedCity {
protected:
    /// How far his left hand is along the weapon from where it holds it.
    static float PumpTravel(const Peer& peer) {
        const CharacterInfo& body = BodyOf(peer);
        return Distance(body.ikController->leftHandIK->transform().LocalPosition(),
                        body.currentWeapon->handIKInfo[1].position);
    }

    // Measures the bones and not the targets they reach for, so an arm that cannot get there is
    // noticed. Grip 0 is for the right hand and grip 1 for the left, both given in the weapon's
    // own space.
    static void ExpectBothHandsOnHisWeapon(const Peer& peer) {
        const LowWeaponInfo& weapon = *BodyOf(peer).currentWeapon;
        EXPECT_TRUE(weapon.IsLive());
        for (auto [hand, grip] : {std::pair{HumanBone::RightHand, 0}, std::pair{HumanBone::LeftHand, 1}}) {
            const Vec3 place = weapon.transform().PointToWorld(weapon.handIKInfo[grip].position);
            EXPECT_TRUE(Near(BoneOf(peer, hand).Position(), place, 0.05f)) << "weapon " << weapon.wid;
        }
    }
};

TEST_F(Avatars, HerSkinWalksRunsJumpsAndCrouches) {
    JoinAs("Bob", Cop, street);
    Peer& ann = Meet("Ann", Robber, Ahead(5, -3), {}, 3);
    EXPECT_EQ(AvatarOf(ann).team, Robber);
    EXPECT_EQ(AvatarOf(ann).skinId, 3);
    // Taken while she stands still, as the measure for both the crouch and the rise at the end.
    const float standing = HeadHeight(ann);

    const std::pair<Peer::Gait, MovementType> gaits[] = {{Peer::Gait::Walk, MovementType::walking},
                                                         {Peer::Gait::Jog, MovementType::jogging},
                                                         {Peer::Gait::Run, MovementType::running}};
    for (auto [gait, movement] : gaits) {
        const int pace = static_cast<int>(gait);
        // She crosses his view from left to right 5 m away. A gait with a higher number gets a
        // longer run-up, 2 m for each step, so that she has reached her pace when she passes the
        // middle.
        ann.Teleport(Ahead(5, -3 - 2.f * static_cast<float>(pace)));
        RunFor(0.3f);
        ann.GoTo(Ahead(5, 6).position, gait);
        WaitUntil("her to pass", [&] { return Distance(AvatarOf(ann).position(), Ahead(5).position) < 0.3f; }, 5);
        EXPECT_EQ(BodyOf(ann).CurrentMovement(), movement);
        EXPECT_LT(Angle(AvatarOf(ann).transform().Forward(), ann.spot.Forward()), 15);
        Shot(fmt::format("avatar-gait-{}", pace));
        WaitUntil("her to stop", [&] { return !ann.IsMoving(); });
        // The avatar follows the peer with a delay, so its legs are awaited separately after she
        // herself has stopped.
        WaitUntil("her legs to stop", [&] { return BodyOf(ann).CurrentMovement() == MovementType::idle; }, 2);
        RunFor(1);
        EXPECT_TRUE(Near(AvatarOf(ann).position(), ann.spot.position, 0.1f));
    }

    ann.Teleport(Ahead(4));
    RunFor(1);
    const auto kneeHeight = [&] { return BoneOf(ann, HumanBone::LeftLowerLeg).Position().y - street.position.y; };
    const float knee = kneeHeight();
    ann.Jump();
    // The knee is compared with its own height when standing, so the skin's proportions do not
    // matter.
    WaitUntil("her to tuck her legs in", [&] { return kneeHeight() > knee + 0.1f; }, 1);
    Shot("avatar-jump");
    RunFor(2);
    ann.Crouch(true);
    RunFor(5);
    EXPECT_LT(HeadHeight(ann), standing - 0.3f) << "also once she has fallen silent";
    Shot("avatar-crouch");
    ann.Crouch(false);
    RunFor(1);
    EXPECT_NEAR(HeadHeight(ann), standing, 0.05f);
}

TEST_F(Avatars, HisOwnMovesReachTheOthersAndThenFallSilent) {
    using enum PlayerPositionInfo::Flag;
    JoinAs("Ann", Robber, street);
    const Peer& bob = Meet("Bob", Cop, Ahead(-5));
    // Returns a fresh copy at each call, so a wait that uses it sees the latest message and not
    // the first.
    const auto heard = [&] { return bob.players.at(MyId()).position.value(); };
    const auto expectHeard = [&](const char* what, PlayerPositionInfo::Flag flag) {
        WaitUntil(what, [&] { return heard().Has(flag); }, 1);
    };
    // The keys are held one on top of another, since the run needs W and Shift together. They are
    // all let go during the jump, and the flight must be reported even so.
    PressKey(Key::W);
    expectHeard("the jog", Jogging);
    PressKey(Key::Shift);
    expectHeard("the run", Running);
    PressKey(Key::Space);
    expectHeard("the jump", Jump);
    for (Key key : {Key::Space, Key::Shift, Key::W}) ReleaseKey(key);
    expectHeard("the flight", InTheAir);
    RunFor(1.5f);
    TapKey(Key::Control);
    expectHeard("the crouch", Crouching);

    // A point 50 to the side and 50 up is a slope of about 45 degrees, for an expected aim of 44
    // give or take one, and the side it lies on is a rotation of 90.
    Face(Here() + Vec3{50, 50, 0});
    RunFor(1.5f);
    EXPECT_NEAR(heard().aim, 44, 1);
    EXPECT_NEAR(heard().rotation, 90, 1);
    EXPECT_TRUE(heard().Has(Idle));
    EXPECT_TRUE(Near(heard().position, Here().WithY(street.position.y), 0.15f));
    const float lastStamp = heard().timestamp;
    RunFor(3);
    // The same stamp three seconds later means that nothing was sent for a player who does not
    // move.
    EXPECT_EQ(heard().timestamp, lastStamp);
}

TEST_F(Avatars, ATagShowsNearAndInSightAndAnAvatarWithin200Metres) {
    JoinAs("Bob", Cop, street);
    Peer& ann = Meet("Ann", Robber, Ahead(5));
    // The tag must go somewhere between 40 and 50 m and the avatar between 195 and 205 m. At -5
    // she is behind him: no tag, but the avatar stays live.
    const struct {
        float metres;
        bool tag, avatar;
    } cases[] = {{40, true, true}, {50, false, true}, {195, false, true}, {205, false, false}, {-5, false, true}};
    for (auto [metres, tag, avatar] : cases) {
        ann.Teleport(Ahead(metres));
        RunFor(0.6f);
        EXPECT_EQ(FindWidget("Ann") != nullptr, tag) << metres;
        EXPECT_EQ(AvatarOf(ann).IsLive(), avatar) << metres;
        if (tag) Shot("tag-far");
    }

    // She draws and crouches while too far off to have an avatar, so when she comes near, it must
    // take on a state whose changes it never showed.
    ann.Teleport(Ahead(300));
    RunFor(0.6f);
    ann.Draw(11);
    ann.Crouch(true);
    RunFor(3);
    ann.Teleport(Ahead(8));
    RunFor(1);
    EXPECT_EQ(BodyOf(ann).currentWeapon->wid, 11);
    EXPECT_TRUE(BodyOf(ann).IsCrouching());
    ExpectBothHandsOnHisWeapon(ann);
    EXPECT_TRUE(FindWidget("Ann"));
    // Stands halfway between him and her, across his line of sight.
    NewObject("Wall", Ahead(4).position, street.Rotation()).Add<BoxCollider>(Vec3{3, 6, 0.2f});
    WaitUntil("the wall to hide her tag", [] { return !FindWidget("Ann"); }, 0.4f);
}

TEST_F(Avatars, EverySkinHoldsItsWeaponUnderItsOwnName) {
    JoinAs("Bob", Cop, street);
    for (const int team : {Robber, Cop}) {
        std::vector<Peer*> row;
        const int skins = team == Cop ? content::copAvatarCount : content::robberAvatarCount;
        for (int skin = 0; skin < skins; ++skin) {
            // Two staggered rows: even skins at 5 m, odd ones at 7 m, 0.9 m apart and centred.
            // With ten skins, the first stands at 0.9 * (0 - 5) = -4.5 m.
            const plan::Spot spot = Ahead(skin % 2 ? 7 : 5, 0.9f * (skin - skins / 2.f));
            row.push_back(&server.Join(fmt::format("{} {}", team == Cop ? "Cop" : "Robber", skin), team,
                                       {spot.position, spot.yaw + 30}, {}, skin));
            // Each skin in a team gets a different weapon, so a new skin also needs the next
            // weapon index to exist.
            row.back()->Draw(team == Cop ? 1 + skin : 10 + skin);
        }
        RunFor(3);
        Shot(fmt::format("avatars-of-team-{}", team));
        for (Peer* peer : row) {
            EXPECT_TRUE(FindWidget(peer->name)) << peer->name;
            ExpectBothHandsOnHisWeapon(*peer);
        }
        // The other team is lined up on the same spots, so this one has to leave first.
        for (Peer* peer : row) peer->Leave();
    }
}

TEST_F(Avatars, AShotgunIsAimedPumpedAndLoadedShellByShell) {
    JoinAs("Bob", Robber, street);
    Peer& ann = Meet("Ann", Cop, {Ahead(2.5f).position, street.yaw + 90});
    ann.Draw(9);
    float lastPitch = -90;
    for (const int aim : {-25, 0, 30}) {
        ann.Aim(aim);
        RunFor(1.5f);
        ExpectBothHandsOnHisWeapon(ann);
        // The angle to straight up, turned into a pitch: a level barrel is 90 degrees from up and
        // gives 0, one raised by 30 is 60 from up and gives 30.
        const float pitch = 90 - Angle(Vec3::up, BodyOf(ann).currentWeapon->transform().Forward());
        // The exchange hands back the pitch of the aim before and stores this one. The start value
        // of -90 lets the first aim pass.
        EXPECT_GT(pitch, std::exchange(lastPitch, pitch) + 15);
        EXPECT_NEAR(pitch, aim, 10);
        Shot(fmt::format("avatar-aim{:+}", aim));
    }

    for (int shot = 0; shot < 2; ++shot) {
        ann.Shoot();
        WaitUntil("the flash", [&] { return BodyOf(ann).currentWeapon->muzzleFlash->ParticleCount() > 0; }, 0.2f);
        Shot("avatar-shot");
        RunFor(0.45f);
        // The hand must still be on its grip at this moment, the pump comes only afterwards. The
        // second shot shows that the hand has also come back.
        EXPECT_LT(PumpTravel(ann), 0.01f);
        WaitUntil("the pump", [&] { return PumpTravel(ann) > 0.08f; }, 0.3f);
        RunFor(0.5f);
    }

    const LowWeaponInfo& weapon = *BodyOf(ann).currentWeapon;
    // Counts from the moment the reload is seen to start, so the way of the command to the client
    // is not part of the time.
    const auto reloadSeconds = [&](int message) {
        ann.Command(ClientCommand::Reload, 0, message);
        WaitUntil("the reload", [&] { return weapon.reloading; }, 0.3f);
        return SecondsUntil("its end", [&] { return !weapon.reloading; });
    };
    const auto& steps = weapon.reloadHandSteps;
    const auto secondsOf = [](auto first, auto last) {
        return std::accumulate(first, last, 0.f, [](float sum, const TimedPose& step) { return sum + step.time; });
    };
    // The steps before the last three belong to a shell and the last two to the pump, while the
    // one between counts for neither. A list of six would split into 3, 1 and 2; fewer than three
    // would break the iterators.
    const float shell = secondsOf(steps.begin(), steps.end() - 3), pump = secondsOf(steps.end() - 2, steps.end());
    const float four = reloadSeconds(reloadLoadedMark + 4);
    // Differences between two reloads cancel the time they have in common. Four shells against one
    // leave three shells, and four without the mark against four with it leave the pump.
    EXPECT_NEAR(four - reloadSeconds(reloadLoadedMark + 1), 3 * shell, 0.3f * shell);
    EXPECT_NEAR(reloadSeconds(4) - four, pump, 0.3f * pump) << "only an empty one is pumped";
}

TEST_F(Avatars, ALatecomerFindsDoorsCarsAndIdlePlayersWhereTheyWereLeft) {
    constexpr plan::SiteId shop = plan::SiteId::GasStation1;
    constexpr int slot = 0;
    const plan::Spot doorstep = OutsideOf(shop), kerb{doorstep.Offset(5, 0, 3), plan::east};
    const int doorId = SiteObjectIds(static_cast<int>(shop))[0];
    Peer& ann = server.Join("Ann", Robber, plan::ParkedVehicles()[slot].spot);
    // Moves only the server along, in steps of 0.05 s, because no client is playing yet.
    const auto pass = [&](int seconds) {
        for (int tick = 0; tick < seconds * 20; ++tick) server.Update(0.05f);
    };
    ann.Enter(slot);
    pass(1);
    ann.DriveTo(kerb.position, 200);
    pass(10);
    ann.Exit();
    pass(1);
    ann.Teleport({doorstep.Offset(1.5f, 0, 0), plan::south});
    ann.Command(ClientCommand::Door, doorId, DoorStatus::Open);
    // After a minute of silence there are no recent moves for Bob to overhear, so he depends on
    // what the server tells a newcomer.
    pass(60);

    JoinAs("Bob", Cop, plan::Spot{doorstep.Offset(0, 0, 4)});
    RunFor(1.5f);
    const Door& door = DoorOf(shop, 0);
    // Found open and at rest. The closing further down happens before his eyes, so there the swing
    // must be seen.
    EXPECT_TRUE(door.IsOpen() && !door.isMoving);
    EXPECT_TRUE(Near(AvatarOf(ann).position(), ann.spot.position, 0.05f));
    EXPECT_TRUE(FindWidget("Ann"));
    const VehicleInfo& car = *Client().vehiclesList.Vehicle(slot)->spawnedCar;
    EXPECT_TRUE(car.IsLive());
    EXPECT_TRUE(Near(car.position(), kerb.position, 0.3f));
    Shot("latecomer");

    ann.Command(ClientCommand::Door, doorId, DoorStatus::Closed);
    WaitUntil("the door to swing", [&] { return door.isMoving; }, 0.3f);
    WaitUntil("it to shut", [&] { return !door.isMoving && !door.IsOpen(); }, 2);
    WalkTo(plan::SiteOf(shop).front, 1);
    UseDoor();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_EQ(ann.objects[doorId], DoorStatus::Open);
}

TEST_F(Avatars, InACrowdOneWhoGetsIntoACarIsGoneAtOnceAndComesOutAtItsDoor) {
    constexpr int slot = 0;
    const plan::Spot parked = plan::ParkedVehicles()[slot].spot;
    JoinAs("Bob", Cop, plan::Spot{parked.Offset(-3, 0, -8), parked.yaw});
    // With Bob and Ann this makes 24 players.
    for (int i = 0; i < 22; ++i) server.Join(fmt::format("Guest {}", i), Robber, Ahead(static_cast<float>(i)));
    Peer& ann = Meet("Ann", Robber, {parked.Offset(-1.7f, 0, 0)});
    RunFor(2);
    for (int ride = 0; ride < 3; ++ride) {
        ann.Enter(slot);
        // Her avatar has to go within 0.2 s although so many others are there to be updated, and
        // each ride repeats this from the place where the last one ended.
        WaitUntil("her to be inside", [&] { return !AvatarOf(ann).IsLive(); }, 0.2f);
        ann.DriveTo(ann.spot.Offset(0, 0, 4), 4);
        RunFor(2.1f);
        ann.Exit();
        WaitUntil("her to be outside", [&] { return AvatarOf(ann).IsLive(); }, 0.7f);
        EXPECT_TRUE(Near(AvatarOf(ann).position(), ann.spot.position, 0.1f));
    }
}

}  // namespace
}  // namespace corvadine
