/*
 * Renders small worlds through ScenePass into a 64 by 64 target and judges the picture by the
 * pixels read back. The fixture supplies a player camera that leaves out layer 9, and a helper
 * that places boxes sharing one mesh; a test adds what it needs, draws, and samples colours. The
 * GL setup of the base fixture has to run before the target is sized, and the target has to be
 * bound before the pass draws. Most checks compare channels with wide thresholds, because lighting
 * changes the exact values; only the cleared background is compared exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/LineRenderer.h"
#include "engine/net/MeshFilter.h"
#include "engine/net/MeshRenderer.h"
#include "engine/render/ScenePass.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/window/FrameTarget.h"
#include "tests/engine/window/GlTestWindow.h"

namespace Zundrel::Engine {
namespace {

constexpr int kSize = 64;

std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    // The corners run round the near square and then, in the same order, round the far one, so
    // corner i + 4 lies straight behind corner i. The two squares are wound in opposite
    // directions, so each faces outwards.
    mesh->vertices = {{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, -0.5f, -0.5f},
                      {-0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {0.5f, -0.5f, 0.5f}};
    // Only the face towards the camera matters here.
    mesh->triangles = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
    return mesh;
}

std::shared_ptr<Material> Colour(Color c) {
    auto material = std::make_shared<Material>();
    material->color = c;
    return material;
}

class ScenePassTest : public Testing::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_TRUE(target_.Resize({kSize, kSize}));
        player_ = &world_.CreateObject("PlayerCamera").AddComponent<Camera>();
        player_->clearFlags = Camera::ClearFlags::SolidColor;
        player_->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
        // Every layer but 9 is drawn, which leaves that layer to a second camera.
        player_->cullingMask = ~(1 << 9);
    }

    // The object and its components belong to the world; the returned renderer lets a test change
    // the tint or reach the transform afterwards. All boxes point at the same cube_, which the
    // mesh upload count relies on.
    MeshRenderer& Box(const char* name, Vector3 position, float size,
                      std::shared_ptr<const Material> material, int layer = 0) {
        SceneObject& o = world_.CreateObject(name);
        o.transform().SetPosition(position);
        o.transform().SetLocalScale(Vector3(size));
        o.SetLayer(layer);
        o.AddComponent<MeshFilter>().sharedMesh = cube_;
        auto& renderer = o.AddComponent<MeshRenderer>();
        renderer.sharedMaterials.push_back(std::move(material));
        return renderer;
    }

    FrameImage Draw() {
        target_.Bind();
        pass_.Draw(world_, {kSize, kSize, window().profile()});
        return target_.Read();
    }

    // Drops alpha and widens the bytes to int, so that a sample compares directly with
    // std::array{0, 0, 255}.
    static std::array<int, 3> At(const FrameImage& image, int x, int yFromTop) {
        const uint8_t* p = image.Pixel(x, yFromTop);
        return {p[0], p[1], p[2]};
    }

    World world_;
    FrameTarget target_;
    TextureCache textures_;
    // Has to stay below textures_: members are built in order of declaration and destroyed in
    // reverse, so the cache exists for as long as the pass does.
    ScenePass pass_{textures_};
    Camera* player_ = nullptr;
    std::shared_ptr<Mesh> cube_ = Cube();
};

// The wall's front face is at z = 2.5 and 0.5 to each side, a ratio of 0.2; the held box's is at
// 0.95 and 0.05, about 0.053. The sample 8 pixels right of the centre relies on this: it is past
// the held box but still on the wall.
TEST_F(ScenePassTest, TheHandCameraDrawsItsLayerOverThePlayerCamerasPicture) {
    MeshRenderer& wall = Box("Wall", {0, 0, 3}, 1.0f, Colour({1, 0, 0, 1}));
    Box("Held", {0, 0, 1}, 0.1f, Colour({0, 1, 0, 1}), 9);
    auto& hand = world_.CreateObject("ItemsCamera").AddComponent<Camera>();
    hand.depth = 1.0f;
    // Clearing depth alone keeps the colours the player camera has already drawn, so the wall is
    // still there beside the held item.
    hand.clearFlags = Camera::ClearFlags::Depth;
    hand.cullingMask = 1 << 9;

    FrameImage image = Draw();
    const auto centre = At(image, kSize / 2, kSize / 2);
    EXPECT_GT(centre[1], 100) << "the held item, drawn by the hand camera";
    EXPECT_LT(centre[0], 30);
    const auto beside = At(image, kSize / 2 + 8, kSize / 2);
    EXPECT_GT(beside[0], 100) << "the wall, lit";
    EXPECT_LT(beside[1], 30);
    EXPECT_EQ(At(image, 1, 1), (std::array{0, 0, 255})) << "the player camera's background";

    hand.SetEnabled(false);
    image = Draw();
    EXPECT_GT(At(image, kSize / 2, kSize / 2)[0], 100) << "the player camera alone leaves the held item out";
    EXPECT_LT(At(image, kSize / 2, kSize / 2)[1], 30);

    // A negative scale on one axis reverses the winding on screen, so without allowance for it the
    // near face would be culled as a back face.
    wall.transform().SetLocalScale({-1, 1, 1});
    EXPECT_GT(At(Draw(), kSize / 2 + 8, kSize / 2)[0], 100)
        << "a mirrored box keeps its faces towards the camera";
}

TEST_F(ScenePassTest, TheTextureAndTheRenderersTintColourTheSurfaceAndFogFadesItToTheBackground) {
    auto material = Colour({1, 1, 1, 1});
    material->SetMainTexture(std::make_shared<Texture2D>(1, 1, Color32{255, 255, 0, 255}));
    Box("Wall", {0, 0, 3}, 1.0f, material).materialColor = {1, 0, 1, 1};
    // The first picture is taken without fog and serves as the baseline for the fogged one.
    world_.settings.fog = false;
    const auto clear = At(Draw(), kSize / 2, kSize / 2);
    EXPECT_GT(clear[0], 100) << "yellow texture tinted magenta: red";
    EXPECT_LT(clear[1], 30);
    EXPECT_LT(clear[2], 30);

    // The box spans z = 2.5 to 3.5, so it stays inside the nearer far plane and is not clipped
    // away.
    player_->farClipPlane = 4.0f;
    world_.settings.fog = true;
    const auto fogged = At(Draw(), kSize / 2, kSize / 2);
    EXPECT_LT(fogged[0], clear[0] - 30);
    EXPECT_GT(fogged[2], clear[2] + 30) << "towards the blue background";
}

TEST_F(ScenePassTest, LinesAndParticlesShowAndASteadyFrameAllocatesNothing) {
    // On black, a pixel with any colour at all must come from something drawn, which is what the
    // count of lit pixels needs.
    player_->backgroundColor = {0, 0, 0, 1};
    auto shared = Colour({1, 1, 1, 1});
    Box("Left", {-1.5f, 1.2f, 5}, 0.5f, shared);
    Box("Right", {1.5f, 1.2f, 5}, 0.5f, shared);
    auto& line = world_.CreateObject("Path").AddComponent<LineRenderer>();
    line.color = {1, 1, 0, 1};
    line.SetPositions({{-3, -0.5f, 4}, {3, -0.5f, 4}});
    SceneObject& smoke = world_.CreateObject("Smoke");
    smoke.transform().SetPosition({0, 0.3f, 2});
    smoke.AddComponent<ParticleEffect>().Play();

    FrameImage image = Draw();
    int yellow = 0;
    int lit = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const auto p = At(image, x, y);
            // The low blue limit keeps the white boxes out: their channels rise together, while
            // the line has red and green alone.
            yellow += p[0] > 200 && p[1] > 200 && p[2] < 50 ? 1 : 0;
            // Yellow pixels count as lit too, so the check below adds them to its limit before
            // asking for 32 more.
            lit += p[0] + p[1] + p[2] > 0 ? 1 : 0;
        }
    }
    EXPECT_GE(yellow, kSize / 2) << "the line crosses the frame";
    EXPECT_GT(lit, yellow + 2 * 16) << "the boxes and the particles";
    EXPECT_EQ(pass_.uploadedMeshCount(), 1u) << "one buffer for the shared mesh";

    // The frame above has already filled the caches, so this one repeats it with nothing new. The
    // pass is called directly because Draw() would put the read-back inside the measured span.
    target_.Bind();
    const std::int64_t before = Bench::HeapAllocationCount();
    pass_.Draw(world_, {kSize, kSize, window().profile()});
    EXPECT_EQ(Bench::HeapAllocationCount() - before, 0);
}

}  // namespace
}  // namespace Zundrel::Engine
