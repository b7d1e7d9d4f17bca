/*
 * Models the player's first-person arms in code and hangs them, hidden, on a rig. An ArmMaker
 * lofts rings of points into two meshes for an outfit, one of bare skin and one of cloth and
 * leather, and ties each piece to one of four bones. MeshesOf keeps the finished meshes, and
 * AddHands makes the bone objects and binds a renderer for each mesh to them. The numbers of
 * HandBone are stored in the meshes, so the list of bone objects has to follow the same order.
 */
#include "content/weapons/hand_models.h"

#include "content/characters/outfit.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "platform/animation/animator.h"
#include "platform/render/skinned_renderer.h"

namespace corvadine::content {
namespace {

// What one outfit changes about the arms. The last bulge of the sleeve lies 10.6 past `from` and
// must stay short of the forearm's 48, or the sections would run out of order.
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

constexpr int armSides = 10;
constexpr int digitSides = 6;

using Finger = std::array<Vec3, 4>;

/// A cut across a limb.
struct Section {
    Vec3 centre;
    Vec2 radii;
};

// Points run round an ellipse in the xy plane from its +x end, then `turn` tilts them about the
// centre. With 10 sides they are 36 degrees apart.
MeshBuilder::Ring RingOf(Section section, int sides, Quat turn = {}) {
    MeshBuilder::Ring points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back(section.centre +
                         turn * Vec3{section.radii.x * std::cos(angle), section.radii.y * std::sin(angle), 0});
    }
    return points;
}

/// One smooth skin over sections that follow one another along z.
void AddSweep(MeshBuilder& mesh, std::initializer_list<Section> sections, Color color) {
    std::vector<MeshBuilder::Ring> rings;
    for (const Section& section : sections) rings.push_back(RingOf(section, armSides));
    mesh.Loft(rings, color, MeshBuilder::Shading::Smooth);
}

/// One smooth skin along a line of joints, with soft bends and a round tip.
void AddDigit(MeshBuilder& mesh, std::span<const Vec3> joints, std::span<const float> radii, float slack, Color color) {
    // Needs at least two joints, and a radius for each. Further radii are ignored, which lets a
    // shortened glove share the list of its whole digit.
    std::vector<MeshBuilder::Ring> rings;
    Quat turn;
    const auto addRing = [&](Vec3 centre, float radius) {
        rings.push_back(RingOf({centre, Vec2{1, 1} * (radius + slack)}, digitSides, turn));
    };
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        // Keeping the last ring's "up" keeps the skin from twisting.
        turn = Quat::LookRotation(joints[i + 1] - joints[i], turn * Vec3::up);
        // An inner joint gets no ring of its own. The rings at 0.75 of one bone and 0.25 of the
        // next let the skin cut the corner, which softens the bend. The first and last joints do
        // get one, so the digit keeps its length.
        for (float along : {i == 0 ? 0 : 0.25f, i + 2 == joints.size() ? 1 : 0.75f})
            addRing(Lerp(joints[i], joints[i + 1], along), Lerp(radii[i], radii[i + 1], along));
    }
    const float tip = radii[joints.size() - 1];
    // Two shrinking rings form the dome. For a tip radius of 1 they lie 0.68 and 0.98 past the
    // last joint, with radii of 0.73 and 0.22 before slack.
    for (float angle : {0.75f, 1.35f})
        addRing(joints.back() + turn * Vec3{0, 0, tip * std::sin(angle)}, tip * std::cos(angle));
    mesh.Loft(rings, color, MeshBuilder::Shading::Smooth);
}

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
    // Ties what `shape` adds to one bone and turns centimetres into metres. Negating x makes a
    // left arm out of a right one; the test relies on both left bones coming after the right ones
    // in HandBone.
    void Piece(HandBone bone, const std::function<void()>& shape) {
        const auto index = static_cast<std::uint8_t>(bone);
        const Vec3 scale = Vec3{bone >= HandBone::LeftHand ? -1.f : 1.f, 1, 1} * centimetre;
        skin.SetBones({index, index});
        clothes.SetBones({index, index});
        // The frames are named locals so that they last until `shape` has returned.
        const auto skinFrame = skin.At({}, {}, scale);
        const auto clothesFrame = clothes.At({}, {}, scale);
        shape();
    }

    /// A fingerless glove ends at the last joint but one.
    void AddGlovedDigit(std::span<const Vec3> joints, std::span<const float> radii) {
        constexpr float gloveThickness = 0.12f;
        // Bare hands get skin alone, full gloves leather alone, and fingerless gloves both, one
        // over the other.
        if (!CoversFingers()) AddDigit(skin, joints, radii, 0, Color::white);
        if (!CoversPalm()) return;
        std::vector covered(joints.begin(), joints.begin() + (CoversFingers() ? std::ssize(joints) : 3));
        // The short glove keeps three joints and stops 0.75 of the way from the second to the
        // third, where AddDigit rounds it off and the bare digit goes on.
        if (!CoversFingers()) covered[2] = Lerp(joints[1], joints[2], 0.75f);
        AddDigit(clothes, covered, radii, gloveThickness, leather);
    }

    void AddFinger(const Finger& joints, float radius) {
        // The extra joint lies 3 cm behind the knuckle, inside the palm, which hides the root of
        // the finger.
        AddGlovedDigit(std::array{joints[0] + Vec3{-0.3f, 0, -3}, joints[0], joints[1], joints[2], joints[3]},
                       std::array{radius * 0.7f, radius * 1.15f, radius * 1.03f, radius * 0.95f, radius * 0.85f});
    }

    void AddThumb(const Finger& joints) { AddGlovedDigit(joints, std::array{1.2f, 1.6f, 1.12f, 0.92f}); }

    void AddPalm(float knuckleX) {
        // The wrist is in metres but Piece scales by 0.01 later, so it is divided first: -0.07
        // becomes -7. The sections then run forwards from z = -9.3 to 1.3.
        const Vec3 wrist = wristOfHand / centimetre;
        AddSweep(CoversPalm() ? clothes : skin,
                 {{wrist + Vec3{0, 0, -2.3f}, {0.6f, 0.6f}},
                  {wrist + Vec3{0, 0, -1.5f}, {1.9f, 2}},
                  {wrist, {2.35f, 2.6f}},
                  {{1.9f, -0.8f, -4.6f}, {2.4f, 3.7f}},
                  {{knuckleX - 0.5f, -0.7f, -2}, {1.9f, 4.3f}},
                  {{knuckleX, -0.6f, 0.4f}, {1.3f, 4.2f}},
                  {{knuckleX, -0.6f, 1.3f}, {0.5f, 3.4f}}},
                 CoversPalm() ? leather : Color::white);
    }

    /// Three fingers round a raked grip, one on the trigger, and the thumb along the frame.
    void AddFiringHand() {
        AddPalm(2.8f);
        for (float y : {0.f, -2.05f, -4.f}) {
            // Lower fingers sit further back, to follow the rake: y = -4 gives z = -1.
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
        const auto at = [](float z, float slack) {
            return Section{{0, 0, z}, Vec2{1, 1} * (SmoothStep(2.35f, 3.8f, z / 24) + slack)};
        };
        const auto band = [&](float from, float to, float slack, Color color) {
            // Both edges come down to the arm and the middle stands `slack` above it. A band must
            // be longer than 0.4 to keep its sections in order.
            AddSweep(clothes, {at(from, 0), at(from + 0.2f, slack), at(to - 0.2f, slack), at(to, 0)}, color);
        };
        // The cuff is 3 long and the sleeve starts 2.6 along it, so they overlap by 0.4. With
        // `from` at 7 the skin ends at 8, the sleeve starts at 9.6 and the cuff ends at 10.
        const float cuff = sleeves.from, sleeve = cuff + 2.6f;
        AddSweep(skin, {at(-1.2f, -0.7f), at(0, 0), at(cuff / 2, 0), at(cuff + 1, 0)}, Color::white);
        band(cuff, cuff + 3, 0.35f, sleeves.cuff);
        // The cloth bunches above the cuff.
        AddSweep(clothes,
                 {at(sleeve, 0.2f), at(sleeve + 0.8f, 0.8f), at(sleeve + 2.2f, 0.95f), at(sleeve + 3.6f, 0.6f),
                  at(sleeve + 5.5f, 0.9f), at(sleeve + 8, 0.65f), at(length, 0.9f)},
                 sleeves.cloth);
        if (CoversPalm()) band(-0.2f, 2.2f, 0.3f, leather.Shaded(0.75f));
        if (!watch) return;
        band(2.1f, 3.7f, 0.2f, palette::black);
        // Case, dial and hands are stacked at y = 3, 3.05 and 3.1, so that none shares a plane
        // with the next and flickers.
        clothes.Cylinder({0, 2.2f, 2.9f}, {0, 3, 2.9f}, 1.4f, Finish(palette::chrome).Glossy(), armSides);
        clothes.Disc({0, 3.05f, 2.9f}, 1.1f, palette::white, armSides);
        for (Vec3 tip : {Vec3{0.9f, 3.1f, 3.1f}, Vec3{-0.3f, 3.1f, 2.35f}})
            clothes.Beam({0, 3.1f, 2.9f}, tip, {0.14f, 0.05f}, palette::black);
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
    // The first call builds the meshes of the whole table, and later calls share them. `set` is
    // the index itself, so the table needs an entry for each HandSet value, in the same order.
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

// Colours a copy, because setting the colour on the shared material would tint whatever else uses
// it.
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
    // These must stand in HandBone order: Piece wrote those numbers into the meshes as places in
    // this list.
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
