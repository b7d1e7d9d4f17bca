/*
 * Builds the 3D scene behind the lobby: one camera, a skyline, and a stage for each team with
 * scenery, parked vehicles and every avatar the team can choose. `TeamLobby` receives the camera,
 * its view for the choice of team, and for each side the two ends of the glide and the list of
 * models. The whole set goes on a layer of its own, the only one this camera draws.
 */
#include "content/screens/social/lobby_set.h"

#include "content/characters/character_builder.h"
#include "content/kit/models.h"
#include "content/screens/social/lobby_scenery.h"
#include "content/vehicles/vehicles.h"
#include "core/layers.h"
#include "net/model/ids.h"
#include "online/lobby/team_lobby.h"
#include "platform/render/camera.h"
#include "player/camera/fixed_fov.h"

namespace corvadine::content {
namespace {

/// Above every camera of the city.
constexpr float cameraDepth = 20;
/// Wide enough for a whole character, and the sign above him, to fit on a 21:9 screen.
constexpr float cameraWidthDegrees = 93;
/// Metres from the end of the glide to the character, and the height on him at which the camera then looks.
constexpr float modelDistance = 3.1f;
constexpr float gazeHeight = 0.86f;

// Place and yaw are relative to the stage, whose origin is the character's feet.
struct ParkedVehicle {
    int model;
    Vec3 place;
    float yaw;
};

struct Stage {
    Pose glideStart, glideEnd;
    MeshPtr (*scenery)();
    std::vector<ParkedVehicle> vehicles;
    int characters;
    int weapon;
};

// Any team other than `copsTeam` gets the hideout.
Stage StageOf(int team) {
    if (team == copsTeam) {
        return {{{7.14f, -0.95f, 70.98f}, Quat::Euler(-18.597f, -361.094f, 0)},
                {{6.953f, -5.892f, 81.084f}, Quat::Euler(3.44f, -361.094f, 0)},
                PoliceYardMesh,
                {{107, {-3.9f, 0, 4}, 150}, {112, {4.6f, 0, 5.6f}, 208}},
                copAvatarCount,
                9};
    }
    return {{{-2.01f, 1.7f, 7.73f}, Quat::Euler(12.412f, -191.793f, 1.775f)},
            {{0.441f, -0.374f, -3.472f}, Quat::Euler(11.133f, -191.529f, 1.776f)},
            HideoutMesh,
            {{102, {3.8f, 0, 3.4f}, 205}},
            robberAvatarCount,
            4};
}

void BuildStage(Object& set, TeamLobby::Side& side, int team) {
    const Stage stage = StageOf(team);
    side.glideStart = stage.glideStart;
    side.glideEnd = stage.glideEnd;

    const Vec3 gaze = stage.glideEnd.rotation * Vec3::forward;
    // The stage is placed from the camera, not the other way round: 3.1 metres along the gaze,
    // then 0.86 down to the feet. For the cops the gaze dips 3.44 degrees, so the floor is at
    // about -5.892 - 0.186 - 0.86 = -6.94. Changing `glideEnd` moves the whole stage with it.
    const Vec3 feet = stage.glideEnd.position + gaze * modelDistance - Vec3::up * gazeHeight;
    // Takes only the heading from the gaze, so the floor stays level although the camera is
    // tilted.
    Object& floor = set.AddChild("Stage", feet, Quat::Yaw(YawOf(gaze)));
    AddModel(floor, "Scenery", stage.scenery());
    for (const auto& [model, place, yaw] : stage.vehicles)
        AddVehicleProp(floor.AddChild("Vehicle", place, Quat::Yaw(yaw)), model);
    for (int number = 0; number < stage.characters; ++number) {
        // All avatars stand on the same spot, so no more than one should be active at a time.
        // Their order in `side.models` is that of the avatar numbers.
        Object& stand = floor.AddChild("Character", {}, Quat::Yaw(172));
        AddFigure(stand, AvatarLook(team, number), stage.weapon);
        stand.SetActive(false);
        side.models.emplace_back(stand);
    }
}

void AddSkyline(Object& set) {
    static const auto material = [] {
        auto made = std::make_shared<Material>(Material::Shader::Unlit);
        made->fogged = false;
        // The camera is inside the sky dome, so its triangles must show from within.
        made->twoSided = true;
        return made;
    }();
    AddModel(set, "Skyline", DuskSkylineMesh(), material);
}

}  // namespace

void BuildLobbySet(TeamLobby& lobby) {
    Object& set = NewObject("LobbySet");
    lobby.teamChoiceView = {{-0.97f, 13.1f, 29.93f}, Quat::Euler(-32, -90, 0)};
    lobby.camera = set.AddChild("LobbyCamera", lobby.teamChoiceView.position, lobby.teamChoiceView.rotation);
    auto& camera = lobby.camera->Add<Camera>();
    camera.depth = cameraDepth;
    camera.cullingMask = MaskOf(Layer::Lobby);
    camera.clear = Camera::Clear::SolidColor;
    lobby.camera->Add<FixedFOV>().horizontalFOV = cameraWidthDegrees;

    AddSkyline(set);
    BuildStage(set, lobby.robbers, robbersTeam);
    BuildStage(set, lobby.cops, copsTeam);
    // Comes after everything has been added: an object given to the set later would not be on the
    // camera's layer by this call.
    set.SetLayerWithChildren(Layer::Lobby);
    for (MeshRenderer* part : set.GetAllInChildren<MeshRenderer>(Search::All)) {
        // Swaps only the common solid material. The skyline has its own and keeps it.
        if (part->SharedMaterial() == SolidMaterial()) part->SetSharedMaterial(IndoorMaterial());
    }
}

}  // namespace corvadine::content
