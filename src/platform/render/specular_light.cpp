/*
 * Registers itself with Graphics on creation, even if it is disabled.
 */
#include "platform/render/specular_light.h"

#include "platform/render/graphics.h"

namespace corvadine {

void SpecularLight::OnCreate() {
    Graphics::Current().specularLight = this;
}

}  // namespace corvadine
