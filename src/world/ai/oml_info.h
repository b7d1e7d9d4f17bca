#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class Door;

/// Beside a NavLink: the door that has to be open before anyone walks across it.
class OMLInfo final : public Component {
public:
    Ref<Door> door;
};

}  // namespace corvadine
