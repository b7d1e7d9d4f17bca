#pragma once

#include "platform/physics/collider.h"
#include "player/player_position.h"

namespace corvadine {

/// Stands for a player who is wherever its object is put. It is switched off, so it needs no player behind it.
inline PlayerPosition& AddIdleProxy() {
    const auto build = []() -> Object& {
        Object& object = NewObject("Proxy");
        object.SetActive(false);
        PlayerPosition& proxy = object.Add<PlayerPosition>();
        proxy.Player = proxy.ground = object;
        proxy.hull = object.Add<BoxCollider>();
        return object;
    };
    return *Instantiate(build).Get<PlayerPosition>();
}

}  // namespace corvadine
