#pragma once

#include <vector>

#include "platform/physics/casts.h"
#include "platform/physics/detail/fixture.h"

namespace corvadine::detail {

/// A collider that a probe has met.
struct Encounter : Touch {
    const Fixture* fixture;

    CastHit AsHit() const;
};

/// Finds live colliders by place. It holds each one by itself, triggers too, where Bullet's world holds whole bodies.
class ColliderIndex {
public:
    void NoteStale(Fixture& fixture) { staleFixtures.push_back(&fixture); }
    void Remove(Fixture& fixture, bool stale);
    /// Brings the stale colliders up to date. Every search begins with it.
    void Refresh();
    /// A little upkeep, once a step.
    void Balance();

    /// Visits the tangible colliders on `layers` that may reach into the volume.
    void ForEachNear(const btDbvtVolume& volume, LayerMask layers, const auto& visit) {
        ForEachRovingNear(volume, layers, visit);
        Visitor visitor(layers, visit);
        fixed.collideTV(fixed.m_root, volume, visitor);
    }

    void ForEachRovingNear(const btDbvtVolume& volume, LayerMask layers, const auto& visit) {
        Refresh();
        Visitor visitor(layers, visit);
        roving.collideTV(roving.m_root, volume, visitor);
    }

    /// The first collider along a ray that `accept` does not refuse.
    std::optional<Encounter> CastRay(const btVector3& origin, const Path& path, LayerMask layers, const auto& accept) {
        Refresh();
        std::optional<Encounter> nearest;
        const auto test = [&](const Fixture& fixture) {
            if (!accept(fixture)) return;
            const Path rest{path.direction, nearest ? nearest->distance : path.length};
            if (const auto touch = detail::CastRay(origin, rest, fixture.Placed())) nearest = {*touch, &fixture};
        };
        Visitor visitor(layers, test);
        for (const btDbvt* tree : {&roving, &fixed})
            btDbvt::rayTest(tree->m_root, origin, origin + path.direction * path.length, visitor);
        return nearest;
    }

    /// The least distance that `measure` finds to a collider near the volume.
    std::optional<Encounter> Nearest(const btDbvtVolume& volume, LayerMask layers, const auto& measure) {
        std::optional<Encounter> nearest;
        ForEachNear(volume, layers, [&](const Fixture& fixture) {
            const std::optional<Touch> touch = measure(fixture);
            if (touch && (!nearest || touch->distance < nearest->distance)) nearest = {*touch, &fixture};
        });
        return nearest;
    }

private:
    template <class Visit>
    struct Visitor final : btDbvt::ICollide {
        Visitor(LayerMask layers, const Visit& visit) : layers(layers), visit(visit) {}

        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            const auto& fixture = *static_cast<const Fixture*>(leaf->data);
            if (MaskHas(layers, fixture.layer) && fixture.IsTangible()) visit(fixture);
        }

        LayerMask layers;
        const Visit& visit;
    };

    btDbvt& TreeOf(const Fixture& fixture) { return fixture.roving ? roving : fixed; }

    /// Apart, as the few that rove are all that a fixed trigger has to look for.
    btDbvt roving, fixed;
    std::vector<Fixture*> staleFixtures;
};

}  // namespace corvadine::detail
