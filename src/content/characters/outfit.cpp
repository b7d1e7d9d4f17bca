/*
 * Holds the clothes of the whole cast as data and answers which outfit a look wears. Civilians and
 * clerks are written out one by one, while the other roles come from small functions that fix what
 * a role has in common and take the rest as arguments. AllWardrobes puts the lists into a table
 * indexed by Role, WardrobeOf builds that table at its first use, and VariantCount and OutfitOf
 * read it. Nothing changes the table afterwards, so the references that OutfitOf returns stay good
 * until the program shuts down.
 */
#include "content/characters/outfit.h"

#include <vector>

#include "platform/base/lists.h"

namespace corvadine::content {
namespace {

using namespace palette;
using enum Outfit::Build;
using enum Outfit::Gear;
using Face = Outfit::Face;
using Hair = Outfit::Hair;
using Hat = Outfit::Hat;
using Head = Outfit::Head;
using Legwear = Outfit::Legwear;
using Sleeves = Outfit::Sleeves;
using Wardrobe = std::vector<Outfit>;

// Hair and cloth shades for this file alone, next to those taken from the palette.
constexpr Color blonde = Color::Hex(0xDDB565);
constexpr Color ginger = Color::Hex(0xB4582E);
constexpr Color denim = Color::Hex(0x4A6B99);
constexpr Color khaki = Color::Hex(0xBBA57C);
// Shared by Patrolman and Sergeant, so that one change recolours both shirts.
constexpr Color policeBlue = Color::Hex(0x3F6DB5);
constexpr Color fatigues = Color::Hex(0x323C52);

// clang-format off
Wardrobe Civilians() {
    // Designated fields have to follow the order of Outfit, and what is left out keeps its
    // default: the first man here has darkWood hair and a plain face. Inside a head the values go
    // by position, so reaching the hat means spelling out hair colour and face before it.
    return {
        {.head = {skin::fair, Hair::Quiff}, .shirt = coral, .sleeves = Sleeves::Short, .legs = denim, .shoes = white},
        {.build = Woman, .head = {skin::tan, Hair::Long}, .shirt = yellow, .sleeves = Sleeves::None, .legs = yellow,
         .legwear = Legwear::Skirt, .shoes = wood},
        {.head = {skin::dark, Hair::Curls, black}, .jacket = green, .legs = khaki, .shoes = darkWood},
        {.build = Woman, .head = {skin::fair, Hair::Ponytail, blonde}, .shirt = pink, .sleeves = Sleeves::Short,
         .legs = denim, .shoes = white},
        {.build = Heavy, .head = {skin::fair, Hair::Short, lightGrey, Face::Moustache, Hat::Brimmed, sandstone},
         .shirt = mint, .sleeves = Sleeves::Short, .legs = khaki, .legwear = Legwear::Shorts, .shoes = wood,
         .gear = Collar},
        {.build = Woman, .head = {skin::brown, Hair::Bun, black, Face::Glasses}, .shirt = cream, .jacket = purple,
         .legs = darkGrey, .legwear = Legwear::Skirt},
        {.head = {skin::tan, Hair::Short, black, Face::Plain, Hat::Cap, orange}, .shirt = teal,
         .sleeves = Sleeves::Short, .legs = cream, .legwear = Legwear::Shorts, .shoes = red, .gear = Stripes},
        {.head = {skin::fair, Hair::Short, ginger, Face::Beard}, .shirt = skyBlue, .jacket = lightWood, .tie = wine,
         .legs = darkWood, .shoes = darkWood, .gear = Collar},
        {.build = Woman, .head = {skin::dark, Hair::Curls, black}, .shirt = orange, .legs = white, .shoes = teal},
        {.build = Heavy, .head = {skin::brown, Hair::Bald, black, Face::Beard}, .shirt = yellow, .jacket = denim,
         .legs = olive, .shoes = wood, .gear = Boots},
        {.build = Woman, .head = {skin::fair, Hair::Long, ginger, Face::Shades}, .shirt = red,
         .sleeves = Sleeves::Short, .legs = denim, .legwear = Legwear::Shorts, .shoes = white, .gear = Stripes},
        {.head = {skin::tan, Hair::Quiff, blonde, Face::Glasses}, .shirt = purple, .legs = grey, .shoes = white,
         .gear = Backpack},
    };
}

/// In the order of ClerkVariant.
Wardrobe Clerks() {
    // The position is the key, so an entry moved or inserted would dress the wrong clerk: Teller
    // is 4 and gets the fifth entry, the slate suit with the gold tie.
    return {
        {.head = {skin::tan, Hair::Short, black, Face::Plain, Hat::Cap, red}, .sleeves = Sleeves::Short, .apron = red,
         .legs = denim, .gear = Collar},
        {.build = Heavy, .head = {skin::fair, Hair::Bald, grey, Face::Moustache}, .jacket = darkGreen, .tie = yellow,
         .legs = darkGrey, .gear = Collar | Waistcoat},
        {.build = Woman, .head = {skin::fair, Hair::Bun, blonde}, .jacket = teal, .legs = teal,
         .legwear = Legwear::Skirt, .gear = Chain},
        {.head = {skin::brown, Hair::Quiff, black}, .jacket = wine, .tie = black, .legs = black,
         .gear = Collar | Waistcoat},
        {.build = Woman, .head = {skin::dark, Hair::Ponytail, black, Face::Glasses}, .jacket = slate, .tie = gold,
         .legs = slate, .legwear = Legwear::Skirt, .gear = Collar},
        {.head = {skin::fair, Hair::Short, lightGrey, Face::Glasses}, .shirt = cream, .apron = wood, .legs = darkGrey,
         .gear = Collar},
        {.head = {skin::tan, Hair::Quiff}, .tie = blue, .legs = darkGrey, .gear = Collar},
    };
}

// The cap and its colour replace whatever hat the given head has, so a caller chooses only build,
// skin, hair and face.
Outfit Guard(Head head, Outfit::Build build = Man) {
    head.hat = Hat::Cap;
    head.hatColor = darkWood;
    return {.build = build, .head = head, .shirt = sandstone, .tie = darkWood, .legs = darkWood,
            .gear = Collar | Badge | DutyBelt};
}

// Overwrites the hat as Guard does. Legs and shoes are not named here and come from the defaults,
// navy and black.
Outfit Patrolman(Head head, Outfit::Build build = Man) {
    head.hat = Hat::PeakedCap;
    head.hatColor = navy;
    return {.build = build, .head = head, .shirt = policeBlue, .sleeves = Sleeves::Short, .tie = navy,
            .gear = Collar | Badge | DutyBelt};
}

// Unlike Patrolman, leaves the hat to the caller, so a sergeant may go bareheaded.
Outfit Sergeant(Head head, Outfit::Build build = Man) {
    // The lettering is only a view. A literal lasts as long as the table does; text put together
    // at run time would have to be kept alive elsewhere.
    return {.build = build, .head = head, .shirt = policeBlue, .sleeves = Sleeves::Short, .armour = navy,
            .lettering = "POLICE", .gear = Collar | DutyBelt | Boots};
}

Outfit Trooper(Color skin) {
    return {.build = Heavy, .head = {skin, Hair::Bald, black, Face::Balaclava, Hat::Helmet, charcoal},
            .shirt = fatigues, .armour = black, .lettering = "SWAT", .legs = fatigues,
            .gear = DutyBelt | Boots | KneePads | Gloves};
}

// Shades replace any face passed in, so a beard given here would be lost.
Outfit Agent(Head head) {
    head.face = Face::Shades;
    return {.head = head, .jacket = navy, .tie = black, .armour = navy, .lettering = "FBI", .letterColor = yellow,
            .legs = khaki, .shoes = darkWood, .gear = Collar};
}

// The last two colours of the head are the hat's, black, and the bandana's, red.
Outfit Gangster(Color skin, Hat hat, Outfit::Build build = Man) {
    return {.build = build, .head = {skin, Hair::Short, black, Face::Bandana, hat, black, red},
            .sleeves = Sleeves::None, .legs = denim, .shoes = white, .gear = Chain};
}

// The top's colour goes to the hat as well, so that a hood matches the shirt.
Outfit Raider(Color skin, Color top, Hat hat) {
    return {.head = {skin, Hair::Bald, black, Face::Balaclava, hat, top}, .shirt = top, .armour = charcoal,
            .legs = darkGrey, .gear = Boots | Gloves | Backpack};
}

// One colour serves jacket and trousers, which makes them a suit.
Outfit Gentleman(Color skin, Color suit, Color mask) {
    return {.head = {.skin = skin, .hairColor = black, .face = Face::Mask, .coverColor = mask}, .jacket = suit,
            .tie = red, .legs = suit, .gear = Collar | Gloves};
}

/// By Role. The avatars' complexions match the hands that their players see.
std::vector<Wardrobe> AllWardrobes() {
    // The order has to be that of Role: Fbi is 5 and finds the agents in sixth place. The last two
    // lists need robberAvatarCount and copAvatarCount entries, 6 and 10, or a character number
    // would wrap round to somebody else.
    return {
        Civilians(),
        Clerks(),
        {Guard({.face = Face::Moustache}, Heavy), Guard({skin::dark, Hair::Short, black}), Guard({skin::tan})},
        {Patrolman({.face = Face::Moustache}), Patrolman({skin::dark, Hair::Short, black}),
         Patrolman({.skin = skin::tan, .face = Face::Shades}, Heavy), Patrolman({skin::fair, Hair::Bun}, Woman)},
        {Trooper(skin::fair), Trooper(skin::brown)},
        {Agent({skin::fair, Hair::Quiff}), Agent({skin::dark, Hair::Bald, black})},
        {Gangster(skin::fair, Hat::CapBackwards), Gangster(skin::tan, Hat::Beanie, Heavy),
         Gangster(skin::brown, Hat::None)},
        {Raider(skin::fair, wine, Hat::Hood), Raider(skin::tan, rust, Hat::None)},
        {Gentleman(skin::fair, black, white), Gentleman(skin::brown, charcoal, gold)},
        {Gangster(skin::fair, Hat::CapBackwards), Raider(skin::fair, wine, Hat::Hood),
         Gentleman(skin::fair, black, white), Raider(skin::fair, rust, Hat::None),
         Gangster(skin::brown, Hat::Beanie, Heavy), Gentleman(skin::brown, wine, gold)},
        {Patrolman({.face = Face::Moustache}), Patrolman({skin::brown, Hair::Short, black}),
         Patrolman({skin::fair, Hair::Bun, blonde}, Woman), Sergeant({skin::brown, Hair::Bald, black, Face::Beard}),
         Sergeant({skin::brown, Hair::Ponytail, black}, Woman), Patrolman({.face = Face::Shades}, Heavy),
         Sergeant({skin::fair, Hair::Short, ginger, Face::Plain, Hat::Cap, navy}),
         Sergeant({skin::brown, Hair::Short, black, Face::Shades, Hat::Brimmed, navy}, Heavy), Trooper(skin::fair),
         Agent({skin::fair, Hair::Quiff})},
    };
}
// clang-format on

const Wardrobe& WardrobeOf(Role role) {
    // A local static is initialised once, even if several threads arrive together.
    static const std::vector<Wardrobe> wardrobes = AllWardrobes();
    return wardrobes[static_cast<int>(role)];
}

}  // namespace

// Also the divisor in OutfitOf, so no wardrobe may be empty.
int VariantCount(Role role) {
    return Count(WardrobeOf(role));
}

const Outfit& OutfitOf(Look look) {
    // With twelve civilians, variant 13 becomes 1, the woman in yellow. The remainder of a
    // negative number is not positive, which is why variants have to start from 0.
    return WardrobeOf(look.role)[look.variant % VariantCount(look.role)];
}

}  // namespace corvadine::content
