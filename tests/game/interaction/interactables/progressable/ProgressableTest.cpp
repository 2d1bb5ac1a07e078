/*
 * Tests a chain that picks some of six places by difficulty and enables them one at a time, each
 * item taken opening the next place until the last one achieves an event. Taking an item is played
 * by calling GetItem on a place's source, which reports to the chain. The picks are random, so the
 * tests read them back as candidate indices and build their expectations from those. The chain
 * sets itself up a second after it starts, and time has to be played before any pick exists; one
 * test calls the source's Initialize directly instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/net/MeshFilter.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/settings/Settings.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/items/appear/AppearItemSources.h"
#include "game/interaction/reactions/spawn/ProgressableOnSpawnItem.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Data::DifficultyMode;
using Place = InteractableProgressableOnAppearItem;
using Scriptables::Items::ItemDataAsset;

// The level's items: an instance per item name.
class FakeItems final : public Scene::Spawn::IItemsFacade {
public:
    std::map<std::string, Engine::SceneObject*> instances;

    void OnStartGame() override {}
    Scriptables::Items::IItemData* GetItem(const std::string&) override { return nullptr; }
    // A name without an instance gives null, so each item a test takes needs an entry in the map.
    // The two flags are ignored.
    Engine::SceneObject* GetGameplayItem(const std::string& name, bool, bool) override {
        const auto it = instances.find(name);
        return it != instances.end() ? it->second : nullptr;
    }
};

// A chain over six places, each an interactable with an item source; three places are picked on Medium.
class ProgressableTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    ProgressableTest() {
        settings.SetDifficultyMode(DifficultyMode::Medium);
        Engine::SceneObject& chainObject = Object("Chain");
        amounts = &chainObject.AddComponent<Utils::ByDifficultyIntProvider>();
        amounts->settings = &settings;
        // The amounts differ per mode, so three picks show that the Medium entry was the one read.
        amounts->valuesByDifficulty = {{DifficultyMode::Easy, 5}, {DifficultyMode::Medium, 3}};
        source = &chainObject.AddComponent<InteractablesProgressableSourceOnSpawnItem>();
        source->interactableAmountByDifficultyMode = amounts;
        for (int i = 0; i < 6; ++i) {
            Engine::SceneObject& placeObject = Object(("Place" + std::to_string(i)).c_str());
            Place place;
            place.interactables.push_back(&placeObject.AddComponent<Interactable>());
            auto& items = placeObject.AddComponent<AppearItemAssetSource>();
            items.itemsFacade = &itemsFacade;
            items.ctProvider = &tokens;
            auto asset = std::make_shared<ItemDataAsset>();
            asset->itemName = "Item" + std::to_string(i);
            items.appearItemAsset = asset;
            Engine::SceneObject& item = Object(asset->itemName.c_str());
            // The mesh listener changes the mesh of the item just taken, so each item needs a
            // filter to receive it.
            item.AddComponent<Engine::MeshFilter>();
            itemsFacade.instances[asset->itemName] = &item;
            place.source = &items;
            auto mesh = std::make_shared<Engine::Mesh>();
            mesh->name = "Mesh" + std::to_string(i);
            place.mesh = mesh;
            // The place is copied into the list, so it has to be filled in before this line.
            source->interactableProgressableOnAppearItems.push_back(place);
        }
        chain = &chainObject.AddComponent<InteractablesProgressableOnSpawnItem>();
        chain->source = source;
        chain->timeAdapter = &time;
        chain->checkableEventsProvider = &events;
        chain->achieveEventOnComplete = "AllItemsFound";
        // Notes each step as item and id, such as "Item4@1".
        chain->OnSpawnItem().Add([this](Engine::SceneObject* item, int id) {
            steps.push_back(item->name + "@" + std::to_string(id));
        });
    }

    Place& Candidate(int i) { return source->interactableProgressableOnAppearItems[static_cast<size_t>(i)]; }
    // The candidate index of each picked place, in chain order.
    std::vector<int> Picks() const {
        std::vector<int> picks;
        for (auto* group : source->SelectedProgressableInteractables()) {
            const auto& all = source->interactableProgressableOnAppearItems;
            for (size_t i = 0; i < all.size(); ++i) {
                // Picks are recognised by address, since the selection points into the source's
                // own list. Adding candidates after a selection could move the list and leave
                // those pointers dangling.
                if (&all[i] == group) {
                    picks.push_back(static_cast<int>(i));
                }
            }
        }
        return picks;
    }
    // The candidates whose interactable is on.
    std::set<int> Enabled() {
        std::set<int> on;
        for (int i = 0; i < 6; ++i) {
            if (Candidate(i).interactables[0]->Enabled()) {
                on.insert(i);
            }
        }
        return on;
    }
    AppearItemAssetSource& SourceOf(int candidate) { return *Candidate(candidate).source.Get(); }

    FakeItems itemsFacade;
    Data::VornSettings settings;
    Utils::Testing::FakeTimeAdapter time;
    CheckableEvents::CheckableEventsProvider events;
    Utils::ByDifficultyIntProvider* amounts = nullptr;
    InteractablesProgressableSourceOnSpawnItem* source = nullptr;
    InteractablesProgressableOnSpawnItem* chain = nullptr;
    std::vector<std::string> steps;
};

TEST_F(ProgressableTest, TheChainPicksByDifficultyASecondAfterItStartsAndStepsThroughThePicksToItsEvent) {
    world.RunStarts();
    // 0.9 seconds is just short of the set-up and the 0.2 below takes it to 1.1, so the wait is
    // pinned between the two.
    Seconds(0.9);
    EXPECT_TRUE(Picks().empty()) << "the set-up waits a second of game time";
    // Until the set-up every place is on; it then switches off all but the first pick.
    EXPECT_EQ(Enabled().size(), 6u);

    Seconds(0.2);
    const std::vector<int> picks = Picks();
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u) << "three different places";
    EXPECT_EQ(Enabled(), (std::set<int>{picks[0]}));
    EXPECT_TRUE(log.Contains("Initialize Source Overrided"));
    EXPECT_TRUE(log.Contains("Initialize Source Virtual"));

    SourceOf(picks[0]).GetItem();
    // The next place is added and the one already used stays on.
    EXPECT_EQ(Enabled(), (std::set<int>{picks[0], picks[1]}));
    EXPECT_EQ(chain->ProgressValue(), 1);
    // Taking from the same place again must not open the third place early.
    SourceOf(picks[0]).GetItem();
    EXPECT_EQ(chain->ProgressValue(), 1) << "each place advances the chain once";

    SourceOf(picks[1]).GetItem();
    EXPECT_EQ(Enabled(), (std::set<int>{picks[0], picks[1], picks[2]}));
    EXPECT_FALSE(events.GetCheckableEvent("AllItemsFound")->Achieved());

    SourceOf(picks[2]).GetItem();
    EXPECT_TRUE(events.GetCheckableEvent("AllItemsFound")->Achieved());
    const std::string item = "Item";
    // With picks 4, 0 and 2, for example, the steps are "Item4@1" and "Item0@2"; Item2 appears in
    // none.
    EXPECT_EQ(steps, (std::vector<std::string>{item + std::to_string(picks[0]) + "@1",
                                               item + std::to_string(picks[1]) + "@2"}))
        << "the last report achieves the event instead of a step";
    EXPECT_TRUE(log.Contains("On Spawn Item on ProgressableAppearItem"));
}

TEST_F(ProgressableTest, APauseHoldsTheSetUpBack) {
    world.RunStarts();
    // Three seconds pass at scale 0 and count for nothing, so a full second is still needed once
    // the scale is back at 1.
    world.clock.timeScale = 0.0f;
    Seconds(3.0);
    EXPECT_TRUE(Picks().empty());
    world.clock.timeScale = 1.0f;
    Seconds(1.1);
    EXPECT_EQ(Picks().size(), 3u);
}

// How many places a pick takes: the forced first place, the "at least one" rule, and picks asking for
// more places than there are, which stop when the candidates run out and say so.
struct PickCase {
    // Index of the place to be picked first; -1 forces none.
    int forced;
    int amount;
    size_t picked;
    // Whether an error is expected in the log.
    bool complains;
};

TEST_F(ProgressableTest, PicksKeepToTheCandidatesThereAre) {
    // The forced place counts towards the amount, but one more is drawn in any case: forced 2 with
    // amount 1 gives 2 picks, and amount 0 with nothing forced gives 1. Forced 5 with amount 6 is
    // 1 + 5 = 6 and fits, while amount 7 runs out at 6 and complains. Index 9 is outside 0 to 5,
    // so it is reported and the two picks are made without it.
    const PickCase cases[] = {
        {-1, 3, 3, false}, {2, 1, 2, false}, {-1, 0, 1, false}, {-1, 8, 6, true},
        {5, 6, 6, false},  {5, 7, 6, true},  {9, 2, 2, true},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE("forced " + std::to_string(c.forced) + ", amount " + std::to_string(c.amount));
        settings.SetDifficultyMode(DifficultyMode::Hard);
        // The constructor gave amounts for Easy and Medium only, so under Hard the amount comes
        // from this entry.
        amounts->values = {{DifficultyMode::Hard, c.amount}};
        source->useFirstInteractableOfAvailableItems = c.forced;
        // Errors from earlier rows would otherwise count as this row's complaint.
        log.Clear();
        // Runs again on the same source for each row, so it has to replace the former selection;
        // leftovers would show in the number of picks.
        source->Initialize();
        const std::vector<int> picks = Picks();
        EXPECT_EQ(picks.size(), c.picked);
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), picks.size());
        if (c.forced >= 0 && c.forced < 6) {
            EXPECT_EQ(picks.at(0), c.forced);
        }
        EXPECT_EQ(log.Contains(Engine::LogLevel::Error, ""), c.complains);
    }
}

TEST_F(ProgressableTest, StepListenersGiveTheItemThePlaceMeshAndThePlaceItsNextItem) {
    // Kept dormant until the listeners know their chain, and woken before the chain starts so that
    // they hear its first step.
    Engine::SceneObject& listeners = world.CreateDormant("Listeners", nullptr, scene);
    auto& meshes = listeners.AddComponent<InteractablesProgressableEventChangeMeshOnSpawnItem>();
    meshes.progressable = chain;
    auto& next = listeners.AddComponent<InteractablesProgressableEventUpdateNextItemAssetOnSpawnItem>();
    next.progressable = chain;
    const auto first = std::make_shared<ItemDataAsset>();
    const auto second = std::make_shared<ItemDataAsset>();
    second->itemName = "Hidden";
    // The second place will hand out this item, so it needs an instance to be found.
    itemsFacade.instances["Hidden"] = &Object("Hidden");
    // The step id is the index. Step 1 gives entry 1, the second asset, to the next place; the
    // first asset is never handed out because ids start at 1. Step 2 finds no entry 2, which is
    // the error checked at the end.
    next.hiddenItems = {first, second};
    world.Awaken(listeners);
    world.RunStarts();
    Seconds(1.1);
    const std::vector<int> picks = Picks();
    ASSERT_EQ(picks.size(), 3u);

    Engine::SceneObject* item = SourceOf(picks[0]).GetItem();
    // The item taken from the first place carries the mesh of the place to visit next, not of its
    // own.
    EXPECT_EQ(item->GetComponent<Engine::MeshFilter>()->sharedMesh, Candidate(picks[1]).mesh);
    EXPECT_EQ(SourceOf(picks[1]).appearItemAsset, second);

    SourceOf(picks[1]).GetItem();
    // A missing entry leaves the place's own asset as it was.
    EXPECT_EQ(SourceOf(picks[2]).appearItemAsset->itemName, "Item" + std::to_string(picks[2]))
        << "no hidden item for that step";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'hiddenItems' has no entry 2"));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
