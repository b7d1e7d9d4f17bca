/*
 * Builds the minimap in the corner, the big map with its controls and job panel, and the templates
 * for the icons on both. `BuildMapScreens` makes the MapUIManager and its two canvases, and the
 * helpers then fill them and store in the manager every part that it has to move, switch or
 * rewrite. Both maps show the same picture, and their marks are children of it, so they move along
 * with it. The canvases must exist before the helpers run, as these reach them through the
 * manager.
 */
#include "content/screens/hud/hud_art.h"
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/hud_screens.h"
#include "content/screens/hud/map_picture.h"
#include "content/screens/hud/pictures.h"
#include "content/screens/social/social.h"
#include "content/sites/site_pictures.h"
#include "hud/map/job_icon.h"
#include "hud/map/map_points.h"
#include "hud/map/map_ui_manager.h"
#include "player/player_position.h"

namespace corvadine::content {
namespace {

using CanvasType = PlayerController::CanvasType;

constexpr Vec2 pictureSize{MapPoints::pictureSize, MapPoints::pictureSize};
constexpr float miniMapZoom = 1.4f;
constexpr float bigMapZoom = 1.15f;
constexpr Color markerColor = Color::Hex(0xFFD23E);
constexpr Color alarmColor = Color::Hex(0xFF5A48);

/// Something that the map switches on and places.
Image& AddMark(Under map, std::string name, float side, SpritePtr sprite, Color color = Color::white) {
    // Only the image is disabled and its object stays active, so a mark is shown by enabling the
    // component.
    return Disabled(AddImage(map, std::move(name), Place::Centered({side, side}), std::move(sprite), color));
}

/// The halo is no trimming: while the arrow blinks on the big map, its outline keeps showing where he is and which
/// way he faces.
Image& AddArrow(Under map, float side) {
    Image& arrow = AddImage(map, "Arrow", Place::Centered({side, side}), art::PlayerArrow());
    AddImage(arrow, "Halo", Place::Filling(), art::ArrowHalo());
    return arrow;
}

// An empty rectangle over the whole picture that gathers icons of one sort. Later children are
// drawn over earlier ones, so the order in which layers are added is also their order of depth.
Object& AddLayer(Image& picture, std::string name) {
    return AddRect(picture, std::move(name), Place::Filling()).object();
}

/// `view` is MapMarker's member for one of the two maps.
void AddMarkers(MapUIManager& map, Ref<Image> MapMarker::* view, Image& picture, float side) {
    // The pointer to member picks the image for the minimap or the big map, so that one function
    // can fill both halves of each MapMarker.
    map.fuelMarker.*view = AddMark(picture, "FuelMarker", side, art::Sticker(art::fuelPump, theme::primary));
    map.objectiveMarker.*view = AddMark(picture, "ObjectiveMark", side, art::Marker());
    map.marker.*view = AddMark(picture, "Marker", side, art::Marker(), markerColor);
}

// The parts are nested: the frame is the button that opens the big map, the window within it
// clips, the root marks the window's centre, and the picture hangs on the root.
void AddMiniMap(MapUIManager& map, Canvas& canvas) {
    Image& frame = AddPanel(canvas, "MiniMap", Place::At(Align::TopLeft, {hudMargin, -hudMargin}, miniMapSize));
    MakeButton(frame).Calls(map, &MapUIManager::OpenBigMap).WithKey(Key::M);
    // The size is divided by the zoom because the scale multiplies it again. (151 - 5) / 1.4 is
    // about 104.3 units, drawn 146 wide, which leaves a rim of 2.5 on either side within the
    // frame.
    UiRect& window = AddRect(frame, "Window", Place::Centered((miniMapSize - Vec2{5, 5}) / miniMapZoom));
    window.SetScale(miniMapZoom);
    window.object().Add<Mask>().cornerRadius = 4;
    map.miniMapMask = window;
    // It has no size, being just the point in the middle of the window about which its children
    // are laid out.
    map.miniMapRoot = AddRect(window, "Root", Place::Centered({}));
    // What is left to see indoors.
    AddImage(*map.miniMapRoot, "Rings", Place::Centered({130, 130}), art::RangeRings(), theme::neutral);

    Image& picture = AddImage(*map.miniMapRoot, "Picture", Place::Centered(pictureSize), MapPicture());
    // A pivot is a fraction of the rectangle, so the offset in map units is divided by the
    // picture's size. An offset of a tenth of the picture would move the pivot from 0.5 to 0.6.
    picture.rect().SetPivot(Vec2{0.5f, 0.5f} + MapPoints::pivotOffset / MapPoints::pictureSize);
    map.miniMapImage = picture;
    // With a side of 0 the circle has no extent until it is given one.
    map.miniMapData.wantedArea = AddMark(picture, "WantedArea", 0, art::AreaCircle());
    map.miniMapIcons = AddLayer(picture, "Jobs");
    map.miniMapMPlayers = AddLayer(picture, "Players");
    map.spottedIcon = AddMark(picture, "Spotted", 12, art::Sticker(art::siren, alarmColor));
    AddMarkers(map, &MapMarker::miniMap, picture, 15);
    map.playerChaseMiniMap = AddMark(picture, "Chased", 8, art::Dot());
    // A child of the window, not of the picture, so the arrow stays in place while the map shifts
    // beneath it. On the big map it belongs to the picture instead.
    map.miniMapData.playerArrow = AddArrow(window, 24);
    // On the corner that the social line leaves free, as the chat's buttons stand close beside the frame.
    AddKeyCap(frame, "M", Align::BottomRight, {-3, 3});

    map.miniNotifications = AddOutlinedLabel(frame, "SocialLine", Place::BottomBand(4, 20, 6), "",
                                             {.align = Align::Left, .wrap = false, .sprites = HudSheet()});
}

// The panel is a child of the picture and so travels with the map when it is dragged.
void AddJobPanel(MapUIManager& map, Image& picture) {
    Image& panel = Inactive(AddPanel(picture, "JobInfo", Place::Centered({126, 142}), paper.WithAlpha(1)));
    panel.rect().SetScale(1.4f);
    map.jobInfoPanel = panel.rect();
    map.jobPreview = AddImage(panel, "Preview", Place::TopBand(4, 62, 4), nullptr);
    map.jobInfoTitle = AddLabel(panel, "Title", Place::TopBand(66, 14, 4), "", {.size = 12}, ink);
    const Place stars = Place::Around(Align::Top, {}, {48, 16});
    // Both rows share one place. The full one is added second and covers the clear one as far as
    // its fill reaches.
    map.jobInfoStarsClear = AddStarRow(panel, "StarsClear", stars, theme::dimText);
    map.jobInfoStarsFull = AddStarRow(panel, "StarsFull", stars, theme::gold);
    map.jobInfoMoney = AddLabel(panel, "Money", Place::TopBand(96, 15, 4), "", {.size = 12});
    const ButtonParts button =
        AddButton(panel, Place::BottomBand(4, 25, 4), "JobButton").Calls(map, &MapUIManager::JobInfoButtonPressed);
    button.caption->format.size = 12;
    map.jobInfoButton = button.face;
    map.jobInfoButtonText = button.caption;
    AddIconButton(panel, "CloseJob", Place::At(Align::TopRight, {7, 7}, {22, 22}), Icon::Close, theme::danger)
        .Calls(map, &MapUIManager::HideJobInfo);
}

// From the back: the sea over the whole screen, a small scroll view in its middle, and in that the
// draggable surface, the map itself and the pointer.
void AddDraggedMap(MapUIManager& map, Canvas& canvas) {
    AddImage(canvas, "Sea", Place::Filling(), nullptr, mapSeaColor).object().Add<NeedsPointer>();
    // The picture's edges never come into this view, which is so small that the pointer reaches the whole island.
    ScrollView& view = AddRect(AddZoom(canvas, Align::Center, {}, bigMapZoom), "View", Place::Centered({180, 140}))
                           .object()
                           .Add<ScrollView>();
    view.horizontal = true;
    // An invisible surface to drag by. The view measures only 207 by 161 after the zoom, so its
    // own area would miss most touches. It is added before the content and so lies beneath the job
    // icons.
    AddImage(view, "Drag", Place::Centered(pictureSize * 3), nullptr, Color::clear).takesTouches = true;
    // The content hangs by its top left corner from the middle of the view. Moving it back by
    // `centreFromCorner` brings the map's centre under the pointer.
    view.content =
        AddRect(view, "Root", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, -MapPoints::centreFromCorner, pictureSize});
    map.bigMapRoot = view.content;

    Image& picture = AddImage(*view.content, "Picture", Place::Filling(), MapPicture());
    map.bigMapImage = picture;
    map.bigMapData.wantedArea = AddMark(picture, "WantedArea", 0, art::AreaCircle());
    map.bigMapStars = AddLayer(picture, "Stars");
    map.bigMapIcons = AddLayer(picture, "Jobs");
    map.bigMapMPlayers = AddLayer(picture, "Players");
    AddMarkers(map, &MapMarker::bigMap, picture, 24);
    map.bigMapData.playerArrow = AddArrow(picture, 40);

    // The pointer stays in the middle while the map moves, and must not be drawn over a job's panel.
    AddImage(view, "Pointer", Place::Centered({48, 48}), art::MapPointer());
    AddJobPanel(map, picture);
    // The panel lies inside the picture, which the pointer is drawn over. A canvas of its own at
    // 101, above the big map's 100, lifts it out of that order. `AddJobPanel` has to come first,
    // as it sets `jobInfoPanel`.
    map.jobInfoPanel->object().Add<Canvas>().sortOrder = hudOrder::panels + 1;
}

Toggle& AddLayerToggle(MapUIManager& map, Canvas& canvas, int row, std::string caption,
                       void (MapUIManager::*changed)()) {
    // Rows are 42 apart counting from the bottom: row 0 starts at 10 and row 1 at 52.
    const Vec2 offset{hudMargin, hudMargin + 42 * static_cast<float>(row)};
    Toggle& toggle = AddToggle(canvas, Place::At(Align::BottomLeft, offset + Vec2{10, 0}, {116, theme::buttonHeight}),
                               std::move(caption));
    // The plate reaches 10 further left than the toggle, which makes up for the toggle's shift and
    // brings the plate's edge back to the margin. Index 0 puts it behind the toggle's own parts,
    // though it is added after them.
    AddPlate(toggle, "Plate", Place::Filling(-10, 0, -8, 0), theme::panel).object().SetSiblingIndex(0);
    // Set before the handler is connected, and silently, so that building the screen doesn't call
    // into a manager that is only half filled.
    toggle.SetOnSilently(true);
    // The new state is dropped here, so `changed` has to be a method that can do without it.
    toggle.changed.Connect(map, [&map, changed](bool) { (map.*changed)(); });
    return toggle;
}

void AddBigMapControls(MapUIManager& map, Canvas& canvas) {
    // Under the row that the social buttons take in multiplayer.
    AddImage(canvas, "Compass", Place::At(Align::TopLeft, {2 * hudMargin, -2 * hudMargin - 44}, {64, 76}),
             art::Compass(), Color::white.WithAlpha(0.6f));
    const ButtonParts close = AddIconButton(
        canvas, "Close", Place::At(Align::TopRight, {-hudMargin, -hudMargin}, {46, 44}), Icon::Close, theme::danger);
    // The same key opens the map from the minimap's frame, so M works both ways.
    AddShortcut(close.Calls(map, &MapUIManager::CloseBigMap).face, Key::M, "M");
    Image& clock =
        AddPlate(canvas, "Clock", Place::At(Align::TopRight, {-hudMargin - 52, -hudMargin}, {92, 44}), theme::panel);
    map.timeText = AddLabel(clock, "Time", Place::Filling(4), "", {.size = theme::titleSize, .wrap = false});

    Image& warning =
        Inactive(AddPlate(canvas, "HighRisk", Place::At(Align::Bottom, {0, hudMargin}, {220, 30}), theme::panel));
    AddLabel(warning, "Text", Place::Filling(4), "<sprite=5> You are in a High-Risk Area", {.sprites = HudSheet()});
    map.bigMapHighRiskLabel = warning.object();

    map.bigMapIconsToggle = AddLayerToggle(map, canvas, 0, "Jobs", &MapUIManager::BigMapIconsToggleChanged);
    // Its object starts switched off, unlike the toggle for jobs, so it takes up no room until the
    // manager shows it.
    map.bigMapMPlayersToggle =
        Inactive(AddLayerToggle(map, canvas, 1, "Players", &MapUIManager::BigMapMPlayersToggleChanged));
    map.markerText = AddBigMapButton(map, 0, "Add Marker", Icon::Crosshair, theme::primary)
                         .Does([&map] { map.AddMarker(); })
                         .caption;
}

// Makes one icon without a parent or a picture; both are left to whoever uses the template. Its
// size is in map units.
Object& BuildJobIcon() {
    Image& image = AddImage(nullptr, "JobIcon", Place::Centered(Vec2{1, 1} * miniMapIconSide), nullptr);
    image.keepsAspect = true;
    JobIcon& icon = image.object().Add<JobIcon>();
    icon.mainRect = image.rect();
    icon.image = image;
    icon.button = MakeButton(image).button;
    icon.objective = Disabled(AddImage(image, "Ring", Place::Filling(), art::DashedRing()));
    return image.object();
}

Template StarRowTemplate(Color color) {
    // The colour is captured by value, as the template outlives this call. Each use builds a new
    // row.
    return [color]() -> Object& { return AddStarRow(nullptr, "JobStars", Place::Centered({39, 13}), color).object(); };
}

// The templates are functions that build a fresh object when they are called, so no icons are made
// here.
void AddTemplates(MapUIManager& map) {
    map.canvasTutorial = BuildTutorial;
    map.jobIconPrefab = BuildJobIcon;
    map.starsClearPrefab = StarRowTemplate(theme::dimText);
    map.starsFullPrefab = StarRowTemplate(theme::gold);
    map.mPlayerPrefab = []() -> Object& { return AddMark(nullptr, "PlayerDot", 7, art::Dot()).object(); };
    map.highRiskAreaPrefab = []() -> Object& {
        return AddMark(nullptr, "HighRiskArea", 0, art::AreaCircle()).object();
    };
    map.mPlayerNormalSprite = art::Dot();
    map.mPlayerDeadSprite = art::DeadCross();
    // The previews follow the order of `plan::Sites()`, so a site's place in that list is also the
    // index of its picture.
    for (const plan::Site& site : plan::Sites()) map.previewSprites.push_back(SitePreview(site.id));
}

}  // namespace

// Needs `bigMapCanvas` to be set already. Row 0 is taken by the marker's button, so further
// buttons begin at row 1.
ButtonParts AddBigMapButton(MapUIManager& map, int row, std::string caption, Icon icon, Color color) {
    const Vec2 offset{-hudMargin, hudMargin + (theme::buttonHeight + 6) * static_cast<float>(row)};
    const Place place = Place::At(Align::BottomRight, offset, {144, theme::buttonHeight});
    return AddButton(*map.bigMapCanvas, place, std::move(caption), color).WithIcon(icon);
}

MapUIManager& BuildMapScreens(const CityScene& city) {
    MapUIManager& map = NewObject("MapUIManager").Add<MapUIManager>();
    map.playerController = city.controller;
    map.playerPosition = city.controller.playerPosition->object();
    map.wantedAreaColor = Color::Hex(0xF0392E, 0.6f);
    map.highRiskAreaColor = Color::Hex(0xFF9A24, 0.65f);
    // Both canvases start disabled.
    map.miniMapCanvas = Disabled(AddHudCanvas(city, map, "MiniMapCanvas", CanvasType::MiniMap, hudOrder::miniMap));
    map.bigMapCanvas = Disabled(AddHudCanvas(city, map, "BigMap", CanvasType::BigMap, hudOrder::panels));

    AddMiniMap(map, *map.miniMapCanvas);
    AddDraggedMap(map, *map.bigMapCanvas);
    AddBigMapControls(map, *map.bigMapCanvas);
    AddTemplates(map);
    // Comes after the maps, so that the social screens receive a manager whose canvases and layers
    // are in place.
    BuildSocialScreens(city, map);
    return map;
}

}  // namespace corvadine::content
