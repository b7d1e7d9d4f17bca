/*
 * Fires single shots and bursts at peers and checks what they lose or hear, with vehicles, armour
 * and walls in the way. For the vehicle tests CornerARobberIn sets the whole scene and returns the
 * car and the robber, and Hits then aims at a world position and tells whether the peer lost
 * strength. Most positions are worked out from the vehicle's seats and axes, so they hold wherever
 * it is parked. The last test fires nothing and compares hand models and skins instead.
 */
#include "content/plan/island.h"
#include "net/sync/mp_character_identity.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "player/player_position.h"
#include "player/weapons/player_weapons.h"
#include "support/play_online.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr int patrolCar = 107;
constexpr int swatVan = 112;
constexpr int pistol = 1;

/// What the client makes of the player's own shots before it reports them.
class Shots : public PlayOnline {
protected:
    static plan::Spot Street() { return plan::RobberSpawns().front(); }
    static int Strength(const Peer& peer) { return peer.Self().health + peer.Self().armour; }

    /// Returns whether it hurt him.
    bool Hits(const Peer& peer, Vec3 aim) {
        const int before = Strength(peer);
        Face(aim);
        Fire(1);
        // The loss is read from the peer's side, so the shot needs time to go through the server
        // and back out.
        RunFor(0.6f);
        return Strength(peer) < before;
    }

    /// The player, a cop, stands to the left of a parked vehicle in which a wanted robber sits.
    std::pair<VehicleInfo&, Peer&> CornerARobberIn(int modelId, int seat) {
        const auto& parked = plan::ParkedVehicles();
        const auto found = std::ranges::find(parked, modelId, &plan::ParkedVehicle::modelId);
        // The position in the plan is also the vehicle's slot. The model has to be in the plan,
        // and the first one listed is taken.
        const int slot = static_cast<int>(found - parked.begin());
        JoinAs("Bob", Cop, plan::Spot{found->spot.Offset(-2.2f, 0, 0)});
        Peer& ann = Meet("Ann", Robber, {found->spot.Offset(1.7f, 0, 0)});
        ann.Enter(slot, seat);
        server.MakeWanted(ann.id);
        // The record counts vehicles from 1, so slot 3 reads as 4. Shooting before she sits would
        // test her body in the street, not the seat.
        WaitUntil("her to sit", [&] { return RecordOf(ann).inVehicle == slot + 1 && !AvatarOf(ann).IsLive(); }, 3);
        DrawWeapon(pistol);
        return {*Client().vehiclesList.Vehicle(slot)->spawnedCar, ann};
    }
};

TEST_F(Shots, ABulletThroughTheDoorHurtsTheDriverButNeitherOneInTheBootNorATaser) {
    const auto [car, ann] = CornerARobberIn(patrolCar, 0);
    EXPECT_TRUE(Hits(ann, car.seats[0]->position()));
    // In the car's own space: 0.7 to the left, 0.6 up and 2 back from its origin, well behind the
    // seats.
    EXPECT_FALSE(Hits(ann, car.transform().PointToWorld({-0.7f, 0.6f, -2})));

    DrawWeapon(WeaponIndex::taser);
    // The result is ignored on purpose. What counts is that no taser command reaches her.
    Hits(ann, car.seats[0]->position());
    EXPECT_TRUE(ann.Commands(ServerCommand::Tasered).empty());
}

TEST_F(Shots, ABulletPastAnEmptySeatHurtsThePassengerInLineBehindIt) {
    const auto [car, ann] = CornerARobberIn(patrolCar, 1);
    const Vec3 passenger = car.seats[1]->position();
    // Three metres to the left of the passenger's seat and level with it, so the empty driver's
    // seat lies on the line between them.
    const Vec3 abreast = passenger - car.transform().Right() * 3;
    PlacePlayer({abreast.WithY(car.position().y)});
    EXPECT_TRUE(Hits(ann, passenger - car.transform().Right() * 1.3f));
    // From the same place, a point 0.8 m in front of the driver's seat leads the bullet past her.
    EXPECT_FALSE(Hits(ann, car.seats[0]->position() + car.transform().Forward() * 0.8f));
}

TEST_F(Shots, AnArmouredVanKeepsBulletsOut) {
    const auto [van, ann] = CornerARobberIn(swatVan, 0);
    ASSERT_TRUE(van.armored);
    EXPECT_FALSE(Hits(ann, van.seats[0]->position()));
    // The same shot again with just this flag changed, which shows that the armour stopped the
    // first one and not the aim.
    van.armored = false;
    EXPECT_TRUE(Hits(ann, van.seats[0]->position()));
}

TEST_F(Shots, NobodyIsHitFromInsideAWall) {
    JoinAs("Bob", Cop, Street());
    Peer& ann = Meet("Ann", Robber, {Street().Offset(0, 0, 5)});
    server.MakeWanted(ann.id);
    DrawWeapon(pistol);
    const Vec3 chest = ann.spot.Offset(0, 1.2f, 0);
    // Proves that the line to her is free. Without it the miss below could have any cause.
    ASSERT_TRUE(Hits(ann, chest));

    Controller().playerPosition->UpdatePosition(false);
    // The box is put around the camera itself, so the shot starts inside the collider instead of
    // meeting its face.
    NewObject("Wall", Weapons().weapsCamera->position()).Add<BoxCollider>(Vec3{1, 0.3f, 1});
    EXPECT_FALSE(Hits(ann, chest));
}

TEST_F(Shots, ABurstAtNothingIsReportedAtItsStartAndItsEnd) {
    JoinAs("Ann", Robber, Street());
    Peer& bob = Meet("Bob", Cop, {Street().Offset(0, 0, -5)});
    DrawWeapon(4);
    Face(Street().Offset(0, 30, 30));
    // Drops what he heard while the weapon was drawn, so that the reports below belong to the
    // burst.
    bob.ForgetMessages();
    Fire(6);
    RunFor(0.5f);
    std::vector<bool> heard;
    for (const auto& report : bob.Received<NetMsg_ShootingInfo>()) heard.push_back(report.shooting);
    // Six rounds but two reports: shooting begins, shooting ends.
    EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST_F(Shots, HisHandsAreThoseOfHisCharacter) {
    using enum PlayerWeapons::HandSet;
    const struct {
        // The skin is an index into the chosen set. Cop characters 1 and 2 share one set of hands
        // and differ in the skin alone.
        int team, character, weapon, handSet, skin;
    } cases[] = {{Robber, 4, 2, RobberHands, 1},
                 {Cop, 1, pistol, CopHands, 1},
                 {Cop, 2, pistol, CopHands, 0},
                 {Cop, 8, pistol, SwatHands, 0},
                 {Cop, 9, pistol, AgentHands, 0}};
    JoinAs("Ann", Robber, Street());
    for (const auto [team, character, weapon, handSet, skin] : cases) {
        // Back to bare hands before the character changes, so that selecting the weapon afterwards
        // is a real switch and picks the hands anew.
        Weapons().SelectWeapon(WeaponIndex::bareHands, true, false);
        Client().MyPlayerData().mpPlayerInfo.character = character;
        Weapons().SyncWithTeamWeapons(team);
        Weapons().SelectWeapon(weapon, true, false);
        const HandsInfo& set = Weapons().playerWeapons->hands[handSet];
        const HandInfo& hand = set.hands[Weapon(weapon).handSet];
        EXPECT_TRUE(hand.hands->IsActive()) << character;
        EXPECT_EQ(hand.skinMesh->SharedMaterial(), set.skins[skin]) << character;
        RunFor(0.3f);
        Shot(fmt::format("hands-{}-{}", team, character));
    }
}

}  // namespace
}  // namespace corvadine
