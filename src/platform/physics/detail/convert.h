#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/quat.h"

// Bullet's formulas do not depend on handedness, so coordinates pass through unchanged.

namespace corvadine::detail {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}

}  // namespace corvadine::detail
