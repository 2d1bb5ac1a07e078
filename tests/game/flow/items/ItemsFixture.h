/*
 * Builds a small world around the items service so that tests can start games on chosen item
 * files. ItemsWorld loads the files through a shared type registry, wires the source, spawner and
 * facade together on one object, and opens a game scene; the test then calls OnStartGame itself.
 * Copies of templates go through CopyingFactory, whose counter tells how many were made.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/NetTypes.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/RouteConfiguration.h"
#include "game/flow/items/ItemsFacade.h"
#include "tests/game/flow/FixedRoute.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Game::Scene::Spawn::Testing {

inline std::filesystem::path ItemsDataFolder() {
    return Zundrel::Testing::SourceDir() / "tests" / "data" / "game" / "flow" / "items";
}

// Built once, on first use, and shared by every later caller in the process. It is returned by
// mutable reference, so a type registered by one test stays registered for those that follow.
inline Engine::TypeRegistry& ItemsTypes() {
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        RegisterGameFlowItemsTypes(t);
        Engine::RegisterEngineNetTypes(t);  // the item templates carry their mesh renderers
        t.RegisterAsset<Vorn::Game::Configuration::RouteConfiguration>("RouteConfiguration");
        return t;
    }();
    return types;
}

// Copies templates as the container's factory does, without injections to give.
class CopyingFactory final : public Utils::IZundrelFactory {
public:
    explicit CopyingFactory(Engine::World& world) : world_(world) {}
    Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) override {
        ++made;
        return Engine::Instantiate(world_, source);
    }
    // Runs on over all the games of one factory and is never reset, so tests with several requests
    // compare it with an earlier reading.
    int made = 0;

private:
    Engine::World& world_;
};

using Zundrel::Game::Testing::FixedRoute;

// The items service as its template makes it: source, spawn service and facade on one object, in a
// game scene with its own data folder.
class ItemsWorld {
public:
    explicit ItemsWorld(const std::vector<std::string>& itemFiles,
                        const std::string& levelFile = "spawn/Level.asset.json") {
        world.Set<Engine::AssetDatabase>(&assets);
        // Created dormant so that the references and the factory are in place before Awaken brings
        // the components to life. The persistent scene keeps the service when the game scene is
        // unloaded.
        Engine::SceneObject& service = world.CreateDormant("ItemsService", nullptr, world.persistentScene());
        source = &service.AddComponent<ItemSourceService>();
        spawner = &service.AddComponent<ItemSpawnService>();
        facade = &service.AddComponent<ItemsFacade>();
        for (const std::string& file : itemFiles) {
            source->items.push_back(assets.Load<Scriptables::Items::ItemDataAsset>("items/" + file));
        }
        // An empty name leaves itemsSpawnData unset, for tests of a game without a level list.
        if (!levelFile.empty()) {
            facade->itemsSpawnData = assets.Load<Items::Spawn::ItemSpawnDataAsset>(levelFile);
        }
        facade->itemsSourceService = source;
        facade->itemsSpawnService = spawner;
        spawner->factory = &factory;
        world.Awaken(service);
        world.SetActiveScene(world.CreateScene("Game", 2));
    }

    // Gives the loaded asset itself, not a copy, so changes made through it are seen by the source
    // and the other way round.
    Scriptables::Items::ItemDataAsset& Item(const std::string& file) {
        return *Scriptables::Items::Modifiable(
            assets.Load<Scriptables::Items::ItemDataAsset>("items/" + file));
    }
    const std::vector<GamePlayItem>& Pool(const std::string& name) const {
        const auto* pool = spawner->Pool(name);
        // A missing pool fails the test but does not stop it, as the function must still return
        // something. The static empty vector gives it a reference that stays valid.
        EXPECT_NE(pool, nullptr) << "no pool for " << name;
        static const std::vector<GamePlayItem> none;
        return pool != nullptr ? *pool : none;
    }
    // How many instances of the pool are shown.
    int Shown(const std::string& name) const {
        int shown = 0;
        for (const GamePlayItem& item : Pool(name)) {
            // Reads the scene object's own flag, not isActive, so visibility is checked apart from
            // being handed out.
            shown += item.itemInstance->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    // The order matters: the log exists before anything can write to it, and the world before the
    // factory that binds to it.
    Engine::CaptureSink log;
    Engine::World world;
    Engine::AssetDatabase assets{ItemsDataFolder(), ItemsTypes()};
    CopyingFactory factory{world};
    ItemSourceService* source = nullptr;
    ItemSpawnService* spawner = nullptr;
    ItemsFacade* facade = nullptr;
};

}  // namespace Zundrel::Game::Scene::Spawn::Testing
