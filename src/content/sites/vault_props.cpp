/*
 * Builds the vault of a casino or bank: the round surround, the door, the charges on it, the blast
 * and the rubble it leaves. The models share one centre, so their depths are matched to each other
 * by hand. The whole door and the rubble are separate elements, and the slab and fragments of the
 * rubble start switched off.
 */
#include "content/kit/palette.h"
#include "content/sites/doors.h"
#include "content/sites/props.h"
#include "content/weapons/blast_effects.h"
#include "core/layers.h"
#include "jobs/framework/site_elements.h"
#include "jobs/framework/vault_door_pieces.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace corvadine::content {

// Modelled about the middle of the round doorway, with the outer side towards -z.
namespace {

using namespace palette;

// With the centre 1.2 above the floor, this circle is cut at a half width of about 0.68, so the
// threshold is some 1.36 wide.
constexpr float radius = 1.38f;
/// The floor cuts the circle, which leaves a threshold wide enough to walk over.
constexpr float centreHeight = 1.2f;
constexpr float doorThickness = 0.36f;
constexpr int sides = 20;
constexpr Finish dull = Finish(steel).Glossy(0.5f);
/// Lays the axis of a lathe along -z.
constexpr Vec3 facingOut{-90, 0, 0};

MeshPtr SurroundModel() {
    MeshBuilder mesh;
    const auto axis = mesh.At({}, facingOut);
    mesh.Lathe({{2.2f, -0.2f}, {2.2f, 0.2f}, {1.75f, 0.22f}}, Finish(gunMetal).Glossy(0.4f), sides);
    // This profile starts and ends on points of the ring above, which closes the seam between the
    // two finishes.
    mesh.Lathe({{1.75f, 0.22f}, {1.68f, 0.32f}, {1.45f, 0.32f}, {radius, 0.24f}, {radius, -0.24f}, {2.2f, -0.2f}}, dull,
               sides);
    // One bolt for each side of the lathe, every 18 degrees, at 1.97 in the middle of the ring
    // between 1.75 and 2.2.
    for (int bolt = 0; bolt < sides; ++bolt) {
        mesh.Block(Quat::Yaw(360.f / sides * static_cast<float>(bolt)) * Vec3{1.97f, 0.2f, 0}, {0.12f, 0.06f, 0.12f},
                   yellow);
    }
    return mesh.Build();
}

// The whole door and the scorched slab share this shape; `brightness` darkens its metals, 1 being
// unchanged.
MeshPtr DoorModel(float brightness) {
    MeshBuilder mesh;
    const auto axis = mesh.At({}, facingOut);
    const float face = doorThickness / 2;
    const Finish metal = Finish(chrome.Shaded(brightness)).Glossy(), brass = Finish(gold.Shaded(brightness)).Glossy();
    mesh.Lathe({{0, -face}, {radius, -face}, {radius, face}, {1.15f, face + 0.06f}, {1.1f, face}}, metal, sides);
    // Slightly wider than the rim's inner edge at 1.1, so that no gap shows around it.
    mesh.Disc({0, face, 0}, 1.11f, Finish(slate.Shaded(brightness)).Glossy(0.5f), sides);
    mesh.Lathe({{0.3f, face}, {0.26f, face + 0.12f}, {0.1f, face + 0.14f}, {0.1f, face + 0.3f}, {0, face + 0.3f}},
               metal);
    mesh.Torus({0, face + 0.25f, 0}, 0.46f, 0.04f, brass, 14);
    // Eight turns, from 22.5 to 337.5 degrees. Each lays a bar across the face and a spoke of the
    // wheel, which reaches 0.58 and so sticks out past the ring as a handle.
    for (float degrees = 22.5f; degrees < 360; degrees += 45) {
        const auto spoke = mesh.At({}, {0, degrees, 0});
        mesh.Box({0.75f, face + 0.04f, 0}, {0.95f, 0.08f, 0.1f}, metal);
        mesh.Box({0.3f, face + 0.25f, 0}, {0.56f, 0.035f, 0.035f}, brass);
    }
    return mesh.Build();
}

MeshPtr ChargesModel() {
    MeshBuilder mesh;
    mesh.OnBothSides([&] {
        // The charges' backs lie at z -0.315, just in front of the door's rim at -0.30 once the
        // door is in place. Moving the door means moving these.
        const auto charge = mesh.At({0.85f, 0, -0.36f});
        for (const float x : {-0.09f, 0.f, 0.09f}) mesh.BevelBox({x, 0, 0}, {0.085f, 0.38f, 0.09f}, 0.015f, sandstone);
        for (const float y : {-0.12f, 0.12f}) mesh.Box({0, y, 0}, {0.28f, 0.04f, 0.1f}, black);
        mesh.Box({0, 0, -0.06f}, {0.18f, 0.12f, 0.05f}, charcoal);
        mesh.Panel({0, 0.01f, -0.087f}, {0.13f, 0.05f}, Finish(signalRed).Glowing());
        // The wire ends 0.85 towards the middle, at x 0, where it meets the one from the other
        // side.
        mesh.Tube({{-0.09f, 0, -0.06f}, {-0.4f, -0.5f, -0.12f}, {-0.85f, -0.62f, -0.1f}}, 0.008f, red, 4);
    });
    return mesh.Build();
}

RigidBody& AddFragment(Object& rubble, int index, RandomSource& luck) {
    constexpr float kilograms = 0.7f;
    const Vec3 size{luck.Range(0.25f, 0.45f), luck.Range(0.12f, 0.2f), luck.Range(0.2f, 0.3f)};
    // Spreads the pieces over the top of the doorway from -110 to 110 degrees, leaving the bottom
    // free. The cast keeps this from being a whole-number division.
    const float degrees = Lerp(-110, 110, static_cast<float>(index) / (VaultDoorPieces::pieceCount - 1));
    Object& fragment = rubble.AddChild("Fragment", Quat::Euler(0, 0, degrees) * Vec3{0, 1, -0.7f},
                                       Quat::Euler(luck.InUnitSphere() * 90));
    MeshBuilder mesh;
    // The base is lowered by half the height, so that the mesh is centred like the box collider.
    mesh.TaperedBox({0, -size.y / 2, 0}, size.XZ(), size.XZ() * 0.5f, size.y, index % 2 ? dull : darkGrey,
                    {0.06f, 0.03f});
    ShowIndoors(fragment, mesh.Build());
    // Like a body, it lies about without getting in anyone's way.
    fragment.SetLayer(Layer::Ragdoll);
    fragment.Add<BoxCollider>(size);
    fragment.SetActive(false);
    return fragment.Add<RigidBody>(kilograms);
}

void MakeRubble(Object& rubble, const plan::Opening& doorway) {
    static const MeshPtr scorched = DoorModel(0.6f);
    Object& slab = rubble.AddChild("Slab");
    ShowIndoors(slab, scorched);
    // The slab is there exactly while the vault stands open.
    AddWayThrough(slab, doorway);
    slab.SetActive(false);

    VaultDoorPieces& pieces = rubble.Add<VaultDoorPieces>();
    // Kinematic, so physics does not move the slab by itself.
    pieces.mainDoor = slab.Add<RigidBody>().SetKinematic(true);
    // On the inner side of the door, while the fragments start on the outer side at z -0.7.
    pieces.explosion = rubble.AddChild("Origin", {0, 0, 9});
    // The end position is in world space, unlike the children's offsets above. A pitch of 87
    // leaves the slab almost flat.
    pieces.endPos = doorway.spot.Offset(3.1f, 0.1f, 2.4f);
    pieces.endRot = {87, doorway.spot.yaw + 205, 0};
    // A fixed seed makes the same rubble every time.
    RandomSource luck(1);
    for (int i = 0; i < VaultDoorPieces::pieceCount; ++i) pieces.pieces[i] = AddFragment(rubble, i, luck);
}

}  // namespace

void AddVaultProps(const Premises& premises) {
    static const MeshPtr surround = SurroundModel(), doorModel = DoorModel(1), charges = ChargesModel();
    const plan::Opening& doorway = premises.site.FirstOpening(plan::OpeningKind::Vault);
    // The models face -z, so the half turn points their outer side along the doorway's yaw.
    const Pose centre{doorway.spot.Offset(0, centreHeight, 0), Quat::Yaw(doorway.spot.yaw + 180)};
    // AddChild takes an offset from the root, hence the subtraction; the elements below are given
    // world poses.
    ShowIndoors(premises.root.AddChild("Vault surround", centre.position - premises.site.front, centre.rotation),
                surround);

    // Half the door's thickness plus this 0.06 is 0.24, which brings its face flush with the edge
    // of the surround's opening.
    Object& door = premises.AddElement(VaultElement::SafeDoor, "Vault door", centre * Pose{{0, 0, -0.06f}});
    ShowIndoors(door, doorModel);
    door.Add<BoxCollider>(Vec3{doorway.width, doorway.width + 0.4f, 0.7f});

    ShowIndoors(premises.AddElement(VaultElement::Bombs, "Charges", centre), charges);
    AddVaultBlast(premises.AddElement(VaultElement::Explosion, "Blast", centre * Pose{{0, 0, -0.8f}}));
    AddCashPiles(premises, VaultElement::Cash);
    MakeRubble(premises.AddElement(VaultElement::DoorPieces, "Rubble", centre), doorway);
}

}  // namespace corvadine::content
