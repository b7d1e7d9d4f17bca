#pragma once

namespace corvadine {
class Object;
class VehicleInfo;
}  // namespace corvadine

namespace corvadine::content {

VehicleInfo& BuildHelicopter();

/// The markings on which it is parked.
void BuildHelipad();

/// Only its look.
Object& AddHelicopterProp(Object& parent);

}  // namespace corvadine::content
