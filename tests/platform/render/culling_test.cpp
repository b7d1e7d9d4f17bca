/*
 * Composes frames without drawing them and checks what the renderer decided to draw: what is in
 * view, what occluders hide, how meshes are gathered into draw calls, and when simpler or deferred
 * meshes are used. The tests place meshes before a camera at the origin and read triangle and draw
 * call counts from Drawn. Every such call composes a new frame, which can itself set off work such
 * as modelling a deferred mesh, so the number and order of the calls matter.
 */
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "platform/render/camera.h"
#include "platform/render/deferred_mesh_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/occluders.h"
#include "platform/render/particle_system.h"
#include "platform/scene/screen.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

constexpr int cubeTriangles = 12;

MeshPtr Cube() {
    content::MeshBuilder mesh;
    mesh.Box({}, Vec3::one, Color::white);
    return mesh.Build();
}

class Watcher final : public Component {
public:
    std::string events;

    void OnBecameVisible() override { events += '+'; }
    void OnBecameInvisible() override { events += '-'; }
};

/// A camera at the origin looks along z. Nothing is drawn.
class Culling : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = NewObject("Camera").Add<Camera>();
    }

    static MeshRenderer& AddCube(Vec3 position, MaterialPtr material = content::SolidMaterial()) {
        return NewObject("Cube", position).Add<MeshRenderer>(Cube(), std::move(material));
    }

    static DrawStatistics Drawn() { return Graphics::Current().ComposeFrame().Statistics(); }
    // Holds only while nothing but whole cubes is in the scene; other triangles would be divided
    // by 12 as well.
    static int CubesDrawn() { return Drawn().triangles / cubeTriangles; }

    Ref<Camera> camera;
};

TEST_F(Culling, VisibilityEventsFollowTheViewTheMaskAndTheCamera) {
    MeshRenderer& cube = AddCube({0, 0, 10});
    const Watcher& watcher = cube.object().Add<Watcher>();
    // Each step works on what the previous ones left, and the string grows by at most one sign per
    // step, so an event that came twice would show. The cube is lost to the mask in the fourth
    // step and regained in the fifth by changing its layer.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "+"},
        {[&] { cube.transform().SetPosition({0, 0, -10}); }, "+-"},
        {[&] { camera->transform().LookAt(cube.position()); }, "+-+"},
        {[&] { camera->cullingMask = MaskOf(3); }, "+-+-"},
        {[&] { cube.object().SetLayer(3); }, "+-+-+"},
        {[&] { camera->SetEnabled(false); }, "+-+-+-"},
    };
    for (const auto& [change, events] : steps) {
        change();
        RunFrames(2);
        EXPECT_EQ(watcher.events, events);
    }
    EXPECT_EQ(CubesDrawn(), 0);
}

TEST_F(Culling, SmallMeshesShareADrawCallUntilOneTakesItsOwnMaterial) {
    for (float z = 5; z < 25; ++z) AddCube({0, 0, z});
    AddCube({40, 0, 5});
    MeshRenderer& odd = AddCube({1, 0, 5});
    // Twenty in the row and the odd one make 21; the cube at x = 40 is out of view.
    EXPECT_EQ(CubesDrawn(), 21);
    EXPECT_EQ(Drawn().drawCalls, 1);

    // This gives the renderer a copy, so its colour changes without touching the material that the
    // others share.
    odd.OwnMaterial()->SetColor("_Color", Color::red);
    EXPECT_EQ(Drawn().drawCalls, 2);
    EXPECT_EQ(content::SolidMaterial()->GetColor("_Color"), Color::white);
}

TEST_F(Culling, SmallMeshesAreDrawnAfterTheLargeOnesOfTheirQueueHoweverNearTheyAre) {
    // Twenty boxes in one mesh are too many corners to gather, so it has a draw call of its own.
    content::MeshBuilder row;
    for (int i = 0; i < 20; ++i) row.Box({static_cast<float>(i) - 10, 0, 0}, Vec3::one, Color::white);
    NewObject("Row", {0, 0, 30}).Add<MeshRenderer>(row.Build(), content::SolidMaterial());
    AddCube({0, 0, 5});

    // The frame is held in a variable because calls refers into it.
    const Frame frame = Graphics::Current().ComposeFrame();
    const std::vector<DrawCall>& calls = frame.views.front().calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].mesh) << "the far row first";
    EXPECT_FALSE(calls[1].mesh) << "then the near cube, gathered";
}

TEST_F(Culling, DetailEndsAtItsDistanceUnlessALensBringsItNearer) {
    AddCube({0, 0, 100}).maxDistance = 50;
    EXPECT_EQ(CubesDrawn(), 0);
    // The cube is still 100 m away, but a narrow view magnifies it, so the limit has to be weighed
    // against the field of view.
    camera->fieldOfView = 15;
    EXPECT_EQ(CubesDrawn(), 1);
}

TEST_F(Culling, FarMeshesAreDrawnByStandInsThatDifferFromThemByLessThanAPixel) {
    content::MeshBuilder builder;
    builder.SetBones({0, 1, 0.25f});
    builder.Sphere({0, 1, 0}, Vec3::one, Color::white, 32);
    builder.SetBones({1, 0, 0.75f});
    builder.Sphere({0, -1, 0}, Vec3::one, Color::red, 32);
    const MeshPtr full = builder.Build();
    ASSERT_FALSE(full->coarser.empty());
    for (const MeshDetail& standIn : full->coarser) {
        EXPECT_LT(standIn.mesh->vertices.size(), full->vertices.size()) << "only the vertices that it uses";
        EXPECT_EQ(standIn.mesh->bounds.min, full->bounds.min);
        EXPECT_EQ(standIn.mesh->bounds.max, full->bounds.max);
        for (std::size_t i = 0; i < standIn.mesh->vertices.size(); ++i) {
            const Vertex& vertex = standIn.mesh->vertices[i];
            const auto same = std::ranges::find_if(full->vertices, [&](const Vertex& original) {
                return original.position == vertex.position && original.color.g == vertex.color.g;
            });
            ASSERT_NE(same, full->vertices.end());
            // Weights run parallel to the vertices, so the position of the match in one list is
            // its index in the other.
            EXPECT_EQ(standIn.mesh->weights[i].weightB, full->weights[same - full->vertices.begin()].weightB);
        }
    }

    MeshRenderer& ball = NewObject("Ball").Add<MeshRenderer>(full, content::SolidMaterial());
    // Pixels that one metre covers at a distance of 1 m. With a projection scale of 1.7 and a
    // height of 1000 that is 850, and at 100 m it is 8.5.
    const float pixelsPerMetre = camera->Projection().y.y * static_cast<float>(Screen::Height()) / 2;
    const float radius = Length(full->bounds.Extents());
    // The comma makes sure that the ball is moved before the frame is composed.
    EXPECT_EQ((ball.transform().SetPosition({0, 0, 4}), Drawn().triangles), full->TriangleCount());
    for (float distance : {20.f, 80.f, 400.f}) {
        ball.transform().SetPosition({0, 0, distance});
        const int drawn = Drawn().triangles;
        const auto shown = std::ranges::find(full->coarser, drawn,
                                             [](const MeshDetail& standIn) { return standIn.mesh->TriangleCount(); });
        const float error = shown == full->coarser.end() ? 0 : shown->error;
        // Measured to the nearest point that the ball can have, where an error looks largest.
        EXPECT_LE(error * pixelsPerMetre / (distance - radius), 1) << distance << " m away";
        if (distance == 400) EXPECT_LE(drawn, full->TriangleCount() / 4) << "drawn in full, or nearly";
    }

    ball.CutIndices(0, 3);
    EXPECT_EQ(Drawn().triangles, full->TriangleCount() - 1) << "a cut mesh is always drawn as it is";
}

TEST_F(Culling, BuildingsHideOnlyWhatIsWhollyBehindThem) {
    // Two houses with an alley between them, and a block across the far end of the avenue.
    NewObject("Houses").Add<Occluders>().boxes = {{{-20, -2, 20}, {4, 6, 30}}, {{8, -2, 20}, {20, 6, 30}}};
    NewObject("Block").Add<Occluders>().boxes = {{{-200, -2, 300}, {200, 30, 330}}};
    MeshRenderer& cube = AddCube({});
    const struct {
        const char* where;
        Vec3 position;
        bool drawn;
    } cases[] = {
        {"behind", {0, 0, 60}, false},
        {"behind and nearly as high as the roof line", {0, 16, 60}, false},
        {"in front", {0, 0, 18}, true},
        {"showing over the roof", {0, 17.8f, 60}, true},
        {"down the alley", {14, 0, 60}, true},
        {"beside them", {-61, 0, 60}, true},
        {"down the alley behind the far block", {112, 0, 480}, false},
        {"down the alley just behind the far block", {78, 0, 336}, false},
    };
    for (const auto& [where, position, drawn] : cases) {
        cube.transform().SetPosition(position);
        EXPECT_EQ(CubesDrawn(), drawn) << where;
    }

    cube.transform().SetPosition({0, 0, 60});
    camera->transform().SetPosition({0, 12, 0});
    // The line from the eye to the cube's top edge is at 6.2 where the roof ends at z = 30, just
    // above its 6 m.
    EXPECT_EQ(CubesDrawn(), 1) << "from above the roofs";

    // Room for a sign over the roofs, which its model does not take.
    camera->transform().SetPosition({});
    // Otherwise it would be counted along with the shop.
    cube.object().SetActive(false);
    NewObject("Shop", {0, 0, 60})
        .Add<DeferredMeshRenderer>(Bounds{{-1, -1, -1}, {1, 30, 1}}, Cube, content::SolidMaterial());
    // The room reaches 30 m up and shows over the roofs, so the first frame has the mesh modelled.
    // The next one goes by the bounds of the cube itself, which is hidden.
    EXPECT_EQ(CubesDrawn(), 1) << "while it is modelled";
    EXPECT_EQ(CubesDrawn(), 0) << "once it is modelled";
}

TEST_F(Culling, AModelledMeshOutOfViewIsNotDrawnThoughTheRoomItWasGivenReachesIntoView) {
    // The room stretches from z = -11 to 20 and so past the camera, but the cube made for it ends
    // at -9.5.
    NewObject("Behind the camera", {0, 0, -10})
        .Add<DeferredMeshRenderer>(Bounds{{-1, -1, -1}, {1, 1, 30}}, Cube, content::SolidMaterial());
    EXPECT_EQ(CubesDrawn(), 1) << "while it is modelled";
    EXPECT_EQ(CubesDrawn(), 0) << "once it is modelled";
}

TEST_F(Culling, CutsLeaveTheSharedMeshAloneAndGoWhenItIsAssignedAgain) {
    MeshRenderer& cube = AddCube({0, 0, 5});
    const MeshPtr whole = cube.SharedMesh();
    cube.CutIndices(6, 12);
    std::vector<std::uint32_t> rest = whole->indices;
    // The cut starts at index 6 and takes 12 indices, which are 4 triangles, so 6 to 17 are gone.
    rest.erase(rest.begin() + 6, rest.begin() + 18);
    EXPECT_EQ(cube.ShownMesh()->indices, rest);
    EXPECT_EQ(whole->TriangleCount(), cubeTriangles);

    ExpectError("has no run");
    cube.CutIndices(20, 12);
    // Assigning the mesh, even the same one, brings back all 12 triangles.
    cube.SetSharedMesh(whole);
    EXPECT_EQ(Drawn().triangles, cubeTriangles);
}

TEST_F(Culling, ADeferredMeshIsOnlyKeptNearACameraThatDrawsUnlessItIsCut) {
    // The model holds its own share of the counter, so it stays valid for as long as the renderer
    // keeps the model, and it is atomic so that the count holds on any thread.
    const auto times = std::make_shared<std::atomic<int>>();
    const auto model = [times] {
        ++*times;
        return Cube();
    };
    auto& renderer = NewObject("Far", {0, 0, 500})
                         .Add<DeferredMeshRenderer>(Bounds::Around({}, Vec3::one), model, content::SolidMaterial());
    renderer.maxDistance = 100;
    EXPECT_EQ(CubesDrawn(), 0);
    camera->transform().SetPosition({0, 0, 450});
    RunFrames(3);
    // The camera is within 50 m by now, but no frame has been composed there, and passing time
    // alone must not build the mesh.
    EXPECT_EQ(*times, 0);

    const auto leaveAndReturn = [&] {
        // At 0 the camera is 500 m off, beyond the limit of 100, so the mesh can be let go; at 450
        // it is wanted again.
        for (float z : {0.f, 450.f}) {
            camera->transform().SetPosition({0, 0, z});
            RunFrames(2);
            Drawn();
        }
    };
    // Two frames show the cube twice, yet it is modelled once.
    EXPECT_EQ(CubesDrawn() + CubesDrawn(), 2);
    EXPECT_EQ(*times, 1);
    leaveAndReturn();
    EXPECT_EQ(*times, 2);

    // A mesh built anew would have lost the cut, so this one has to be kept while the camera is
    // away. Six indices are two triangles.
    renderer.CutIndices(0, 6);
    leaveAndReturn();
    EXPECT_EQ(Drawn().triangles, cubeTriangles - 2);
}

TEST_F(Culling, ParticlesBurstLiveOutTheirTimeAndEndWithTheirObject) {
    auto& sparks = NewObject("Sparks", {0, 0, 5}).Add<ParticleSystem>(content::GlowMaterial());
    // Each burst is a count and a time: ten at once and five after 0.5 s.
    sparks.bursts = {{10, 0}, {5, 0.5f}};
    sparks.lifetime = {0.8f};
    sparks.Play();
    // Two triangles for each of the first ten.
    EXPECT_EQ(Drawn().triangles, 20);
    RunFor(0.6f);
    EXPECT_EQ(sparks.ParticleCount(), 15);
    RunFor(0.5f);
    // At 1.1 s the first ten are past their 0.8 s, while the five live until 1.3 s. Emission has
    // ended although they are still there.
    EXPECT_EQ(sparks.ParticleCount(), 5);
    EXPECT_FALSE(sparks.IsEmitting());
    sparks.object().SetActive(false);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

}  // namespace
}  // namespace corvadine
