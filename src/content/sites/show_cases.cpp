/*
 * Builds the glass cases of a shop, the pieces in them, and the triggers for breaking and taking.
 * ModelShowCases puts the glass of all cases into one mesh and all pieces into another, and
 * records which run of indices belongs to which case or piece. AddShowCaseProps shows these meshes
 * and adds colliders, while AddCaseTriggers gives the same records to DisplayCases together with
 * triggers and points. Both the records and the glass children follow the order of site.cases,
 * which has to stay the same everywhere.
 */
#include "content/sites/show_cases.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/sites/site_markers.h"
#include "content/weapons/blast_effects.h"
#include "core/layers.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/site_elements.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"

namespace corvadine::content {

namespace {

using namespace palette;

constexpr float glassHeight = 0.42f;
constexpr std::array gems{signalRed, signalGreen, signalBlue, pink, white};
constexpr Finish brightGold = Finish(gold).Glossy().Glowing(0.4f);

// A piece stands on its origin and faces -z. Its stand goes with it.

void Gem(MeshBuilder& mesh, Vec3 at, float size, Color color) {
    const auto frame = mesh.At(at);
    // The origin is at the widest ring, and the point lies a full size below it. The stone on the
    // finger ring in Jewel, at 0.225 with size 0.055, so reaches down to 0.17 and sits in the
    // gold.
    mesh.Lathe({{0, -size}, {size, 0}, {size * 0.55f, size * 0.5f}, {0, size * 0.5f}},
               Finish(color).Glossy(1).Glowing(0.5f), 6, MeshBuilder::Shading::Flat);
}

void Jewel(MeshBuilder& mesh, int number) {
    const Color gem = gems[number % gems.size()];
    // The kind changes by threes and the colour by fives, so a pair comes back after 15 numbers.
    // Number 7 is a ring (7 % 3 = 1) with a signalBlue stone (7 % 5 = 2).
    switch (number % 3) {
    case 0: {
        mesh.Lathe({{0.13f, 0}, {0.13f, 0.12f}, {0.045f, 0.22f}, {0.045f, 0.3f}, {0, 0.3f}}, cream, 8);
        Gem(mesh, {0, 0.1f, -0.14f}, 0.04f, gem);
        const auto chain = mesh.At({0, 0.19f, -0.03f}, {-32, 0, 0});
        mesh.Torus({}, 0.115f, 0.012f, brightGold, 10);
        break;
    }
    case 1: {
        mesh.BevelBox({0, 0.03f, 0}, {0.2f, 0.06f, 0.18f}, 0.02f, wine);
        Gem(mesh, {0, 0.225f, 0}, 0.055f, gem);
        const auto ring = mesh.At({0, 0.12f, 0}, {90, 0, 0});
        mesh.Torus({}, 0.065f, 0.014f, brightGold, 10);
        break;
    }
    default:
        mesh.Lathe({{0.1f, 0}, {0.115f, 0.07f}, {0.1f, 0.07f}, {0.09f, 0}}, brightGold, 8);
        for (float degrees = 0; degrees < 360; degrees += 72) {
            const Vec3 foot = Quat::Yaw(degrees) * Vec3{0, 0.07f, -0.105f};
            mesh.Cone(foot, foot + Vec3{0, 0.08f, 0}, 0.03f, 0.005f, brightGold, 4);
            Gem(mesh, foot + Vec3{0, 0.09f, 0}, 0.022f, gem);
        }
    }
}

void Watch(MeshBuilder& mesh, int number) {
    // Metal, strap and dial go by 2, 4 and 3, so a watch comes back after 12 numbers. Number 7 has
    // gold metal, a steel strap and a white dial.
    const Finish metal = number % 2 ? brightGold : Finish(chrome).Glossy();
    const Color strap = std::array{darkWood, black, gold, steel}[number % 4];
    mesh.BevelBox({0, 0.02f, 0}, {0.24f, 0.04f, 0.2f}, 0.01f, navy);
    mesh.Cylinder({-0.035f, 0.135f, 0}, {0.035f, 0.135f, 0}, 0.095f, strap, 10);
    mesh.Cylinder({-0.07f, 0.135f, 0}, {0.07f, 0.135f, 0}, 0.08f, navy, 8);
    // Tilts all that follows, so the hands can be laid flat, 0.002 above the dial.
    const auto dial = mesh.At({0, 0.19f, -0.075f}, {-55, 0, 0});
    mesh.Cylinder({}, {0, 0.025f, 0}, 0.07f, metal, 12);
    mesh.Disc({0, 0.027f, 0}, 0.056f, Finish(number % 3 ? white : skyBlue).Glowing(0.5f));
    mesh.Floor({-0.004f, 0}, {0.004f, 0.048f}, 0.029f, black);
    mesh.Floor({0, -0.004f}, {0.034f, 0.004f}, 0.029f, black);
}

/// Of the glass over a case.
plan::Volume GlassBox(const plan::ShowCase& showCase) {
    // The glass model, its collider and the trigger's place all come from this box, so they move
    // together when it changes.
    const plan::FixtureKind kind = plan::FixtureKind::DisplayCase;
    const plan::Volume body = plan::Fixture{kind, showCase.spot, plan::StandardSize(kind)}.Box();
    return {body.area.Grown(-0.02f), body.top, body.top + glassHeight};
}

/// Models something and notes where its triangles went.
void Record(MeshBuilder& mesh, MeshRun& run, const auto& model) {
    // Counted in indices and not in triangles, as IndexCount gives them: a triangle takes three.
    // `model` has to add to this same mesh.
    run.triIndex = run.triIndexAdjusted = mesh.IndexCount();
    model();
    run.triCount = mesh.IndexCount() - run.triIndex;
}

}  // namespace

ShowCaseModels ModelShowCases(const plan::Site& site) {
    MeshBuilder panes, pieces;
    std::vector<GlassData> cases;
    const auto modelPiece = site.kind == plan::SiteKind::WatchShop ? Watch : Jewel;
    for (int number = 0; const plan::ShowCase& showCase : site.cases) {
        // The reference holds until the next emplace_back on `cases`, so a case is filled
        // completely before the next is begun.
        GlassData& data = cases.emplace_back();
        const plan::Volume box = GlassBox(showCase);
        Record(panes, data, [&] {
            panes.Block(box.area.CenterAt(box.bottom) - site.front, box.Size(),
                        Finish(glass.WithAlpha(0.2f)).Glossy(1).Glowing());
        });
        for (int i = 0; i < Count(showCase.values); ++i) {
            JewelleryData& piece = data.jewellery.emplace_back();
            piece.cashValue = showCase.values[i];
            const auto stand = pieces.At(showCase.PiecePosition(i) - site.front, {0, showCase.spot.yaw + 180, 0});
            Record(pieces, piece, [&] { modelPiece(pieces, number++); });
        }
        // Skips a number between cases. With three pieces in each, the first case starts at 0 and
        // the second at 4, so it starts with another kind; without the skip every case would show
        // the same row of kinds.
        ++number;
    }
    return {panes.Build(), pieces.Build(), std::move(cases)};
}

void AddShowCaseProps(const Premises& premises, const ShowCaseModels& models, int firstId) {
    const Pose front{premises.site.front};
    Object& panes = premises.AddElement(firstId + CaseElement::Glass, "Glass", front);
    ShowGlass(panes, models.glass);
    for (const plan::ShowCase& showCase : premises.site.cases) {
        const plan::Volume box = GlassBox(showCase);
        Object& pane = panes.AddChild("Pane", box.Center() - front.position);
        // A broken one becomes a trigger, which must not stop shots.
        pane.SetLayer(Layer::IgnoreRaycast);
        pane.Add<BoxCollider>(box.Size());
    }
    ShowIndoors(premises.AddElement(firstId + CaseElement::Jewellery, "Pieces", front), models.pieces);
    AddGlassBreak(premises.AddElement(firstId + CaseElement::GlassBreak, "Shattering", front));
}

Object& AddCaseTriggers(Object& job, const plan::Site& site, DisplayCases& cases) {
    Object& root = job.AddChild("Cases");
    // Switched off before anything is put into it, and returned that way, so the caller has to
    // switch it on.
    root.SetActive(false);
    // Models everything once more and keeps just the records. They fit the meshes that are shown
    // because the same site gives the same pieces in the same order.
    cases.jewelleryData = ModelShowCases(site).cases;
    for (int i = 0; i < Count(site.cases); ++i) {
        const plan::ShowCase& showCase = site.cases[i];
        GlassData& data = cases.jewelleryData[i];
        // The button and the shards appear at the trigger's object, so that stands in the glass.
        Object& middle = AddPoint(root, "Case", GlassBox(showCase).Center());
        data.glassTrigger = MakeCustomTrigger(middle, showCase.Reach(), job, true);
        for (int piece = 0; piece < Count(data.jewellery); ++piece) {
            data.jewellery[piece].jewel = AddPoint(middle, "Piece", showCase.PiecePosition(piece) + Vec3{0, 0.15f, 0});
        }
    }
    return root;
}

}  // namespace corvadine::content
