#pragma once

#include "platform/scene/object.h"

namespace corvadine {
class TheExplosion;
class TheGlassBreak;
}  // namespace corvadine

namespace corvadine::content {

/// Each makes `place` that effect, with its particles and its sound.
TheExplosion& AddVaultBlast(Object& place);
TheGlassBreak& AddGlassBreak(Object& place);
/// The same for a window's pane.
TheGlassBreak& AddPaneBreak(Object& place);

/// The templates of the pooled blasts, with their GrenadeExplosion.
Object& BuildFragBlast();
Object& BuildStunBlast();

}  // namespace corvadine::content
