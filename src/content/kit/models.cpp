/*
 * Adds children that show meshes to a parent object, among them a ground shadow cut from one
 * shared quad, and leaves the making of a mesh icon to the texture that shows it.
 */
#include "content/kit/models.h"

#include "content/kit/mesh_builder.h"

namespace corvadine::content {

MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, Pose local) {
    return parent.AddChild(std::move(name), local.position, local.rotation)
        .Add<MeshRenderer>(std::move(mesh), std::move(material));
}

MeshRenderer& AddBlobShadow(Object& parent, Vec2 size, float groundY) {
    // Raises the patch out of the ground's plane, where the two surfaces would flicker through
    // each other.
    constexpr float lift = 0.03f;
    constexpr float seenWithin = 110;
    // Built at the first call and shared from then on. Its sides are 1 long, so the scale set
    // below is the size itself: {2, 4} puts the corners 1 and 2 from the middle.
    static const MeshPtr patch = [] {
        MeshBuilder mesh;
        mesh.TexturedQuad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f},
                          Color{0.02f, 0.03f, 0.08f, 0.5f});
        return mesh.Build();
    }();
    MeshRenderer& shadow = AddModel(parent, "Shadow", patch, ShadowMaterial(), {{0, groundY + lift, 0}});
    shadow.transform().SetLocalScale({size.x, 1, size.y});
    shadow.maxDistance = seenWithin;
    return shadow;
}

TexturePtr MeshPortrait(int width, int height, Vec3 direction, std::function<MeshPtr()> model) {
    // Captures copies, since the texture may call it after this function has returned.
    const std::function<Portrait()> compose = [=] {
        constexpr float longLens = 12;
        Portrait portrait{.parts = {{model(), SolidMaterial()}}, .fieldOfView = longLens};
        // The light comes from over the viewer's left shoulder.
        portrait.towardsSun = Quat::LookRotation(direction) * Vec3{-0.35f, 0.75f, -0.6f};
        portrait.Aim(direction, static_cast<float>(width) / static_cast<float>(height));
        return portrait;
    };
    return std::make_shared<Texture>(width, height, compose);
}

}  // namespace corvadine::content
