#pragma once

#include "content/characters/outfit.h"

namespace corvadine::content {

class MeshBuilder;

/// Models a head where the rig's rests, with its hair and whatever it wears. The small features go to `trim`.
void AddHead(MeshBuilder& body, MeshBuilder& trim, const Outfit& outfit);

}  // namespace corvadine::content
