/*
 * Loads scene files from the test data directory through the real loader and checks that the
 * helper components in them come out wired, with fields read from the file and services injected
 * from the fixture's container. Injection happens in the loader's callback, and the test runs the
 * starts itself afterwards. A scene with a wrongly typed field has to end in a load error that
 * says where the bad value is.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/SourceDir.h"
#include "tests/ui/framework/helpers/HelpersFixture.h"
#include "ui/framework/helpers/LockButtonUntilCheckableEvent.h"
#include "ui/framework/helpers/ShowViewConditions.h"
#include "ui/framework/helpers/Transparentables.h"
#include "ui/framework/helpers/UiFrameworkHelpersTypes.h"

namespace Zundrel::Views {
namespace {

std::filesystem::path TestData() {
    return Zundrel::Testing::SourceDir() / "tests" / "data" / "ui" / "framework" / "helpers";
}

class HelpersSceneTest : public Testing::HelpersFixture {
public:
    // The constructor body runs after the members below are built, so the registry is filled when
    // assets already exists, yet before a test can call Load.
    HelpersSceneTest() {
        Engine::RegisterUiTypes(types);
        RegisterUiFrameworkHelpersTypes(types);
    }
    Engine::Scene& Load(const std::string& path) {
        return loader.Load(world, path, -1,
                           [this](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
                               container.InjectObjects(objects);
                           });
    }

    // Declaration order matters: assets is constructed from types and loader from assets, so each
    // has to follow the one it takes.
    Engine::TypeRegistry types;
    Engine::AssetDatabase assets{TestData(), types};
    Engine::SceneLoader loader{assets};
};

TEST_F(HelpersSceneTest, SceneFileWiresLockAndConditionsToTheServices) {
    Load("Helpers.scene.json");
    world.RunStarts();
    auto* lock = world.FindObjectOfType<LockButtonUntilCheckableEvent>();
    auto* condition = world.FindObjectOfType<ShowViewCheckableAchievedCondition>();
    auto* grabbed = world.FindObjectOfType<ShowViewGrabbedItemCondition>();
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(condition, nullptr);
    ASSERT_NE(grabbed, nullptr);
    // Key is not achieved yet, so the lock holds its button, while the condition is met because
    // the scene makes it want the event unachieved. One Achieve flips both.
    EXPECT_FALSE(lock->button->interactable);
    EXPECT_TRUE(condition->ConditionIsMet());
    EXPECT_FALSE(grabbed->ConditionIsMet());

    checkables.GetCheckableEvent("Key")->Achieve();
    EXPECT_TRUE(lock->button->interactable);
    EXPECT_FALSE(condition->ConditionIsMet());

    auto* marker = world.FindObjectOfType<CanvasGroupRecordTransparentable>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->canvasGroup.Get(), marker->GetComponent<Engine::CanvasGroup>()) << "editor-set group";
}

TEST_F(HelpersSceneTest, WrongFieldTypeIsRefusedNamingFileObjectAndField) {
    try {
        Load("BadCondition.scene.json");
        // Reached only when Load returns without throwing.
        FAIL() << "the scene loaded";
    } catch (const Engine::LoadError& error) {
        EXPECT_NE(error.file.find("BadCondition.scene.json"), std::string::npos) << error.file;
        EXPECT_EQ(error.object, "Shown");
        EXPECT_NE(error.field.find("eventsToCheckName"), std::string::npos) << error.field;
    }
}

}  // namespace
}  // namespace Zundrel::Views
