#pragma once

#include <string>

#include "platform/math/vec2.h"
#include "platform/scene/component.h"

namespace corvadine {

class Label;
class UiRect;

/// The modal message and the request for a store review, over the menu or the city. Its object is active only while
/// one of them shows.
class MainDialog final : public Component {
public:
    /// What closing a message does.
    enum Action : int { JustClose, ReturnToMainMenu };

    Ref<UiRect> dialog;
    Ref<Label> titleText;
    Ref<Label> messageText;
    Ref<Label> buttonText;
    Ref<Object> reviewDialog;
    /// The store's page of an app, but for the app's identifier at its end.
    std::string storeAddress;

    bool IsActive() const { return object().IsActiveSelf(); }

    void ShowMessage(std::string title, std::string message, std::string button, Vec2 size, int action);
    void CloseMessage();

    /// Asks for a review if one is due. True when the player now has a dialog to deal with.
    bool ShowReviewDialog();
    void GoToReview();
    void ReviewLater() { HideReviewDialog(); }
    void HideReviewDialog();
    void OpenStorePage() const;

private:
    void Validate(Wiring& wiring) const override;

    void Open(Object& panel);
    void Close(Object& panel);

    int currentAction = JustClose;
    int reviewShowCount = 0;
};

}  // namespace corvadine
