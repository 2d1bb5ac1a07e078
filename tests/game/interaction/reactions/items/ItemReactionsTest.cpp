/*
 * Checks the reactions that place, grab, fill, spawn, consume and drop items, and those that move
 * bullets. The hand is the fake grabber: its current item is what a reaction finds there, and its
 * call list shows grabs and drops in order. A test puts an item in the hand, wires a reaction to
 * the fakes, calls DoOnInteract and, where the work takes time, advances frames or seconds. Named
 * items are looked up through the items facade, whose instances map a test fills by hand.
 * Components that look something up when they wake are built on dormant objects and awakened last.
 */
#include "game/interaction/reactions/items/ItemReactions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/interface/IBulletsContainer.h"
#include "game/interaction/interface/IShootable.h"
#include "game/interaction/reactions/items/MoveToPositionCurrentGrabbableOnInteract.h"
#include "game/player/interface/IWeaponsRecharger.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/items/ItemsFakes.h"
#include "tests/ui/framework/helpers/HandFakes.h"

namespace Zundrel::Game::Interaction {
namespace {

using Zundrel::Testing::FakeItem;
using Zundrel::Testing::Items::FakeConsumable;
using Zundrel::Testing::Items::FakeInteractable;

// Compares each axis with a tolerance of 0.001, since positions reached by movement need not match
// exactly.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class FakeFillable final : public Engine::Component, public IFillable {
public:
    // Keeps the name of each fill in order, so a test sees both that a fill happened and with
    // which event.
    std::vector<std::string> fills;
    const std::vector<FillItem>& FillEvents() const override { return items_; }
    void SetFillEvents(std::vector<FillItem> value) override { items_ = std::move(value); }
    Engine::Event<const std::string&>& OnFill() override { return onFill_; }
    Engine::Event<>& OnUnFill() override { return onUnFill_; }
    void Fill(const std::string& name) override { fills.push_back(name); }
    void UnFill() override {}
    Engine::Color StartColor() const override { return {}; }
    Engine::Color GetColor() const override { return {}; }

private:
    std::vector<FillItem> items_;
    Engine::Event<const std::string&> onFill_;
    Engine::Event<> onUnFill_;
};

class FakeAppearSource final : public Engine::Component, public IAppearItemSource {
public:
    // Null until a test sets it. The field is shared, so the test decides which object the
    // reaction on the same scene object will bring out.
    Engine::SceneObject* item = nullptr;
    Engine::SceneObject* GetItem() override { return item; }
};

class FakeProvider final : public Engine::Component, public IInteractableProvider {
public:
    // Holds the test's choice, which makes the provider's pick predictable.
    IInteractable* chosen = nullptr;
    IInteractable* GetInteractableFromProvider() override { return chosen; }
};

class FakeBullets final : public Engine::Component, public IBulletsContainer {
public:
    int amount = 0;
    int StartBulletsAmount() const override { return 0; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& BulletGraphics() const override { return graphics_; }
    int BulletAmount() const override { return amount; }
    void Deposit(int value) override { amount += value; }
    // Hands out the whole stock and leaves zero behind: with 4 stored it returns 4, and a second
    // call returns 0.
    int Withdraw() override { return std::exchange(amount, 0); }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> graphics_;
};

// Implements both weapon interfaces on one component, so bullets can be read and emptied whichever
// of the two a reaction looks for.
class FakeShooter final : public Engine::Component, public Weapons::IShootable, public Weapons::IRechargable {
public:
    int bullets = 0;
    int Bullets() const override { return bullets; }
    void SetBullets(int value) override { bullets = value; }
    void Shoot() override {}
    Engine::Event<>& OnShoot() override { return onShoot_; }
    void Empty() override { bullets = 0; }
    void Recharge() override {}
    void Recharge(int) override {}
    void Recharge(std::shared_ptr<const Engine::Template>, int) override {}
    void AddAmmo(int) override {}
    Engine::Event<>& CanBeFilled() override { return canBeFilled_; }

private:
    Engine::Event<> onShoot_, canBeFilled_;
};

class FakeRecharger final : public Player::IWeaponsRecharger {
public:
    std::vector<int> recharges;
    std::shared_ptr<const Engine::Template> lastPrefab;
    Weapons::IRechargable* CurrentWeapon() const override { return nullptr; }
    void SetCurrentWeapon(Weapons::IRechargable*) override {}
    // Records an amount of 0 as well, so a recharge from an empty store is still visible as a
    // call.
    void RechargeCurrentWeapon(std::shared_ptr<const Engine::Template> prefab, int amount) override {
        lastPrefab = std::move(prefab);
        recharges.push_back(amount);
    }
    void RechargeCurrentWeapon() override {}
};

// The player is built with the grabber's address, so the grabber has to be declared first. As a
// base ahead of InteractionWorld, the whole group also outlives the scene components that point to
// it.
struct Services {
    Zundrel::Testing::FakeItemsGrabber grabber;
    Zundrel::Testing::FakePlayer player{&grabber};
    FakeRecharger recharger;
    Zundrel::Testing::Items::FakeItemsFacade facade;
    CheckableEvents::CheckableEventsProvider events;
};

// A kitchen with a shelf; the player's hand is a fake grabber.
class ItemReactionsTest : public ::testing::Test, protected Services, protected Testing::InteractionWorld {
protected:
    ItemReactionsTest() { player.weaponsRecharger = &recharger; }
    // The name serves both as the scene object's name and as the identifier, which is the text
    // expected in lines such as "Grab Apple".
    FakeItem& Item(const char* name, Engine::Vector3 at = Engine::Vector3(0.0f)) {
        Engine::SceneObject& object = Object(name);
        object.transform().SetPosition(at);
        auto& item = object.AddComponent<FakeItem>();
        item.identifier = name;
        return item;
    }
    // Puts the item in the hand by assignment and not by a grab, so the grabber's call list stays
    // empty. A former item is simply replaced.
    FakeItem& InHand(const char* name) {
        FakeItem& item = Item(name);
        grabber.current = &item;
        return item;
    }
    // Adds the reaction to a new object that is already active, so its fields are set only after
    // it exists. Reactions that need their fields on waking are built on dormant objects in the
    // tests instead.
    template <class R>
    R& React(const char* name = "Shelf") {
        return Object(name).AddComponent<R>();
    }
    // Carries only the item name, the key under which a test registers the instance in the facade.
    std::shared_ptr<Scriptables::Items::ItemDataAsset> Asset(const char* itemName) {
        auto asset = std::make_shared<Scriptables::Items::ItemDataAsset>();
        asset->itemName = itemName;
        return asset;
    }
};

TEST_F(ItemReactionsTest, TheItemInHandIsSetIntoPlaceItsRotationFirstAndCannotBeUsedAgain) {
    // Runs the whole placing twice with new objects. Only the state of the cup's interactable may
    // differ at the end.
    for (const bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "still usable");
        // The grabber is shared by both rounds, so its log has to be emptied for the comparison
        // with a single Drop.
        grabber.calls.clear();
        FakeItem& cup = InHand("Cup");
        auto& usable = cup.gameObject().AddComponent<FakeInteractable>();
        auto& body = cup.gameObject().AddComponent<Engine::Rigidbody>();
        auto& marker = cup.gameObject().AddComponent<GrabbableFailCheckableEventOnInteractWith>();
        marker.eventToFailName = "CupOnTable";
        marker.checkableEventsProvider = &events;
        // Achieved first, so that the marker on the cup has something to fail when the cup is
        // placed.
        events.GetCheckableEvent("CupOnTable")->Achieve();
        Engine::SceneObject& slot = Object("Slot");
        slot.transform().SetPosition({2.0f, 1.0f, 0.0f});
        slot.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        auto& place = React<MoveToPositionCurrentGrabbableOnInteract>();
        place.moveToTransform = &slot;
        place.disableGrabbable = disable;
        place.player = &player;

        Engine::Task<> run = place.DoOnInteract({});
        // Nothing has advanced the time yet: dropping, failing the event, parenting to the slot
        // and making the body kinematic all happen within the call itself.
        EXPECT_EQ(grabber.calls, Testing::Lines{"Drop"});
        EXPECT_FALSE(events.GetCheckableEvent("CupOnTable")->Achieved());
        EXPECT_EQ(cup.transform().parent(), &slot.transform());
        EXPECT_TRUE(body.isKinematic);
        EXPECT_EQ(usable.Enabled(), !disable);
        Seconds(0.3);
        EXPECT_NEAR(cup.transform().eulerAngles().y, 90.0f, 0.1f);
        // After 0.3 s the turn to 90 degrees is done while x is still short of its target 2, which
        // shows that the rotation finishes before the movement.
        EXPECT_LT(cup.transform().position().x, 1.99f);
        Seconds(0.3);
        ExpectNear(cup.transform().position(), {2.0f, 1.0f, 0.0f});
        // The task is kept and not forgotten, because its end marks the moment the cup has
        // arrived.
        EXPECT_TRUE(run.IsCompletedSuccessfully());
    }
}

TEST_F(ItemReactionsTest, WithNothingInHandThePlacingEndsAtOnce) {
    auto& place = React<MoveToPositionCurrentGrabbableOnInteract>();
    // A valid slot and player are given, so the empty hand is the only reason for the early end.
    place.moveToTransform = &Object("Slot");
    place.player = &player;
    EXPECT_TRUE(place.DoOnInteract({}).IsCompletedSuccessfully());
    EXPECT_TRUE(grabber.calls.empty());
}

TEST_F(ItemReactionsTest, OnlyTheListedItemsInsideTheVolumeAreGrabbedOneAfterTheOtherUntilCancelled) {
    auto& trigger = Object("Box").AddComponent<Engine::BoxCollider>();
    FakeItem& apple = Item("Apple", {0.2f, 0.0f, 0.0f});
    // The pear is on the list but 5 units from the box, so it must be skipped. Being listed is not
    // enough.
    FakeItem& pear = Item("Pear", {5.0f, 0.0f, 0.0f});
    FakeItem& plum = Item("Plum", {-0.2f, 0.1f, 0.0f});
    auto& locked = plum.gameObject().AddComponent<FakeInteractable>();
    // The plum's interactable starts disabled, and the reaction has to enable it as part of
    // grabbing the plum.
    locked.enabledItem = false;
    auto& grab = React<GrabGrabbableInsideTriggerOnInteract>();
    grab.grabbablesToCheck = {&apple.gameObject(), &pear.gameObject(), &plum.gameObject()};
    grab.triggerToCheck = &trigger;
    grab.player = &player;

    grab.DoOnInteract({}).Forget();
    // The grabs run one after the other, so they need a few frames; the log keeps the order of the
    // list.
    Frames(3);
    EXPECT_EQ(grabber.calls, (Testing::Lines{"Grab Apple", "Grab Plum"}));
    EXPECT_TRUE(locked.Enabled());

    grabber.calls.clear();
    Engine::CancellationTokenSource source;
    grab.DoOnInteract(source.Token()).Forget();
    // Cancelled before a frame passes, so the first grab is broken off and the second never
    // starts. That leaves one "Grab stopped" line.
    source.Cancel();
    Frames(3);
    EXPECT_EQ(grabber.calls, Testing::Lines{"Grab stopped"});
}

TEST_F(ItemReactionsTest, TheNamedItemIsGrabbedAfterTheHandIsEmptiedUnlessItIsOffInTheScene) {
    InHand("Cup");
    FakeItem& key = Item("Key");
    // The facade finds the item by the asset's name, so the key of this entry and the asset have
    // to agree.
    facade.instances["Key"] = &key.gameObject();
    auto& grab = React<GrabItemOnInteract>();
    grab.itemAsset = Asset("Key");
    grab.itemsController = &facade;
    grab.player = &player;
    grab.DoOnInteract({}).Forget();
    Frames(2);
    // The cup has to leave the hand before the key is taken, or the hand would be occupied.
    EXPECT_EQ(grabber.calls, (Testing::Lines{"Drop", "Grab Key"}));

    grabber.calls.clear();
    Engine::SceneObject& drawer = Object("ClosedDrawer");
    // The key's own active flag stays on and only its parent is switched off, so the reaction has
    // to consider the whole hierarchy. It must then leave the hand alone too, without a Drop.
    key.transform().SetParent(&drawer.transform());
    drawer.SetActive(false);
    grab.DoOnInteract({}).Forget();
    Frames(2);
    EXPECT_TRUE(grabber.calls.empty());
}

TEST_F(ItemReactionsTest, TheNamedFillableIsFilledOrTheMissingOneLogged) {
    auto& fill = React<FillOnInteract>();
    fill.fillableAsset = Asset("Bucket");
    fill.fillEventName = "Water";
    fill.itemsFacade = &facade;
    // No instance named Bucket is registered yet, so this call has to log the error and return
    // without a crash.
    fill.DoOnInteract({}).Forget();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No se ha encontrado el fillable..."));

    auto& bucket = Object("Bucket").AddComponent<FakeFillable>();
    facade.instances["Bucket"] = &bucket.gameObject();
    fill.DoOnInteract({}).Forget();
    EXPECT_EQ(bucket.fills, std::vector<std::string>{"Water"});
    // The accessor gives the component that was found on the instance during the second call.
    EXPECT_EQ(fill.Fillable(), &bucket);
    EXPECT_TRUE(log.Contains("Fill on interact!"));
}

TEST_F(ItemReactionsTest, AnAppearingItemComesAtItsSpawnPointOrHalfAUnitAboveTheReaction) {
    struct Case {
        const char* name;
        bool withSpawnPoint;
        bool procedural;
        Engine::Vector3 expected;
    };
    // The reaction stands at x = 1. Without a spawn point, or with the procedural flag set, the
    // coin comes to (1, 0.5, 0), so that flag wins over the spawn point at (4, 0, 4).
    for (const Case& c : {Case{"no spawn point", false, false, {1.0f, 0.5f, 0.0f}},
                          Case{"at the spawn point", true, false, {4.0f, 0.0f, 4.0f}},
                          Case{"procedural point", true, true, {1.0f, 0.5f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& item = Object("Coin");
        item.SetActive(false);
        Engine::SceneObject& spot = Object("Spot");
        spot.transform().SetPosition({4.0f, 0.0f, 4.0f});
        // Built dormant, so the item source and the settings are in place when the reaction wakes.
        Engine::SceneObject& safe = world.CreateDormant("Safe", nullptr, scene);
        safe.transform().SetPosition({1.0f, 0.0f, 0.0f});
        safe.AddComponent<FakeAppearSource>().item = &item;
        auto& appear = safe.AddComponent<AppearItemOnInteract>();
        appear.spawnPoint = c.withSpawnPoint ? &spot : nullptr;
        appear.spawnInProceduralPoint = c.procedural;
        appear.disableObject = true;
        world.Awaken(safe);
        appear.DoOnInteract({}).Forget();
        EXPECT_TRUE(item.activeSelf());
        ExpectNear(item.transform().position(), c.expected);
        // disableObject switches off the object that carries the reaction, while the coin it
        // brought out stays active.
        EXPECT_FALSE(safe.activeSelf());
    }
}

TEST_F(ItemReactionsTest, AnItemSpawnsOnTheInteractableTheProviderPicks) {
    Engine::SceneObject& item = Object("Coin");
    item.SetActive(false);
    auto& vase = Object("Vase").AddComponent<FakeInteractable>();
    vase.transform().SetPosition({3.0f, 1.0f, 0.0f});
    auto& provider = Object("Vases").AddComponent<FakeProvider>();
    provider.chosen = &vase;
    Engine::SceneObject& table = world.CreateDormant("Table", nullptr, scene);
    table.AddComponent<FakeAppearSource>().item = &item;
    auto& spawn = table.AddComponent<SpawnItemOnInteractableOnInteract>();
    // The field takes the provider's scene object, and the reaction has to find the provider
    // component on it, which the last check confirms.
    spawn.interactableProvider = &provider.gameObject();
    world.Awaken(table);
    // One frame passes between waking the table and using it, so its start-up is over before the
    // interaction.
    Frames(1);
    spawn.DoOnInteract({}).Forget();
    EXPECT_TRUE(item.activeSelf());
    // The coin goes exactly to the vase, without the half unit of height that an appearing item
    // gets above its reaction.
    ExpectNear(item.transform().position(), {3.0f, 1.0f, 0.0f});
    EXPECT_EQ(spawn.InteractableProvider(), &provider);
}

TEST_F(ItemReactionsTest, ItemsAreUsedUpFromTheHandOrFromAContainer) {
    auto& noPlace = React<PlaceGrabableItemAndDisableInteractionOnInteract>();
    noPlace.player = &player;
    // Without a place position the reaction logs an error and stops there.
    noPlace.DoOnInteract({}).Forget();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No tiene placePosition, no hace nada."));

    FakeItem& cake = InHand("Cake");
    auto& eaten = cake.gameObject().AddComponent<FakeConsumable>();
    Engine::SceneObject& plate = Object("Plate");
    plate.transform().SetPosition({0.0f, 1.0f, 2.0f});
    auto& place = React<PlaceGrabableItemAndDisableInteractionOnInteract>();
    place.placePosition = &plate;
    place.player = &player;
    place.DoOnInteract({}).Forget();
    EXPECT_TRUE(eaten.Consumed());
    // Consumed, but still visible: the cake stays active and is moved to the plate.
    EXPECT_TRUE(cake.gameObject().activeSelf());
    ExpectNear(cake.transform().position(), {0.0f, 1.0f, 2.0f});

    auto& detector = Object("Volume").AddComponent<GrabbablesDetector>();
    Engine::SceneObject& basket = world.CreateDormant("Basket", nullptr, scene);
    auto& container = basket.AddComponent<GrabbablesContainer>();
    // The container gets its detector before it wakes, so it can take note of the items the
    // detector reports afterwards.
    container.detector = &detector;
    world.Awaken(basket);
    FakeItem& apple = Item("Apple");
    auto& appleEaten = apple.gameObject().AddComponent<FakeConsumable>();
    FakeItem& stone = Item("Stone");
    // Detection is reported by hand, so the test needs neither colliders nor physics steps.
    detector.OnDetectObject(&apple);
    detector.OnDetectObject(&stone);
    auto& consume = React<ConsumeGrabbablesContainerOnInteract>();
    consume.container = &container;
    consume.DoOnInteract({}).Forget();
    EXPECT_TRUE(appleEaten.Consumed());
    EXPECT_FALSE(apple.gameObject().activeSelf());
    // The stone has no consumable component, so emptying the container must pass over it and leave
    // it active.
    EXPECT_TRUE(stone.gameObject().activeSelf());
}

TEST_F(ItemReactionsTest, AConsumeOnceReactionGoesAfterItsFirstUseWithAnyItemInHand) {
    auto& consume = React<ConsumeCurrentGrabbableOnInteract>();
    consume.player = &player;
    consume.consumeOnce = true;
    // The Ref follows the component and turns false when it is destroyed, where a plain reference
    // would dangle.
    const Engine::Ref<ConsumeCurrentGrabbableOnInteract> alive = &consume;
    consume.DoOnInteract({}).Forget();
    Frames(1);
    // The hand was empty, so the call does not count as the one use and the reaction stays.
    EXPECT_TRUE(alive);

    FakeItem& stone = InHand("Stone");
    consume.DoOnInteract({}).Forget();
    Frames(1);
    EXPECT_FALSE(alive);
    // The stone cannot be consumed and remains in the hand, but having any item there was enough
    // to use the reaction up.
    EXPECT_EQ(grabber.current, &stone);

    auto& drop = React<DropAndDeactivateOnInteract>();
    drop.player = &player;
    drop.DoOnInteract({}).Forget();
    EXPECT_EQ(grabber.current, nullptr);
}

TEST_F(ItemReactionsTest, BulletsMoveBetweenTheWeaponInHandAndABulletStore) {
    auto& store = Object("AmmoBox").AddComponent<FakeBullets>();
    auto& recharge = React<RechargeWeaponOnInteract>();
    recharge.bulletAmountToRecharge = 5;
    recharge.player = &player;
    recharge.DoOnInteract({}).Forget();

    auto& fromStore = React<RechargeWeaponFromBulletsContainerOnInteract>();
    fromStore.bulletsContainer = &store.gameObject();
    fromStore.player = &player;
    // The store is still empty, so this asks for a recharge with 0, the middle entry in the list
    // below.
    fromStore.DoOnInteract({}).Forget();
    store.amount = 4;
    fromStore.DoOnInteract({}).Forget();
    EXPECT_EQ(recharger.recharges, (std::vector<int>{5, 0, 4}));
    // The recharge withdrew all 4 bullets, so none exist in both places.
    EXPECT_EQ(store.amount, 0);

    auto& deposit = React<DepositCurrentWeaponBulletsOnInteract>();
    deposit.bulletsContainer = &store.gameObject();
    deposit.Inject(&player);
    // A stone has no bullets to give, so the deposit has to leave the store at 0 and not fail.
    InHand("Stone");
    deposit.DoOnInteract({}).Forget();
    EXPECT_EQ(store.amount, 0);
    FakeItem& gun = InHand("Gun");
    gun.gameObject().AddComponent<FakeShooter>().bullets = 3;
    deposit.DoOnInteract({}).Forget();
    // The gun's 3 bullets arrive in the store, and the next check makes sure the gun lost them, so
    // they are moved and not copied.
    EXPECT_EQ(store.amount, 3);
    EXPECT_EQ(gun.gameObject().GetComponent<FakeShooter>()->bullets, 0);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
