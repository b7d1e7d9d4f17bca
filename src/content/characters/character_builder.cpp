/*
 * Assembles people from parts: a skinned model with its skeleton, inverse kinematics and shadow,
 * and around it the physics body, character data, ragdoll and weapons. AddModel builds what can be
 * seen and hands back a Figure of references, which AddCharacter wires into CharacterInfo and
 * AddFigure uses alone for display. AddAvatar starts from AddCharacter and then makes the body
 * kinematic. The references point at objects under the parent and must not outlive them.
 */
#include "content/characters/character_builder.h"

#include <numeric>

#include "content/characters/humanoid_clips.h"
#include "content/characters/humanoid_model.h"
#include "content/kit/humanoid_rig.h"
#include "content/kit/models.h"
#include "content/player/step_sounds.h"
#include "content/weapons/carried_weapons.h"
#include "core/layers.h"
#include "core/tags.h"
#include "net/model/ids.h"
#include "net/model/mp_weapons_data.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/skinned_renderer.h"
#include "player/character/character_footsteps.h"
#include "player/character/character_info.h"
#include "player/character/character_visiblity.h"
#include "player/character/ik_controller.h"
#include "player/character/low_weapon_info.h"
#include "player/character/ragdoll_controller.h"

namespace corvadine::content {
namespace {

using CharacterType = CharacterInfo::CharacterType;
using RobberType = CharacterInfo::RobberType;

// Metres.
constexpr float height = 1.8f;
constexpr float radius = 0.3f;
constexpr float bodySeenWithin = 220;
// Small details are drawn only to a tenth of the body's distance, which is why a model has two
// skins on the same bones.
constexpr float trimSeenWithin = 22;

constexpr float kilograms = 75;

/// A person as far as he can be seen.
struct Figure {
    Object& model;
    Animator& animator;
    IKController& ik;
    Object& skin;
    Object& shadow;
    Object& weaponHolder;
};

Object& AddSkin(Object& model, MeshPtr mesh, const std::vector<Ref<Object>>& bones, float seenWithin) {
    auto& renderer = model.AddChild("Skin").Add<SkinnedRenderer>(std::move(mesh), SolidMaterial());
    renderer.Bind(bones);
    renderer.maxDistance = seenWithin;
    return renderer.object();
}

// The order matters: the bones exist before the skins bind to them, and the animator has them
// before it is asked for the chest.
Figure AddModel(Object& parent, Look look) {
    Object& model = parent.AddChild("Model");
    const std::vector<Ref<Object>> bones = AddHumanoidBones(model);
    Object& skin = AddSkin(model, ModelOf(look).body, bones, bodySeenWithin);
    AddSkin(model, ModelOf(look).trim, bones, trimSeenWithin);

    Animator& animator = model.Add<Animator>();
    animator.SetBones(bones);
    animator.SetController(HumanoidController());

    Object& chest = animator.Bone(HumanBone::Chest);
    // Hanging from the chest, the holder turns with it when he aims, and the hand targets under
    // the holder go along with the weapon. The elbow hints belong to the chest itself.
    Object& holder = chest.AddChild("WeaponHolder");
    IKController& ik = model.Add<IKController>();
    ik.chestTransform = chest;
    ik.rightHandIK = holder.AddChild("RightHandTarget");
    ik.leftHandIK = holder.AddChild("LeftHandTarget");
    ik.rightElbowIK = chest.AddChild("RightElbowHint", {0.5f, -0.1f, -0.1f});
    ik.leftElbowIK = chest.AddChild("LeftElbowHint", {-0.35f, -0.2f, 0.1f});
    animator.ikDriver = ik;
    return {model, animator, ik, skin, AddBlobShadow(model, {0.95f, 0.85f}).object(), holder};
}

std::pair<CharacterType, RobberType> TypesOf(Role role) {
    switch (role) {
    case Role::Civilian: return {CharacterType::Civilian, RobberType::None};
    case Role::Clerk:
    case Role::Guard: return {CharacterType::JobStaticActor, RobberType::None};
    case Role::StreetCop:
    case Role::CopAvatar: return {CharacterType::StreetCop, RobberType::None};
    case Role::Swat: return {CharacterType::SWAT, RobberType::None};
    case Role::Fbi: return {CharacterType::FBI, RobberType::None};
    case Role::Gangster: return {CharacterType::Robber, RobberType::RobberGangster};
    case Role::ModernRobber: return {CharacterType::Robber, RobberType::RobberModern};
    case Role::SuitRobber: return {CharacterType::Robber, RobberType::RobberSuit};
    // Leaves the switch for the return below it. As there is no default, a compiler can warn when
    // a new role is not handled.
    case Role::RobberAvatar: break;
    }
    return {CharacterType::Robber, RobberType::None};
}

RagdollController& AddRagdollDriver(const Figure& figure) {
    RagdollController& driver = figure.model.Add<RagdollController>();
    // Off to begin with, so that the animation has the body until something enables the driver.
    driver.SetEnabled(false);
    driver.animator = figure.animator;
    driver.weaponHolder = figure.weaponHolder;
    driver.shadow = figure.shadow;
    return driver;
}

}  // namespace

Character AddCharacter(Object& root, Look look, const std::vector<int>& weaponIndexes) {
    root.SetTag(Tag::Character);
    root.SetLayer(Layer::Character);
    CharacterInfo& info = root.Add<CharacterInfo>();
    std::tie(info.characterType, info.robberType) = TypesOf(look.role);
    info.rigidBody = root.Add<RigidBody>(kilograms);
    // Physics may push him but not tip him over.
    info.rigidBody->SetFrozen(RigidBody::FreezeRotation);
    // Centred at 0.9, the capsule of 1.8 reaches down exactly to the origin between the feet.
    info.charCollider = root.Add<CapsuleCollider>(radius, height, Vec3{0, height / 2, 0});

    const Figure figure = AddModel(root, look);
    // On the body's skin, as the trim's is not drawn beyond 22 metres.
    figure.skin.Add<CharacterVisiblity>().characterInfo = info;
    info.animator = figure.animator;
    info.ikController = figure.ik;
    info.ragdollController = AddRagdollDriver(figure);

    // A remote player who aims level bows his chest by this much, which his weapons must make up for.
    const bool remote = look.role == Role::RobberAvatar || look.role == Role::CopAvatar;
    const float bow = remote ? -info.aimDiff : 0;
    Character character{info, figure.animator.Bone(HumanBone::Head)};
    for (int index : weaponIndexes) {
        character.weapons.emplace_back(AddCarriedWeapon(figure.weaponHolder, figure.ik, index, bow));
    }
    return character;
}

Look AvatarLook(int team, int skinId) {
    return {team == copsTeam ? Role::CopAvatar : Role::RobberAvatar, skinId};
}

Character AddAvatar(Object& root, int team, int skinId) {
    std::vector<int> allWeapons(MPWeaponsData::Count);
    // Weapon indexes start at 1, so `weapons[i]` holds the weapon of index i + 1.
    std::iota(allWeapons.begin(), allWeapons.end(), 1);

    Character avatar = AddCharacter(root, AvatarLook(team, skinId), allWeapons);
    // A kinematic body is not moved by forces or collisions, and goes only where it is put.
    avatar.info.rigidBody->SetKinematic(true);
    root.Add<AudioSource>();
    avatar.info.characterFootsteps = root.Add<CharacterFootsteps>();
    avatar.info.characterFootsteps->footsteps = OthersStepSounds();
    return avatar;
}

Object& AddFigure(Object& parent, Look look, int weaponIndex) {
    const Figure figure = AddModel(parent, look);
    // Index 0 means empty hands: no weapon is made, and ActivateIK is not called.
    if (weaponIndex > 0) {
        LowWeaponInfo& weapon = AddCarriedWeapon(figure.weaponHolder, figure.ik, weaponIndex, 0);
        // Carried weapons start hidden, so this one has to be shown. Its grip is placed before IK
        // is switched on, so that the hands have their targets from the start.
        weapon.object().SetActive(true);
        weapon.UpdateIKPos(MovementType::idle, false, false, true);
        figure.ik.ActivateIK();
    }
    return figure.model;
}

}  // namespace corvadine::content
