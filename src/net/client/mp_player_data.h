#pragma once

#include "net/model/mp_player_info.h"
#include "net/model/player_history.h"
#include "platform/base/ref.h"
#include "platform/math/color.h"

namespace corvadine {

class MPCharacterIdentity;
class MPFloatingNickname;

/// All that the client knows of one player of the server, the local one included.
class MPPlayerData : public PlayerHistory {
public:
    /// Stores both, and shows them on his avatar, name tag and map dot.
    void SetHealth(int newHealth, int newArmour);
    bool IsAlive(bool includeWaitingRevive) const { return health > 0 || (includeWaitingRevive && waitingRevive > 0); }
    /// Also recolours his name tag and map dot.
    void SetColor(Color color);
    void SetWantedTime(int seconds) { wanted = mpPlayerInfo.playerWanted = seconds; }
    int GetWantedTime() const { return wanted; }

    /// Null while he has no avatar, or it has no tag.
    MPFloatingNickname* NameTag() const;
    /// Places his map dot, if he has one. Out of range it leaves the minimap, and a cop keeps it on the big map only
    /// for other cops and for wanted players.
    void PlaceMapDot(Vec3 position, bool inRange) const;
    /// Gives his map dot, if he has one, the living or the dead look.
    void ShowHealthOnMap(int shownHealth) const;

    bool connected = false;
    MPPlayerInfo mpPlayerInfo;
    /// A `FriendState`.
    int isFriend = FriendState::Unknown;
    int health = 0;
    int armour = 0;
    /// 0 on foot, else the vehicle's slot + 1.
    int inVehicle = 0;
    /// In engine time.
    float lastVehicleExit = 0;
    Color playerColor = Color::white;
    /// The loot that he has yet to get away with.
    float heistMoney = 0;
    /// Above 0, the seconds that he will lie waiting for a crew member.
    float waitingRevive = 0;
    float drugged = 0;
    /// The stamps of the last shot and health update taken, and the engine time of the latter.
    float lastShooting = 0;
    float lastHPUpdate = 0;
    float lastHPUpdate2 = 0;
    /// The share of the way to its goal that his avatar makes up in a second.
    float currentLerpSpeed = 0;
    /// The avatar that shows him; the local player never has one.
    Ref<MPCharacterIdentity> controlledCharacter;

private:
    int wanted = 0;
};

}  // namespace corvadine
