#include "foundation/composition/standins/StandIns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "foundation/composition/GameTypes.h"

namespace Zundrel::Composition {
namespace {

class StandInsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not share files.
        // Removing the folder first clears what an aborted run may have left, which the scan would
        // otherwise pick up.
        folder = std::filesystem::temp_directory_path() /
                 ("zundrel-standins-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "templates");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // scan starts. It creates no folders, hence "templates" is made in SetUp.
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder;
};

// The fence: the game's own registration leaves every stand-in out, so only data can bring one in.
TEST_F(StandInsTest, TheGameTypesRegisterNoStandIn) {
    Engine::TypeRegistry registry;
    RegisterGameTypes(registry);
    for (const auto& type : StandInTypes()) {
        EXPECT_EQ(registry.FindComponent(type.name), nullptr) << type.name;
    }
}

TEST_F(StandInsTest, OnlyTheStandInsTheDataNamesAreRegistered) {
    // A scene with a stand-in on a nested object, a template with another, a real type, a non-component
    // "type" and a file that does not parse.
    Write("Game.scene.json", R"({"objects": [{"id": 1, "name": "Level", "components": [{"type": "Transform"}],
        "children": [{"id": 2, "name": "Enemy", "components": [{"type": "StandInEnemy"}]}]}]})");
    Write(
        "templates/Transition.template.json",
        R"({"objects": [{"id": 1, "name": "Transition", "components": [{"type": "StandInPlayerInput"}]}]})");
    Write("Hints.asset.json", R"({"type": "CurrencyStandIn", "fields": {}})");
    Write("Broken.scene.json", R"({"objects": [{"components": [{"type": "StandInMainMenu"})");

    Engine::TypeRegistry registry;
    const std::vector<std::string> used = RegisterStandInsNamedIn(registry, folder);

    // The nested Enemy and the file in the templates subfolder both count, so the scan goes below
    // root objects and into subfolders. StandInMainMenu stays out although its name is in the
    // broken file's text.
    EXPECT_EQ(used, (std::vector<std::string>{"StandInEnemy", "StandInPlayerInput"}));
    EXPECT_NE(registry.FindComponent("StandInPlayerInput"), nullptr);
    EXPECT_NE(registry.FindComponent("StandInEnemy"), nullptr);
    for (const char* left : {"StandInMainMenu", "CurrencyStandIn", "ExtraLifePopupStandIn"}) {
        EXPECT_EQ(registry.FindComponent(left), nullptr) << left;
    }
    EXPECT_EQ(StandInsInUseLine(used), "Stand-ins in use: StandInEnemy, StandInPlayerInput");
}

TEST_F(StandInsTest, DataWithoutStandInsRegistersNoneAndSaysSo) {
    Write("Menu.scene.json",
          R"({"objects": [{"id": 1, "name": "Menu", "components": [{"type": "Canvas"}]}]})");
    Engine::TypeRegistry registry;
    const std::vector<std::string> used = RegisterStandInsNamedIn(registry, folder);
    EXPECT_TRUE(used.empty());
    EXPECT_EQ(StandInsInUseLine(used), "Stand-ins in use: none");
    EXPECT_TRUE(RegisterStandInsNamedIn(registry, folder / "missing").empty());
}

}  // namespace
}  // namespace Zundrel::Composition
