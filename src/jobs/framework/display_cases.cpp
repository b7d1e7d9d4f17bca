/*
 * Cuts broken panes and stolen jewels out of two combined meshes by removing their indexes, and
 * undoes this by showing the shared mesh again. The runs live in jewelleryData with their flags
 * and current offsets, and GlassRuns and JewelRuns gather them in mesh order for each cut or
 * restore. The flags decide which prompt a case offers and are set even while no mesh is loaded,
 * but binding a new mesh resets them.
 */
#include "jobs/framework/display_cases.h"

#include <ranges>
#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/site_elements.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "player/effects/the_glass_break.h"

namespace corvadine {

namespace {

constexpr Color buttonColor{2.07f, 0, 0.22f, 0.7f};

/// Cuts one run out of a mesh; the runs after it move up.
void RemoveMesh(MeshRenderer* mesh, const std::vector<MeshRun*>& runs, MeshRun& cut) {
    // Set before the early return, so that a pane counts as broken or a jewel as stolen even when
    // there is nothing to cut.
    cut.destroyed = true;
    if (!mesh || cut.triCount <= 0 || cut.triIndexAdjusted + cut.triCount > Count(mesh->ShownMesh()->indices)) return;
    mesh->CutIndices(cut.triIndexAdjusted, cut.triCount);
    // With runs of 6, 9 and 12 indexes at 0, 6 and 15, cutting the second moves the third from 15
    // to 6 and leaves the first alone. This relies on the ascending order of the runs.
    for (MeshRun* later : runs | std::views::drop(IndexOf(runs, &cut) + 1)) later->triIndexAdjusted -= cut.triCount;
}

void RestoreMesh(MeshRenderer* mesh, const std::vector<MeshRun*>& runs) {
    // The offsets below return to triIndex together with the mesh, since those positions count in
    // the uncut index list.
    if (mesh) mesh->SetSharedMesh(mesh->SharedMesh());
    for (MeshRun* run : runs) {
        run->destroyed = false;
        run->triIndexAdjusted = run->triIndex;
    }
}

}  // namespace

void DisplayCases::Bind(int caseElement, Object& prop) {
    if (caseElement == CaseElement::Glass && !theGlass) {
        theGlass = prop.Get<MeshRenderer>();
        const auto colliders = prop.GetAllInChildren<BoxCollider>(Search::All);
        // Colliders are paired with cases by the order of the search result, and a surplus on
        // either side stays unpaired.
        for (int i = 0; i < std::min(Count(colliders), Count(jewelleryData)); ++i) {
            jewelleryData[i].glassCollider = colliders[i];
        }
        // Comes after the pairing, because it also makes the new colliders solid.
        RestoreGlass();
    } else if (caseElement == CaseElement::Jewellery && !theJewellery) {
        theJewellery = prop.Get<MeshRenderer>();
        RestoreJewellery();
    } else if (caseElement == CaseElement::GlassBreak) {
        theGlassBreak = prop.Get<TheGlassBreak>();
    }
}

void DisplayCases::RestoreGlass() {
    RestoreMesh(theGlass, GlassRuns());
    EnableTriggers(true);
    for (const GlassData& glass : jewelleryData) {
        if (glass.glassCollider) glass.glassCollider->SetTrigger(false);
    }
}

void DisplayCases::RestoreJewellery() {
    RestoreMesh(theJewellery, JewelRuns());
}

void DisplayCases::EnableTriggers(bool enabled) {
    for (const GlassData& glass : jewelleryData) glass.glassTrigger->triggerEnabled = enabled;
}

void DisplayCases::PlayGlassBreak(int caseIndex) const {
    if (theGlassBreak) theGlassBreak->Play(jewelleryData[caseIndex].glassTrigger->position());
}

void DisplayCases::BreakGlass(int caseIndex) {
    GlassData& glass = jewelleryData[caseIndex];
    RemoveMesh(theGlass, GlassRuns(), glass);
    // A trigger collider does not block, so the broken pane no longer bars the way to the jewels.
    if (glass.glassCollider) glass.glassCollider->SetTrigger(true);
}

void DisplayCases::Steal(int caseIndex, int jewelIndex) {
    RemoveMesh(theJewellery, JewelRuns(), jewelleryData[caseIndex].jewellery[jewelIndex]);
}

int DisplayCases::FindJewelleryTrigger(const Object* trigger) const {
    for (int i = 0; i < Count(jewelleryData); ++i) {
        if (&jewelleryData[i].glassTrigger->object() == trigger) return i;
    }
    return none;
}

int DisplayCases::ShowButton(int caseIndex, Object& owner) const {
    ObjectivesUI& hud = *ObjectivesUI::Instance();
    const GlassData& glass = jewelleryData[caseIndex];
    if (!glass.destroyed) {
        hud.ShowObjectiveButton(glass.glassTrigger->position(), "BREAK GLASS", buttonColor, &owner);
        return none;
    }
    // Jewels are offered in list order, and those already stolen are passed over.
    const auto next = std::ranges::find(glass.jewellery, false, &JewelleryData::destroyed);
    if (next == glass.jewellery.end()) return none;
    hud.ShowObjectiveButton(next->jewel->position(), "STEAL", buttonColor, &owner);
    return static_cast<int>(next - glass.jewellery.begin());
}

int DisplayCases::FlatIndex(int caseIndex, int jewelIndex) const {
    // With cases of 4, 3 and 5 jewels, jewel 1 of case 2 gets 4 + 3 + 1 = 8. PieceCount passes the
    // number of cases and so adds up all of them.
    for (const GlassData& earlier : jewelleryData | std::views::take(caseIndex)) jewelIndex += Count(earlier.jewellery);
    return jewelIndex;
}

int DisplayCases::TotalValue() const {
    int total = 0;
    for (const GlassData& glass : jewelleryData) {
        for (const JewelleryData& piece : glass.jewellery) total += piece.cashValue;
    }
    return total;
}

// The pointers lead into jewelleryData and hold only until its vectors are resized, so the list is
// built afresh for each use.
std::vector<MeshRun*> DisplayCases::GlassRuns() {
    std::vector<MeshRun*> runs;
    for (GlassData& glass : jewelleryData) runs.push_back(&glass);
    return runs;
}

std::vector<MeshRun*> DisplayCases::JewelRuns() {
    std::vector<MeshRun*> runs;
    for (GlassData& glass : jewelleryData) {
        for (JewelleryData& piece : glass.jewellery) runs.push_back(&piece);
    }
    return runs;
}

}  // namespace corvadine
