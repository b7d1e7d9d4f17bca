#pragma once

#include "platform/scene/singleton.h"

namespace corvadine {

class CharacterInfo;

/// Switches the clerks and guards of the shared city on and off by their distance from the player.
class MPActorsManager final : public Singleton<MPActorsManager> {
public:
    std::vector<Ref<CharacterInfo>> actorsStatic;
    /// Metres.
    float actorsStreamDistance = 200;

private:
    void Update() override;

    int framesSinceCheck = 0;
    std::size_t currentStreamId = 0;
};

}  // namespace corvadine
