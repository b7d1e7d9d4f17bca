/*
 * Makes whichever sun was enabled last the current one in Graphics.
 */
#include "platform/render/sun_light.h"

#include "platform/render/graphics.h"

namespace corvadine {

void SunLight::OnEnable() {
    Graphics::Current().sun = this;
}

}  // namespace corvadine
