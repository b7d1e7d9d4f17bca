/*
 * Puts the player on foot in the running city, steers him with simulated fingers, keys and
 * teleports, and checks how he moves, looks, falls, drowns, heals and comes back to life. The
 * tests start a session first, since the helpers read the live player. Time then passes through
 * RunFor, RunFrames or a wait, and a reading is taken after it. A finger or key stays down until
 * it is lifted, so later steps build on input set earlier.
 */
#include "content/plan/island.h"
#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "player/movement/fp_camera_look.h"
#include "player/movement/fp_controller.h"
#include "player/movement/fp_fast_turn.h"
#include "player/player_position.h"
#include "player/weapons/weaps_manager.h"
#include "support/play.h"
#include "world/sky/sky_manager.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

class OnFoot : public Play {
protected:
    /// At the west end of the middle of a long street, facing along it.
    static plan::Spot OpenRoad() {
        // Width stands for the length because the road has to run along the x axis, the way
        // plan::east faces.
        const auto length = [](const plan::Street& street) { return street.carriageway.Width(); };
        const plan::Area road = std::ranges::max(plan::Streets(), {}, length).carriageway;
        return {{road.minX + 5, plan::streetLevel, road.Center().y}, plan::east};
    }

    void StartOnAnEmptyRoad() {
        StartAs(Robber, OpenRoad());
        Singleplayer::Instance()->PauseSingleplayer();
    }

    // The first half second lets a change of pace settle. The distance over the next full second
    // is then the speed in metres per second. It is a straight, level distance, so a turn on the
    // way would lower it and a change of height does not count.
    float MeasureSpeed() {
        RunFor(0.5f);
        const Vec3 from = Here();
        RunFor(1);
        return Distance(from.XZ(), Here().XZ());
    }

    void DropFrom(float metres) {
        Game().playerPosition->SetPlayerPosition(Here() + Vec3::up * metres, {}, true, false);
        // These frames let him leave the ground he stood on, or the wait could end at once on a
        // stale grounded state.
        RunFrames(3);
        WaitUntil("the landing", [] { return Controller().fp_Controller->IsGrounded(); });
    }

    // Height above the road, not above his feet, so it means something only where he is at street
    // level.
    static float EyeHeight() { return Controller().PlayerCamera->position().y - plan::streetLevel; }
    static float Yaw() { return Game().playerPosition->GetPlayerRotation(); }
};

TEST_F(OnFoot, WalksRunsAndCrouchesAtTheirSpeeds) {
    StartOnAnEmptyRoad();
    const Finger stick = Press("Stick");
    MoveFinger(stick, {0, 200});
    EXPECT_NEAR(MeasureSpeed(), 6, 0.15f);

    const Finger run = Press("Run");
    EXPECT_NEAR(MeasureSpeed(), 11, 0.25f);
    // The run finger is still down, so the drop to walking speed comes from the direction alone.
    MoveFinger(stick, {0, -400});
    EXPECT_NEAR(MeasureSpeed(), 6, 0.15f) << "he cannot run backwards";
    Lift(run);

    const float standing = EyeHeight();
    Tap("Crouch");
    EXPECT_NEAR(MeasureSpeed(), 2, 0.1f);
    EXPECT_NEAR(EyeHeight(), standing - 0.8f, 0.1f);
    Lift(stick);
    EXPECT_EQ(MeasureSpeed(), 0);

    Tap("Crouch");
    PressKey(Key::W);
    PressKey(Key::D);
    RunFor(0.2f);
    // With D let go, nothing of the diagonal may linger in the speed measured next.
    ReleaseKey(Key::D);
    EXPECT_NEAR(MeasureSpeed(), 6, 0.15f);
    EXPECT_NEAR(EyeHeight(), standing, 0.1f);
}

TEST_F(OnFoot, StaysCrouchedUnderALowCeiling) {
    StartOnAnEmptyRoad();
    Tap("Crouch");
    RunFor(0.6f);
    // Placed once he is fully down, because Here() then gives the crouched position that the slab
    // has to clear.
    NewObject("Ceiling", Here() + Vec3::up * 0.6f).Add<BoxCollider>(Vec3{4, 0.2f, 4});
    Tap("Crouch");
    RunFor(1);
    EXPECT_LT(EyeHeight(), 1);
}

TEST_F(OnFoot, HoldingJumpJumpsOnce) {
    StartOnAnEmptyRoad();
    const float ground = Here().y;
    int jumps = 0;
    float peak = 0;
    bool airborne = false;
    // Counts the moments he passes half a metre, not the frames he spends above it: exchange hands
    // back the old state, so false to true adds one and true to true adds nothing. The hook refers
    // to the locals above and runs while they live.
    beforeEachFrame.emplace_back([&] {
        peak = std::max(peak, Here().y - ground);
        const bool wasAirborne = std::exchange(airborne, Here().y > ground + 0.5f);
        jumps += airborne && !wasAirborne;
    });

    Hold("Jump", 3);
    EXPECT_EQ(jumps, 1);
    EXPECT_NEAR(peak, 1.55f, 0.1f);
    Hold("Jump", 1);
    EXPECT_EQ(jumps, 2);
}

TEST_F(OnFoot, DraggingTurnsHimAndThePitchIsLimited) {
    StartOnAnEmptyRoad();
    Drag("LookPad", {100, 0});
    RunFor(0.5f);
    // A drag of 100 turns him 19.8 degrees, about 0.2 for each unit.
    EXPECT_NEAR(Yaw(), plan::east + 19.8f, 0.5f);

    // At the rate of the turn above, 450 units would make some 89 degrees, well past the limit of
    // 60.
    for (int drag = 0; drag < 3; ++drag) Drag("LookPad", {0, 150});
    RunFor(0.5f);
    EXPECT_EQ(Controller().fP_CameraLook->rotationY, 60);
    EXPECT_NEAR(Angle(Controller().PlayerCamera->transform().Forward(), Vec3::up), 30, 0.5f);

    Game().Player->Get<FP_FastTurn>()->SetEnabled(true);
    const float before = Yaw();
    TapKey(Key::E);
    RunFor(0.5f);
    // DeltaAngle copes with a yaw that wraps round, and either direction of a half turn will do.
    EXPECT_NEAR(std::abs(DeltaAngle(before, Yaw())), 180, 0.5f);
}

TEST_F(OnFoot, ALongFallKillsThroughArmourAndHeRespawnsSixSecondsLater) {
    StartOnAnEmptyRoad();
    DropFrom(9);
    EXPECT_EQ(Me().GetHealth(), 100);

    // A teleport in mid-air starts the fall afresh.
    const Vec3 street = Here();
    Game().playerPosition->SetPlayerPosition(street + Vec3::up * 80, {}, true, false);
    RunFor(2);
    Game().playerPosition->SetPlayerPosition(street + Vec3::up, {}, true, false);
    RunFor(1);
    // Had the fall still counted from 80 metres up, this landing would have hurt him.
    EXPECT_EQ(Me().GetHealth(), 100);

    DropFrom(35);
    EXPECT_FALSE(Me().IsAlive());
    // The fall takes health directly and leaves the armour whole.
    EXPECT_EQ(Me().GetArmour(), 100);
    const float died = Time::Now();
    // Four of the six seconds: long enough for the body to settle, and still before the respawn.
    RunFor(4);
    EXPECT_LT(EyeHeight(), 0.7f) << "his head lies on the road";
    EXPECT_GT(EyeHeight(), 0.1f);
    EXPECT_FALSE(CanTap("Stick"));
    Shot("death-by-falling");

    // playerReady stays true while he lies dead and drops as the respawn begins, which gives the
    // moment to time.
    WaitUntil("the respawn", [] { return !Game().playerReady; });
    EXPECT_NEAR(Time::Now() - died, 6, 0.1f);
    WaitForRespawn();
    EXPECT_EQ(Me().GetHealth(), 100);
    EXPECT_EQ(Me().GetArmour(), 100);
    RunFor(0.5f);
    // Death laid the camera on the road, so it has to be back at eye height and level.
    EXPECT_TRUE(Near(Controller().PlayerCamera->position(), Here() + Vec3::up * 0.65f, 0.1f));
    EXPECT_LT(Angle(Controller().PlayerCamera->transform().Up(), Vec3::up), 2);
}

TEST_F(OnFoot, TheSeaDrownsHimAndHeStartsAfreshAtTheNextSpawnPoint) {
    // Gives an index, so that the next spawn point can be worked out from it. He must not have
    // moved since he spawned, or the half-metre check fails.
    const auto nearestSpawn = [] {
        const auto& spawns = Game().robberSpawns;
        const auto distance = [](const Pose& spawn) { return Distance(spawn.position, Here()); };
        const auto nearest = std::ranges::min_element(spawns, {}, distance);
        EXPECT_LT(distance(*nearest), 0.5f);
        return static_cast<std::size_t>(nearest - spawns.begin());
    };
    StartAs(Robber);
    FillEveryAdvert();
    EXPECT_FALSE(AdvertShows()) << "the first spawn is spared";
    const std::size_t firstSpawn = nearestSpawn();

    const plan::ShorePoint quay = *std::ranges::find(plan::Shore(), plan::ShoreKind::Quay, &plan::ShorePoint::kind);
    // The brink is one metre inland of the edge. The y of these Vec2 values is the world's z.
    const Vec2 seawards = Normalized(quay.edge - quay.inland), brink = quay.edge - seawards;
    PlacePlayer({{brink.x, plan::groundLevel, brink.y}, YawOf({seawards.x, 0, seawards.y})});
    Singleplayer::Instance()->SetWantedLevel(1);
    PressKey(Key::W);
    PressKey(Key::Space);
    WaitUntil("the water", [] { return Me().GetHealth() < 100; }, 10);
    ReleaseKey(Key::W);
    ReleaseKey(Key::Space);
    EXPECT_EQ(Me().GetHealth(), 81) << "the first point grows back at once";
    RunFor(0.25f);
    EXPECT_EQ(Me().GetHealth(), 61);
    // At 20 a quarter second, 61 goes to 41, 21, 1 and then death, about one second in all.
    WaitUntil("his death", [] { return !Me().IsAlive(); }, 1.2f);
    EXPECT_EQ(Me().GetArmour(), 100);

    WaitUntil("the respawn", [] { return !Game().playerReady; });
    const float hour = SkyManager::Instance()->GetTime();
    // The respawn puts the clock on a whole hour from 1 to 22. A reading of 13.004 passes, while 0
    // is clamped to 1 and fails.
    EXPECT_NEAR(hour, std::clamp(std::round(hour), 1.f, 22.f), 0.01f);
    WaitForControl();
    EXPECT_TRUE(AdvertShows());
    EXPECT_TRUE(TextsFit());
    Shot("interstitial");
    CloseAdvert();
    EXPECT_FALSE(AdvertShows());
    EXPECT_EQ(nearestSpawn(), (firstSpawn + 1) % Game().robberSpawns.size());
    EXPECT_EQ(Singleplayer::Instance()->PlayerWantedLevel(), 0);
    EXPECT_EQ(Me().GetHealth(), 100);
}

TEST_F(OnFoot, HealthGrowsBackAndMoneyCountsUpToWhatHeHas) {
    StartOnAnEmptyRoad();
    Me().GiveDamage(11, nullptr, true);
    RunFor(2.2f);
    // 100 less 11 is 89, and five points have come back.
    EXPECT_EQ(Me().GetHealth(), 94);
    RunFor(4);
    EXPECT_EQ(Me().GetHealth(), 100);

    PlayerData::Instance()->GivePlayerMoney(1100);
    // He had 3000, so 3500 is a step on the way to 4100.
    WaitForText("$3500", 1);
    WaitForText("$4100", 1);
    // This arrives in the last wait of the count before it.
    PlayerData::Instance()->GivePlayerMoney(-7);
    WaitForText("$4093", 2);
}

TEST_F(OnFoot, OneWhoDivesIntoACarAsHeRisesComesOutUpright) {
    StartAs(Robber, OpenRoad());
    EmptyTheStreets();
    const CapsuleMover& body = *Game().Player->Get<CapsuleMover>();
    const float upright = body.Height();
    const VehicleInfo& car = PlaceVehicle(101, {OpenRoad().Offset(0, 0, 8), OpenRoad().yaw});
    PlacePlayer({car.transform().PointToWorld({-1.6f, 0, 0}).WithY(plan::streetLevel)});
    Tap("Crouch");
    RunFor(1);
    Tap("Crouch");
    Tap("EnterVehicle");
    // Without this the test would prove nothing: he must get in before he has fully risen.
    ASSERT_LT(body.Height(), upright - 0.05f);
    LeaveVehicle();
    RunFor(1);
    EXPECT_EQ(body.Height(), upright);
}

TEST_F(OnFoot, TheOfferOfASeatDoesNotFollowHimToHisNextLife) {
    StartAs(Robber, OpenRoad());
    EmptyTheStreets();
    const VehicleInfo& car = PlaceVehicle(101, {OpenRoad().Offset(0, 0, 8), OpenRoad().yaw});
    PlacePlayer({car.transform().PointToWorld({-1.6f, 0, 0}).WithY(plan::streetLevel)});
    WaitUntil("the offer", [] { return CanTap("EnterVehicle"); }, 1);
    Me().GiveDamage(100, nullptr, true);
    WaitForRespawn();
    EXPECT_FALSE(CanTap("EnterVehicle"));
}

TEST_F(OnFoot, DyingUnderATaserLeavesNothingBehind) {
    StartOnAnEmptyRoad();
    DrawWeapon(4);
    Controller().StartTaserOnPlayer(2);
    RunFor(1.5f);
    EXPECT_FALSE(CanTap("Stick"));
    RunFor(3);
    EXPECT_TRUE(Shows("30")) << "he has his rifle back";

    Controller().StartTaserOnPlayer(0);
    // No frame runs after the taser starts, so he dies while it still holds him.
    Me().GiveDamage(100, nullptr, true);
    WaitForRespawn();
    DrawWeapon(2);
    Controller().StartTaserOnPlayer(1);
    RunFor(4);
    // A weapon 4 remembered from the life before would turn up here.
    EXPECT_EQ(Controller().weapsManager->CurrentWeapon()->weapIndex, 2);
}

}  // namespace
}  // namespace corvadine
