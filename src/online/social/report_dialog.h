#pragma once

#include <string>

#include "hud/map/map_ui_manager.h"
#include "net/model/web_text.h"

namespace corvadine {

/// A short complaint about a player, which is posted to the web API.
class ReportDialog final : public Component {
public:
    static constexpr int longestReason = longestReportReason;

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
