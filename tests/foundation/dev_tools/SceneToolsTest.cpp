/*
 * Tests the scene tools by calling them directly on small scenes and reading the lists, log lines
 * or positions they leave behind. The finders collect matching renderers, textures or colliders
 * into their own public lists, and the arrangers change transforms and box centres. Each tool is a
 * component that AddTool places on its own root object, with its settings assigned before the
 * call. Inactive objects are part of several scenes because the searches must reach them too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "foundation/dev_tools/SceneArrangers.h"
#include "foundation/dev_tools/SceneFinders.h"
#include "tests/foundation/dev_tools/DevToolsFixture.h"

namespace Zundrel::Utils {
namespace {

using Engine::LogLevel;

class SceneToolsTest : public ::testing::Test, protected Testing::DevToolsFixture {
protected:
    template <class T>
    T& AddTool(const char* name = "Tools") {
        return world.CreateObject(name, nullptr, &level).AddComponent<T>();
    }
};

TEST_F(SceneToolsTest, FindShadersListsEveryMaterialOfTheShaderInactiveRenderersIncluded) {
    const auto glass = MakeMaterial("Custom/Glass");
    const auto standard = MakeMaterial("Standard");
    AddRenderer("Window", {glass});
    AddRenderer("Wall", {standard, MakeMaterial("")});
    // Uses the same glass material as Window, yet gets its own entry: the list is per renderer
    // showing the shader, not per distinct material.
    AddRenderer("HiddenWindow", {glass}).gameObject().SetActive(false);
    auto& finder = AddTool<ShaderInMeshRenderersFinder>();
    finder.shaderName = "Custom/Glass";

    Engine::CaptureSink log;
    finder.FindShaders();
    ASSERT_EQ(finder.meshList.size(), 2u);
    EXPECT_EQ(finder.meshList[0].mesh->gameObject().name, "Window");
    EXPECT_EQ(finder.meshList[1].mesh->gameObject().name, "HiddenWindow");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "shader encontrado en:Window"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Usa otro shader:Standard"));
    // The three are one found line each for Window and HiddenWindow, and one other-shader line for
    // Wall's Standard material.
    EXPECT_EQ(log.records.size(), 3u);  // the material without a shader says nothing

    finder.FindShaders();
    EXPECT_EQ(finder.meshList.size(), 2u);  // a new list each run
}

TEST_F(SceneToolsTest, FindShadersWithAShaderNoMaterialUsesLeavesTheListEmpty) {
    AddRenderer("Wall", {MakeMaterial("Standard"), MakeMaterial("Unlit")});
    auto& finder = AddTool<ShaderInMeshRenderersFinder>();
    finder.shaderName = "Nothing/Uses/This";
    Engine::CaptureSink log;
    finder.FindShaders();
    EXPECT_TRUE(finder.meshList.empty());
    EXPECT_EQ(log.records.size(), 2u);
    EXPECT_TRUE(std::all_of(log.records.begin(), log.records.end(),
                            [](const auto& r) { return r.message.rfind("Usa otro shader:", 0) == 0; }));
}

TEST_F(SceneToolsTest, FindTexturesListsEachTextureOnceWithTheFirstObjectShowingIt) {
    // Both textures are 2 by 2, so they can be told apart only by identity, not by size. Brick
    // appears on both walls but is listed once, under WallA. The texture on NoShader is left out
    // because its material has no shader name.
    const auto brick = std::make_shared<Engine::Texture2D>(2, 2);
    const auto wood = std::make_shared<Engine::Texture2D>(2, 2);
    AddRenderer("WallA", {MakeMaterial("Standard", brick)});
    AddRenderer("WallB", {MakeMaterial("Standard", brick), MakeMaterial("Standard", wood)});
    AddRenderer("NoShader", {MakeMaterial("", std::make_shared<Engine::Texture2D>(1, 1))});
    auto& finder = AddTool<ShaderInMeshRenderersFinder>();
    finder.FindTextures();
    ASSERT_EQ(finder.texturesList.size(), 2u);
    EXPECT_EQ(finder.texturesList[0].texture, brick);
    EXPECT_EQ(finder.texturesList[0].obj->name, "WallA");
    EXPECT_EQ(finder.texturesList[1].texture, wood);
    EXPECT_EQ(finder.texturesList[1].obj->name, "WallB");
}

TEST_F(SceneToolsTest, TriggerCollidersOnSelectablesBelowTheParentAreFound) {
    Engine::SceneObject& room = world.CreateObject("Room", nullptr, &level);
    // Builds one object per combination of trigger flag and selectable, so each exclusion below
    // has a single cause: Vent is not selectable, Table is no trigger, and Outside is not under
    // the room.
    const auto add = [&](const char* name, bool trigger, bool selectable, Engine::SceneObject* parent) {
        Engine::SceneObject& object = world.CreateObject(name, parent, &level);
        object.AddComponent<Engine::BoxCollider>().isTrigger = trigger;
        if (selectable) {
            object.AddComponent<Testing::FakeSelectable>();
        }
        return &object;
    };
    add("Drawer", true, true, &room);
    add("Vent", true, false, &room);
    add("Table", false, true, &room);
    Engine::SceneObject* shelf = add("Shelf", false, false, &room);
    // Covers two things at once: the search goes deeper than direct children, and it includes
    // objects that are switched off.
    add("HiddenKey", true, true, shelf)->SetActive(false);
    add("Outside", true, true, nullptr);

    auto& finder = AddTool<TriggerCollidersFinder>();
    finder.parentToFind = &room;
    finder.FindStaticMeshes();
    std::vector<std::string> found;
    for (const auto& entry : finder.collidersFound) {
        found.push_back(entry.collider->gameObject().name);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"Drawer", "HiddenKey"}));

    // The list still holds two entries from the run above, so this also shows that a run without a
    // parent empties the old result, besides logging the error.
    finder.parentToFind = nullptr;
    Engine::CaptureSink log;
    finder.FindStaticMeshes();
    EXPECT_TRUE(finder.collidersFound.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "parentToFind"));
}

TEST_F(SceneToolsTest, NonStaticMeshesBelowTheParentAreFound) {
    Engine::SceneObject& room = world.CreateObject("Room", nullptr, &level);
    // Floor drops out because it is static and Elsewhere because it is not below the room, which
    // leaves Chair and the inactive HiddenCup.
    AddRenderer("Floor", {}, &room).gameObject().isStatic = true;
    AddRenderer("Chair", {}, &room);
    AddRenderer("HiddenCup", {}, &room).gameObject().SetActive(false);
    AddRenderer("Elsewhere", {});
    auto& finder = AddTool<StaticMeshFinder>();
    finder.parentToFind = &room;
    finder.FindStaticMeshes();
    ASSERT_EQ(finder.nonStaticMeshes.size(), 2u);
    EXPECT_EQ(finder.nonStaticMeshes[0].mesh->gameObject().name, "Chair");
    EXPECT_EQ(finder.nonStaticMeshes[1].mesh->gameObject().name, "HiddenCup");
}

TEST_F(SceneToolsTest, SetPositionToZeroKeepsTheBoxesWhereTheyAreInTheWorld) {
    auto& gizmo = AddTool<DrawCubeGizmo>("Zone");
    gizmo.transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& box = gizmo.gameObject().AddComponent<Engine::BoxCollider>();
    box.center = {0.0f, 1.0f, 0.0f};
    box.size = {2.0f, 2.0f, 2.0f};

    std::vector<Utils::GizmoCube> cubes;
    gizmo.OnDrawGizmos(false, cubes);
    EXPECT_TRUE(cubes.empty());
    gizmo.OnDrawGizmos(true, cubes);
    ASSERT_EQ(cubes.size(), 1u);
    // The cube is in world space: position (1,2,3) plus box centre (0,1,0) gives (1,3,3).
    EXPECT_EQ(cubes[0].center, Engine::Vector3(1.0f, 3.0f, 3.0f));
    EXPECT_EQ(cubes[0].size, Engine::Vector3(2.0f));

    // The offset moves from the transform into the box: its centre becomes (1,3,3) while the
    // position becomes zero, so their sum, the place in the world, is unchanged.
    gizmo.SetPositionToZero();
    EXPECT_EQ(box.center, Engine::Vector3(1.0f, 3.0f, 3.0f));
    EXPECT_EQ(gizmo.transform().position(), Engine::Vector3(0.0f));
    // Emptied so the count below covers this call alone. The flag set next makes the cube appear
    // even when the first argument is false, which gave nothing earlier.
    cubes.clear();
    gizmo.showGizmosAlways = true;
    gizmo.OnDrawGizmos(false, cubes);
    ASSERT_EQ(cubes.size(), 1u);
    EXPECT_EQ(cubes[0].center, Engine::Vector3(1.0f, 3.0f, 3.0f));  // the same place as before
}

TEST_F(SceneToolsTest, MoveObjectsMovesByTheOppositeOfTheVector) {
    auto& mover = AddTool<MoveObjectsEditor>("Props");
    mover.transform().SetPosition({5.0f, 5.0f, 5.0f});
    mover.moveVector = {1.0f, 2.0f, 3.0f};
    mover.MoveObjectsVector();
    // The vector is subtracted on each axis: 5-1, 5-2 and 5-3 give (4,3,2).
    EXPECT_EQ(mover.transform().position(), Engine::Vector3(4.0f, 3.0f, 2.0f));
}

}  // namespace
}  // namespace Zundrel::Utils
