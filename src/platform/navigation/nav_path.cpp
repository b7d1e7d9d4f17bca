/*
 * Sums the straight legs; fewer than two corners give a length of 0.
 */
#include "platform/navigation/nav_path.h"

namespace corvadine {

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace corvadine
