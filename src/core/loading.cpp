/*
 * Animates the loading screen, adding a dot a second to its text, or showing a title alone that
 * fades in and out.
 */
#include "core/loading.h"

#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

constexpr float secondsPerDot = 1;
// Each entry is three characters long, so the text keeps its length as the dots come and go.
constexpr const char* dotCycle[] = {"   ", ".  ", ".. ", "..."};

}  // namespace

void Loading::Validate(Wiring& wiring) const {
    wiring.Require(logo, "logo");
    wiring.Require(loadingText, "loadingText");
    wiring.Require(titleText, "titleText");
}

void Loading::OnEnable() {
    loadingTextString = ReplaceAll(loadingTextString, "\\n", "\n");
    loadingText->SetText(loadingTextString);
    dotsInt = 0;
}

void Loading::Update() {
    if (Time::Now() - lastDot >= secondsPerDot) {
        lastDot = Time::Now();
        loadingText->SetText(loadingTextString + dotCycle[dotsInt]);
        dotsInt = (dotsInt + 1) % Count(dotCycle);
    }
    if (ShowingTitle()) {
        titleTime -= Time::Delta();
        FadeTitle();
    }
}

void Loading::ShowTitle(std::string title, float totalTime, float alphaTime) {
    titleTime = titleTotalTime = totalTime;
    titleAlphaTime = alphaTime;
    titleText->SetText(std::move(title));
    // Needs the times set above. With a fade time the title starts at alpha 0, so it doesn't flash
    // up at full strength.
    FadeTitle();
    ShowOnlyTitle(true);
    object().SetActive(true);
}

void Loading::ShowOnlyTitle(bool on) {
    titleText->SetEnabled(on);
    logo->SetEnabled(!on);
    loadingText->SetEnabled(!on);
}

void Loading::FadeTitle() {
    // The time to the nearer end drives both fades. For a title of 4 seconds with fades of 1,
    // alpha is 0.5 both half a second in and half a second before the end. The last frame may take
    // titleTime below zero, which Clamp01 turns into 0.
    const float fromNearerEnd = std::min(titleTime, titleTotalTime - titleTime);
    titleText->SetColor(Color::white.WithAlpha(titleAlphaTime > 0 ? Clamp01(fromNearerEnd / titleAlphaTime) : 1));
}

}  // namespace corvadine
