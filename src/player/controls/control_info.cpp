/*
 * Applies, changes and stores the layout of one on-screen control. The built-in layout is recorded
 * before a stored one is applied, and sizes and resets are worked out from that record. The
 * adjusting methods change the rectangle first and then write its present state to the profile
 * under `controlId`. Look sensitivities go straight to the profile and leave the rectangle alone.
 */
#include "player/controls/control_info.h"

#include "core/profile/player_data.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "player/controls/fp_joystick.h"

namespace corvadine {
namespace {

PlayerData& Profile() {
    return *PlayerData::Instance();
}

}  // namespace

// A resolution of 1.5 gives 1200 by 900. The larger the reference, the smaller the controls
// appear.
void ScaleControls(Canvas& canvas, float resolution) {
    canvas.referenceResolution = {std::trunc(resolution * 800), std::trunc(resolution * 600)};
}

void ControlInfo::Start() {
    // Has to come first, or the stored layout would be taken for the built-in one.
    GetDefaults();
    RestoreControlData();
}

void ControlInfo::GetDefaults() {
    if (std::exchange(defaultCollected, true)) return;
    defaultPosition = rect().AnchoredPosition();
    defaultSize = Size();
    defaultAnchor = Anchor();
    if (controlChild) defaultChildSize = controlChild->SizeDelta();
}

void ControlInfo::RestoreControlData() {
    const ControlInfoData& stored = Profile().GetControlData(controlId);
    // A damaged record reads as zeros, and a control of no size could never be used again.
    if (stored.isDefault || stored.size.x <= 0) return;
    // The anchors go before the position, which is measured from them.
    SetAnchor(stored.anchor);
    rect().SetAnchoredPosition(stored.position);
    SetSize(stored.size);
    // Relies on SetSize above, since Multiplier reads the present size.
    if (FP_Joystick* joystick = object().Get<FP_Joystick>()) joystick->dragRadius *= Multiplier();
}

void ControlInfo::SaveControlUpdate(bool setDefault) {
    Profile().UpdateControlData(controlId, setDefault
                                               ? ControlInfoData{}
                                               : ControlInfoData{false, rect().AnchoredPosition(), Size(), Anchor()});
}

void ControlInfo::ResetControl() {
    // The editor may reset a control that has not started yet, and whose defaults are therefore
    // still unknown.
    GetDefaults();
    SetSize(defaultSize);
    SetAnchor(defaultAnchor);
    rect().SetAnchoredPosition(defaultPosition);
    AdjustSensitivity(0, true);
    SaveControlUpdate(true);
}

// Counts from the built-in size, so repeated calls do not add up: a width of 120 at 1.5 becomes
// 180, and at 1 it is 120 again.
void ControlInfo::AdjustSize(float multiplier) {
    SetSize(defaultSize * multiplier);
    SaveControlUpdate(false);
}

void ControlInfo::AdjustSize(float width, float height) {
    rect().SetSizeDelta({width, height});
    SaveControlUpdate(false);
}

void ControlInfo::AdjustAnchor() {
    // Read before the anchors change and put back afterwards, because new anchors would shift the
    // control. On a screen 1920 wide, 959 ties it to the left and 960 to the right.
    const Vec2 pixel = rect().ScreenPosition();
    const float side = pixel.x < Screen::Size().x / 2 ? 0 : 1;
    SetAnchor({side, side});
    rect().SetScreenPosition(pixel);
    SaveControlUpdate(false);
}

// Any id but the first two reads the helicopter's setting, so the result means something only for
// a look pad.
int ControlInfo::Sensitivity() const {
    return controlId == OnFootPad ? Profile().GetFPLookSensitivitySetting()
           : controlId == CarPad  ? Profile().GetCarLookSensitivitySetting()
                                  : Profile().GetHeliLookSensitivitySetting();
}

// Ids without a sensitivity fall through and do nothing, which lets ResetControl call this for
// every control.
void ControlInfo::AdjustSensitivity(int value, bool setDefault) {
    switch (controlId) {
    case OnFootPad: return Profile().SetFPLookSensitivitySetting(value, setDefault);
    case Shooting: return Profile().SetShootLookSensitivitySetting(value, setDefault);
    case Scope: return Profile().SetScopeLookSensitivitySetting(value, setDefault);
    case CarPad: return Profile().SetCarLookSensitivitySetting(value, setDefault);
    case HelicopterPad: return Profile().SetHeliLookSensitivitySetting(value, setDefault);
    }
}

void ControlInfo::SetSize(Vec2 size) {
    if (useScale) {
        rect().SetScale(size.x);
    } else {
        rect().SetSizeDelta(size);
    }
    // Multiplier reads the size just set, so this has to stay last.
    if (controlChild) controlChild->SetSizeDelta(defaultChildSize * Multiplier());
}

// Replaces only the horizontal anchors and keeps the vertical ones.
void ControlInfo::SetAnchor(Vec2 anchor) {
    rect().SetAnchors({anchor.x, rect().AnchorMin().y}, {anchor.y, rect().AnchorMax().y});
}

}  // namespace corvadine
