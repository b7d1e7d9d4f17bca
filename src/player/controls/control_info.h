#pragma once

#include "platform/ui/ui_rect.h"

namespace corvadine {

class Canvas;

/// Gives a set's canvas the size that the player has chosen for it: see PlayerData::GetControlsResolution.
void ScaleControls(Canvas& canvas, float resolution);

/// Lays an on-screen control out as the player has stored it, in play and in the editor. Every change is stored.
class ControlInfo final : public UiComponent {
public:
    /// The ids of the controls that carry a look sensitivity.
    enum Id : int { OnFootPad = 1, Shooting = 3, Scope = 5, CarPad = 10, HelicopterPad = 20 };

    int controlId = 0;
    /// A PlayerData::ControlSet.
    int controlType = 0;
    /// An inner part that is sized along with the control, if any.
    Ref<UiRect> controlChild;
    /// It is sized by its scale, not by its rectangle.
    bool useScale = false;

    bool IsLookPad() const { return controlId == OnFootPad || controlId == CarPad || controlId == HelicopterPad; }
    /// How many times its built-in size it has.
    float Multiplier() const { return Size().x / defaultSize.x; }
    /// Of a look pad.
    int Sensitivity() const;

    /// Takes the present layout for the built-in one, unless that has been done.
    void GetDefaults();
    void ResetControl();
    void AdjustSize(float multiplier);
    void AdjustSize(float width, float height);
    /// Ties the control to the nearer side of the screen, without moving it.
    void AdjustAnchor();
    void AdjustSensitivity(int value, bool setDefault);

private:
    void Start() override;

    void RestoreControlData();
    void SaveControlUpdate(bool setDefault);

    Vec2 Size() const { return useScale ? rect().Scale() : rect().SizeDelta(); }
    void SetSize(Vec2 size);
    /// The lower and the upper horizontal anchor.
    Vec2 Anchor() const { return {rect().AnchorMin().x, rect().AnchorMax().x}; }
    void SetAnchor(Vec2 anchor);

    bool defaultCollected = false;
    Vec2 defaultPosition;
    Vec2 defaultSize;
    Vec2 defaultAnchor;
    Vec2 defaultChildSize;
};

}  // namespace corvadine
