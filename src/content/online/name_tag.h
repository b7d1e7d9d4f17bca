#pragma once

namespace corvadine {
class Object;
}

namespace corvadine::content {

/// The template of what floats over another player: his name above an armour bar and a health bar.
Object& BuildNameTag();

}  // namespace corvadine::content
