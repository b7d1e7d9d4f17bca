#pragma once

#include "content/kit/mesh_builder.h"

namespace corvadine::content {

constexpr Vec3 bundleSize{0.3f, 0.07f, 0.14f};

/// A banded bundle of notes.
void ModelBundle(MeshBuilder& mesh, Vec3 foot, float yaw);

/// Bundles stacked on an (x, z) area about `foot`, up to `layers` high and lower here and there.
void ModelCashStacks(MeshBuilder& mesh, Vec3 foot, Vec2 size, int layers);

/// The few loose notes that are left of those stacks. They lie hidden inside them.
void ModelLeftovers(MeshBuilder& mesh, Vec3 foot, Vec2 size);

}  // namespace corvadine::content
