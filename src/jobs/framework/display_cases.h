#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class BoxCollider;
class CustomTrigger;
class MeshRenderer;
class TheGlassBreak;

/// The triangles of one pane or one jewel, as a stretch of a combined mesh's index list.
struct MeshRun {
    int triIndex = 0;
    /// In indexes: three to a triangle.
    int triCount = 0;
    /// Where it starts now that earlier runs may have been cut out.
    int triIndexAdjusted = 0;
    /// Broken or stolen.
    bool destroyed = false;
};

struct JewelleryData : MeshRun {
    Ref<Object> jewel;
    int cashValue = 0;
};

struct GlassData : MeshRun {
    /// Before the case, with `sendInfo` on.
    Ref<CustomTrigger> glassTrigger;
    /// Comes with the streamed glass.
    Ref<BoxCollider> glassCollider;
    std::vector<JewelleryData> jewellery;
};

/// A shop's display cases, in both modes. All panes are one streamed mesh and all jewels another; breaking and
/// stealing cut runs out of them. Whatever is not loaded is skipped.
class DisplayCases {
public:
    static constexpr int none = -1;

    /// The runs ascend in this order in both meshes.
    std::vector<GlassData> jewelleryData;

    /// Takes one of the streamed props by its `CaseElement`. A mesh is taken, whole, only if none is loaded.
    void Bind(int caseElement, Object& prop);

    /// Every case is whole, solid and armed again.
    void RestoreGlass();
    void RestoreJewellery();
    void EnableTriggers(bool enabled);

    void PlayGlassBreak(int caseIndex) const;
    void BreakGlass(int caseIndex);
    void Steal(int caseIndex, int jewelIndex);

    /// The case that a trigger's object belongs to, or `none`.
    int FindJewelleryTrigger(const Object* trigger) const;
    /// Offers "BREAK GLASS" at a whole case and "STEAL" at a broken one's first jewel, on behalf of `owner`.
    /// Returns that jewel, or `none`. An emptied case offers nothing.
    int ShowButton(int caseIndex, Object& owner) const;
    /// A jewel's number when those of all cases are counted through.
    int FlatIndex(int caseIndex, int jewelIndex) const;
    int PieceCount() const { return FlatIndex(static_cast<int>(jewelleryData.size()), 0); }
    int TotalValue() const;

private:
    std::vector<MeshRun*> GlassRuns();
    std::vector<MeshRun*> JewelRuns();

    Ref<MeshRenderer> theGlass, theJewellery;
    Ref<TheGlassBreak> theGlassBreak;
};

}  // namespace corvadine
