/*
 * Draws the round badge of a site: an emblem chosen by the site's kind, on a disc coloured by
 * team. The emblems are constant path data on a grid 24 units wide, and the painter scales them
 * when the sprite is drawn.
 */
#include "content/kit/icons.h"
#include "content/kit/theme.h"
#include "content/sites/site_pictures.h"

namespace corvadine::content {

namespace {

constexpr Pictogram pump{.fill = "R 4 2 11 19 2 R 2.5 20 14 2.5 1",
                         .stroke = "M15 13 H17 V17.5 Q19 20.5 21 17.5 V9 L18 5.5",
                         .cutFill = "R 6.5 4.5 6 5.5 1",
                         .strokeWidth = 1.8f};
constexpr Pictogram horseshoe{.stroke = "M4.5 3.5 H7.5 C1 14 6 20.5 12 20.5 C18 20.5 23 14 16.5 3.5 H19.5",
                              .strokeWidth = 4.2f};
constexpr Pictogram diamond{.fill = "M6.5 3.5 H17.5 L23 9.5 L12 22.5 L1 9.5 Z",
                            .cutStroke = "M1 9.5 H23 M10 3.5 L7.5 9.5 L12 21 L16.5 9.5 L14 3.5",
                            .cutWidth = 1};
constexpr Pictogram die{.fill = "R 2.5 2.5 19 19 4",
                        .cutFill = "O 7.5 7.5 2 O 16.5 7.5 2 O 12 12 2 O 7.5 16.5 2 O 16.5 16.5 2"};
// Three columns, each 3.4 wide, start at 3.5, 10.3 and 17.1, so the gaps are 3.4 too and the
// margin is 3.5 on either side.
constexpr Pictogram templeFront{
    .fill = "M12 1 L23 8 H1 Z R 3.5 9.5 3.4 9 0.4 R 10.3 9.5 3.4 9 0.4 R 17.1 9.5 3.4 9 0.4 R 1 19.5 22 2.8 0.5"};
constexpr Pictogram watch{.fill = "O 12 12 8.2 R 8 0.5 8 23 1.5 R 19 10.5 3 3 0.5",
                          .cutStroke = "O 12 12 6.2 M12 8.2 V12 L14.6 13.6",
                          .cutWidth = 1.4f};
// The rows are 6.8 apart, and the lights and slots are centred at 5.2, 12 and 18.8, the middle of
// each row; move them together.
constexpr Pictogram server{.fill = "R 2.5 2.5 19 5.4 1.4 R 2.5 9.3 19 5.4 1.4 R 2.5 16.1 19 5.4 1.4",
                           .cutFill = "O 6 5.2 1.3 O 6 12 1.3 O 6 18.8 1.3",
                           .cutStroke = "M11 5.2 H18.5 M11 12 H18.5 M11 18.8 H18.5",
                           .cutWidth = 1.2f};
constexpr Pictogram skull{.fill = "O 12 10.5 9.3 R 6.5 14 11 8.5 2",
                          .cutFill = "O 8.1 11 2.7 O 15.9 11 2.7 M12 13.6 L13.4 16.6 H10.6 Z",
                          .cutStroke = "M10.2 19.5 V23 M13.8 19.5 V23",
                          .cutWidth = 1.1f};

/// A new kind of site stops the build here until it has an emblem.
const Pictogram& EmblemOf(plan::SiteKind kind) {
    // There is no default label, so the compiler can point out a kind that is not handled. The
    // police station leaves the switch and gets the skull below.
    switch (kind) {
    case plan::SiteKind::GasStation: return pump;
    case plan::SiteKind::BetCenter: return horseshoe;
    case plan::SiteKind::JewelryStore: return diamond;
    case plan::SiteKind::Casino: return die;
    case plan::SiteKind::CentralBank: return templeFront;
    case plan::SiteKind::WatchShop: return watch;
    case plan::SiteKind::BlueCorp: return server;
    case plan::SiteKind::PoliceStation: break;
    }
    return skull;
}

}  // namespace

SpritePtr SiteIcon(plan::SiteId id, int team) {
    const Pictogram& emblem = EmblemOf(plan::SiteOf(id).kind);
    // Team 0 is the robbers; any other number gets the cops' colour.
    const Color ground = team == 0 ? theme::robber : theme::cop;
    // `emblem` refers to a constant that lives as long as the program, so it may be captured by
    // reference. `ground` is a local and is copied.
    return PaintedSprite({32, 32}, 3, [&emblem, ground](Painter& painter) {
        const Vec2 centre{16, 16};
        // The discs are painted from the largest down, each covering the middle of the last. That
        // leaves a dark rim 0.8 wide, a light ring 1.6 wide and the team's colour inside.
        painter.Fill(Path::Circle(centre, 15.8f), theme::well);
        painter.Fill(Path::Circle(centre, 15), theme::text);
        painter.Fill(Path::Circle(centre, 13.4f), ground);
        // The ground colour is passed again so that the cut-out parts of the emblem match the disc
        // behind it.
        emblem.Paint(painter, centre, 18.5f, theme::text, ground);
    });
}

}  // namespace corvadine::content
