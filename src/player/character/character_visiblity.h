#pragma once

#include "player/character/character_info.h"

namespace corvadine {

/// Sits on a character's renderer and tells him whether any camera sees it.
class CharacterVisiblity final : public Component {
public:
    Ref<CharacterInfo> characterInfo;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(characterInfo, "characterInfo"); }
    void OnBecameVisible() override { characterInfo->visibleToCamera = true; }
    void OnBecameInvisible() override { characterInfo->visibleToCamera = false; }
};

}  // namespace corvadine
