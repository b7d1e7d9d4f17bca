/*
 * Lists the gaits in the order of the rows in `poseTable`.
 */
#pragma once

namespace corvadine {

enum class MovementType { idle, walking, jogging, running };

}  // namespace corvadine
