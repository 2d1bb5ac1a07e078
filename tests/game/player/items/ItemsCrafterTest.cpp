/*
 * Exercises OnCraft of the crafter with recipes built from named assets, while fakes stand in for
 * the items and for the facade that supplies the result object. A typical test fills `craftings`,
 * creates two ingredients, registers a result under its name in the facade, then checks the
 * returned item, the consumed flags and the log. Recipes, registered instances and log lines last
 * for a whole test, so a test that loops over cases clears or overwrites what the previous pass
 * left.
 */
#include "game/player/items/ItemsCrafter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/game/player/items/ItemsFixture.h"

namespace Zundrel::Testing::Items {
namespace {

using Game::Player::ItemsCrafter;
using Scriptables::Items::ItemDataAsset;

// Each call makes a new asset and the fake items return null item data, so a recipe can be matched
// to an item by name alone.
std::shared_ptr<const ItemDataAsset> Asset(const std::string& name) {
    auto asset = std::make_shared<ItemDataAsset>();
    asset->itemName = name;
    return asset;
}

// Items with a consumable each, the crafter with its recipes, and a facade handing out result instances.
class ItemsCrafterTest : public ItemsFixture {
protected:
    ItemsCrafterTest() {
        crafter = &Object("Player").AddComponent<ItemsCrafter>();
        crafter->itemsController = &facade;
    }
    FakeGrabbable& Item(const std::string& name, bool active = true) {
        Engine::SceneObject& o = Object(name);
        auto& item = o.AddComponent<FakeGrabbable>();
        item.itemName = name;
        o.AddComponent<FakeConsumable>();
        o.AddComponent<FakeInteractable>();
        o.SetActive(active);
        return item;
    }
    // Appends, so the order of the calls is the order of the recipes in the list.
    void Recipe(const std::string& a, const std::string& b, const std::string& result) {
        crafter->craftings.push_back({Asset(a), Asset(b), Asset(result)});
    }
    // Dereferences the component without a check, so the item must have a FakeConsumable, as those
    // made by Item() do.
    static bool Consumed(const FakeGrabbable& item) { return item.GetComponent<FakeConsumable>()->consumed; }

    FakeItemsFacade facade;
    ItemsCrafter* crafter = nullptr;
};

TEST_F(ItemsCrafterTest, ARecipeMatchesItsIngredientsInEitherOrder) {
    Recipe("Tape", "Stick", "Torch");
    for (const bool tapeInHand : {true, false}) {
        SCOPED_TRACE(tapeInHand);
        log.Clear();
        FakeGrabbable& tape = Item("Tape");
        FakeGrabbable& stick = Item("Stick");
        FakeGrabbable& torch = Item("Torch", false);
        facade.instances["Torch"] = &torch.gameObject();
        FakeGrabbable& grabbed = tapeInHand ? tape : stick;
        FakeGrabbable& selected = tapeInHand ? stick : tape;

        EXPECT_EQ(crafter->OnCraft(&grabbed, &selected), &torch);
        EXPECT_TRUE(Consumed(tape));
        EXPECT_TRUE(Consumed(stick));
        // FakeConsumable switches its object off when Consume is passed true, so this tells a
        // removing consume from one that just sets the flag.
        EXPECT_FALSE(tape.gameObject().activeSelf());
        EXPECT_TRUE(torch.gameObject().activeSelf());
        // The fake facade writes "activated" for a true `activated` argument and "free" for a
        // false `includeActive`.
        EXPECT_EQ(facade.requests.back(), "Torch activated free");
        const std::string pair = grabbed.itemName + " y " + selected.itemName;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Intentar craftear " + pair));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "El resultado de craftear " + pair + " es Torch"));
    }
}

TEST_F(ItemsCrafterTest, TheFirstRecipeForAPairWins) {
    Recipe("Tape", "Stick", "Torch");
    Recipe("Stick", "Tape", "Spear");
    FakeGrabbable& torch = Item("Torch", false);
    facade.instances["Torch"] = &torch.gameObject();
    facade.instances["Spear"] = &Item("Spear", false).gameObject();
    // Both recipes fit this pair, and the Spear one even lists it in the order used here; Torch
    // still wins because its recipe was added first.
    EXPECT_EQ(crafter->OnCraft(&Item("Stick"), &Item("Tape")), &torch);
}

TEST_F(ItemsCrafterTest, ARecipeThatUpgradesAnIngredientKeepsItAndUsesUpOnlyTheOther) {
    Recipe("Gun", "Battery", "Gun");
    FakeGrabbable& gun = Item("Gun");
    FakeGrabbable& battery = Item("Battery");
    // The registered result is the very object used as an ingredient, so consuming both would use
    // up the item being handed back.
    facade.instances["Gun"] = &gun.gameObject();
    EXPECT_EQ(crafter->OnCraft(&gun, &battery), &gun);
    EXPECT_FALSE(Consumed(gun));
    EXPECT_TRUE(Consumed(battery));
}

TEST_F(ItemsCrafterTest, APairWithoutRecipeOrWithoutAResultToHandOutKeepsBothItems) {
    struct Case {
        const char* name;
        bool recipe;
        bool instance;
        const char* error;
    };
    // The first case fails at finding a recipe; the second finds one, but the empty facade returns
    // null for Torch.
    for (const Case c : {Case{"no recipe", false, false, "No hay resultado para craftear estos 2 objetos"},
                         Case{"no instance", true, false, "no instance of Torch"}}) {
        SCOPED_TRACE(c.name);
        crafter->craftings.clear();
        facade.instances.clear();
        log.Clear();
        if (c.recipe) {
            Recipe("Tape", "Stick", "Torch");
        }
        FakeGrabbable& tape = Item("Tape");
        FakeGrabbable& stone = Item("Stick");
        EXPECT_EQ(crafter->OnCraft(&tape, &stone), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
        // Holds in both cases only if the ingredients are used up after a result has been
        // obtained.
        EXPECT_FALSE(Consumed(tape));
        EXPECT_FALSE(Consumed(stone));
    }
}

TEST_F(ItemsCrafterTest, ARecipeWithAMissingAssetIsReportedNotFollowed) {
    crafter->craftings.push_back({Asset("Tape"), nullptr, Asset("Torch")});
    // Both ingredients fit here, so the null result is what must stop the craft.
    crafter->craftings.push_back({Asset("Tape"), Asset("Stick"), nullptr});
    FakeGrabbable& tape = Item("Tape");
    FakeGrabbable& stick = Item("Stick");
    EXPECT_EQ(crafter->OnCraft(&tape, &stick), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'grabbableResult'"));
    EXPECT_FALSE(Consumed(tape));
}

}  // namespace
}  // namespace Zundrel::Testing::Items
