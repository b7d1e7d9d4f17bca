#include "content/online/name_tag.h"

#include "content/kit/theme.h"
#include "content/kit/widgets.h"
#include "net/sync/mp_floating_nickname.h"

namespace corvadine::content {
namespace {

constexpr Vec2 tagSize{170, 28};
constexpr Vec2 barSize{38, 3};
constexpr float rim = 1;
constexpr Color armourColor = Color::Hex(0x8CC4F5);

/// `row` counts from the bottom of the plate.
Image& AddBar(Image& plate, std::string name, float row, Color color) {
    return AddImage(plate, std::move(name), Place::At(Align::Bottom, {0, rim + row * (barSize.y + rim)}, barSize),
                    nullptr, color);
}

}  // namespace

Object& BuildNameTag() {
    // It stands just above its anchor point, so that it never covers the face of somebody far away.
    Place place = Place::Centered(tagSize);
    place.pivot = {0.5f, -0.1f};
    UiRect& rect = AddRect(nullptr, "NameTag", place);
    auto& tag = rect.object().Add<MPFloatingNickname>();
    tag.myRect = rect;
    tag.nicknameText = AddOutlinedLabel(rect, "Name", Place::TopBand(0, 18), "", {.size = 13});

    const Vec2 plateSize{barSize.x + 2 * rim, 2 * barSize.y + 3 * rim};
    Image& plate = AddImage(rect, "Bars", Place::At(Align::Bottom, {}, plateSize), nullptr, theme::well);
    tag.health = AddBar(plate, "Health", 0, MPFloatingNickname::healthColor);
    tag.armour = AddBar(plate, "Armour", 1, armourColor);
    return rect.object();
}

}  // namespace corvadine::content
