/*
 * Composes a picture of a site from its facade, a bit of made-up town and, for a shop, the rooms
 * behind its windows. Everything is placed about the street door, with the street towards -z and
 * the building towards +z.
 */
#include "content/sites/site_pictures.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/sites/furniture.h"
#include "content/sites/rooms.h"
#include "content/sites/site_building.h"
#include "platform/render/portrait.h"
#include "platform/ui/sprite.h"

namespace corvadine::content {

namespace {

constexpr int width = 512, height = 288;

/// A pavement, the street before it and trees behind: enough town for the building to stand in.
MeshPtr Surroundings(const plan::Site& site) {
    constexpr float far = 400;
    MeshBuilder mesh;
    const float centreLine = site.streetZ - site.front.z, side = site.building.Width() / 2;
    // With the centre line at z -12, the pavement begins at -5. The three floors meet edge to edge
    // at height 0 and must not overlap, or they would flicker.
    mesh.Floor({-far, centreLine + 7}, {far, site.building.Depth()}, 0, palette::pavement);
    mesh.Floor({-far, site.building.Depth()}, {far, far}, 0, palette::grass);
    mesh.Floor({-far, -far}, {far, centreLine + 7}, 0, palette::asphalt);
    // The fixed seed gives a site the same trees each time it is drawn.
    RandomSource luck(1);
    // Trees start 6 beyond the building's side: for a width of 20 they stand at 16, 24 and so on
    // up to 112.
    for (float x = side + 6; x < 120; x += 8) {
        mesh.OnBothSides([&] {
            const Vec3 crown{x, luck.Range(4.5f, 6.5f), luck.Range(6.f, 20.f)};
            mesh.Cylinder(crown.WithY(0), crown, 0.25f, palette::bark, 5);
            mesh.Sphere(crown, {2.8f, 3, 2.8f}, palette::leaf, 7, MeshBuilder::Shading::Flat);
        });
    }
    return mesh.Build();
}

Portrait Compose(const plan::Site& site) {
    const FacadeModels facade = SiteFacade(site);
    Portrait portrait{.parts = {{facade.body, SolidMaterial()}, {Surroundings(site), SolidMaterial()}},
                      .fieldOfView = 40,
                      .background = palette::skyBlue};
    if (!facade.raised->indices.empty()) portrait.parts.push_back({facade.raised, SolidMaterial()});
    if (!site.hasInterior) {
        MeshBuilder inside;
        const auto frame = inside.At(-site.front);
        ModelRooms(inside, site);
        ModelFurniture(inside, site);
        portrait.parts.push_back({inside.Build(), RoomMaterial()});
    }
    // Of a tower, only the foot is shown.
    const float size = site.building.Width();
    // The lower value wins. At a width of 20, a site 8 high is aimed at 4.96, but one 60 high at 6
    // instead of 37.2.
    portrait.target = {0, std::min(site.height * 0.62f, size * 0.3f), 0};
    portrait.eye = {-size * 0.45f, 2.2f, -size * 1.08f};
    return portrait;
}

}  // namespace

SpritePtr SitePreview(plan::SiteId id) {
    // Only the id is captured, and the site is looked up when the picture is composed.
    const std::function<Portrait()> compose = [id] { return Compose(plan::SiteOf(id)); };
    return MakeSprite(std::make_shared<Texture>(width, height, compose));
}

}  // namespace corvadine::content
