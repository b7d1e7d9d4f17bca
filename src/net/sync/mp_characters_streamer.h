#pragma once

#include "net/sync/revive_offer.h"
#include "platform/scene/component.h"

namespace corvadine {

class MPCharacterIdentity;
class MPFloatingNickname;
class MPPlayerData;

/// Gives every remote player an avatar from a pool, shows those who are near, and keeps their bodies, name tags and
/// map dots where the server says that they are.
class MPCharactersStreamer final : public Component {
public:
    /// Frees at most one avatar whose player has left or changed his look, and gives out one, or with `full` all that
    /// are missing.
    void SyncCharactersWithPlayersList(bool full);
    /// Brings the names and colours of tags and dots up to date.
    void UpdateCharactersWithPlayerInfo();

    /// By skin. Each builds an inactive character with an MPCharacterIdentity.
    std::vector<Template> robbersTemplates;
    std::vector<Template> copsTemplates;
    /// Metres.
    float streamDistance = 200;

    ReviveOffer reviveOffer;

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void StepUpdate() override;
    void LateUpdate() override;

    Routine FillCache();
    void FreeOutdatedAvatar();
    MPCharacterIdentity* TakeAvatar(int team, int skinId);
    MPFloatingNickname* GetFloatingName();
    /// Shows or hides it, and considers it for a revive.
    void Stream(MPCharacterIdentity& avatar);

    std::vector<Ref<MPCharacterIdentity>> charactersCache;
    std::vector<Ref<MPCharacterIdentity>> spawnedCharacters;
    std::vector<Ref<MPFloatingNickname>> floatingNamesCache;
    /// The avatar whose turn it is to be checked.
    std::size_t streamCount = 0;
};

}  // namespace corvadine
