/*
 * Checks how an appear source picks the object it hands out and whether it announces a spawn. An
 * asset source asks the items facade by item name, its flags shaping the request, and raises its
 * spawn event with the app-wide token; a scene source returns the object it was given and raises
 * nothing. The fixture wires one asset source to a fake facade holding a single knife, and a spawn
 * listener writes into the shared lines.
 */
#include "game/interaction/items/appear/AppearItemSources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/items/ItemsFakes.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

class AppearItemSourcesTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    AppearItemSourcesTest() {
        facade.instances["Knife"] = &knife;
        auto asset = std::make_shared<Scriptables::Items::ItemDataAsset>();
        asset->itemName = "Knife";
        source = &Object("Drawer").AddComponent<AppearItemAssetSource>();
        source->appearItemAsset = asset;
        source->itemsFacade = &facade;
        source->ctProvider = &tokens;
        source->OnSpawnItem().Add([this](Engine::SceneObject* item, Engine::CancellationToken token) {
            lines.push_back("spawned " + item->name);
            spawnToken = token;
        });
    }

    ::Zundrel::Testing::Items::FakeItemsFacade facade;
    // Bound before the constructor body runs, so the body can already register the knife with the
    // facade.
    Engine::SceneObject& knife = Object("Knife");
    AppearItemAssetSource* source = nullptr;
    Engine::CancellationToken spawnToken;
};

// Either of the first two flags asks for an activated item; includeActive picks between any
// instance and a free one.
struct ActivationCase {
    bool alreadyInScene;
    bool getItemActivated;
    bool includeActive;
    const char* request;
};

TEST_F(AppearItemSourcesTest, AnAssetSourceAsksThePoolsAndTellsWhichItemItHandedOut) {
    const ActivationCase cases[] = {
        {false, false, true, "Knife any"},
        {false, true, true, "Knife activated any"},
        {true, false, true, "Knife activated any"},
        {true, false, false, "Knife activated free"},
    };
    for (const ActivationCase& c : cases) {
        SCOPED_TRACE(c.request);
        // Source and facade are shared by all rounds, so both records must start empty each time.
        facade.requests.clear();
        lines.clear();
        source->alreadyInScene = c.alreadyInScene;
        source->getItemActivated = c.getItemActivated;
        source->includeActiveInstancesOfItem = c.includeActive;

        EXPECT_EQ(source->GetItem(), &knife);

        EXPECT_EQ(facade.requests, std::vector<std::string>{c.request});
        EXPECT_EQ(lines, Lines{"spawned Knife"});
        EXPECT_EQ(spawnToken, tokens.GetToken()) << "the spawn runs under the app-wide token";
    }
}

TEST_F(AppearItemSourcesTest, AMissingItemIsLoggedAndRaisesNoSpawn) {
    // Two ways to find nothing: an item the facade does not hold, then no asset at all. Each has
    // its own log message.
    auto other = std::make_shared<Scriptables::Items::ItemDataAsset>();
    other->itemName = "Spoon";
    source->SetGrabbableItem(other);
    EXPECT_EQ(source->GetItem(), nullptr);
    source->SetGrabbableItem(nullptr);
    EXPECT_EQ(source->GetItem(), nullptr);

    EXPECT_EQ(lines, Lines{});
    EXPECT_TRUE(log.Contains("no instance of item 'Spoon'"));
    EXPECT_TRUE(log.Contains("no appearItemAsset"));
}

TEST_F(AppearItemSourcesTest, ASceneSourceHandsOutItsObjectWithoutASpawn) {
    auto& sceneSource = Object("Shelf").AddComponent<AppearItemSceneSource>();
    int spawns = 0;
    sceneSource.OnSpawnItem().Add([&](Engine::SceneObject*, Engine::CancellationToken) { ++spawns; });
    sceneSource.appearItem = &knife;

    EXPECT_EQ(sceneSource.GetItem(), &knife);
    EXPECT_EQ(spawns, 0);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
