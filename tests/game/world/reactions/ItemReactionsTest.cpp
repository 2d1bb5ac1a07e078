/*
 * Checks reactions that act on items, images, the camera and a rail cart when their event arrives.
 * Most find what they work on through components of their own object, such as an item source, a
 * consumable or a name, so the tests put small fakes next to them; others are given a target in a
 * field. Several fakes write into one shared list of lines, which records both which calls were
 * made and in what order. Helpers add the reaction first and the test fills the remaining fields
 * before it raises the event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/rail/RailCart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interaction/interface/IAppearItemSource.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/world/reactions/BehaviourReactions.h"
#include "game/world/reactions/ItemReactions.h"
#include "game/world/reactions/LookReactions.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/enemy/FakeKillable.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/player/FakeItemsGrabber.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/game/world/WorldFakes.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

using Testing::FakeBehaviour;
using Testing::FakeConsumable;
using Testing::Lines;

// Hands out whatever object the test stored. A reaction on the same object reaches it through the
// interface, so no field links the two.
class ItemSource final : public Engine::Component, public Interaction::IAppearItemSource {
public:
    Engine::SceneObject* item = nullptr;
    Engine::SceneObject* GetItem() override { return item; }
};

// Keeps the two names and answers everything else with null or an empty list, so a renaming
// reaction has just what it needs. The setters store the text unchanged, which lets a test read
// back exactly what was passed.
class NameOnly final : public Engine::Component, public Interaction::ISelectable {
public:
    std::string itemName, localizedName;

    const std::string& ItemName() const override { return itemName; }
    void SetItemName(const std::string& value) override { itemName = value; }
    const std::string& LocalizedName() const override { return localizedName; }
    Interaction::IInteractable* Interactable() const override { return nullptr; }
    Interaction::IGrabbable* Grabbable() const override { return nullptr; }
    Interaction::IConsumable* Consumable() const override { return nullptr; }
    // Returned by reference, so the empty list has to be a member that outlives the call.
    const std::vector<Engine::Ref<Engine::Collider>>& Collider() const override { return colliders_; }
    std::shared_ptr<const Engine::Sprite> InteractIcon() const override { return nullptr; }
    bool IsActive() const override { return gameObject().activeSelf(); }
    Engine::Transform& Transform() const override { return transform(); }
    void SetLocalizedName(const std::string& value) override { localizedName = value; }
    void Select() override {}
    void Unselect() override {}

private:
    std::vector<Engine::Ref<Engine::Collider>> colliders_;
};

// Records which of the two shakes was asked for. The list pointer must be set before the first
// shake, because it is used without a check.
class ShakeCamera final : public Player::Testing::FakePlayerCamera {
public:
    Lines* lines = nullptr;
    void ShakeCameraStrong() override { lines->push_back("strong"); }
    void ShakeCameraSoft() override { lines->push_back("soft"); }
};

class ItemReactionsTest : public Testing::WorldFixture {
protected:
    template <class T>
    T& Reaction(Engine::SceneObject& object, const std::string& eventName) {
        T& reaction = object.AddComponent<T>();
        reaction.checkableEventsProvider = &events;
        reaction.eventToCheckName = eventName;
        return reaction;
    }
    Engine::SceneObject& Item(const char* name) {
        Engine::SceneObject& item = Object(name);
        // Starts switched off, so a test can tell that the reaction made the item appear.
        item.SetActive(false);
        return item;
    }
};

TEST_F(ItemReactionsTest, AnItemAppearsAtItsSpawnPointOrJustAboveTheObject) {
    struct Case {
        const char* label;
        bool withPoint, procedural, disableObject;
        Engine::Vector3 expected;
    };
    // The drawer stands at (1, 0, 2), so half a unit above it is (1, 0.5, 2). The second case also
    // has a spawn point, which shows that the procedural choice takes precedence over it.
    const Case cases[] = {
        {"at the spawn point", true, false, false, {5, 1, 5}},
        {"procedural: above the object", true, true, true, {1, 0.5f, 2}},
        {"no spawn point: above the object", false, false, false, {1, 0.5f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::SceneObject& key = Item("Key");
        Engine::SceneObject& point = Object("Point");
        point.transform().SetPosition({5, 1, 5});
        Engine::SceneObject& drawer = Dormant("Drawer");
        drawer.transform().SetPosition({1, 0, 2});
        drawer.AddComponent<ItemSource>().item = &key;
        auto& reaction = Reaction<AppearItemOnAchieveCheckableEvent>(drawer, "Open");
        reaction.spawnPoint = c.withPoint ? &point : nullptr;
        reaction.spawnInProceduralPoint = c.procedural;
        reaction.disableObject = c.disableObject;
        Live(drawer);
        Frames(1);
        Achieve("Open");
        EXPECT_TRUE(key.activeSelf());
        EXPECT_TRUE(Engine::Math::Approximately(key.transform().position(), c.expected));
        EXPECT_EQ(drawer.activeSelf(), !c.disableObject);
        // Earlier drawers remain in the world and listen for the same name. Dropping the events
        // keeps them from answering the next pass.
        events.Reset();
    }
}

TEST_F(ItemReactionsTest, AConsumedItemIsExchangedForANewOneInThePlayersHand) {
    Player::Testing::FakeItemsGrabber grabber;
    Testing::FakePlayerComponent& player = Object("Player").AddComponent<Testing::FakePlayerComponent>();
    player.itemsGrabber = &grabber;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Engine::SceneObject& glass = Item("FullGlass");
    auto& full = glass.AddComponent<Interaction::Testing::FakeGrabbableComponent>();
    Engine::SceneObject& cup = Object("EmptyGlass");
    cup.transform().SetPosition({2, 1, 0});
    cup.AddComponent<FakeConsumable>().lines = &lines;
    // The empty glass names the full one as its item. Achieving Filled consumes the first,
    // switches on the second at the same place and puts it in the player's hand.
    cup.AddComponent<ItemSource>().item = &glass;
    auto& exchange = Reaction<ConsumeAndExchangeGrabbableOnAchieveCheckableEvent>(cup, "Filled");
    exchange.player = &player;
    exchange.ctProvider = &tokens;
    Frames(1);
    Achieve("Filled");
    EXPECT_EQ(lines, (Lines{"consume and delete"}));
    EXPECT_TRUE(glass.activeSelf());
    EXPECT_TRUE(Engine::Math::Approximately(glass.transform().position(), {2, 1, 0}));
    // The hand holds the grabbable component and not the scene object, so the address of that
    // component is compared.
    EXPECT_EQ(grabber.currentItem, &full);
    EXPECT_TRUE(log.Contains("Event checkable Filled achieved!"));
}

TEST_F(ItemReactionsTest, ConsumingAndRenamingActOnTheirOwnObject) {
    Localization::Testing::FakeLocalizationService localization;
    localization.table = {{"item_key_bent", "Bent key"}};
    Engine::SceneObject& key = Object("Key");
    key.AddComponent<FakeConsumable>().lines = &lines;
    auto& name = key.AddComponent<NameOnly>();
    Reaction<ConsumeOnAchieveCheckableEvent>(key, "Used");
    Reaction<ChangeItemNameOnAchieveCheckableEvent>(key, "Bent").localizationService = &localization;
    // This object has nothing to rename and no localisation service. It hears the same event and
    // must let it pass without disturbing the other listener.
    Reaction<ChangeItemNameOnAchieveCheckableEvent>(Object("Nameless"), "Bent").newItemName = "x";
    // The reference returned earlier was used up on setting the service, so the component is
    // fetched again for its name.
    key.GetComponent<ChangeItemNameOnAchieveCheckableEvent>()->newItemName = "item_key_bent";
    Frames(1);
    Achieve("Bent");
    Achieve("Used");
    // The item keeps the lookup key as its name, and the text found under that key becomes the
    // localised name.
    EXPECT_EQ(name.itemName, "item_key_bent");
    EXPECT_EQ(name.localizedName, "Bent key");
    EXPECT_EQ(lines, (Lines{"consume and delete"}));
}

TEST_F(ItemReactionsTest, ImagesTakeTheirSpriteColourAndFade) {
    Engine::SceneObject& icon = Object("Icon");
    auto& image = icon.AddComponent<Engine::Image>();
    // The object carries an image and a text. The tint is checked on the text and the sprite on
    // the image.
    auto& text = icon.AddComponent<Engine::Text>();
    auto sprite = std::make_shared<Engine::Sprite>();
    Reaction<ChangeSpriteOnAchieveCheckableEvent>(icon, "Swap").sprite = sprite;
    Reaction<ChangeUIColorOnAchieveCheckableEvent>(icon, "Tint").color = {1, 0, 0, 1};
    auto& fade = Reaction<FadeImageOnAchieveCheckableEvent>(icon, "Fade");
    fade.startColor = {0, 0, 1, 1};
    fade.endAlpha = 0.0f;
    fade.duration = 1.0f;
    Frames(1);
    Achieve("Swap");
    Achieve("Tint");
    EXPECT_EQ(image.sprite(), sprite);
    EXPECT_EQ(text.color, (Engine::Color{1, 0, 0, 1}));
    Achieve("Fade");
    // No step has run since the event, so the start colour has to be set at once, replacing
    // whatever colour the image had.
    EXPECT_EQ(image.color, (Engine::Color{0, 0, 1, 1}));
    // Eleven steps are 1.1 s, just beyond the one-second fade, so the alpha must have reached its
    // end value.
    Frames(11);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
}

TEST_F(ItemReactionsTest, TheCameraShakesByTheRoomToStandAndAKilledEnemyCancelsTheSequence) {
    ShakeCamera camera;
    camera.lines = &lines;
    Testing::FakePlayerComponent& player = Object("Player").AddComponent<Testing::FakePlayerComponent>();
    player.playerCamera = &camera;
    Reaction<ShakePlayerCameraOnAchieveCheckableEvent>(Object("Quake"), "Boom").player = &player;
    Engine::SceneObject& enemy = Object("Guard");
    auto& killable = enemy.AddComponent<IA::Testing::FakeKillable>();
    Engine::SceneObject& sequence = Object("Sequence");
    sequence.AddComponent<FakeBehaviour>().lines = &lines;
    // This component listens to the enemy's killed signal instead of a named event, so it is added
    // without the helper and needs no provider.
    auto& cancel = sequence.AddComponent<CancelCancellableSequenceOnEnemyBeKilled>();
    cancel.killableEnemy = &enemy;
    Frames(1);
    Achieve("Boom");
    // The first shake, with room to stand, was strong. Taking the room away makes the same event
    // give a soft one.
    player.roomToStand = false;
    Achieve("Boom");
    killable.killed.Invoke();
    EXPECT_EQ(lines, (Lines{"strong", "soft", "cancel"}));

    world.Destroy(sequence);
    Frames(1);
    // The enemy outlives the sequence, so its signal must not keep a handler belonging to the
    // destroyed component.
    EXPECT_EQ(killable.killed.Count(), 0u);
}

TEST_F(ItemReactionsTest, ARailCartTakesItsNewSpeedAtOnce) {
    auto& cart = Object("Cart").AddComponent<Engine::RailPathCart>();
    auto& lever = Reaction<SetSpeedToRailCartOnAchieveCheckableEvent>(Object("Lever"), "Pulled");
    lever.railCart = &cart;
    lever.speed = 3.0f;
    // Has no cart and hears the same event. It must report its empty field in the log while the
    // other lever still sets the speed to 3.
    Reaction<SetSpeedToRailCartOnAchieveCheckableEvent>(Object("Broken"), "Pulled");
    Frames(1);
    Achieve("Pulled");
    // Read without a step after the event, so the speed has to change inside the call itself.
    EXPECT_EQ(cart.Speed(), 3.0f);
    EXPECT_TRUE(log.Contains("field 'railCart' is empty"));
}

}  // namespace
}  // namespace Zundrel::Game::Environment
