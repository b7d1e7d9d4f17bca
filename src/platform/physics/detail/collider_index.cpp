#include "platform/physics/detail/collider_index.h"

#include "platform/base/lists.h"
#include "platform/physics/detail/convert.h"

namespace corvadine::detail {
namespace {

/// A collider that has moved gets this much room in the tree, which spares most of its next moves an update.
constexpr btScalar slackMetres = 0.4;

}  // namespace

CastHit Encounter::AsHit() const {
    return {fixture->collider, FromBullet(point), FromBullet(normal), static_cast<float>(distance)};
}

void ColliderIndex::Remove(Fixture& fixture, bool stale) {
    if (stale) RemoveFirst(staleFixtures, &fixture);
    if (fixture.leaf) TreeOf(fixture).remove(fixture.leaf);
}

void ColliderIndex::Refresh() {
    for (Fixture* fixture : staleFixtures) {
        fixture->Refresh();
        btDbvtVolume volume = fixture->Placed().Volume();
        if (fixture->leaf)
            TreeOf(*fixture).update(fixture->leaf, volume, slackMetres);
        else
            fixture->leaf = TreeOf(*fixture).insert(volume, fixture);
    }
    staleFixtures.clear();
}

void ColliderIndex::Balance() {
    roving.optimizeIncremental(1);
    fixed.optimizeIncremental(1);
}

}  // namespace corvadine::detail
