/*
 * Keeps a plain pointer to each enabled component in the list of `Graphics`, until it is disabled.
 */
#include "platform/render/occluders.h"

#include "platform/base/lists.h"
#include "platform/render/graphics.h"

namespace corvadine {

void Occluders::OnEnable() {
    Graphics::Current().occluders.push_back(this);
}

void Occluders::OnDisable() {
    RemoveFirst(Graphics::Current().occluders, this);
}

}  // namespace corvadine
