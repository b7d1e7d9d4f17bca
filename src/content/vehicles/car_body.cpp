/*
 * Works out points on a car, such as its hubs, seats and lamps, from the few lines of its CarBody,
 * with heights read off the deck and widths off the tapered ends.
 */
#include "content/vehicles/car_body.h"

namespace corvadine::content {

float CarBody::DeckAt(float z) const {
    for (std::size_t i = 1; i < deck.size(); ++i) {
        if (z <= deck[i].x) return Lerp(deck[i - 1].y, deck[i].y, InverseLerp(deck[i - 1].x, deck[i].x, z));
    }
    // Beyond the nose the last height goes on.
    return deck.back().y;
}

float CarBody::HalfWidthAt(float z) const {
    constexpr float cornerLength = 0.35f, cornerDepth = 0.12f;
    // At the very ends each side loses the full 0.12; halfway along the corner, 0.175 from the
    // end, it loses a quarter of that, 0.03.
    return width / 2 - cornerDepth * Square(InverseLerp(cornerLength, 0, std::min(z - Tail(), Nose() - z)));
}

Vec3 CarBody::Hub(int wheel) const {
    const float x = width / 2 - 0.11f;
    return {wheel % 2 == 0 ? -x : x, wheelRadius, wheel < 2 ? wheelbase / 2 : -wheelbase / 2};
}

Vec3 CarBody::Seat(int seat) const {
    constexpr float rowLength = 0.8f;
    const int row = seat / 2;
    const float front = std::min(cabin.roofFront - 0.35f, cabin.baseFront - 0.85f);
    return {width * (seat % 2 == 0 ? -0.21f : 0.21f), Belt(), front - rowLength * static_cast<float>(row)};
}

Vec3 CarBody::Headlight() const {
    return {HalfWidthAt(Nose()) - 0.24f, deck.back().y - 0.14f, Nose()};
}

Vec3 CarBody::TailLight() const {
    return {HalfWidthAt(Tail()) - 0.22f, deck.front().y - 0.17f, Tail()};
}

}  // namespace corvadine::content
