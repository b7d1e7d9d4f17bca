/*
 * Turns an outfit into a pair of skinned meshes and keeps one finished model per outfit. A Tailor
 * shapes trunk, arm and leg forms for the build, then lays skin, cloth and gear over them, with
 * lifts deciding which layer is seen. Parts are drawn through Skinned, which gives the vertices
 * just added their bones, so a shape drawn outside it would get the weights of the next part.
 * Limbs are modelled once, in right-side coordinates, and mirrored for the left.
 */
#include "content/characters/humanoid_model.h"

#include <map>

#include "content/characters/body_form.h"
#include "content/characters/humanoid_head.h"
#include "content/kit/humanoid_rig.h"
#include "content/kit/lettering.h"

namespace corvadine::content {
namespace {

using enum HumanBone;
using enum Outfit::Gear;
using Build = Outfit::Build;
constexpr auto closed = MeshBuilder::Ends::Closed;

// Heights above the feet, in metres.
constexpr float ankle = 0.08f;
constexpr float knee = 0.5f;
constexpr float wrist = 0.87f;
constexpr float hem = 0.94f;
constexpr float waist = 1.02f;
constexpr float elbow = 1.14f;
constexpr float neckline = 1.505f;

constexpr Finish brass = Finish(palette::gold).Glossy();

// clang-format off
BodyForm TrunkOf(Build build) {
    // Sections run upwards and hold height, half width, half depth and forward shift. At 1.11 the
    // heavy build is 0.14 deep and shifted by 0.014, so the belly reaches 0.154 in front and 0.126
    // behind. All builds start at 0.85 and end at the neckline, on which the clothes rely.
    switch (build) {
    case Build::Woman:
        return BodyForm({{0.85f, 0.1f, 0.07f}, {0.95f, 0.176f, 0.11f, -0.008f}, {1.11f, 0.122f, 0.085f},
                         {1.3f, 0.155f, 0.118f, 0.02f}, {1.435f, 0.178f, 0.08f}, {neckline, 0.07f, 0.052f, -0.008f}});
    case Build::Heavy:
        return BodyForm({{0.85f, 0.11f, 0.08f}, {0.95f, 0.185f, 0.125f}, {1.11f, 0.188f, 0.14f, 0.014f},
                         {1.33f, 0.2f, 0.135f, 0.008f}, {1.445f, 0.205f, 0.105f}, {neckline, 0.09f, 0.065f, -0.008f}});
    case Build::Man: break;
    }
    return BodyForm({{0.85f, 0.1f, 0.07f}, {0.95f, 0.168f, 0.108f}, {1.11f, 0.155f, 0.105f},
                     {1.33f, 0.188f, 0.122f, 0.008f}, {1.443f, 0.198f, 0.095f}, {neckline, 0.08f, 0.058f, -0.008f}});
}

/// The right one.
BodyForm ArmOf(float girth) {
    const auto at = [&](float y, float radius, float x) {
        return BodyForm::Section{y, radius * girth, radius * girth * 1.08f, 0, x};
    };
    return BodyForm({at(wrist, 0.029f, 0.205f), at(elbow - 0.05f, 0.044f, 0.208f), at(elbow + 0.04f, 0.045f, 0.21f),
                     at(1.39f, 0.056f, 0.205f), at(1.452f, 0.036f, 0.178f)});
}

BodyForm LegOf(float girth) {
    const auto at = [&](float y, float radius, float z) {
        return BodyForm::Section{y, radius * girth, radius * girth * 1.12f, z, 0.093f};
    };
    return BodyForm({at(ankle, 0.04f, 0), at(knee - 0.09f, 0.059f, -0.006f), at(knee + 0.05f, 0.062f, 0.004f),
                     at(0.83f, 0.083f, 0.002f), at(0.96f, 0.072f, 0)});
}
// clang-format on

class Tailor {
public:
    explicit Tailor(const Outfit& outfit) : outfit(outfit) {}

    HumanoidModel Make() {
        // A rigid part names one bone twice, so the seam heights have no say in which bone it
        // follows.
        Skinned({Head, Head}, [&] { AddHead(body, trim, outfit); });
        Skinned({Hips, Chest, 1.03f, 1.22f}, [&] { AddTrunk(); });
        if (outfit.legwear == Outfit::Legwear::Skirt) {
            // The skirt's edge at 0.58 takes (0.58 - 0.5) / 0.52, about 15 percent, of its weight
            // from the hips and the rest from the thigh on its own side.
            Skinned({LeftUpperLeg, Hips, 0.5f, waist, true}, [&] { AddSkirt(); });
        }
        for (BodySide side : {BodySide::Left, BodySide::Right}) AddLimbs(side);
        // Comes after the last shape and before Build, so that the whole body mesh is there to be
        // darkened; trim is left out.
        body.DarkenBelow(0, 1.1f, 0.15f);
        return {body.Build(), trim.Build()};
    }

private:
    /// Vertices up to `fromY` follow the lower bone, those from `toY` on the upper one, and those between both.
    struct Seam {
        HumanBone lower;
        HumanBone upper;
        float fromY = 0;
        float toY = 0;
        /// `lower` is a left bone, whose twin takes the right half.
        bool straddles = false;
    };

    void Skinned(Seam seam, const std::function<void()>& shape) {
        shape();
        for (Mesh* mesh : {&body.Draft(), &trim.Draft()}) {
            // Weights run parallel to vertices, so those still without one are exactly what the
            // shape has just added to this mesh.
            while (mesh->weights.size() < mesh->vertices.size()) {
                const Vec3 point = mesh->vertices[mesh->weights.size()].position;
                const HumanBone lower =
                    seam.straddles && point.x > 0 ? OnSide(BodySide::Right, seam.lower) : seam.lower;
                // The last value is the upper bone's share: with the trunk's seam from 1.03 to
                // 1.22, a vertex at 1.125 follows hips and chest equally. Bone numbers are stored
                // in a byte and must stay below 256.
                mesh->weights.push_back({static_cast<std::uint8_t>(lower), static_cast<std::uint8_t>(seam.upper),
                                         InverseLerp(seam.fromY, seam.toY, point.y)});
            }
        }
    }

    void AddTrunk() {
        const bool covered = outfit.head.face == Outfit::Face::Balaclava;
        // The neck can do with open ends, as the lower one is inside the trunk and the upper one
        // inside the head.
        body.Cone({0, 1.48f, -0.008f}, {0, 1.6f, 0.005f}, 0.054f * girth, 0.046f * girth,
                  covered ? outfit.head.coverColor : outfit.head.skin.Shaded(0.88f), 6, MeshBuilder::Ends::Open);
        trunk.Band(body, trunk.Bottom(), waist, outfit.legs, {.ends = closed});
        if (outfit.jacket) {
            AddJacket(*outfit.jacket);
        } else {
            trunk.Band(body, waist, neckline, outfit.shirt, {.ends = closed});
            // Covers the line at the waist where shirt and legwear meet.
            trunk.Band(trim, waist - 0.025f, waist + 0.012f, outfit.legs.Shaded(0.55f), {0.004f});
        }
        AddShirtFront();
        if (outfit.apron) trunk.Patch(body, {0.87f, 0, 0.13f}, {1.37f, 0, 0.085f}, 0.012f, *outfit.apron);
        if (outfit.armour) AddArmour(*outfit.armour);
        if (outfit.Has(DutyBelt)) AddDutyBelt();
        if (outfit.Has(Backpack)) {
            body.BevelBox({0, 1.25f, trunk.BackZ(1.3f) - 0.075f}, {0.27f, 0.38f, 0.16f}, 0.045f, palette::olive);
        }
    }

    void AddJacket(Color cloth) {
        constexpr float slack = 0.007f;
        // No shirt band is drawn under a jacket, so the lower edge has to lie below the waist at
        // 1.02: it is 1.0 for a waistcoat and 0.94 otherwise. The later lifts build on the slack
        // of 0.007, with lapels at 0.011 and the shirt opening at 0.012.
        trunk.Band(body, outfit.Has(Waistcoat) ? waist - 0.02f : hem, neckline, cloth, {slack, 0, closed});
        trunk.Patch(body, {1.14f, 0, 0.002f}, {neckline, 0, 0.056f}, slack + 0.005f, outfit.shirt);
        trim.OnBothSides([&] {
            trunk.Patch(trim, {1.14f, 0.005f, 0.003f}, {1.46f, 0.07f, 0.02f}, slack + 0.004f, cloth.Shaded(0.75f));
            trunk.Patch(trim, {1.03f, 0.068f, 0.028f}, {1.045f, 0.068f, 0.028f}, slack + 0.003f, cloth.Shaded(0.7f));
        });
    }

    void AddShirtFront() {
        // Has to clear a jacket's shirt opening at 0.012, or the stripes at 0.003 when there is no
        // jacket.
        const float lift = outfit.jacket ? 0.016f : 0.005f;
        if (outfit.Has(Stripes)) {
            for (float y : {1.13f, 1.23f, 1.33f}) trunk.Band(body, y, y + 0.04f, palette::white, {0.003f});
        }
        if (outfit.Has(Collar)) {
            body.Cone({0, 1.49f, -0.006f}, {0, 1.535f, -0.008f}, 0.078f * girth, 0.06f * girth,
                      outfit.shirt.Shaded(1.08f), 6, MeshBuilder::Ends::Open);
        } else if (!outfit.armour) {
            trunk.Patch(body, {1.42f, 0, 0.022f}, {neckline, 0, 0.048f}, lift, outfit.head.skin);
        }
        if (outfit.tie) trunk.Patch(body, {1.2f, 0, 0.021f}, {neckline, 0, 0.011f}, lift, *outfit.tie);
        if (outfit.Has(Chain)) {
            trim.OnBothSides(
                [&] { trunk.Patch(trim, {1.33f, 0, 0.008f}, {1.5f, 0.058f, 0.007f}, lift * 1.5f, brass); });
        }
        if (outfit.Has(Badge)) {
            trim.OnBothSides([&] {
                trunk.Patch(trim, {1.24f, 0.07f, 0.032f}, {1.315f, 0.07f, 0.034f}, lift, outfit.shirt.Shaded(0.8f));
            });
            trunk.Patch(body, {1.33f, -0.072f, 0.01f}, {1.385f, -0.072f, 0.026f}, lift, brass);
        }
    }

    void AddSkirt() {
        // Taking the top section from the trunk fits the skirt to the waist of each build.
        BodyForm({{0.58f, 0.215f, 0.2f, 0.02f}, {0.93f, 0.188f, 0.122f, -0.004f}, trunk.At(waist + 0.02f)})
            .Band(body, 0.58f, waist + 0.02f, outfit.legs, {0.004f, 0, closed});
    }

    void AddArmour(Color cloth) {
        constexpr float thickness = 0.024f;
        constexpr float letterY = 1.335f;
        trunk.Band(body, 1.07f, 1.43f, cloth, {thickness, 0, closed});
        body.OnBothSides([&] { body.BevelBox({0.11f, 1.455f, 0}, {0.07f, 0.09f, 0.21f}, 0.03f, cloth); });
        for (float x : {-0.075f, 0.f, 0.075f}) {
            // Each pouch is 0.034 deep and centred 0.012 off the armour, so 0.005 of it is sunk in
            // and no gap shows.
            trim.Box({x, 1.15f, trunk.FrontZ(1.15f) + thickness + 0.012f}, {0.062f, 0.11f, 0.034f},
                     cloth.Shaded(1.45f));
        }
        const LetterStyle style{.height = 0.07f, .weight = 0.2f, .maxWidth = 0.23f};
        AddLettering(trim, outfit.lettering, {0, letterY, trunk.BackZ(letterY) - thickness - 0.004f}, style,
                     outfit.letterColor);
        // The front copy reuses the layout for the back in a frame turned by 180 degrees. The turn
        // flips z, which is why the position below is negated.
        const auto fromTheFront = body.At({}, {0, 180, 0});
        AddLettering(body, outfit.lettering, {0, letterY, -trunk.FrontZ(1.31f) - thickness - 0.005f}, style,
                     outfit.letterColor);
    }

    void AddDutyBelt() {
        const float side = trunk.At(waist).halfWidth;
        const float front = trunk.FrontZ(waist);
        trunk.Band(body, waist - 0.035f, waist + 0.02f, palette::black, {0.011f});
        trim.Box({0, waist - 0.008f, front + 0.01f}, {0.05f, 0.04f, 0.012f}, Finish(palette::chrome).Glossy());
        trim.Box({side + 0.012f, waist - 0.08f, 0.05f}, {0.035f, 0.17f, 0.065f}, palette::black);
        trim.Box({-0.095f, waist - 0.015f, front + 0.014f}, {0.06f, 0.08f, 0.035f}, palette::charcoal);
    }

    void AddLimbs(BodySide side) {
        const Vec3 mirror{SideSign(side), 1, 1};
        // Both meshes need the mirror, and both frames have to last through the four calls below.
        const auto bodyFrame = body.At({}, {}, mirror);
        const auto trimFrame = trim.At({}, {}, mirror);
        const auto bone = [&](HumanBone left) { return OnSide(side, left); };
        Skinned({bone(LeftLowerArm), bone(LeftUpperArm), elbow - 0.07f, elbow + 0.06f}, [&] { AddArm(); });
        Skinned({bone(LeftHand), bone(LeftHand)}, [&] { AddHand(); });
        Skinned({bone(LeftLowerLeg), bone(LeftUpperLeg), knee - 0.11f, knee + 0.07f}, [&] { AddLeg(); });
        Skinned({bone(LeftFoot), bone(LeftFoot)}, [&] { AddShoe(); });
    }

    void AddArm() {
        // Indexed by the value of the sleeves enum, so the order must match. The last entry lies
        // above the arm's top at 1.452; min then yields the top itself, the arm is skin throughout
        // and the cloth band is skipped.
        constexpr float cuffs[] = {wrist + 0.015f, 1.25f, 1.5f};
        const bool inJacket = outfit.jacket && !outfit.Has(Waistcoat);
        const float cuff = std::min(cuffs[static_cast<int>(outfit.sleeves)], arm.Top());
        arm.Band(body, wrist - 0.01f, cuff, outfit.head.skin, {.ends = closed});
        if (cuff < arm.Top()) {
            arm.Band(body, cuff, arm.Top(), inJacket ? *outfit.jacket : outfit.shirt, {0.007f, 0, closed});
        }
        if (inJacket) arm.Band(trim, wrist, cuff, outfit.shirt, {0.004f});
    }

    /// Half closed, so that it suits both hanging and holding.
    void AddHand() {
        const Color color = outfit.Has(Gloves) ? palette::charcoal : outfit.head.skin;
        // Hands shrink less than arms and never grow: a girth of 0.86 gives 0.94, while 1 and 1.12
        // both stop at 1.
        const auto atWrist = body.At({0.205f, wrist, 0}, {}, Vec3::one * std::min(girth + 0.08f, 1.f));
        body.ExtrudeZ({{-0.02f, 0.005f},
                       {0.02f, 0.005f},
                       {0.024f, -0.08f},
                       {0.002f, -0.128f},
                       {-0.036f, -0.122f},
                       {-0.038f, -0.1f},
                       {-0.016f, -0.085f}},
                      -0.04f, 0.04f, color, 0.008f);
        const auto atThumb = trim.At({0.205f, wrist, 0});
        trim.Tube({{-0.008f, -0.015f, 0.025f}, {-0.026f, -0.055f, 0.05f}, {-0.036f, -0.092f, 0.048f}}, 0.0135f, color,
                  4);
    }

    void AddLeg() {
        // Indexed by the value of the legwear enum. For a skirt, 0.8 is where the bare leg ends,
        // well hidden above the skirt's edge at 0.58.
        constexpr float hems[] = {ankle + 0.01f, knee + 0.06f, 0.8f};
        const float legHem = hems[static_cast<int>(outfit.legwear)];
        if (outfit.legwear != Outfit::Legwear::Trousers) leg.Band(body, ankle, legHem, outfit.head.skin, {-0.006f});
        if (outfit.legwear != Outfit::Legwear::Skirt)
            leg.Band(body, legHem, leg.Top(), outfit.legs, {0.005f, 0, closed});
        // A lift of 0.011 against the trousers' 0.005 puts the boots over them.
        if (outfit.Has(Boots)) leg.Band(body, ankle, 0.26f, outfit.shoes, {0.011f});
        if (outfit.Has(KneePads)) {
            trim.BevelBox({0.093f, knee, leg.FrontZ(knee)}, {0.095f, 0.12f, 0.05f}, 0.02f, palette::black);
        }
    }

    void AddShoe() {
        const float halfWidth = 0.05f * std::min(girth, 1.05f);
        body.ExtrudeX({{-0.065f, 0}, {0.185f, 0}, {0.185f, 0.042f}, {0.1f, 0.07f}, {0.05f, 0.115f}, {-0.06f, 0.115f}},
                      0.093f - halfWidth, 0.093f + halfWidth, outfit.shoes, 0.016f);
    }

    const Outfit& outfit;
    // Must stay above arm and leg, whose initialisers read it. Legs use at least 0.94, so the
    // woman's build slims them less than the arms.
    const float girth = outfit.build == Build::Woman ? 0.86f : outfit.build == Build::Heavy ? 1.12f : 1;
    const BodyForm trunk = TrunkOf(outfit.build);
    const BodyForm arm = ArmOf(girth);
    const BodyForm leg = LegOf(std::max(girth, 0.94f));
    MeshBuilder body;
    MeshBuilder trim;
};

}  // namespace

const HumanoidModel& ModelOf(Look look) {
    // References handed out stay valid as the map grows, because its elements do not move. The key
    // is the outfit's address, so OutfitOf has to return the same object for a look each time.
    static std::map<const Outfit*, HumanoidModel> models;
    const Outfit& outfit = OutfitOf(look);
    // The check comes first because emplace's arguments are evaluated even when the key exists,
    // which would build a whole model for nothing.
    if (!models.contains(&outfit)) models.emplace(&outfit, Tailor(outfit).Make());
    return models.at(&outfit);
}

}  // namespace corvadine::content
