#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hud/widget_types.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace corvadine {

class MPJob;
class PlayersListRowInfo;

/// Shows a robber the state and the crew of the multiplayer site that he stands in, and lets him join or leave.
class RobberJobDialog final : public Component {
public:
    /// The numbers are those on the wire.
    enum class Request : std::uint8_t { None, Join, Leave };

    void UpdateInfo();
    /// The server has spoken about this site, so the button may be pressed again.
    void UnfreezeButton() { freezeButton = false; }
    void ButtonPressed();

    Ref<Label> jobName, jobInfo, crewCountText, someInfo;
    Ref<Image> buttonImage;
    Ref<Label> buttonText;
    Ref<Button> buttonButton;
    Color buttonImageDisabled, buttonTextDisabled;
    Template crewRowTemplate;
    Ref<UiRect> crewContent;

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;

    Routine SelfUpdateInfo();
    void ShowSituation(const MPJob& site);
    /// None disables it.
    void OfferButton(Request request);

    std::vector<Ref<PlayersListRowInfo>> crewRows;
    Request buttonType = Request::None;
    bool freezeButton = false;
    RoutineHandle selfUpdateInfo;
};

}  // namespace corvadine
