#pragma once

namespace corvadine {
class Object;
}

namespace corvadine::content {

/// The template of the pooled ragdolls: unseen bodies where the humanoid's bones rest.
Object& BuildRagdoll();

}  // namespace corvadine::content
