/*
 * Checks the reactions that run when an item is handed out, a container is filled or emptied, or
 * something is consumed. Spawn reactions sit beside a FakeItemSource and respond to its GetItem;
 * fill reactions are either called by the container on their own object or listen to a container
 * found by name through the items facade. Objects whose reactions hook up on waking are created
 * dormant, given their fields and then awakened. Grabs are given frames to run, while mesh and
 * colour changes are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/MeshFilter.h"
#include "engine/net/MeshRenderer.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/interface/IFillable.h"
#include "game/interaction/reactions/spawn/CollectConsumeReactions.h"
#include "game/interaction/reactions/spawn/FillReactions.h"
#include "game/interaction/reactions/spawn/SpawnReactions.h"
#include "tests/game/interaction/FakeItemSource.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/ui/framework/helpers/HandFakes.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::FakeItemSource;
using Zundrel::Testing::FakeItem;
using Zundrel::Testing::FakeItemsGrabber;

// A container whose entries a test sets; it only reports what it holds.
class FakeFillable final : public Engine::Component, public IFillable {
public:
    // Filling changes neither the entries nor the colours below, so a test can tell which of them
    // a reaction took its tint from.
    std::vector<FillItem> entries;
    Engine::Color liquid{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color empty{1.0f, 1.0f, 1.0f, 0.0f};

    const std::vector<FillItem>& FillEvents() const override { return entries; }
    void SetFillEvents(std::vector<FillItem> value) override { entries = std::move(value); }
    Engine::Event<const std::string&>& OnFill() override { return onFill_; }
    Engine::Event<>& OnUnFill() override { return onUnFill_; }
    // Reaches listeners in two ways: reactions on the container's own object are called directly,
    // then the event tells those elsewhere. Any name is accepted, whether or not an entry has it.
    void Fill(const std::string& name) override {
        for (IOnFill* reaction : gameObject().GetComponents<IOnFill>()) {
            reaction->DoOnFill(name);
        }
        onFill_.Invoke(name);
    }
    void UnFill() override { onUnFill_.Invoke(); }
    Engine::Color StartColor() const override { return empty; }
    Engine::Color GetColor() const override { return liquid; }

private:
    Engine::Event<const std::string&> onFill_;
    Engine::Event<> onUnFill_;
};

// Hands out the fillable item of that name.
class FakeItems final : public Scene::Spawn::IItemsFacade {
public:
    // Returned for whatever name is asked, so the recorded requests are what proves that the right
    // name was used.
    Engine::SceneObject* instance = nullptr;
    std::vector<std::string> asked;

    void OnStartGame() override {}
    Scriptables::Items::IItemData* GetItem(const std::string&) override { return nullptr; }
    Engine::SceneObject* GetGameplayItem(const std::string& name, bool activated,
                                         bool includeActive) override {
        // The flags become suffixes: a request for Glass with activated set is kept as "Glass
        // activated", and one with neither flag as plain "Glass".
        asked.push_back(name + (activated ? " activated" : "") + (includeActive ? " any" : ""));
        return instance;
    }
};

class SpawnReactionsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    SpawnReactionsTest() {
        player.itemsGrabber = &grabber;
        // The chest stays dormant until the source and the player are in place, so the grab
        // reaction wakes up with everything it needs.
        sourceObject = &world.CreateDormant("Chest", nullptr, scene);
        source = &sourceObject->AddComponent<FakeItemSource>();
        grab = &sourceObject->AddComponent<GrabGrabbableOnSpawn>();
        grab->player = &player;
        world.Awaken(*sourceObject);
    }

    FakeItemsGrabber grabber;
    Zundrel::Testing::FakePlayer player{&grabber};
    Engine::SceneObject* sourceObject = nullptr;
    FakeItemSource* source = nullptr;
    GrabGrabbableOnSpawn* grab = nullptr;
    CheckableEvents::CheckableEventsProvider events;
};

TEST_F(SpawnReactionsTest, AnItemHandedOutGoesIntoTheHandUnderTheSourcesTokenAndOtherObjectsAreIgnored) {
    Engine::SceneObject& key = Object("Key");
    key.AddComponent<FakeItem>().identifier = "Key";
    // The first item has no grabbable component and the second one has, so the recorded grab can
    // only come from the key.
    source->item = &Object("Smoke");
    source->GetItem();
    Frames(2);
    EXPECT_TRUE(grabber.calls.empty()) << "an object without a grabbable leaves the hand as it is";

    source->item = &key;
    source->GetItem();
    Frames(2);
    EXPECT_EQ(grabber.calls, (std::vector<std::string>{"Grab Key"}));

    // Cancelling the source's token before the item is handed out shows that the grab runs under
    // that token. Only the last call is compared, since the list still holds the earlier grab.
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    source->token = cancelled.Token();
    source->GetItem();
    Frames(2);
    EXPECT_EQ(grabber.calls.back(), "Grab stopped");
}

TEST_F(SpawnReactionsTest, ADestroyedGrabReactionNoLongerHearsItsSource) {
    source->item = &Object("Key");
    // The item is made grabbable on purpose; otherwise an empty call list would prove nothing
    // about the destroyed listener.
    source->item->AddComponent<FakeItem>();
    world.Destroy(*grab);
    // Lets the destruction take effect before the source hands out its item.
    Frames(1);
    source->GetItem();
    Frames(2);
    EXPECT_TRUE(grabber.calls.empty());
}

TEST_F(SpawnReactionsTest, ASpawnedItemTakesTheMeshOnItsFirstMeshFilterInactiveOrNot) {
    Engine::SceneObject& item = Object("Pan");
    Engine::SceneObject& handle = Object("Handle", &item);
    // The filter sits on an inactive child, so a search limited to active objects would miss it
    // and leave the mesh unchanged.
    handle.SetActive(false);
    auto& filter = handle.AddComponent<Engine::MeshFilter>();
    Engine::SceneObject& stove = world.CreateDormant("Stove", nullptr, scene);
    auto& stoveSource = stove.AddComponent<FakeItemSource>();
    stoveSource.item = &item;
    auto& change = stove.AddComponent<ChangeMeshOfItemOnSpawn>();
    change.meshToApply = std::make_shared<Engine::Mesh>();
    world.Awaken(stove);
    stoveSource.GetItem();
    EXPECT_EQ(filter.sharedMesh, change.meshToApply);
}

TEST_F(SpawnReactionsTest, FillReactionsTintTheirRendererWithTheContentOrTheEmptyColour) {
    Engine::SceneObject& glass = world.CreateDormant("Glass", nullptr, scene);
    auto& fillable = glass.AddComponent<FakeFillable>();
    fillable.entries = {{"Water", {0.0f, 0.0f, 1.0f, 1.0f}, "FillWater", 0},
                        {"Wine", {1.0f, 0.0f, 0.0f, 1.0f}, "FillWine", 0}};
    auto& renderer = Object("Liquid").AddComponent<Engine::MeshRenderer>();
    glass.AddComponent<AddColorToMaterialOnFill>().addColorRenderer = &renderer;
    world.Awaken(glass);
    // Reactions on the container itself find the entry by its event name: "FillWine" selects the
    // second entry and its red.
    fillable.Fill("FillWine");
    EXPECT_EQ(renderer.materialColor, (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    FakeItems items;
    items.instance = &glass;
    auto asset = std::make_shared<Scriptables::Items::ItemDataAsset>();
    asset->itemName = "Glass";
    auto& bottle = Object("Bottle").AddComponent<Engine::MeshRenderer>();
    auto& onFill = Object("Mirror").AddComponent<AddColorToMaterialOnFillAsset>();
    onFill.addColorRenderer = &bottle;
    onFill.fillableAsset = asset;
    onFill.itemsFacade = &items;
    auto& onEmpty = Object("Sink").AddComponent<ChangeColorToMaterialOnUnFillAsset>();
    onEmpty.changeColorRenderer = &bottle;
    onEmpty.fillableAsset = asset;
    onEmpty.itemsFacade = &items;
    // Left without an items facade, this one must get through its start without asking for
    // anything.
    auto& idle = Object("NoItems").AddComponent<AddColorToMaterialOnFillAsset>();
    idle.addColorRenderer = &bottle;
    idle.fillableAsset = asset;
    // The facade is asked during start, so all fields have to be set by now. The fill reaction
    // asks for the plain item and the unfill reaction for the activated one; the exact list also
    // shows that the third asked nothing.
    world.RunStarts();
    EXPECT_EQ(items.asked, (std::vector<std::string>{"Glass", "Glass activated"}));

    fillable.Fill("FillWater");
    // The bottle takes the container's current colour, the grey of liquid, and not the blue of the
    // Water entry, because the asset reactions read GetColor.
    EXPECT_EQ(bottle.materialColor, fillable.liquid);
    EXPECT_TRUE(log.Contains("On FIll Mirror"));
    fillable.UnFill();
    // Emptying tints with StartColor, which has an alpha of 0 here.
    EXPECT_EQ(bottle.materialColor, fillable.empty);
}

TEST_F(SpawnReactionsTest, ConsumeReactionsAchieveAndFailTheirEvents) {
    Engine::SceneObject& pill = Object("Pill");
    auto& achieve = pill.AddComponent<AchieveEventOnConsume>();
    achieve.achieveEventName = "PillTaken";
    achieve.checkableEventsProvider = &events;
    auto& fail = pill.AddComponent<FailCheckableEventOnConsume>();
    fail.failEventName = "Sick";
    fail.checkableEventsProvider = &events;
    // Achieved beforehand so that the failing reaction has something to undo; the final check
    // would otherwise hold without it.
    events.GetCheckableEvent("Sick")->Achieve();
    for (IOnConsume* reaction : pill.GetComponents<IOnConsume>()) {
        reaction->DoOnConsume();
    }
    EXPECT_TRUE(events.GetCheckableEvent("PillTaken")->Achieved());
    EXPECT_FALSE(events.GetCheckableEvent("Sick")->Achieved());
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
