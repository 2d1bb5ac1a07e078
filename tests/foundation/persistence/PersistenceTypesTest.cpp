/*
 * Loads a scene file from the test data and checks that it yields a module bound as the
 * persistence service and wired to a working back end. The type registry feeds the asset database,
 * which feeds the loader, and the injection root prepares the new objects through the callback.
 */
#include "foundation/persistence/PersistenceTypes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/TypeRegistry.h"
#include "engine/di/Contexts.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "tests/foundation/persistence/PersistenceTestSupport.h"

namespace Zundrel::Data::Persistence {
namespace {

TEST(PersistenceTypesTest, ASceneFileBuildsABoundModuleWithItsBackEnd) {
    Testing::PersistenceWorld game;
    Engine::TypeRegistry types;
    Engine::RegisterDiTypes(types);
    RegisterFoundationPersistenceTypes(types);
    Engine::AssetDatabase assets(Testing::TestData(""), types);
    game.world->Set<Engine::AssetDatabase>(&assets);
    Engine::InjectionRoot injection(*game.world);
    const Engine::SceneLoader loader(assets);

    Engine::Scene& scene =
        loader.Load(*game.world, "scenes/Saves.scene.json", -1,
                    [&](Engine::Scene& s, const std::vector<Engine::SceneObject*>& objects) {
                        injection.PrepareObjects(s, objects);
                    });
    auto* module = game.world->FindObjectOfType<PersistentDataModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(injection.ContainerFor(scene).Resolve<ISaveLoadPersistanceService>(), module);
    EXPECT_TRUE(std::filesystem::exists(game.dir / "SceneSaves.json"))
        << "the module got its data manager and stored its record under the new key";
    // The world is declared first and so destroyed last; unloading here lets the scene end while
    // the registry, assets and injection root still exist.
    game.world->UnloadScene(scene);
}

}  // namespace
}  // namespace Zundrel::Data::Persistence
