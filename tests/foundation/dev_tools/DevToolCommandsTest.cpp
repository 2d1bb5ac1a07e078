/*
 * Runs the developer tools by name, as a command line would, and checks their exit codes and
 * printed text. Run builds a context from the fixture's world, an optional preference store and a
 * string stream, then passes it to RunDevTool. Some tests also look at the effects behind the
 * text, in the preference file or the command table. The world is shared by the calls within one
 * test, so objects added for one command are still there for the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/storage/PreferenceStore.h"
#include "foundation/dev_tools/DevToolCommands.h"
#include "foundation/dev_tools/SceneFinders.h"
#include "foundation/dev_tools/ZundrelEditorHelper.h"
#include "foundation/persistence/CriptoSaveLoad.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/foundation/dev_tools/DevToolsFixture.h"

namespace Zundrel::Utils {
namespace {

// Taken from the save code's own constant, so the test follows if that entry is renamed.
const std::string kKeyEntry(Data::Persistence::CriptoSaveLoad::kKeyEntryName);

class DevToolCommandsTest : public ::testing::Test, protected Testing::DevToolsFixture {
protected:
    int Run(std::string_view name, Engine::PreferenceStore* store = nullptr) {
        // Emptied before each run, so the text checked afterwards belongs to the latest command
        // alone.
        out.str("");
        DevToolContext context{world, store, out};
        return RunDevTool(name, context);
    }

    Engine::Testing::TempDirectory temp;
    const std::filesystem::path& folder = temp.Path();
    std::ostringstream out;
};

TEST_F(DevToolCommandsTest, DeletingThePreferencesWipesEverythingButTheSaveKeyAndSaysSo) {
    const std::filesystem::path file = folder / "preferences.json";
    {
        Engine::PreferenceStore store(file);
        store.SetFloat("VornMusic", 0.5f);
        store.SetInt("Initialized", 1);
        store.SetString("HintsData", "{}");
        store.SetString(kKeyEntry, "AbCdEfGhIjKlMnOpQrStUvWxYz012345");
        EXPECT_EQ(Run("delete-prefs", &store), 0);
        EXPECT_FALSE(store.HasKey("VornMusic"));
        EXPECT_FALSE(store.HasKey("Initialized"));
        EXPECT_FALSE(store.HasKey("HintsData"));
    }
    EXPECT_NE(out.str().find("per-install key was kept"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("older copy"), std::string::npos) << out.str();
    Engine::PreferenceStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("VornMusic"));
    EXPECT_EQ(reopened.GetString(kKeyEntry), "AbCdEfGhIjKlMnOpQrStUvWxYz012345");

    // With the key entry gone there is nothing to keep: the same wipe must then report
    // keptLegacyKeyEntry as false and must not create the entry again.
    reopened.DeleteKey(kKeyEntry);
    reopened.SetInt("Age", 30);
    const auto outcome = ZundrelEditorHelper::DeletePrefs(reopened);
    EXPECT_TRUE(outcome.saved);
    EXPECT_FALSE(outcome.keptLegacyKeyEntry);
    EXPECT_FALSE(reopened.HasKey("Age"));
    EXPECT_FALSE(reopened.HasKey(kKeyEntry));
}

TEST_F(DevToolCommandsTest, AToolWithoutWhatItNeedsSaysSoAndAnUnknownNameListsTheTools) {
    // The three exit codes are told apart here: 1 when a tool lacks what it needs, such as the
    // store, 0 when it ran but the scene holds no component for it, and 2 for an unknown name.
    EXPECT_EQ(Run("delete-prefs"), 1);
    EXPECT_NE(out.str().find("nothing was deleted"), std::string::npos);

    EXPECT_EQ(Run("find-trigger-colliders"), 0);
    EXPECT_NE(out.str().find("no component of this tool"), std::string::npos);

    EXPECT_EQ(Run("clear-everything"), 2);
    for (const DevToolCommand& command : DevToolCommands()) {
        EXPECT_NE(out.str().find(command.name), std::string::npos) << command.name;
        // Compares addresses, so the lookup must return a pointer into the same table that
        // DevToolCommands gives out, not to a copy.
        EXPECT_EQ(FindDevToolCommand(command.name), &command);
    }
    EXPECT_EQ(FindDevToolCommand("clear-everything"), nullptr);
}

TEST_F(DevToolCommandsTest, TheSceneToolsRunEveryToolComponentAndPrintWhatTheyFound) {
    Engine::SceneObject& room = world.CreateObject("Room", nullptr, &level);
    Engine::SceneObject& drawer = world.CreateObject("Drawer", &room, &level);
    // Both the trigger flag and a selectable on the same object are needed for the collider to be
    // counted.
    drawer.AddComponent<Engine::BoxCollider>().isTrigger = true;
    drawer.AddComponent<Testing::FakeSelectable>();
    auto& finder = world.CreateObject("Finder", nullptr, &level).AddComponent<TriggerCollidersFinder>();
    finder.parentToFind = &room;
    finder.gameObject().SetActive(false);  // a tool switched off in the scene still runs

    EXPECT_EQ(Run("find-trigger-colliders"), 0);
    EXPECT_NE(out.str().find("Finder: 1 trigger collider(s)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  Room/Drawer\n"), std::string::npos) << out.str();

    AddRenderer("Chair", {}, &room);
    // This finder is a second tool component in the same world; Chair is listed because its
    // isStatic was left at the default.
    world.CreateObject("Statics", nullptr, &level).AddComponent<StaticMeshFinder>().parentToFind = &room;
    EXPECT_EQ(Run("find-non-static-meshes"), 0);
    EXPECT_NE(out.str().find("  Room/Chair\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Zundrel::Utils
