#include "content/city/menu_backdrop.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace corvadine::content {

MenuBackdrop BuildMenuBackdrop() {
    return {NewObject("Camera").Add<Camera>(), NewObject("Fog"), NewObject("Skydome"),
            std::make_shared<Material>(Material::Shader::PlainSky)};
}

}  // namespace corvadine::content
