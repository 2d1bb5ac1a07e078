/*
 * Exercises ChangeLayers on a small object tree that mixes HUD, item and default layers. The
 * fixture names the layers, builds the tree and assigns the starting layers. Each test then
 * relabels a subtree, by layer name or by number, and reads the layers back.
 */
#include "foundation/interface/LayerUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Utils {
namespace {

constexpr int kItems = 8;
constexpr int kOverlay = 9;
constexpr int kHud = 10;

// root (HUD)
//   arm (Default)
//     icon (HUD)
//       iconBody (Default)
//     finger (Items)
//   badge (HUD)
//     badgeText (Default)
class LayerUtilsTest : public ::testing::Test {
protected:
    LayerUtilsTest() {
        Engine::Layers::SetName(kItems, "Items");
        Engine::Layers::SetName(kOverlay, "CameraOverlayItems");
        Engine::Layers::SetName(kHud, "HUD");
        world.CreateScene("Game");
        root.SetLayer(kHud);
        icon.SetLayer(kHud);
        finger.SetLayer(kItems);
        badge.SetLayer(kHud);
    }
    // The layer names are set through static calls and are not part of the world, so they are
    // reset here to keep them out of later tests.
    ~LayerUtilsTest() override { Engine::Layers::ResetToDefaults(); }

    Engine::SceneObject& Make(const char* name, Engine::SceneObject* parent) {
        return world.CreateObject(name, parent);
    }

    Engine::World world;
    // Members are initialised in declaration order, so the world has to come first and each parent
    // before its children. All of this runs before the constructor body, which can then set the
    // layers.
    Engine::SceneObject& root = Make("root", nullptr);
    Engine::SceneObject& arm = Make("arm", &root);
    Engine::SceneObject& icon = Make("icon", &arm);
    Engine::SceneObject& iconBody = Make("iconBody", &icon);
    Engine::SceneObject& finger = Make("finger", &arm);
    Engine::SceneObject& badge = Make("badge", &root);
    Engine::SceneObject& badgeText = Make("badgeText", &badge);
};

TEST_F(LayerUtilsTest, ChangesTheTreeButLeavesHudSubtreesAsTheyAre) {
    LayerUtils::ChangeLayers(root, "CameraOverlayItems");
    EXPECT_EQ(root.layer(), kOverlay) << "the root changes even on HUD";
    EXPECT_EQ(arm.layer(), kOverlay);
    EXPECT_EQ(finger.layer(), kOverlay);
    EXPECT_EQ(icon.layer(), kHud);
    EXPECT_EQ(iconBody.layer(), 0) << "below a HUD child nothing is visited";
    EXPECT_EQ(badge.layer(), kHud);
    EXPECT_EQ(badgeText.layer(), 0);

    // Starts at arm with a number instead of a name: arm and finger go from 9 to 8, while icon on
    // 10 is still skipped.
    LayerUtils::ChangeLayers(arm, kItems);
    EXPECT_EQ(arm.layer(), kItems);
    EXPECT_EQ(finger.layer(), kItems);
    EXPECT_EQ(icon.layer(), kHud);
}

TEST_F(LayerUtilsTest, AnUnknownLayerNameChangesNothingAndIsLogged) {
    Engine::CaptureSink log;
    LayerUtils::ChangeLayers(root, "Nowhere");
    EXPECT_EQ(root.layer(), kHud);
    EXPECT_EQ(arm.layer(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Nowhere"));
}

}  // namespace
}  // namespace Zundrel::Utils
