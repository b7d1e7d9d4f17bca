#pragma once

#include "platform/scene/object.h"

namespace corvadine::content::town {

/// The sea all round the island, and the park's pond.
void AddWaters(Object& parent);

}  // namespace corvadine::content::town
