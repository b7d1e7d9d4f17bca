#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace corvadine {

class Camera;
class Image;
class Label;
class UiRect;

/// The name and the two bars over a remote player who is near and in sight.
class MPFloatingNickname final : public Component {
public:
    static constexpr Color healthColor = Color::Bytes(171, 0, 0);

    /// What the tag hangs from.
    struct Anchor {
        /// A head or a seat, and its up direction.
        Vec3 position;
        Vec3 offset;
        bool inVehicle = false;
        /// For those in the helicopter.
        bool increasedDrawDistance = false;
    };

    void UpdateName(std::string name);
    void SetNameColor(Color color);
    /// 0 to 100.
    void UpdateHealth(float value);
    void UpdateArmour(float value);
    void SetDrugged(bool on);
    void SetWaitingRevive(bool on) { waitingRevive = on; }
    void SetActive(bool on) { object().SetActive(on); }

    /// Every frame; nothing else switches the tag on. `visible` says whether a camera sees its player.
    void UpdatePosition(bool visible, const Anchor& anchor);

    Ref<UiRect> myRect;
    Ref<Label> nicknameText;
    Ref<Image> health;
    Ref<Image> armour;
    /// These two are set by whoever makes the tag.
    Ref<Camera> uiCamera;
    Ref<UiRect> canvasRect;

private:
    void Validate(Wiring& wiring) const override;

    bool PassesSightTests(const Anchor& anchor, float sqrDistance);
    void ShowLabel();
    void ReviveAnimation();
    void DrugsAnimation();

    std::string playerName;
    Color playerColor = Color::white;

    /// Counts frames, to space out the two tests whose results follow.
    int extraCheck = 0;
    bool inFront = false;
    bool inSight = false;
    bool lastVisible = false;

    bool isDrugged = false;
    /// 1 brightens the health bar and -1 darkens it.
    float drugsDirection = 1;
    bool waitingRevive = false;
    bool callingForHelp = false;
    float reviveAnimTime = 0;
};

}  // namespace corvadine
