#pragma once

#include <string>

#include "platform/scene/component.h"

namespace corvadine {

class Image;
class Label;

/// The screen behind which every wait is hidden. It shows while its object is active.
class Loading final : public Component {
public:
    Ref<Image> logo;
    Ref<Label> loadingText;
    Ref<Label> titleText;
    /// Dots are added to it. A backslash and an n stand for a line break.
    std::string loadingTextString;

    /// Shows the screen with only this title, which fades in and out over `alphaTime` seconds.
    void ShowTitle(std::string title, float totalTime, float alphaTime);
    bool ShowingTitle() const { return titleTime > 0; }

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override { ShowOnlyTitle(false); }
    void Update() override;

    void ShowOnlyTitle(bool on);
    void FadeTitle();

    int dotsInt = 0;
    float lastDot = 0;
    /// The title's seconds: left, in all, and of each fade.
    float titleTime = 0;
    float titleTotalTime = 0;
    float titleAlphaTime = 0;
};

}  // namespace corvadine
