/*
 * Times how long the items facade takes to lay out a level's items at game start, and counts the
 * heap allocations of each layout. Level wires the services, shelves and item data together once.
 * Each iteration then runs OnStartGame under the timer and EndGame with the timer paused. The two
 * calls must alternate, because EndGame removes what the layout created and the next layout has to
 * start from an empty level.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/flow/items/ItemsFacade.h"

namespace Zundrel::Game::Scene::Spawn {
namespace {

constexpr int kItems = 200;
constexpr int kPlacesPerItem = 5;  // 1,000 recorded places in all
// With 1,000 places this makes 4,000 recorded positions.
constexpr int kPositionsPerPlace = 4;

// Gives the spawner a factory that does nothing beyond instantiating the template in the world, so
// little besides the engine's own copying is added to the layout time.
class CopyingFactory final : public Utils::IZundrelFactory {
public:
    explicit CopyingFactory(Engine::World& world) : world_(world) {}
    Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) override {
        return Engine::Instantiate(world_, source);
    }

private:
    // Borrowed, so the world has to outlive the factory.
    Engine::World& world_;
};

// A level of 200 items, each with 5 named places of 4 positions, a fifth of them on holders.
struct Level {
    // Builds everything in dependency order: the asset database is set on the world first, the
    // service object stays dormant while its parts are filled in, and waking it is the last step.
    Level() {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Default();
        world.Set<Engine::AssetDatabase>(&assets);
        // Parsed once and shared by all 200 items, so template parsing is no part of a layout.
        const auto source = Engine::Template::FromText(R"({ "objects": [ { "id": 1, "name": "Item" } ] })",
                                                       "Item.template.json", types);
        auto spawnData = std::make_shared<Items::Spawn::ItemSpawnDataAsset>();
        Engine::SceneObject& service = world.CreateDormant("ItemsService", nullptr, world.persistentScene());
        auto& itemSource = service.AddComponent<ItemSourceService>();
        auto& spawner = service.AddComponent<ItemSpawnService>();
        facade = &service.AddComponent<ItemsFacade>();
        world.SetActiveScene(world.CreateScene("Game", 2));
        for (int h = 0; h < 50; ++h) {
            Engine::SceneObject& shelf = world.CreateObject("Shelf" + std::to_string(h));
            shelves.push_back(&shelf);
            // These guids are what the item records below use to name their shelf.
            shelf.AddComponent<Items::Spawn::ItemSpawnHolderInfo>().guid = "shelf-" + std::to_string(h);
        }
        for (int i = 0; i < kItems; ++i) {
            auto item = std::make_shared<Scriptables::Items::ItemDataAsset>();
            item->itemName = "Item" + std::to_string(i);
            item->templateObject = source;
            // Amounts cycle through 1, 2 and 3, which adds up to 399 over the 200 items.
            item->startItemAmount = 1 + i % 3;
            for (int p = 0; p < kPlacesPerItem; ++p) {
                auto place = std::make_shared<Scriptables::Spawn::SpawnLocationDataAsset>();
                // Numbers run from 0 to 999 without repeats: place 2 of item 3 is Place17.
                place->locationName = "Place" + std::to_string(i * kPlacesPerItem + p);
                Scriptables::Spawn::ItemSpawnLocationData& record = item->locations.emplace_back();
                record.locationAsset = place;
                for (int q = 0; q < kPositionsPerPlace; ++q) {
                    const float f = static_cast<float>(q);
                    // The first of the four positions names a shelf, and the shelf number wraps at
                    // 50: item 48 uses shelves 48, 49, 0, 1 and 2 for its five places. The yaw
                    // turns by 90 degrees per position, from 0 to 270.
                    record.AddPosition({f, 1.0f, f}, {0, 90.0f * f, 0},
                                       q == 0 ? "shelf-" + std::to_string((i + p) % 50) : std::string());
                }
            }
            itemSource.items.push_back(item);
            spawnData->items.emplace_back().itemAsset = item;
        }
        facade->itemsSourceService = &itemSource;
        facade->itemsSpawnService = &spawner;
        facade->itemsSpawnData = spawnData;
        spawner.factory = &factory;
        // Comes after the facade and spawner have their references, so components that wake here
        // find them set.
        world.Awaken(service);
    }

    // Declared ahead of the factory because members are constructed in this order and the factory
    // binds a reference to the world.
    Engine::World world;
    Engine::AssetDatabase assets{".", Engine::TypeRegistry::Default()};
    CopyingFactory factory{world};
    ItemsFacade* facade = nullptr;
    std::vector<Engine::SceneObject*> shelves;

    // The game scene's end: the instances go, those on holders too.
    void EndGame() {
        // The lookup result is dereferenced at once, so this may run only after a layout has
        // created CurrentItems.
        world.DestroyImmediate(*world.FindObjectByName("CurrentItems"));
        for (Engine::SceneObject* shelf : shelves) {
            // Takes the first child until none is left. This ends because immediate destruction
            // shortens the child list on each pass; a deferred destroy would loop forever.
            while (shelf->transform().childCount() > 0) {
                world.DestroyImmediate(shelf->transform().GetChild(0)->Owner());
            }
        }
    }
};

// One game start: every item's instances made hidden under a new items root, one of each laid out.
void BM_LayOutItemsAtGameStart(benchmark::State& state) {
    Level level;
    // The fixed seed gives each call of the benchmark the same random sequence. It is not reset
    // between iterations, so later layouts continue the sequence.
    Engine::Random::InitState(42);
    level.facade->OnStartGame();  // warm the engine's object tables
    level.EndGame();
    std::int64_t allocations = 0;
    // Starts at the largest value so that the first layout replaces it.
    std::int64_t fewest = INT64_MAX;
    std::int64_t most = 0;
    for (auto _ : state) {
        const std::int64_t before = Bench::HeapAllocationCount();
        level.facade->OnStartGame();
        // Read before the timer is paused and the level cleared, so the cleanup's allocations are
        // not counted.
        const std::int64_t made = Bench::HeapAllocationCount() - before;
        allocations += made;
        fewest = std::min(fewest, made);
        most = std::max(most, made);
        state.PauseTiming();
        level.EndGame();
        state.ResumeTiming();
    }
    const double layouts = static_cast<double>(state.iterations());
    state.counters["items"] = kItems;
    state.counters["places"] = kItems * kPlacesPerItem;
    state.counters["allocs_per_layout"] = static_cast<double>(allocations) / layouts;
    state.counters["allocs_min"] = static_cast<double>(fewest);
    state.counters["allocs_max"] = static_cast<double>(most);
    // The rate flag divides the number of layouts by the measured time, which leaves out the
    // paused cleanup.
    state.counters["layouts/s"] = benchmark::Counter(layouts, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayOutItemsAtGameStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zundrel::Game::Scene::Spawn

BENCHMARK_MAIN();
