#pragma once

namespace corvadine {
class Object;
class VehicleInfo;
}  // namespace corvadine

namespace corvadine::content {

VehicleInfo& BuildHelicopter();

/// Only its look.
Object& AddHelicopterProp(Object& parent);

}  // namespace corvadine::content
