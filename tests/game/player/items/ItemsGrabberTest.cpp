/*
 * Checks how the grabber, its arm animator and the weapons recharger take an item into the hand
 * and let it go again, mostly by stepping game time to just before and just after an expected
 * moment. MakePlayer wires the components and must run before anything is grabbed; Item creates
 * things to grab, and Held starts from a full hand. Events from the grabber and calls on the fake
 * items go into the one list `calls`, so a comparison with it checks both content and order.
 * DropItem with a token plays the drop animation on the full animator, while DropItem without one
 * releases at once.
 */
#include "game/player/items/ItemsGrabber.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/trace/Trace.h"
#include "game/player/items/ItemsGrabberAnimators.h"
#include "game/player/items/WeaponsRecharger.h"
#include "tests/game/player/items/ItemsFixture.h"

namespace Zundrel::Testing::Items {
namespace {

using Game::Interaction::IGrabbable;
using Game::Player::ItemsGrabber;
using Game::Player::ItemsGrabberAnimator;
using Game::Player::ItemsGrabberEasyAnimator;
using Game::Player::WeaponsRecharger;

// Has a name and a length but no curves; the length is what decides how long a state plays.
std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// The arms: "None" at rest, "Take" holding the item, "DropItem" back to "None" when it has played out.
std::shared_ptr<Engine::AnimatorController> Arms(float takeSeconds, float dropSeconds = 0.6f) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "None";
    Engine::AnimatorTransition back;
    back.destination = "None";
    back.hasExitTime = true;
    // A fraction of the clip, not seconds: 1.0 leaves the state once the whole clip has played.
    back.exitTime = 1.0f;
    Engine::AnimatorState none;
    none.name = "None";
    Engine::AnimatorState take;
    take.name = "Take";
    take.clip = Clip("TakeDefault", takeSeconds);  // held there until the drop or the rest
    Engine::AnimatorState drop;
    drop.name = "DropItem";
    drop.clip = Clip("DropDefault", dropSeconds);
    drop.transitions.push_back(back);
    // Copies the three states, so their clips and transitions have to be complete before this
    // line.
    layer.states = {none, take, drop};
    controller->layers.push_back(layer);
    return controller;
}

// The player's hand: the grabber with its recharger and the full arm animator (or the easy one), a hand
// to carry items in and a drop origin one unit up and ahead looking along +Z.
class ItemsGrabberTest : public ItemsFixture {
protected:
    // Creates one of the two animators and leaves the pointer to the other null. The easy one has
    // no Arms object, so `armsAnimator` and `heldOnly` stay null too and `takeSeconds` is not
    // used.
    void MakePlayer(float takeSeconds, bool easy = false) {
        Engine::SceneObject& player = Object("Player");
        hand = &Object("Hand", {0.0f, 1.5f, 0.3f}, &player);
        dropOrigin = &Object("DropOrigin", {0.0f, 1.0f, 1.0f}, &player);
        recharger = &player.AddComponent<WeaponsRecharger>();
        if (easy) {
            auto& animator = player.AddComponent<ItemsGrabberEasyAnimator>();
            animator.playerHandTransform = hand;
            easyAnimator = &animator;
        } else {
            Engine::SceneObject& arms = Object("Arms", Engine::Vector3(0.0f), &player);
            armsAnimator = &arms.AddComponent<Engine::Animator>();
            armsAnimator->runtimeAnimatorController = Arms(takeSeconds);
            heldOnly = &Object("ArmsMesh", Engine::Vector3(0.0f), &arms);
            // Starts switched off, so a test can see that a grab turns it on and that going to
            // rest turns it off.
            heldOnly->SetActive(false);
            fullAnimator = &player.AddComponent<ItemsGrabberAnimator>();
            fullAnimator->animator = armsAnimator;
            fullAnimator->playerHandTransform = hand;
            fullAnimator->timeAdapter = &time;
            fullAnimator->disableObjectsWhenNoItem = {heldOnly};
        }
        grabber = &player.AddComponent<ItemsGrabber>();
        grabber->dropItemOriginTransform = dropOrigin;
        // The two pointers have unrelated derived types, so one is cast to the shared base to give
        // the conditional a common type.
        grabber->itemsGrabberAnimator =
            easy ? static_cast<Game::Player::ItemsGrabberAbstractAnimator*>(easyAnimator) : fullAnimator;
        grabber->weaponRecharger = recharger;
        grabber->audioProvider = &audio;
        grabber->gameRestarter = &restarter;
        grabber->OnItemGrabbed().Add(
            [this](IGrabbable* item) { calls.push_back("grabbed " + item->ItemIdentifier()); });
        grabber->OnItemDropped().Add([this] { calls.push_back("dropped"); });
        // Runs after all the fields above are set, because Start may already use them.
        Frames(1);  // Start
    }
    // The child sits on the same layer as its parent, so tests can see that a layer change reaches
    // the whole item. Consumables and guns are not included; tests add them before the grab.
    FakeGrabbable& Item(const std::string& name) {
        Engine::SceneObject& o = Object(name, {2.0f, 0.0f, 2.0f});
        o.SetLayer(kItemsLayer);
        Object(name + "Child", Engine::Vector3(0.0f), &o).SetLayer(kItemsLayer);
        auto& item = o.AddComponent<FakeGrabbable>();
        item.itemName = name;
        item.log = &calls;
        return item;
    }
    // Held at once, with the calls of the grab cleared.
    FakeGrabbable& Held(const std::string& name) {
        FakeGrabbable& item = Item(name);
        grabber->FastGrabItem(&item, tokens.GetToken());
        calls.clear();
        return item;
    }
    static int LayerOf(const FakeGrabbable& item) { return item.gameObject().layer(); }
    static int ChildLayerOf(const FakeGrabbable& item) {
        // Relies on the child made in Item being the first one.
        return item.transform().GetChild(0)->Owner().layer();
    }
    // Looks at the parent alone: a hidden item, or one the grabber has already forgotten, can
    // still be in the hand by this measure.
    bool InHand(const FakeGrabbable& item) const { return item.transform().parent() == &hand->transform(); }

    Engine::SceneObject* hand = nullptr;
    Engine::SceneObject* dropOrigin = nullptr;
    Engine::SceneObject* heldOnly = nullptr;
    Engine::Animator* armsAnimator = nullptr;
    ItemsGrabberAnimator* fullAnimator = nullptr;
    ItemsGrabberEasyAnimator* easyAnimator = nullptr;
    WeaponsRecharger* recharger = nullptr;
    ItemsGrabber* grabber = nullptr;
};

TEST_F(ItemsGrabberTest, TheItemIsHandedOverAtPointFourSecondsAndShownWhenTakeHasPlayedOut) {
    MakePlayer(1.2f);
    FakeGrabbable& key = Item("Key");
    const double start = world.clock.time;
    // Negative means the event has not fired yet.
    double grabbedAt = -1.0;
    grabber->OnItemGrabbed().Add([&](IGrabbable*) { grabbedAt = world.clock.time; });
    Engine::Task<> grab = grabber->GrabItem(&key, tokens.GetToken());
    // Checked before any frame has run: GrabItem starts the arms within the call itself, up to its
    // first wait.
    EXPECT_EQ(armsAnimator->GetCurrentAnimatorStateInfo(0).name, "Take");
    EXPECT_TRUE(heldOnly->activeSelf());

    RunUntil(start + 0.35);
    EXPECT_LT(grabbedAt, 0.0);
    EXPECT_FALSE(grabber->CarryingItem());
    RunUntil(start + 0.45);
    // Time moves in 50 ms frames, so the hand-over may be seen up to one frame away from 0.4 s.
    EXPECT_NEAR(grabbedAt - start, 0.4, kFrame + 1e-3);
    EXPECT_TRUE(grabber->CarryingItem());
    EXPECT_EQ(grabber->CurrentItem(), &key);
    EXPECT_TRUE(InHand(key));
    EXPECT_FALSE(key.gameObject().activeSelf()) << "hidden until Take has played out";
    EXPECT_EQ(LayerOf(key), kOverlayLayer);
    EXPECT_EQ(ChildLayerOf(key), kOverlayLayer);
    EXPECT_EQ(audio.SoundsOf("PlaySound"), (std::vector<std::string>{"GrabItemDefault"}));

    // Take lasts 1.2 s, so 1.15 and 1.3 lie on either side of its end.
    RunUntil(start + 1.15);
    EXPECT_FALSE(grab.IsCompleted());
    EXPECT_FALSE(key.gameObject().activeSelf());
    RunUntil(start + 1.3);
    EXPECT_TRUE(key.gameObject().activeSelf());
    EXPECT_TRUE(grab.IsCompleted());
    // The fake has no arm animation unless a test sets one, which is what brings up this warning.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Este objeto no tiene animacion de brazos asignada"));
}

TEST_F(ItemsGrabberTest, ATakeShorterThanTheWaitShowsTheItemRightAfterTheHandOver) {
    // Take ends at 0.3 s, before the hand-over at 0.4 s. The hand-over is not brought forward, and
    // afterwards there is no clip left to wait for, so the item is visible by 0.5 s.
    MakePlayer(0.3f);
    FakeGrabbable& key = Item("Key");
    const double start = world.clock.time;
    Engine::Task<> grab = grabber->GrabItem(&key, tokens.GetToken());
    RunUntil(start + 0.35);
    EXPECT_FALSE(grabber->CarryingItem());
    RunUntil(start + 0.5);
    EXPECT_TRUE(grab.IsCompleted());
    EXPECT_TRUE(InHand(key));
    EXPECT_TRUE(key.gameObject().activeSelf());
}

TEST_F(ItemsGrabberTest, AnItemWithItsOwnArmAnimationPutsItOnTheArms) {
    MakePlayer(1.2f);
    FakeGrabbable& knife = Item("Knife");
    auto knifeArms = std::make_shared<Engine::AnimatorOverrideController>(Arms(0.8f));
    knife.armAnimation = knifeArms;
    grabber->GrabItem(&knife, tokens.GetToken()).Forget();
    // No frame has run since the call, so the controller is swapped before the first wait.
    EXPECT_EQ(armsAnimator->runtimeAnimatorController, knifeArms);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "animacion de brazos"));
}

TEST_F(ItemsGrabberTest, GrabbingAnotherItemDropsTheHeldOneAtOnceFirst) {
    MakePlayer(1.2f);
    FakeGrabbable& a = Held("A");
    FakeGrabbable& b = Item("B");
    grabber->GrabItem(&b, tokens.GetToken()).Forget();
    // A is released without a drop animation, and the hand stays empty until B's own hand-over 0.4
    // s later.
    EXPECT_EQ(calls, (Log{"dropped", "Drop A"}));
    EXPECT_EQ(LayerOf(a), kItemsLayer);
    EXPECT_FALSE(InHand(a));
    EXPECT_FALSE(grabber->CarryingItem());
    RunUntil(world.clock.time + 0.5);
    // With the full animator the grabber announces the item before it moves it; a fast grab does
    // it the other way round.
    EXPECT_EQ(calls, (Log{"dropped", "Drop A", "grabbed B", "ItemToHand B hidden"}));
}

TEST_F(ItemsGrabberTest, AnAnimatedDropAnnouncesAtOnceAndReleasesAfterTheDropState) {
    MakePlayer(1.2f);
    FakeGrabbable& key = Held("Key");
    const double start = world.clock.time;
    Engine::Task<> drop = grabber->DropItem(tokens.GetToken());
    EXPECT_EQ(calls, (Log{"dropped"}));
    EXPECT_TRUE(InHand(key)) << "announced before the item leaves the hand";
    EXPECT_EQ(armsAnimator->GetCurrentAnimatorStateInfo(0).name, "DropItem");

    // The release is due at about 0.7 s, so 0.65 and 0.8 fall on either side of it.
    RunUntil(start + 0.65);  // 0.1 s, then the 0.6 s state
    EXPECT_TRUE(InHand(key));
    RunUntil(start + 0.8);
    EXPECT_TRUE(drop.IsCompleted());
    EXPECT_EQ(calls, (Log{"dropped", "Drop Key"}));
    EXPECT_FALSE(InHand(key));
    EXPECT_EQ(LayerOf(key), kItemsLayer);
    EXPECT_EQ(ChildLayerOf(key), kItemsLayer);
    EXPECT_EQ(key.lastDropDirection, dropOrigin->transform().forward());
    // The drop origin is at height 1.0 and the fake places itself 0.05 below it.
    EXPECT_NEAR(key.transform().position().y, 0.95f, 1e-4f);
    EXPECT_FALSE(grabber->CarryingItem());
    EXPECT_EQ(grabber->CurrentItem(), nullptr);
    EXPECT_EQ(armsAnimator->GetCurrentAnimatorStateInfo(0).name, "None");
}

TEST_F(ItemsGrabberTest, RequestsDuringAGrabOrAnEmptyHandDropAreIgnored) {
    MakePlayer(1.2f);
    EXPECT_TRUE(grabber->DropItem(tokens.GetToken()).IsCompleted()) << "nothing in the hand";
    FakeGrabbable& a = Item("A");
    FakeGrabbable& b = Item("B");
    grabber->GrabItem(&a, tokens.GetToken()).Forget();
    Engine::Task<> second = grabber->GrabItem(&b, tokens.GetToken());
    // The second request ends at once instead of waiting its turn, and B is missing from the calls
    // at the end.
    EXPECT_TRUE(second.IsCompleted());
    // Past the hand-over at 0.4 s but before Take ends at 1.2 s: the item is in the hand while the
    // grab is still running.
    RunUntil(world.clock.time + 0.5);
    EXPECT_TRUE(grabber->DropItem(tokens.GetToken()).IsCompleted()) << "the grab still runs";
    // Now about 1.5 s in, so the grab is over; A still being held shows that the refused drop was
    // not kept for later.
    RunUntil(world.clock.time + 1.0);
    EXPECT_EQ(grabber->CurrentItem(), &a);
    EXPECT_EQ(calls, (Log{"grabbed A", "ItemToHand A hidden"}));
}

TEST_F(ItemsGrabberTest, BeingHitDuringAGrabDropsTheItemOnlyOnceItIsInTheHand) {
    MakePlayer(1.2f);
    FakeGrabbable& key = Item("Key");
    const double start = world.clock.time;
    grabber->GrabItem(&key, tokens.GetToken()).Forget();
    RunUntil(start + 0.2);
    // Comes at 0.2 s, before the hand-over. It drops nothing and does not cancel the grab either,
    // as the item arrives as usual.
    grabber->DropItem().Forget();
    EXPECT_TRUE(calls.empty()) << "before the hand-over nothing is dropped";
    RunUntil(start + 0.6);
    ASSERT_TRUE(grabber->CarryingItem());
    // At 0.6 s the grab is still playing Take. A drop with a token would be ignored here, but the
    // one without releases the item at once.
    Engine::Task<> quick = grabber->DropItem();
    EXPECT_TRUE(quick.IsCompleted());
    EXPECT_EQ(calls, (Log{"grabbed Key", "ItemToHand Key hidden", "dropped", "Drop Key"}));
    EXPECT_FALSE(grabber->CarryingItem());
    EXPECT_FALSE(heldOnly->activeSelf()) << "the arms went to rest";
}

TEST_F(ItemsGrabberTest, ConsumingTheItemInTheHandEmptiesItOnce) {
    MakePlayer(1.2f);
    FakeGrabbable& bottle = Item("Bottle");
    // Added before the grab, so the grabber can find it and listen to it.
    auto& consumable = bottle.gameObject().AddComponent<FakeConsumable>();
    grabber->FastGrabItem(&bottle, tokens.GetToken());
    calls.clear();
    consumable.Consume(false);
    // The item leaves before the announcement here, the reverse of an ordinary drop.
    EXPECT_EQ(calls, (Log{"Drop Bottle", "dropped"}));
    EXPECT_FALSE(grabber->CarryingItem());
    // Consume(false) does not switch the object off, and the fake's Drop leaves it active, so it
    // is the grabber that hides a used-up item.
    EXPECT_FALSE(bottle.gameObject().activeSelf());

    calls.clear();
    grabber->FastGrabItem(&Item("Key"), tokens.GetToken());
    // Without this the second Consume would return early and fire no event, and the check below
    // would pass without proving anything.
    consumable.SetConsumed(false);
    consumable.Consume(false);
    EXPECT_EQ(calls, (Log{"ItemToHandFast Key", "grabbed Key"}))
        << "a consumable that left the hand is not heard";
}

TEST_F(ItemsGrabberTest, AFastGrabDropsTheHeldItemAndShowsTheNewOneAtOnce) {
    MakePlayer(1.2f);
    Held("A");
    FakeGrabbable& b = Item("B");
    grabber->FastGrabItem(&b, tokens.GetToken());
    EXPECT_EQ(calls, (Log{"dropped", "Drop A", "ItemToHandFast B", "grabbed B"}));
    EXPECT_TRUE(InHand(b));
    // The fake switches itself off in ItemToHandFast, so the grabber must have turned it back on.
    EXPECT_TRUE(b.gameObject().activeSelf());
    EXPECT_EQ(LayerOf(b), kOverlayLayer);
}

TEST_F(ItemsGrabberTest, PausingDuringTakeHoldsTheSequence) {
    MakePlayer(1.2f);
    FakeGrabbable& key = Item("Key");
    grabber->GrabItem(&key, tokens.GetToken()).Forget();
    // Four frames are 0.2 s, halfway to the hand-over. The 40 paused frames must add nothing, and
    // six more bring game time to 0.5 s. Frames is used because RunUntil would not end while the
    // clock stands still.
    Frames(4);
    world.clock.timeScale = 0.0f;
    Frames(40);
    EXPECT_FALSE(grabber->CarryingItem());
    EXPECT_EQ(armsAnimator->GetCurrentAnimatorStateInfo(0).name, "Take");
    world.clock.timeScale = 1.0f;
    Frames(6);
    EXPECT_TRUE(grabber->CarryingItem());
}

TEST_F(ItemsGrabberTest, TheEndOfTheGameEmptiesTheHandAndLeavesTheItemWhereItIs) {
    MakePlayer(1.2f);
    FakeGrabbable& key = Held("Key");
    restarter.EndGame();
    EXPECT_FALSE(grabber->CarryingItem());
    EXPECT_EQ(grabber->CurrentItem(), nullptr);
    // The grabber just forgets the item: it is neither dropped nor announced, and stays a child of
    // the hand.
    EXPECT_TRUE(InHand(key));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ItemsGrabberTest, TheEasyAnimatorHandsOverWhenTheItemHasMovedAndDropsAtOnce) {
    MakePlayer(0.0f, true);
    FakeGrabbable& key = Item("Key");
    key.toHandSeconds = 0.25f;
    const double start = world.clock.time;
    Engine::Task<> grab = grabber->GrabItem(&key, tokens.GetToken());
    // No "hidden" in the line: the easy animator lets the item be seen travelling, and "grabbed"
    // follows once its 0.25 s move is over.
    EXPECT_EQ(calls, (Log{"ItemToHand Key"}));
    RunUntil(start + 0.2);
    EXPECT_FALSE(grabber->CarryingItem());
    RunUntil(start + 0.35);
    EXPECT_TRUE(grab.IsCompleted());
    EXPECT_EQ(grabber->CurrentItem(), &key);
    EXPECT_TRUE(key.gameObject().activeSelf());

    Engine::Task<> drop = grabber->DropItem(tokens.GetToken());
    // Done at once even with a token, since the easy animator has no drop state to play.
    EXPECT_TRUE(drop.IsCompleted());
    EXPECT_EQ(calls, (Log{"ItemToHand Key", "grabbed Key", "dropped", "Drop Key"}));
}

TEST_F(ItemsGrabberTest, GrabsAndDropsGoToTheTrace) {
    // Created before the player so that it is already capturing when the grab and the drop happen.
    Engine::TraceCapture trace;
    MakePlayer(1.2f);
    // This is a fast grab and the drop below is the quick one, so both short paths have to write
    // to the trace.
    Held("Key");
    grabber->DropItem().Forget();
    ASSERT_EQ(trace.OfKind("items", "Grabbed").size(), 1u);
    EXPECT_EQ(trace.OfKind("items", "Grabbed")[0]["values"]["item"], "Key");
    EXPECT_EQ(trace.OfKind("items", "Dropped").size(), 1u);
}

// --- the weapon in the hand

TEST_F(ItemsGrabberTest, TheLastRechargeableItemTakenIsTheOneRecharged) {
    MakePlayer(1.2f);
    FakeGrabbable& first = Item("Gun1");
    auto& gun1 = first.gameObject().AddComponent<FakeGun>();
    FakeGrabbable& second = Item("Gun2");
    auto& gun2 = second.gameObject().AddComponent<FakeGun>();
    grabber->FastGrabItem(&first, tokens.GetToken());
    // The test sets no weapon itself; the grabber passes it on through the `weaponRecharger` set
    // in MakePlayer.
    EXPECT_EQ(recharger->CurrentWeapon(), &gun1);
    grabber->FastGrabItem(&second, tokens.GetToken());
    recharger->RechargeCurrentWeapon(nullptr, 6);
    EXPECT_EQ(gun1.recharges, 0);
    EXPECT_EQ(gun2.recharges, 1);
    EXPECT_EQ(gun2.lastAmount, 6);
}

TEST_F(ItemsGrabberTest, AGunThatLeftTheHandIsNoLongerRecharged) {
    struct Case {
        const char* how;
        void (*leave)(ItemsGrabber&, FakeGrabbable&);
    };
    // The functions are plain pointers, so their lambdas cannot capture the fixture. Ending the
    // game needs `restarter`, so that entry does nothing and the loop handles it by comparing
    // `how`; the two texts must stay equal.
    const Case cases[] = {
        {"quick drop", [](ItemsGrabber& g, FakeGrabbable&) { g.DropItem().Forget(); }},
        {"consumed",
         [](ItemsGrabber&, FakeGrabbable& item) { item.GetComponent<FakeConsumable>()->Consume(true); }},
        {"end of game", [](ItemsGrabber&, FakeGrabbable&) {}},
    };
    MakePlayer(1.2f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The player is shared by all cases, so the error lines of the previous pass must go
        // before the count below.
        log.Clear();
        FakeGrabbable& item = Item("Gun");
        auto& gun = item.gameObject().AddComponent<FakeGun>();
        item.gameObject().AddComponent<FakeConsumable>();
        grabber->FastGrabItem(&item, tokens.GetToken());
        c.leave(*grabber, item);
        if (std::string(c.how) == "end of game") {
            restarter.EndGame();
        }
        recharger->RechargeCurrentWeapon();
        recharger->RechargeCurrentWeapon(nullptr, 3);
        EXPECT_EQ(gun.recharges, 0);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u) << "one error line per call";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 "El weapons recharger no tiene arma. No deberia pasar esto nunca!"));
    }
}

TEST_F(ItemsGrabberTest, AnAnimatedDropKeepsTheGunRechargeableUntilItLeavesTheHand) {
    MakePlayer(1.2f);
    FakeGrabbable& item = Item("Gun");
    auto& gun = item.gameObject().AddComponent<FakeGun>();
    grabber->FastGrabItem(&item, tokens.GetToken());
    grabber->DropItem(tokens.GetToken()).Forget();
    // No frame has run since the drop began, so the gun is still the current weapon.
    recharger->RechargeCurrentWeapon();
    EXPECT_EQ(gun.recharges, 1) << "still in the hand while the arm starts the drop";
    // Well past the 0.7 s an animated drop takes, so the next recharge finds no weapon and the
    // count stays at 1.
    RunUntil(world.clock.time + 1.0);
    recharger->RechargeCurrentWeapon();
    EXPECT_EQ(gun.recharges, 1);
}

}  // namespace
}  // namespace Zundrel::Testing::Items
