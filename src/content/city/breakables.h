#pragma once

#include "content/city/scenery.h"

namespace corvadine {
class PropsStreamer;
}

namespace corvadine::content::town {

/// Makes the group of a quarter's lamps, traffic lights, benches and bins. Null if it has none.
PropsStreamer* AddBreakables(Object& parent, const Quarter& quarter, const Scenery& scenery);

}  // namespace corvadine::content::town
