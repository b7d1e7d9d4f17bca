#include "content/weapons/hand_models.h"

#include "content/characters/outfit.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "platform/animation/animator.h"
#include "platform/render/skinned_renderer.h"

namespace corvadine::content {
namespace {

struct Sleeves {
    enum class Gloves { None, Fingerless, Full };

    Color cloth;
    Color cuff;
    /// Centimetres from the wrist.
    float from;
    Gloves gloves;
    bool watch;
};

/// By PlayerWeapons::HandSet.
constexpr Sleeves outfits[] = {
    {palette::wine, palette::charcoal, 7, Sleeves::Gloves::Fingerless, false},
    {Color::Hex(0x3F6DB5), palette::navy, 15, Sleeves::Gloves::None, true},
    {Color::Hex(0x323C52), palette::black, 2, Sleeves::Gloves::Full, false},
    {palette::navy, palette::white, 5, Sleeves::Gloves::None, true},
};

constexpr Color leather = Color::Hex(0x45403F);
constexpr float centimetre = 0.01f;

using Finger = std::array<Vec3, 4>;

/// Models a pair of arms in centimetres, each as a right one. Bare skin is white, for its material to tint.
class ArmMaker {
public:
    explicit ArmMaker(const Sleeves& sleeves) : sleeves(sleeves) {
        Piece(HandBone::RightHand, [&] { AddFiringHand(); });
        Piece(HandBone::RightForearm, [&] { AddForearm(false); });
        Piece(HandBone::LeftHand, [&] { AddSupportingHand(); });
        Piece(HandBone::LeftForearm, [&] { AddForearm(sleeves.watch); });
    }

    MeshBuilder skin;
    MeshBuilder clothes;

private:
    void Piece(HandBone bone, const std::function<void()>& shape) {
        const auto index = static_cast<std::uint8_t>(bone);
        const Vec3 scale = Vec3{bone >= HandBone::LeftHand ? -1.f : 1.f, 1, 1} * centimetre;
        skin.SetBones({index, index});
        clothes.SetBones({index, index});
        const auto skinFrame = skin.At({}, {}, scale);
        const auto clothesFrame = clothes.At({}, {}, scale);
        shape();
    }

    /// A rounded limb from one joint to the next.
    void AddSegment(Vec3 from, Vec3 to, float fromRadius, float toRadius, bool gloved) {
        MeshBuilder& mesh = gloved ? clothes : skin;
        const Color color = gloved ? leather : Color::white;
        mesh.Cone(from, to, fromRadius, toRadius, color, 7, MeshBuilder::Ends::Open);
        mesh.Sphere(to, Vec3::one * toRadius, color, 6);
    }

    void AddFinger(const Finger& joints, float radius) {
        AddSegment(joints[0] + Vec3{0, 0, -2}, joints[0], radius * 1.2f, radius * 1.2f, CoversPalm());
        AddSegment(joints[0], joints[1], radius * 1.15f, radius * 1.05f, CoversPalm());
        AddSegment(joints[1], joints[2], radius, radius * 0.95f, CoversFingers());
        AddSegment(joints[2], joints[3], radius * 0.95f, radius * 0.85f, CoversFingers());
    }

    void AddThumb(const Finger& joints) {
        AddSegment(joints[0], joints[1], 2.3f, 1.55f, CoversPalm());
        AddSegment(joints[1], joints[2], 1.45f, 1.2f, CoversPalm());
        AddSegment(joints[2], joints[3], 1.13f, 1, CoversFingers());
    }

    void AddPalm(float knuckleX) {
        MeshBuilder& mesh = CoversPalm() ? clothes : skin;
        const auto ring = [](Vec3 centre, Vec2 radii) {
            MeshBuilder::Ring points;
            for (int i = 0; i < 10; ++i) {
                const float angle = 2 * pi * static_cast<float>(i) / 10;
                points.push_back(centre + Vec3{radii.x * std::cos(angle), radii.y * std::sin(angle), 0});
            }
            return points;
        };
        const Vec3 wrist = wristOfHand / centimetre;
        const Color color = CoversPalm() ? leather : Color::white;
        mesh.Sphere(wrist, {2.6f, 3, 2.6f}, color, 10);
        mesh.Loft({ring(wrist, {2.5f, 2.9f}), ring({2, -0.8f, -4}, {2.7f, 4.3f}),
                   ring({knuckleX, -0.6f, 0.6f}, {1.35f, 4.6f})},
                  color, MeshBuilder::Shading::Smooth);
    }

    /// Three fingers round a raked grip, one on the trigger, and the thumb along the frame.
    void AddFiringHand() {
        AddPalm(2.8f);
        for (float y : {0.f, -2.05f, -4.f}) {
            const float z = 0.25f * y;
            AddFinger({{{2.8f, y + 0.4f, z + 0.8f},
                        {1.5f, y, z + 3.5f},
                        {-1.2f, y - 0.2f, z + 3.4f},
                        {-2.3f, y - 0.3f, z + 1.6f}}},
                      1);
        }
        AddFinger({{{2.8f, 2.5f, 1}, {2.5f, 2.9f, 4.6f}, {0.9f, 2.9f, 6.2f}, {-0.6f, 2.8f, 6}}}, 0.95f);
        AddThumb({{{1, 0.6f, -5.2f}, {-1.3f, 2.3f, -3.4f}, {-2.6f, 2.9f, -0.4f}, {-2.5f, 3, 2.4f}}});
    }

    /// More open, to fit a handguard or the other fist.
    void AddSupportingHand() {
        AddPalm(3.5f);
        for (float y : {2.4f, 0.35f, -1.7f, -3.65f}) {
            AddFinger({{{3.5f, y, 1}, {1.9f, y + 0.1f, 3.7f}, {-0.7f, y + 0.2f, 3.9f}, {-2.4f, y + 0.2f, 2.8f}}},
                      0.98f);
        }
        AddThumb({{{1.6f, 0.6f, -5.4f}, {0.9f, 3, -3.7f}, {-0.2f, 5.4f, -2.5f}, {-0.9f, 7.5f, -1.5f}}});
    }

    /// It runs along z from the wrist.
    void AddForearm(bool watch) {
        constexpr float length = 48;
        const auto radiusAt = [](float z) { return Lerp(2.65f, 4.4f, z / 22); };
        const auto band = [&](MeshBuilder& mesh, float from, float to, float slack, Finish finish) {
            mesh.Cone({0, 0, from}, {0, 0, to}, radiusAt(from) + slack, radiusAt(to) + slack, finish, 10);
        };
        band(skin, 0, sleeves.from + 1, 0, Color::white);
        band(clothes, sleeves.from, sleeves.from + 3, 0.35f, sleeves.cuff);
        band(clothes, sleeves.from + 3, 22, 0.9f, sleeves.cloth);
        band(clothes, 22, length, 0.9f, sleeves.cloth);
        if (CoversPalm()) band(clothes, 0, 2.2f, 0.35f, leather.Shaded(0.75f));
        if (!watch) return;
        band(clothes, 2, 3.8f, 0.25f, palette::black);
        clothes.Cylinder({0, 2.4f, 2.9f}, {0, 3.7f, 2.9f}, 1.7f, Finish(palette::chrome).Glossy(), 10);
        clothes.Disc({0, 3.75f, 2.9f}, 1.3f, palette::navy, 10);
    }

    bool CoversPalm() const { return sleeves.gloves != Sleeves::Gloves::None; }
    bool CoversFingers() const { return sleeves.gloves == Sleeves::Gloves::Full; }

    const Sleeves& sleeves;
};

struct ArmMeshes {
    MeshPtr skin;
    MeshPtr clothes;
};

const ArmMeshes& MeshesOf(PlayerWeapons::HandSet set) {
    static const std::vector<ArmMeshes> meshes = [] {
        std::vector<ArmMeshes> all;
        for (const Sleeves& sleeves : outfits) {
            ArmMaker arms(sleeves);
            all.push_back({arms.skin.Build(), arms.clothes.Build()});
        }
        return all;
    }();
    return meshes[set];
}

MaterialPtr Tinted(Color color) {
    const auto material = std::make_shared<Material>(*SolidMaterial());
    material->color = color;
    return material;
}

}  // namespace

HandsInfo AddHands(Object& rig, PlayerWeapons::HandSet set) {
    Object& hands = rig.AddChild("Hands");
    hands.SetActive(false);
    std::vector<Ref<Object>> bones;
    for (const char* name : {"RightHand", "RightForearm", "LeftHand", "LeftForearm"})
        bones.emplace_back(hands.AddChild(name));
    hands.Add<Animator>().SetBones(bones);

    const auto addSkin = [&](MeshPtr mesh, MaterialPtr material) -> SkinnedRenderer& {
        auto& renderer = hands.AddChild("Skin").Add<SkinnedRenderer>(std::move(mesh), std::move(material));
        renderer.Bind(bones);
        return renderer;
    };
    const std::vector skins{Tinted(skin::fair), Tinted(skin::brown)};
    addSkin(MeshesOf(set).clothes, SolidMaterial());
    return {{{hands, bones.front(), addSkin(MeshesOf(set).skin, skins.front())}}, skins};
}

}  // namespace corvadine::content
