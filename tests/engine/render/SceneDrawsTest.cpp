/*
 * Checks how a world is turned into draw data: camera matrices and clears, sorted lists of meshes,
 * lines and particles, and flat vertex arrays. SetUpCamera is held against the camera's own screen
 * mapping, while SceneDraws::Gather is run on small worlds and its lists are read back. Further
 * tests cover layer masks, the reuse of memory between frames, and the mesh files in the data
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/LineRenderer.h"
#include "engine/net/MeshFilter.h"
#include "engine/net/MeshRenderer.h"
#include "engine/net/NetTypes.h"
#include "engine/render/SceneDraws.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Screen.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine {
namespace {

std::shared_ptr<Mesh> Triangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh->triangles = {0, 1, 2};
    return mesh;
}

// The mesh may be null, which gives a filter with nothing to draw. Without a material the
// renderer's list stays empty and only its own colour remains.
SceneObject& Drawn(World& world, const char* name, std::shared_ptr<const Mesh> mesh,
                   std::shared_ptr<const Material> material = nullptr) {
    SceneObject& o = world.CreateObject(name);
    o.AddComponent<MeshFilter>().sharedMesh = std::move(mesh);
    auto& renderer = o.AddComponent<MeshRenderer>();
    if (material != nullptr) {
        renderer.sharedMaterials.push_back(std::move(material));
    }
    return o;
}

// Where the matrices put a world point in the frame, in pixels, and its distance in front.
Vector3 Project(const CameraDraw& d, const Vector3& p) {
    const glm::vec4 view = d.view * glm::vec4(p, 1.0f);
    const glm::vec4 clip = d.projection * view;
    // The divide gives perspective its foreshortening; in an orthographic projection w is 1 and it
    // changes nothing.
    const Vector3 ndc = Vector3(clip) / clip.w;
    // Maps -1..1 onto the camera's rectangle. With x = 640 and width = 640, an ndc.x of 0 lands on
    // pixel 960. View space looks down -z, so the sign is turned to give a positive distance.
    return {static_cast<float>(d.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(d.width),
            static_cast<float>(d.y) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(d.height), -view.z};
}

TEST(SceneDrawsTest, TheMatricesPutPointsWhereTheCameraSaysTheyAre) {
    World world;
    Screen screen{1280, 720, 96.0f};
    world.Set<Screen>(&screen);
    auto& camera = world.CreateObject("Eye").AddComponent<Camera>();

    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
        bool orthographic;
        Rect rect;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
        {"turned and tilted", {1, 1.6f, -3}, {20, 135, 0}, false, {0, 0, 1, 1}},
        {"rolled in a corner", {-2, 0.5f, 4}, {-10, 300, 15}, false, {0.5f, 0.25f, 0.5f, 0.5f}},
        {"orthographic", {0, 10, 0}, {90, 0, 0}, true, {0, 0, 1, 1}},
    };
    // Given in the camera's own space, all with positive z, so they lie in front of it however it
    // is placed and turned.
    const Vector3 local[] = {{0, 0, 5}, {1.5f, -0.7f, 3}, {-2, 1, 9}, {0.3f, 0.2f, 0.8f}};
    for (const Case& c : cases) {
        camera.transform().SetPosition(c.position);
        camera.transform().SetEulerAngles(c.euler);
        camera.orthographic = c.orthographic;
        camera.orthographicSize = 4.0f;
        camera.rect = c.rect;
        const CameraDraw d = SetUpCamera(camera, screen.width, screen.height, false, {});
        for (const Vector3& l : local) {
            const Vector3 p = camera.transform().TransformPoint(l);
            // The camera's own answer is the reference. The matrices are worked out separately,
            // and the two must agree or picking by screen point would miss what is drawn.
            const Vector3 expected = camera.WorldToScreenPoint(p);
            const Vector3 got = Project(d, p);
            EXPECT_NEAR(got.x, expected.x, 0.05f) << c.name;
            EXPECT_NEAR(got.y, expected.y, 0.05f) << c.name;
            EXPECT_NEAR(got.z, expected.z, 1e-3f) << c.name;
        }
    }
}

TEST(SceneDrawsTest, CamerasClearAsTheirFlagsSayIntoTheirRect) {
    World world;
    auto& camera = world.CreateObject("Eye").AddComponent<Camera>();
    // The alpha of 0 is deliberate input: the SolidColor row expects 1, so the clear has to make
    // the background opaque.
    camera.backgroundColor = {0.1f, 0.2f, 0.3f, 0.0f};
    camera.rect = {0.25f, 0.0f, 0.5f, 1.5f};  // runs off the top: cut to the frame
    SceneLook look;
    look.sky = {0.5f, 0.6f, 0.7f, 1.0f};
    struct Case {
        Camera::ClearFlags flags;
        bool color;
        bool depth;
        Color background;
    };
    // The background is the sky in every row but SolidColor, even where colorClear is false and
    // nothing is painted with it.
    const Case cases[] = {
        {Camera::ClearFlags::Skybox, true, true, look.sky},
        {Camera::ClearFlags::SolidColor, true, true, {0.1f, 0.2f, 0.3f, 1.0f}},
        {Camera::ClearFlags::Depth, false, true, look.sky},
        {Camera::ClearFlags::Nothing, false, false, look.sky},
    };
    for (const Case& c : cases) {
        camera.clearFlags = c.flags;
        const CameraDraw d = SetUpCamera(camera, 800, 600, true, look);
        EXPECT_EQ(d.clearColor, c.color) << static_cast<int>(c.flags);
        EXPECT_EQ(d.clearDepth, c.depth) << static_cast<int>(c.flags);
        EXPECT_EQ(d.background, c.background) << static_cast<int>(c.flags);
        // On an 800 x 600 frame the rect gives x = 200 and width = 400, and its height of 1.5 is
        // cut to 600. The extra parentheses keep the commas inside the braces from splitting the
        // macro's arguments.
        EXPECT_EQ((std::array{d.x, d.y, d.width, d.height}), (std::array{200, 0, 400, 600}));
        EXPECT_TRUE(d.fog);
        EXPECT_FLOAT_EQ(d.fogEnd, camera.farClipPlane);
    }
}

TEST(SceneDrawsTest, GathersWhatIsLiveInDepthOrderWithTheRendererTint) {
    World world;
    auto material = std::make_shared<Material>();
    material->color = {0.5f, 1.0f, 1.0f, 1.0f};
    auto texture = std::make_shared<Texture2D>(2, 2);
    material->SetMainTexture(texture);
    material->SetMainTextureOffset({0.25f, 0.0f});
    const auto mesh = Triangle();

    // Made before the player's camera but with a higher depth, so the order checked below can come
    // only from sorting. The disabled camera has the lowest depth of all and would take first
    // place if it were not left out.
    auto& items = world.CreateObject("ItemsCamera").AddComponent<Camera>();
    items.depth = 1.0f;
    auto& off = world.CreateObject("OffCamera").AddComponent<Camera>();
    off.depth = -5.0f;
    off.SetEnabled(false);
    auto& player = world.CreateObject("PlayerCamera").AddComponent<Camera>();

    SceneObject& tinted = Drawn(world, "Bottle", mesh, material);
    tinted.transform().SetPosition({1, 2, 3});
    tinted.GetComponent<MeshRenderer>()->materialColor = {1.0f, 0.5f, 1.0f, 0.5f};
    // Of the five objects drawn here, three must drop out for one reason each: inactive object,
    // disabled renderer, no mesh. Bottle and Bare remain, in the order they were made.
    Drawn(world, "Inactive", mesh).SetActive(false);
    Drawn(world, "Disabled", mesh).GetComponent<MeshRenderer>()->SetEnabled(false);
    Drawn(world, "NoMesh", nullptr);
    Drawn(world, "Bare", mesh).transform().SetLocalScale({-1, 1, 1});

    SceneDraws draws;
    draws.Gather(world);
    ASSERT_EQ(draws.cameras.size(), 2u);
    EXPECT_EQ(draws.cameras[0], &player);
    EXPECT_EQ(draws.cameras[1], &items);
    ASSERT_EQ(draws.meshes.size(), 2u);
    const MeshDraw& bottle = draws.meshes[0];
    // The material's colour times the renderer's tint, channel by channel: (0.5 * 1, 1 * 0.5, 1 *
    // 1, 1 * 0.5).
    EXPECT_EQ(bottle.color, (Color{0.5f, 0.5f, 1.0f, 0.5f}));
    EXPECT_EQ(bottle.texture, texture.get());
    EXPECT_EQ(bottle.textureOffset, (Vector2{0.25f, 0.0f}));
    // The matrix is stored by columns, and the fourth one holds the position.
    EXPECT_EQ(Vector3(bottle.model[3]), (Vector3{1, 2, 3}));
    EXPECT_EQ(draws.meshes[1].color, Color{}) << "no material: the renderer's colour, white by default";
    EXPECT_EQ(draws.meshes[1].texture, nullptr);
    EXPECT_FALSE(bottle.mirrored);
    EXPECT_TRUE(draws.meshes[1].mirrored) << "a negative scale turns the winding round";
}

TEST(SceneDrawsTest, TheHandCameraDrawsTheOverlayLayerAndThePlayerCameraTheRest) {
    Layers::ResetToDefaults();
    Layers::SetName(9, "CameraOverlayItems");
    const auto overlay = static_cast<int32_t>(Layers::GetMask("CameraOverlayItems"));
    // The complement holds every layer but the overlay's, so each layer is drawn by exactly one of
    // the two cameras.
    const int32_t playerMask = ~overlay;
    for (const auto& [layer, byPlayer, byHand] :
         {std::tuple{0, true, false}, std::tuple{8, true, false}, std::tuple{9, false, true}}) {
        EXPECT_EQ(InCullingMask(static_cast<uint32_t>(playerMask), layer), byPlayer) << layer;
        EXPECT_EQ(InCullingMask(static_cast<uint32_t>(overlay), layer), byHand) << layer;
    }
    EXPECT_TRUE(InCullingMask(static_cast<uint32_t>(-1), 31));
    // A mask has 32 bits, so layer 32 must be answered before shifting: a shift by the full width
    // is undefined in C++.
    EXPECT_FALSE(InCullingMask(static_cast<uint32_t>(-1), 32));
    Layers::ResetToDefaults();
}

TEST(SceneDrawsTest, LinesAndPlayingParticlesBecomePoints) {
    World world;
    auto& line = world.CreateObject("Path").AddComponent<LineRenderer>();
    line.color = {1, 0, 0, 1};
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    world.CreateObject("Short").AddComponent<LineRenderer>().SetPositions({{0, 0, 0}});
    SceneObject& smoke = world.CreateObject("Smoke");
    smoke.transform().SetPosition({0, 1, 0});
    auto& effect = smoke.AddComponent<ParticleEffect>();
    effect.Play();

    SceneDraws draws;
    draws.Gather(world);
    ASSERT_EQ(draws.lines.size(), 1u) << "a line of one point draws nothing";
    EXPECT_EQ(draws.lines[0].count, 3);
    EXPECT_EQ(draws.points[2].position, (Vector3{1, 0, 1}));
    ASSERT_EQ(draws.particles.size(), 1u);
    // Lines and particles share one point array. Particles starting at 3 also shows that the
    // one-point line left nothing in it.
    EXPECT_EQ(draws.particles[0].first, 3);
    for (int i = 0; i < kParticlePoints; ++i) {
        EXPECT_LT(glm::distance(draws.points[static_cast<size_t>(3 + i)].position, Vector3(0, 1, 0)), 1.0f);
    }
    effect.Stop();
    // Gathering again into the same object must start from empty lists, or the stopped effect
    // would linger from the last call.
    draws.Gather(world);
    EXPECT_TRUE(draws.particles.empty());
}

TEST(SceneDrawsTest, ASteadyFrameGathersWithoutAllocating) {
    World world;
    world.CreateObject("Eye").AddComponent<Camera>();
    const auto mesh = Triangle();
    for (int i = 0; i < 50; ++i) {
        Drawn(world, "Box", mesh);
    }
    world.CreateObject("Path").AddComponent<LineRenderer>().SetPositions({{0, 0, 0}, {1, 0, 0}});
    world.CreateObject("Smoke").AddComponent<ParticleEffect>().Play();
    SceneDraws draws;
    // The first call may allocate while the lists grow to size. The second finds the same world
    // and must get by with the memory already held.
    draws.Gather(world);
    const std::int64_t before = Bench::HeapAllocationCount();
    draws.Gather(world);
    EXPECT_EQ(Bench::HeapAllocationCount() - before, 0);
    EXPECT_EQ(draws.meshes.size(), 50u);
}

TEST(SceneDrawsTest, FlatVerticesFaceOutwardAndSkipBadTriangles) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // Eight indices make two full triples and a rest of two. The triple 0, 7, 1 and the rest are
    // the two that FlatVertices counts as bad.
    mesh.triangles = {0, 1, 2, 0, 7, 1, 2, 1};  // one good, one naming vertex 7, one cut short
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}};
    std::vector<float> v;
    EXPECT_EQ(FlatVertices(mesh, v), 2);
    // One triangle survives, with three vertices of eight floats: position, normal and texture
    // coordinate.
    ASSERT_EQ(v.size(), 3u * 8u);
    // Clockwise seen from -Z (the side the camera looks from): the normal points at it.
    EXPECT_EQ((Vector3{v[3], v[4], v[5]}), (Vector3{0, 0, -1}));
    // The third vertex starts at 16 and its texture coordinate six floats later, at 22.
    EXPECT_EQ((Vector2{v[22], v[23]}), (Vector2{1, 1}));
}

// The demo's meshes: every triangle names real vertices, and closed shapes face outward, so the
// light falls on the side the player sees.
TEST(SceneDrawsTest, TheShippedMeshesAreWellFormedAndFaceOutward) {
    const std::filesystem::path data = Testing::SourceDir() / "data";
    TypeRegistry types;
    // The types have to be registered before the database loads a mesh by type.
    RegisterEngineNetTypes(types);
    AssetDatabase assets(data, types);
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "meshes")) {
        const std::string path = "meshes/" + entry.path().filename().string();
        const auto mesh = assets.Load<Mesh>(path);
        std::vector<float> v;
        EXPECT_EQ(FlatVertices(*mesh, v), 0) << path;
        EXPECT_FALSE(v.empty()) << path;
        Vector3 centre(0.0f);
        for (const Vector3& p : mesh->vertices) {
            // The average of the vertices stands in for the middle of the shape. Dividing each
            // term gives the same as dividing the sum.
            centre += p / static_cast<float>(mesh->vertices.size());
        }
        // A triangle takes 3 * 8 = 24 floats. Its first corner is enough for the test, as the
        // triangle is flat.
        for (size_t i = 0; i + 7 < v.size(); i += 24) {
            const Vector3 corner{v[i], v[i + 1], v[i + 2]};
            const Vector3 normal{v[i + 3], v[i + 4], v[i + 5]};
            // A flat shape (a quad) faces -Z; a solid one faces away from its centre.
            const Vector3 out =
                glm::length(corner - centre) > 1e-4f && std::abs(glm::dot(normal, corner - centre)) > 1e-4f
                    ? corner - centre
                    : Vector3(0, 0, -1);
            EXPECT_GT(glm::dot(normal, out), 0.0f) << path << " triangle " << i / 24;
        }
        ++checked;
    }
    // Without a minimum, an empty folder would pass with nothing checked.
    EXPECT_GE(checked, 2);
}

}  // namespace
}  // namespace Zundrel::Engine
