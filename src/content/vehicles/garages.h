#pragma once

#include "content/plan/places.h"

namespace corvadine {
class GarageSaveSpace;
}

namespace corvadine::content {

/// The building with its door. It goes into the scene of the mode, whose registry the door reports to.
void BuildGarage(const plan::GaragePlace& place);

GarageSaveSpace& BuildGarageSaveSpace(const plan::GaragePlace& place);

}  // namespace corvadine::content
