#pragma once

#include "hud/widget_types.h"
#include "online/menu/menu_replies.h"
#include "platform/scene/component.h"

namespace corvadine {

class MPMainMenu;

/// One row of the friends list.
class FriendRowInfo final : public Component {
public:
    Ref<UiRect> mainRect;
    Ref<Label> friendName;
    Ref<Label> friendStatus;
    /// It holds somebody who is a friend now. Whether it shows depends on the scrolling too.
    bool used = false;

    const ListedFriend& Friend() const { return person; }
    void UpdateFriendRowInfo(MPMainMenu& menu, const ListedFriend& listed);
    void ShowInfo() const;

private:
    void Validate(Wiring& wiring) const override;

    ListedFriend person;
    Ref<MPMainMenu> mpMainMenu;
};

}  // namespace corvadine
