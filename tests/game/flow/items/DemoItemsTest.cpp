/*
 * Runs the item data under data/ through one game start, borrowing only the type registry and the
 * copying factory from the fixture. The items service is instantiated from its template into the
 * persistent scene, given its factory, and then started through the facade. The trace and the
 * factory's counter show what was laid out.
 */
#include <gtest/gtest.h>

#include "engine/trace/Trace.h"
#include "tests/game/flow/items/ItemsFixture.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Game::Scene::Spawn {
namespace {

// The game's own item set, as the items service template lays it out at a game start.
TEST(DemoItemsTest, TheGamesItemSetLoadsAndLaysOneInstanceOfEachItemOut) {
    Engine::CaptureSink log;
    Engine::TraceCapture trace;
    Engine::World world;
    Engine::AssetDatabase assets(Zundrel::Testing::SourceDir() / "data", Testing::ItemsTypes());
    world.Set<Engine::AssetDatabase>(&assets);
    Testing::CopyingFactory factory(world);
    Engine::SceneObject& service = Engine::Instantiate(
        world, *assets.LoadTemplate("items/ItemsService.template.json"), world.persistentScene());
    service.GetComponent<ItemSpawnService>()->factory = &factory;
    world.SetActiveScene(world.CreateScene("Game", 2));

    auto* facade = service.GetComponent<ItemsFacade>();
    facade->OnStartGame();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(trace.OfKind("items", "placed").size(), 5u);
    // Five kinds give 3 + 1 + 1 + 1 + 1 = 7 copies but five "placed" entries, because the two
    // spare batteries are made without being placed.
    EXPECT_EQ(factory.made, 7) << "three batteries, one of each other item";
    for (const char* name : {"Key", "Hammer", "Screwdriver", "Battery", "Rope"}) {
        Engine::SceneObject* placed = facade->GetGameplayItem(name, false, true);
        ASSERT_NE(placed, nullptr) << name;
        EXPECT_TRUE(placed->activeSelf()) << name;
    }
}

}  // namespace
}  // namespace Zundrel::Game::Scene::Spawn
