#pragma once

#include <string>
#include <vector>

#include "hud/widget_types.h"
#include "platform/math/color.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class FriendRequestDialog;
class JobIcon;
class PlayerController;
class PlayerInfoDialog;
class PlayersListRowInfo;
class PMChatDialog;
class ReportDialog;
struct HighRiskArea;

/// What each of the two maps has of its own.
struct MapUIData {
    Ref<Image> playerArrow, wantedArea;
};

/// One mark that shows on both maps. On the minimap it keeps to the edge while its place is out of view.
struct MapMarker {
    Ref<Image> miniMap, bigMap;
    bool active = false;
    /// A map point.
    Vec2 location;

    void SetActive(bool on);
    void MoveTo(Vec2 mapPoint);
};

/// The city's map in two views: the minimap, which turns round the player, and the big map, which he drags. It draws
/// the markers, areas, job icons and other players on both, and leads from the big map to the players list and the
/// social dialogs. Positions are in the world unless they are called map points.
class MapUIManager final : public Singleton<MapUIManager> {
public:
    enum class IconType { sgJobIcon, mpJobIcon };
    /// What the button of a job's panel does.
    enum class JobButton { AddMarker = 1, Start = 2 };
    /// Where the player goes when a social dialog closes.
    enum class CloseTo { Nothing, Game, PlayersList, PlayerCard };

    static constexpr int noPlayer = -1;

    // The two views. Neither opens nor closes the other, and the big map is only updated while the minimap is closed.
    void ShowMiniMap();
    void HideMiniMap();
    void ShowBigMap();
    void HideBigMap(bool showEverythingElse = true);
    /// A tap on the minimap, and the big map's close button.
    void OpenBigMap();
    void CloseBigMap();
    bool MiniMapActive() const { return miniMapActive; }
    bool BigMapActive() const { return bigMapActive; }
    void SetInInterior(bool interior);
    void SetPlayerArrowColor(Color color);
    /// The map point in the middle of the big map.
    Vec2 GetMapPointer() const;
    void CenterBigMapOn(Vec2 mapPoint);

    /// Sets the player's marker under the pointer, or removes it when there is one.
    void AddMarker();
    void AddMarker(Vec2 mapPoint);
    void ShowObjective(Vec3 position, Color color);
    void HideObjective();
    /// Marks whichever fuel station is nearer.
    void ShowFuelMarker();
    void HideFuelMarker();
    void ShowSpottedIcon(Vec3 position);

    void ShowWantedArea();
    /// Moves only the circle of the view that is open.
    void UpdateWantedArea(Vec3 position, float radius);
    void HideWantedArea();
    /// The area must stay where it is in memory while it is shown.
    void ShowHighRiskArea(HighRiskArea& area);
    void HideHighRiskArea(HighRiskArea& area);
    void UpdateHighRiskAreas(bool updateBigMap = false);

    /// Gives the icon's id.
    int CreateJobIcon(Vec3 position, IconType type, const SpritePtr& sprite);
    /// For single-player icons. `owner` is sent StartJob by a Start button, and `previewId` is the job's id.
    void UpdateJobIconInfo(int id, Object* owner, int previewId, const std::string& title, const std::string& money,
                           int stars, int complete, JobButton buttonType);
    void UpdateJobIconInfo(int id, int complete);
    void ShowJobIcon(int id);
    void HideJobIcon(int id);
    void DeleteJobIcon(int id);
    void AnimateJobIcon(int id, Color color);
    void StopJobIconAnimation(int id);
    void BigMapIconsToggleChanged();
    /// The first icon on the big map that its job wants seen, if there is one.
    UiRect* GetActiveIcon() const;

    void ShowJobInfo(int id);
    void HideJobInfo();
    bool JobInfoActive() const;
    void JobInfoButtonPressed();

    /// Gives the id of a dot for another player.
    int CreateMPlayerIcon(int player, Color color);
    void DeleteMPlayerIcon(int id);
    void SetMPlayerColor(int id, Color color);
    void UpdateMPlayerStatus(int id, float health);
    /// A dot on the minimap is always on the big map too.
    void SetMPlayerPosition(int id, Vec3 position, bool showOnMinimap, bool showOnBigMap);
    void BigMapMPlayersToggleChanged();
    /// Pins a player to the minimap until he respawns.
    void StartChasingPlayer(int player);
    void StopChasingPlayer(bool byPlayer = false);
    int GetChaseOwnerId() const;

    void ShowPlayersList();
    void HidePlayersList(bool showBigMap = true);
    void UpdatePlayersList();
    void UpdatePlayersListRow(int player);
    void ShowPlayerInfoDialog(int player);
    void ShowPMChatDialog(int player);
    void ShowReportDialog(int player);
    void ShowUnreadPM();
    void ShowFriendRequest();
    void ShowRewardsDialog();
    void PlayersListDialogClosed(CloseTo destination);
    int HaveFriendRequests() const;
    /// Rebuilds the line of counts under the minimap and the social buttons of the big map.
    void UpdateMiniNotifications();

    Ref<PlayerController> playerController;
    /// The proxy body, whose place and heading the map follows.
    Ref<Object> playerPosition;
    Ref<Canvas> miniMapCanvas, bigMapCanvas;
    Template canvasTutorial;
    Color wantedAreaColor, highRiskAreaColor;

    /// The window, which stays upright, and the root in it, which turns.
    Ref<UiRect> miniMapMask, miniMapRoot;
    /// What the player drags.
    Ref<UiRect> bigMapRoot;
    /// The pictures, and the layers on them.
    Ref<Image> miniMapImage, bigMapImage;
    Ref<Object> miniMapIcons, bigMapIcons, bigMapStars, miniMapMPlayers, bigMapMPlayers;
    MapUIData miniMapData, bigMapData;
    MapMarker marker, objectiveMarker, fuelMarker;
    Ref<Image> spottedIcon, playerChaseMiniMap;
    Ref<Label> markerText, timeText, miniNotifications;
    Ref<Toggle> bigMapIconsToggle, bigMapMPlayersToggle;
    Ref<Object> bigMapHighRiskLabel;

    Template jobIconPrefab, starsClearPrefab, starsFullPrefab, mPlayerPrefab, highRiskAreaPrefab;
    SpritePtr mPlayerNormalSprite, mPlayerDeadSprite;

    Ref<UiRect> jobInfoPanel;
    Ref<Image> jobPreview, jobInfoStarsFull, jobInfoStarsClear, jobInfoButton;
    Ref<Label> jobInfoTitle, jobInfoMoney, jobInfoButtonText;
    /// By job id.
    std::vector<SpritePtr> previewSprites;

    Ref<Object> playersListButton, playersListPanel;
    Ref<Canvas> canvasPlayersList;
    Ref<UiRect> playersListContent;
    Template playersListRowPrefab;
    Ref<Label> playersListSubtitle;
    Ref<PlayerInfoDialog> playerInfoDialog;
    Ref<PMChatDialog> pmChatDialog;
    Ref<ReportDialog> reportDialog;
    Ref<FriendRequestDialog> friendReqDialog;
    Ref<UiRect> newMessagesButton, newFriendsButton, rewardsButton;
    Ref<Label> newMessagesButtonText, newFriendsButtonText, rewardsButtonText;

private:
    static constexpr int noIcon = -1;

    /// What a job's panel shows.
    struct JobIconInfo {
        Ref<Object> iconOwner;
        int previewId = 0;
        std::string title, money;
        int stars = 0;
        int jobComplete = 0;
        JobButton buttonType = JobButton::AddMarker;
    };

    /// Its id is its index.
    struct JobIconData {
        IconType iconType{};
        JobIconInfo iconInfo;
        Ref<JobIcon> miniMapIcon, bigMapIcon;
        /// Single-player icons only.
        Ref<Image> bigMapStarsClear, bigMapStarsFull;
        /// The entry is in use, and its job wants it seen.
        bool active = false;
        bool visible = false;
    };

    /// A dot is held back by the players toggle, or by the blink of a chase.
    enum class OnBigMap { No, Shown, HeldBack };

    /// Its id is its index.
    struct MPlayerIconData {
        void Hide();
        void SetHeldBack(bool held);

        /// 0 while the dot is free.
        int owner = 0;
        Ref<Image> miniMapIcon, bigMapIcon;
        OnBigMap visible = OnBigMap::No;
        Vec3 position;
        bool dead = false;
    };

    struct HighRiskAreaMapInfo {
        Ref<Image> bigMapImage, miniMapImage;
        /// None while the pair of circles is free.
        const HighRiskArea* currentArea = nullptr;
    };

    void Validate(Wiring& wiring) const override;
    void Start() override;
    void Update() override;

    void UpdateMiniMap();
    void UpdateBigMap();
    void UpdateClock();
    void Blink();
    Vec2 PlayerMapPoint() const;
    float PlayerHeading() const;
    /// Turns something on the minimap against the map, so that it stands upright.
    void KeepUpright(UiRect& icon) const;
    void LimitToMiniMap(UiRect& icon, Vec2 mapPoint) const;

    void UpdateMiniMapMarkers();
    void UpdateBigMapMarkers();
    Routine BlinkSpottedIcon();
    Routine GrowWantedArea();
    void FollowWithWantedArea();
    HighRiskAreaMapInfo& FreeHighRiskCircles();
    void SizeHighRiskCircles(const HighRiskAreaMapInfo& circles) const;
    bool InHighRiskArea() const;

    /// Gives the id of an entry that is not in use, which is made if need be.
    int FreeJobIcon(IconType type);
    void SetJobIconVisible(int id, bool visible);
    void RefreshMiniMapIcon(const JobIconData& icon) const;
    void RefreshBigMapIcon(const JobIconData& icon) const;
    void KeepJobIconsUpright() const;
    void TurnJobIconRings() const;

    void SetDotDead(int id, bool dead);
    void PlaceDotsOnBigMap();
    void BlinkDots(bool on);
    void UpdateChase();

    void OpenSocialScreen();
    void ClearSocialScreen();
    void RefreshSocialScreen();
    void UpdateSocialButtons(int messages, int requests, int rewards);

    bool miniMapActive = false;
    bool bigMapActive = false;
    bool playersListActive = false;
    bool inInterior = false;
    float lastRegularUpdate = 0;
    float lastClockUpdate = 0;
    /// The phase of the blink, in seconds.
    float playerFlash = 0;
    RoutineHandle spottedBlink, wantedAreaGrowth;

    std::vector<HighRiskAreaMapInfo> highRiskAreas;
    std::vector<JobIconData> jobIcons;
    int currentInfoIcon = 0;
    std::vector<MPlayerIconData> mPlayerIcons;
    /// The id of the chased dot.
    int playerChaseId = noIcon;
    std::vector<Ref<PlayersListRowInfo>> playersListRows;
};

}  // namespace corvadine
