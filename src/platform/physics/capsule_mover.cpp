#include "platform/physics/capsule_mover.h"

#include "platform/physics/detail/convert.h"
#include "platform/physics/detail/identical.h"
#include "platform/physics/detail/space.h"

namespace corvadine {
namespace {

using namespace detail;

constexpr int maxSlides = 4;
constexpr btScalar leastMoveMetres = 1e-4;

btVector3 Level(const btVector3& v) {
    return {v.x(), 0, v.z()};
}
btVector3 Vertical(btScalar metres) {
    return {0, metres, 0};
}
btVector3 AlongPlane(const btVector3& v, const btVector3& normal) {
    return v - normal * v.dot(normal);
}

/// One move in the making. It is a value, so that an attempt can be dropped.
class Stride {
public:
    Stride(const CapsuleMover& mover, const Fixture& own)
        : mover(&mover),
          own(&own),
          capsule(own.Placed()),
          leastFloorUp(std::cos(Radians(mover.slopeLimit))),
          footHeight(capsule.Volume().Mins().y()) {}

    btVector3 Travelled() const { return capsule.pose.getOrigin() - own->pose.getOrigin(); }

    /// Gets out of whatever has moved into the capsule, or that it was put into.
    void Escape() {
        for (int i = 0; i < maxSlides; ++i) {
            const auto deepest =
                Nearest(capsule.Volume(), [&](const PlacedShape& solid) { return Penetration(capsule, solid); });
            if (!deepest) return;
            capsule.pose.getOrigin() += deepest->normal * (mover->skinWidth - deepest->distance);
        }
    }

    void Rise(btScalar metres) {
        btVector3 motion = Vertical(metres);
        if (const auto ceiling = Advance(motion)) Note(*ceiling, outcome.above);
    }

    /// Lifts the capsule by a step, carries it over and sets it down. False if that put it on no floor.
    bool StepAcross(const btVector3& level, btScalar drop) {
        btVector3 lift = Vertical(mover->stepHeight);
        Advance(lift);
        Slide(level);
        btVector3 descent = Vertical(lift.y() - mover->stepHeight - drop);
        const auto ground = Advance(descent);
        if (ground) Note(*ground, outcome.below);
        return !ground || CanStandOn(*ground);
    }

    void Slide(const btVector3& level) {
        btVector3 motion = level;
        for (int i = 0; i < maxSlides && motion.dot(level) > 0; ++i) {
            const auto hit = Advance(motion);
            if (!hit) return;
            const bool floor = IsFloor(hit->normal);
            Note(*hit, floor ? outcome.below : outcome.sides);
            // A slope too steep to walk on is taken for a wall, so that sliding along it gains no height.
            motion =
                floor ? AlongPlane(motion, hit->normal) : AlongPlane(Level(motion), Level(hit->normal).safeNormalize());
        }
    }

    void Fall(btScalar metres) {
        btVector3 motion = Vertical(-metres);
        for (int i = 1; const auto hit = Advance(motion); ++i) {
            const bool wedged = i == maxSlides;
            if (wedged || CanStandOn(*hit)) return Note(*hit, outcome.below);
            Note(*hit, outcome.sides);
            motion = AlongPlane(motion, hit->normal);
        }
    }

    CapsuleMover::Outcome outcome;

private:
    std::optional<Encounter> Nearest(const btDbvtVolume& volume, const auto& measure) const {
        Space& space = Space::Current();
        return space.index.Nearest(volume, space.matrix.MaskFor(own->layer), [&](const Fixture& other) {
            const bool blocks = !other.trigger && own->CanMeet(other) && !other.object->IsWithin(*own->object);
            return blocks ? measure(other.Placed()) : std::nullopt;
        });
    }

    /// Goes as far as it can, and leaves the rest in `motion`.
    std::optional<Encounter> Advance(btVector3& motion) {
        if (motion.length() < leastMoveMetres) return std::nullopt;
        const Path path{motion.normalized(), motion.length()};
        const auto hit = Nearest(SweptVolume(capsule, path, mover->skinWidth), [&](const PlacedShape& solid) {
            return Approach(capsule, path, mover->skinWidth, solid);
        });
        const btVector3 way = path.direction * (hit ? hit->distance : path.length);
        capsule.pose.getOrigin() += way;
        motion -= way;
        return hit;
    }

    bool IsFloor(const btVector3& normal) const { return normal.y() >= leastFloorUp; }

    /// The capsule's round foot meets a kerb's edge at a steep angle, so what counts is the surface just beyond it.
    bool CanStandOn(const Encounter& hit) const {
        if (IsFloor(hit.normal)) return true;
        if (hit.point.y() - footHeight > mover->stepHeight) return false;

        constexpr btScalar beyond = 0.03, above = 0.1;
        const btVector3 origin = hit.point - Level(hit.normal).safeNormalize() * beyond + Vertical(above);
        const auto top = CastRay(origin, {Vertical(-1), 2 * above}, hit.fixture->Placed());
        return top && IsFloor(top->normal);
    }

    void Note(const Encounter& hit, bool& side) {
        side = true;
        outcome.contacts.push_back(hit.AsHit());
    }

    const CapsuleMover* mover;
    const Fixture* own;
    PlacedShape capsule;
    btScalar leastFloorUp;
    btScalar footHeight;
};

}  // namespace

CapsuleMover::Outcome CapsuleMover::Move(Vec3 motion) {
    if (!IsLive()) return {};
    if (!Identical(position(), reached)) history.NoteTeleport();
    Space::Current().index.Refresh();

    Stride stride(*this, *LiveFixture());
    stride.Escape();
    if (motion.y > 0) stride.Rise(motion.y);

    const btVector3 level = Level(ToBullet(motion));
    const btScalar drop = std::max(0.f, -motion.y);
    Stride stepping = stride;
    const bool stepped = motion.y <= 0 && !level.fuzzyZero() && stepping.StepAcross(level, drop);
    // What stops the lifted capsule may be a beam that it fits under.
    const bool tryLow = !stepped || stepping.outcome.sides;
    if (tryLow) {
        stride.Slide(level);
        stride.Fall(drop);
    }
    if (stepped && (!tryLow || stepping.Travelled().dot(level) >= stride.Travelled().dot(level)))
        stride = std::move(stepping);

    transform().Move(FromBullet(stride.Travelled()));
    reached = position();
    return std::move(stride.outcome);
}

void CapsuleMover::OnEnable() {
    CapsuleCollider::OnEnable();
    history.Follow(transform());
}

void CapsuleMover::OnDisable() {
    history.Stop();
    CapsuleCollider::OnDisable();
}

}  // namespace corvadine
