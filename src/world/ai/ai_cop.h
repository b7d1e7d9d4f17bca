#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// Whether a patrol notices the wanted player: both are in the wanted area, or he is in plain sight within 60 m and
/// less than `maxAngle` degrees off its facing.
bool NoticesWantedPlayer(const Object& patrol, float maxAngle);

/// The eye that a street cop on his beat keeps out for the wanted player.
class AICop final : public Component {
public:
    /// Called each frame; it looks about once a second. True when he notices the player.
    bool UpdateOffDutyCop();

private:
    /// Seconds until the next look.
    float handicap = 0;
};

}  // namespace corvadine
