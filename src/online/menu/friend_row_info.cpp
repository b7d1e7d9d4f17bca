/*
 * Fills one row of the friends list from a ListedFriend and passes the row to the menu when its
 * info is asked for; the friend's card then reuses the text and colour set here.
 */
#include "online/menu/friend_row_info.h"

#include "online/menu/mp_main_menu.h"
#include "platform/ui/label.h"

namespace corvadine {

void FriendRowInfo::Validate(Wiring& wiring) const {
    wiring.Require(mainRect, "mainRect");
    wiring.Require(friendName, "friendName");
    wiring.Require(friendStatus, "friendStatus");
}

void FriendRowInfo::UpdateFriendRowInfo(MPMainMenu& menu, const ListedFriend& listed) {
    mpMainMenu = menu;
    person = listed;
    friendName->SetText(Literal(person.name));
    friendStatus->SetText(person.IsOnline() ? "<sprite=9> Online" : "<sprite=10> Offline");
    friendStatus->SetColor(person.IsOnline() ? Color::white : Color::grey);
}

void FriendRowInfo::ShowInfo() const {
    // Has no effect until UpdateFriendRowInfo has set the menu.
    if (mpMainMenu) mpMainMenu->ShowFriendInfo(*this);
}

}  // namespace corvadine
