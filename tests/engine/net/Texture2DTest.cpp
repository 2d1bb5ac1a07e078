/*
 * Pins down the pixel rules of Texture2D: writes outside are refused, reads outside clamp, and
 * sampling, scaling and colour products give exact known values. It then reads textures from JSON
 * records and checks that a Material's main texture can be swapped. Most tests use textures of a
 * few pixels in contrasting colours, so a wrong index or blend shows at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "engine/net/NetTypes.h"
#include "engine/net/Texture2D.h"

namespace Zundrel::Engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Copies the pixels row by row from the bottom, so two snapshots can be compared as a whole.
std::vector<Color32> AllPixels(const Texture2D& t) {
    std::vector<Color32> out;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            out.push_back(t.GetPixel(x, y));
        }
    }
    return out;
}

TEST(Texture2DTest, WritesPastAnyEdgeAreDroppedAndTouchNothing) {
    Texture2D texture(4, 3, kBlue);
    const std::vector<Color32> before = AllPixels(texture);
    // In a flat array of width 4, (4, 0) would land on pixel (0, 1), so each coordinate needs its
    // own check. With 1 << 30, y * width would overflow a 32-bit int.
    const struct {
        int x, y;
    } outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {-100000, 5}, {1 << 30, 1 << 30}};
    for (const auto& at : outside) {
        EXPECT_FALSE(texture.SetPixel(at.x, at.y, kRed)) << at.x << "," << at.y;
    }
    EXPECT_EQ(AllPixels(texture), before);

    EXPECT_TRUE(texture.SetPixel(3, 2, kRed));
    EXPECT_EQ(texture.GetPixel(3, 2), kRed);
}

TEST(Texture2DTest, ReadsOutsideClampToTheNearestEdgePixel) {
    Texture2D texture(2, 2, kBlue);
    texture.SetPixel(1, 1, kRed);
    // On a 2 x 2 texture (5, 9) clamps to (1, 1), and (-3, -3) below to (0, 0).
    EXPECT_EQ(texture.GetPixel(5, 9), kRed);
    EXPECT_EQ(texture.GetPixel(-3, -3), kBlue);
    // An empty texture has no edge pixel to clamp to and yields the default colour.
    EXPECT_EQ(Texture2D().GetPixel(0, 0), Color32{});
}

TEST(Texture2DTest, BilinearSamplingBlendsBetweenPixelCentresAndClampsAtTheEdges) {
    Texture2D texture(2, 1, Color32{0, 0, 0, 255});
    texture.SetPixel(1, 0, Color32{255, 255, 255, 255});
    // With two pixels the centres lie at u = 0.25 and 0.75. The blend is u * 2 - 0.5, clamped to
    // [0, 1]: 0.625 gives 0.75, and 0 gives -0.5, so 0.
    const struct {
        float u;
        float expected;
    } cases[] = {{0.0f, 0.0f},  {0.25f, 0.0f}, {0.5f, 0.5f}, {0.625f, 0.75f},
                 {0.75f, 1.0f}, {1.0f, 1.0f},  {7.0f, 1.0f}};
    for (const auto& c : cases) {
        const Color sample = texture.GetPixelBilinear(c.u, 0.5f);
        EXPECT_NEAR(sample.r, c.expected, 1e-5f) << "u = " << c.u;
        EXPECT_NEAR(sample.a, 1.0f, 1e-5f);
    }
}

TEST(Texture2DTest, ScalingSamplesTheSourceAtEachTargetPixelsLowerLeftCorner) {
    Texture2D source(2, 2, kBlue);
    source.SetPixel(1, 1, kRed);
    const Texture2D scaled = source.Scaled(4, 4);
    ASSERT_EQ(scaled.width(), 4);
    ASSERT_EQ(scaled.height(), 4);
    EXPECT_TRUE(scaled.mipmaps());
    EXPECT_EQ(scaled.GetPixel(0, 0), kBlue);  // (0, 0) clamps to the first pixel centre
    // Target pixel 3 of 4 samples at 3 / 4 = 0.75, exactly the centre of source pixel 1, so the
    // red comes through unblended.
    EXPECT_EQ(scaled.GetPixel(3, 3), Color32(kRed));
    EXPECT_EQ(scaled.GetPixel(3, 0), kBlue);

    // A zero or negative target size yields an empty texture.
    EXPECT_EQ(source.Scaled(0, 5).width(), 0);
    EXPECT_EQ(source.Scaled(-3, -3).height(), 0);
}

TEST(Texture2DTest, MultiplyingColoursKeepsWhiteNeutralAndHalvesAHalf) {
    const Color32 white{255, 255, 255, 255};
    const Color32 some{10, 128, 200, 77};
    EXPECT_EQ(some * white, some);
    // Channels multiply as fractions of 255: 128 * 128 / 255 is about 64.25, stored as 64.
    EXPECT_EQ((Color32{128, 128, 128, 128} * Color32{128, 128, 128, 0}), (Color32{64, 64, 64, 0}));
}

TEST(Texture2DTest, ATextureFromADataFileIsOneColourUntilPaintedAndItsSizeIsBounded) {
    Texture2D texture;
    // Colours in the file run from 0 to 1, so [1, 0, 0, 1] becomes kRed.
    ReadRecord(texture, Json::parse(R"({"width": 3, "height": 2, "color": [1, 0, 0, 1]})"),
               ReadContext{"tex.json"});
    EXPECT_EQ(texture.GetPixel(2, 1), kRed);
    EXPECT_TRUE(texture.SetPixel(0, 0, kBlue));
    EXPECT_EQ(texture.GetPixel(0, 0), kBlue);
    EXPECT_EQ(texture.GetPixel(1, 0), kRed);

    Texture2D huge;
    // The oversized width is cut to kMaxSize, which makes kMaxSize itself the first column
    // outside.
    ReadRecord(huge, Json::parse(R"({"width": 1000000000, "height": 2})"), ReadContext{"huge.json"});
    EXPECT_TRUE(huge.SetPixel(5, 1, kBlue));
    EXPECT_EQ(huge.width(), Texture2D::kMaxSize);
    EXPECT_FALSE(huge.SetPixel(Texture2D::kMaxSize, 0, kBlue));
}

TEST(MaterialTest, TheMainTextureNamedInTheFileCanBeReplacedAtRunTimeAndRegistersForFiles) {
    TypeRegistry registry;
    RegisterEngineNetTypes(registry);
    ASSERT_NE(registry.FindAsset("Material"), nullptr);
    ASSERT_NE(registry.FindAsset("Texture2D"), nullptr);
    ASSERT_NE(registry.FindComponent("MeshRenderer"), nullptr);

    // The material is const on purpose here: SetMainTexture must be callable through a const
    // object.
    const Material material;
    EXPECT_EQ(material.mainTexture(), nullptr);
    const auto painted = std::make_shared<const Texture2D>(2, 2, kRed);
    material.SetMainTexture(painted);
    EXPECT_EQ(material.mainTexture(), painted);
    material.SetMainTexture(nullptr);
    EXPECT_EQ(material.mainTexture(), nullptr);
}

}  // namespace
}  // namespace Zundrel::Engine
