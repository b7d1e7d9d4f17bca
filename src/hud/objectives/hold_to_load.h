#pragma once

#include <cstdint>

#include "hud/widget_types.h"
#include "platform/ui/pointer_handler.h"

namespace corvadine {

/// A button that acts only once a finger has stayed on it until its bar is full. In single-player it times the hold
/// itself; in multiplayer the server does.
class HoldToLoad final : public PointerHandler {
public:
    /// The numbers are those on the wire.
    enum class Action : std::uint8_t { Armour = 1, MedKit = 2, Revive = 3, Drugs = 4 };

    void StartHoldLoading();
    void StopHoldLoading();
    /// The server's progress, 0..1.
    void Multiplayer_HoldLoading(float progress);

    Action eventType = Action::Armour;
    /// Seconds, in single-player.
    float holdTime = 5;
    /// Shown during a hold.
    Ref<Object> holdInfo;
    Ref<Image> holdLoadingBar;
    /// The weapons menu's strip, for a button that lies in it. It does not scroll during a hold.
    Ref<ScrollView> scrollRect;

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override { StartHoldLoading(); }
    void OnPointerExit(const Pointer&) override { StopHoldLoading(); }

    bool Applies() const;
    bool MenuHasClosed() const;
    void RequestHold();
    void SendStartRequest();
    Routine SendStartRequestLater();
    Routine TimeHold();
    void Complete();

    bool defhorizontal = false;
    bool defvertical = false;
    bool isHolding = false;
    bool waitResponse = false;
    float lastSend = 0;
    RoutineHandle holdTimer, sendAgainTimer;
};

}  // namespace corvadine
