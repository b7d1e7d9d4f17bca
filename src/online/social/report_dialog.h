#pragma once

#include <string>

#include "hud/map/map_ui_manager.h"

namespace corvadine {

/// A short complaint about a player, which is posted to the web API.
class ReportDialog final : public Component {
public:
    /// In UTF-16 units.
    static constexpr int longestReason = 250;

    void Show(int player);
    void Hide(MapUIManager::CloseTo destination);
    void SendButtonPressed();

    Ref<Label> infoText, buttonText;
    Ref<InputField> inputField;

private:
    void Validate(Wiring& wiring) const override;

    Routine SendReport();

    /// As it was when the dialog opened.
    std::string playerName;
    float lastReport = 0;
    int totalReports = 0;
    RoutineHandle sendingTimer;
};

}  // namespace corvadine
