#pragma once

#include <vector>

#include "platform/math/vec3.h"

namespace corvadine::content {

/// The lines of a car, in metres. The origin is on the road midway between the axles, and z runs to the nose.
struct CarBody {
    enum class Lamps { Round, Twin, Bar };
    enum class Rims { Steel, Spokes, Whitewall };

    /// The windows and the roof, from the back to the front.
    struct Cabin {
        float baseRear, roofRear, roofFront, baseFront;
        /// The roof's height; 0 for an open car, whose windscreen then ends at `roofFront`.
        float roof;
        /// How much of each side is panelled from the back.
        float quarter = 0.25f;
        /// Where the pillars between the side windows stand.
        std::vector<float> pillars{};
        bool rearWindow = true;
    };

    float width;
    float wheelbase;
    float wheelRadius;
    /// The height of the sills.
    float clearance;
    /// The top of boot, doors and bonnet as (z, y), from the tail to the nose.
    std::vector<Vec2> deck;
    Cabin cabin;
    Lamps lamps = Lamps::Bar;
    Rims rims = Rims::Spokes;
    bool chromeBumpers = false;

    float Tail() const { return deck.front().x; }
    float Nose() const { return deck.back().x; }
    float Length() const { return Nose() - Tail(); }
    float DeckAt(float z) const;
    /// Where the side windows begin.
    float Belt() const { return DeckAt((cabin.baseRear + cabin.baseFront) / 2); }
    /// Of the roof, or else of the windscreen.
    float Top() const { return cabin.roof > 0 ? cabin.roof : Belt() + 0.36f; }
    /// The body narrows towards both ends.
    float HalfWidthAt(float z) const;
    float RoofHalfWidth() const { return width / 2 - 0.1f - 0.28f * (Top() - Belt()); }

    /// Front left, front right, rear left, rear right.
    Vec3 Hub(int wheel) const;
    /// At the height of the windows' lower edge. The driver's comes first; even ones are on the left.
    Vec3 Seat(int seat) const;
    /// The middle of those on the right.
    Vec3 Headlight() const;
    Vec3 TailLight() const;
};

}  // namespace corvadine::content
