#pragma once

#include <optional>
#include <string_view>

#include "content/characters/look.h"
#include "content/kit/palette.h"

namespace corvadine::content {

namespace skin {
inline constexpr Color fair = Color::Hex(0xF0C3A0);
inline constexpr Color tan = Color::Hex(0xD9A078);
inline constexpr Color brown = Color::Hex(0xA66E4A);
inline constexpr Color dark = Color::Hex(0x7A4E36);
}  // namespace skin

/// All that makes one person differ from another, from the head down.
struct Outfit {
    enum class Build { Man, Woman, Heavy };
    enum class Hair { Bald, Short, Quiff, Curls, Long, Bun, Ponytail };
    enum class Face { Plain, Moustache, Beard, Glasses, Shades, Bandana, Balaclava, Mask };
    enum class Hat { None, Cap, CapBackwards, Beanie, PeakedCap, Brimmed, Helmet, Hood };
    enum class Sleeves { Long, Short, None };
    enum class Legwear { Trousers, Shorts, Skirt };

    /// Flags.
    enum Gear : unsigned {
        Collar = 1,
        Stripes = 2,
        Badge = 4,
        DutyBelt = 8,
        Boots = 16,
        KneePads = 32,
        Gloves = 64,
        Chain = 128,
        Backpack = 256,
        Waistcoat = 512,
    };

    struct Head {
        Color skin = skin::fair;
        Hair hair = Hair::Short;
        Color hairColor = palette::darkWood;
        Face face = Face::Plain;
        Hat hat = Hat::None;
        Color hatColor = palette::black;
        /// Of a bandana, a balaclava or a mask.
        Color coverColor = palette::black;
    };

    Build build = Build::Man;
    Head head;

    Color shirt = palette::white;
    Sleeves sleeves = Sleeves::Long;
    /// Worn open over the shirt. With `Waistcoat` it has no sleeves of its own.
    std::optional<Color> jacket;
    std::optional<Color> tie;
    std::optional<Color> apron;
    std::optional<Color> armour;
    /// Across the chest and the back.
    std::string_view lettering;
    Color letterColor = palette::white;

    Color legs = palette::navy;
    Legwear legwear = Legwear::Trousers;
    Color shoes = palette::black;
    unsigned gear = 0;

    bool Has(Gear item) const { return (gear & item) != 0; }
};

const Outfit& OutfitOf(Look look);

}  // namespace corvadine::content
