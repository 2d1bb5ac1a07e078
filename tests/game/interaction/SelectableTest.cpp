/*
 * Checks how a selectable starts its reactions, gathers its colliders and sibling components, and
 * shows its look. MakeItem builds the object dormant, lets the test add parts and set fields, and
 * awakens it last, so the selectable meets its object complete. The noting reaction and
 * interactable write to the fixture's shared lines, whose order shows when select, unselect and
 * stop took place. Warnings and the outline variant's output are read from a log that gathers over
 * a whole test.
 */
#include "game/interaction/selection/Selectable.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/items/Grabbable.h"
#include "game/interaction/selection/SelectableVariants.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// Notes the stop that every unselect asks of the interactable.
class NotingInteractable final : public Interactable {
public:
    Lines* lines = nullptr;
    void StopInteraction() override { lines->push_back("stop"); }
};

// A select reaction that notes what it sees of the selectable and waits a second before it ends.
class NotingSelectReaction final : public OnSelect {
public:
    Lines* lines = nullptr;
    Selectable* selectable = nullptr;
    Engine::CancellationToken lastToken;

    Engine::Task<> DoOnSelect(Engine::CancellationToken token) override { return Note("select", token); }
    Engine::Task<> DoOnUnselect(Engine::CancellationToken token) override { return Note("unselect", token); }

private:
    // Writes its first line before any wait, so a test sees it as soon as Select or Unselect
    // returns. The text and token are taken by value because the coroutine outlives the call that
    // started it.
    Engine::Task<> Note(std::string what, Engine::CancellationToken token) {
        lastToken = token;
        lines->push_back(what + (selectable->Selected() ? " while selected" : " while unselected"));
        co_await Engine::Delay(Engine::Seconds(1.0), token);
        lines->push_back(what + " end");
    }
};

class SelectableTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // T cannot be deduced from a bare lambda, so a caller that leaves T out must wrap its setup in
    // std::function, while one that names T, as in MakeItem<SelectableWithOutline>, can pass the
    // lambda as it is. With no setup at all, T falls back to Selectable.
    template <class T = Selectable>
    T& MakeItem(const char* name, const std::function<void(Engine::SceneObject&, T&)>& setup = {}) {
        // Dormant until Awaken, so what setup adds or assigns is in place before the selectable
        // wakes; awakened first, it could miss parts added after it.
        Engine::SceneObject& object = world.CreateDormant(name, nullptr, scene);
        auto& selectable = object.AddComponent<T>();
        selectable.Inject(&tokens);
        if (setup) {
            setup(object, selectable);
        }
        world.Awaken(object);
        return selectable;
    }
};

TEST_F(SelectableTest, SelectingAndUnselectingStartTheReactionsOnceEachWithTheAppTokenAndWaitForNone) {
    NotingInteractable* interactable = nullptr;
    NotingSelectReaction* reaction = nullptr;
    Selectable& drawer = MakeItem("Drawer", std::function<void(Engine::SceneObject&, Selectable&)>(
                                                [&](Engine::SceneObject& o, Selectable& s) {
                                                    o.AddComponent<Engine::BoxCollider>();
                                                    interactable = &o.AddComponent<NotingInteractable>();
                                                    interactable->lines = &lines;
                                                    reaction = &o.AddComponent<NotingSelectReaction>();
                                                    reaction->lines = &lines;
                                                    reaction->selectable = &s;
                                                }));
    EXPECT_EQ(drawer.Interactable(), interactable);
    drawer.Unselect();
    EXPECT_TRUE(lines.empty()) << "unselecting what is not selected does nothing, not even a stop";

    drawer.Select();
    drawer.Select();
    EXPECT_TRUE(drawer.Selected());
    EXPECT_EQ(lines, (Lines{"select while selected"}));
    EXPECT_EQ(reaction->lastToken, tokens.source.Token());

    drawer.Unselect();
    drawer.Unselect();
    EXPECT_FALSE(drawer.Selected());
    EXPECT_EQ(lines, (Lines{"select while selected", "unselect while selected", "stop"}))
        << "the unselect reactions start before the flag clears and before the stop";
    // Just past the one-second delay of both reactions, so two end lines join the three already
    // noted: 3 + 2 = 5.
    Seconds(1.1);
    EXPECT_EQ(lines.size(), 5u) << "both reactions ran on without being awaited";
}

TEST_F(SelectableTest, TheColliderListIsTheEditorsOrEveryColliderOfTheObjectAndItsActiveChildren) {
    Selectable& given = MakeItem(
        "Given",
        std::function<void(Engine::SceneObject&, Selectable&)>([&](Engine::SceneObject& o, Selectable& s) {
            o.AddComponent<Engine::BoxCollider>();
            // Assigned before awakening, the list wins over a search: the object's own box
            // collider must not join it, so the size stays 1.
            s.colliders = {&Object("Elsewhere").AddComponent<Engine::BoxCollider>()};
        }));
    ASSERT_EQ(given.Collider().size(), 1u);
    EXPECT_EQ(given.Collider()[0]->gameObject().name, "Elsewhere");

    std::vector<Engine::Collider*> expected;
    Selectable& found = MakeItem(
        "Found",
        std::function<void(Engine::SceneObject&, Selectable&)>([&](Engine::SceneObject& o, Selectable&) {
            // Filled in the order expected of the search, the object's own collider first and then
            // the child's, since the loop below compares by index.
            expected.push_back(&o.AddComponent<Engine::BoxCollider>());
            Engine::SceneObject& child = world.CreateDormant("Lid", &o, scene);
            expected.push_back(&child.AddComponent<Engine::SphereCollider>());
            // Its collider is left out of the expected list, because this child is switched off
            // before the parent awakens.
            Engine::SceneObject& off = world.CreateDormant("Off", &o, scene);
            off.AddComponent<Engine::BoxCollider>();
            off.SetActive(false);
        }));
    ASSERT_EQ(found.Collider().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found.Collider()[i].Get(), expected[i]);
    }
    EXPECT_FALSE(log.Contains("no tiene colliders"));

    Selectable& bare = MakeItem("Bare");
    EXPECT_TRUE(bare.Collider().empty());
    // One record for the whole test: neither the given list nor the found one warned, just the
    // bare object.
    EXPECT_EQ(log.records.size(), 1u);
    EXPECT_TRUE(log.Contains("El selectable Bare no tiene colliders"));
}

TEST_F(SelectableTest, ItFindsTheGrabbableOfItsObjectAndKeepsNamesAsGiven) {
    Grabbable* grabbable = nullptr;
    Selectable& key = MakeItem("Key", std::function<void(Engine::SceneObject&, Selectable&)>(
                                          [&](Engine::SceneObject& o, Selectable& s) {
                                              o.AddComponent<Engine::BoxCollider>();
                                              grabbable = &o.AddComponent<Grabbable>();
                                              s.itemName = "ITEM_KEY";
                                          }));
    EXPECT_EQ(key.Grabbable(), grabbable);
    EXPECT_EQ(key.Interactable(), nullptr);
    EXPECT_EQ(key.Consumable(), nullptr);
    // The item name is a key that the selectable does not translate itself: with ITEM_KEY set, the
    // localised name stays empty until it is given one. Both setters keep the text unchanged.
    EXPECT_TRUE(key.LocalizedName().empty());
    key.SetLocalizedName("Llave");
    key.SetItemName("ITEM_KEY_2");
    EXPECT_EQ(key.LocalizedName(), "Llave");
    EXPECT_EQ(key.ItemName(), "ITEM_KEY_2");
    EXPECT_EQ(&key.Transform(), &key.gameObject().transform());
}

TEST_F(SelectableTest, TheVariantsShowTheirLookWhileSelected) {
    auto normal = std::make_shared<Engine::Material>();
    auto highlight = std::make_shared<Engine::Material>();
    SelectableChangeMaterial& box =
        MakeItem<SelectableChangeMaterial>("Box", [&](Engine::SceneObject& o, SelectableChangeMaterial& s) {
            o.AddComponent<Engine::BoxCollider>();
            auto& renderer = o.AddComponent<Engine::MeshRenderer>();
            // One slot holding the default material, so the highlight must show up as a swap of
            // the front entry. Shared pointers compare by identity, which tells the two
            // default-built materials apart.
            renderer.sharedMaterials = {normal};
            s.itemRenderer = &renderer;
            s.defaultMaterial = normal;
            s.highlightMaterial = highlight;
        });
    box.Select();
    EXPECT_EQ(box.itemRenderer->sharedMaterials.front(), highlight);
    box.Unselect();
    EXPECT_EQ(box.itemRenderer->sharedMaterials.front(), normal);

    SelectableWithOutline& crate = MakeItem<SelectableWithOutline>(
        "Crate",
        [](Engine::SceneObject& o, SelectableWithOutline&) { o.AddComponent<Engine::BoxCollider>(); });
    crate.Select();
    crate.Unselect();
    // The count covers the box above too, which logged nothing; the two records are the crate's
    // select and unselect, in that order.
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records[0].message, "Outline");
    EXPECT_EQ(log.records[1].message, "Not outline");
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
