#pragma once

namespace corvadine {

/// The game server's settings, as received at login.
struct ServerInfo {
    /// How remote players are moved along their histories.
    enum MoveType { MoveTransform, MoveRigidBody };

    /// The hour of the day, 0 to 24.
    float currentTime = 0;
    /// The server's Unix time when it sent these, in whole seconds.
    int msTimestamp = 0;
    /// Game hours in a real second.
    float timeSpeed = 0.015f;
    bool allowRewardedAds = false;
    int playerMoveType = MoveTransform;
};

}  // namespace corvadine
