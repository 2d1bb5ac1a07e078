/*
 * Checks the item components that raise an event and pass it on to reactions on the same object:
 * collisions, fills, consumption and crafting. Each test puts its component on an inactive item,
 * sets its fields, calls Ready to add a noting reaction and start everything, and then subscribes
 * to the component's event. Listener and reaction write into the same lines, so their order is
 * checked along with their number. The tests also follow the state kept between calls, such as
 * fill counts, the consumed mark and the chosen craft variant.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/items/Grabbable.h"
#include "game/interaction/items/triggers/ItemTriggerOwners.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// Notes every trigger it hears into the shared lines.
class NotingReactions final : public Engine::Component,
                              public IOnCollision,
                              public IOnFill,
                              public IOnConsume,
                              public IOnCraft {
public:
    // Has to be set before the first trigger arrives, since the handlers use it without a null
    // check; Ready does so before switching the item on.
    Lines* lines = nullptr;
    void DoOnCollision(const Engine::Collision&) override { lines->push_back("collision reaction"); }
    void DoOnFill(const std::string& eventName) override { lines->push_back("fill reaction " + eventName); }
    void DoOnConsume() override { lines->push_back("consume reaction"); }
    void DoOnCraft() override { lines->push_back("craft reaction"); }
};

class ItemTriggerOwnersTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // Kept inactive so that a test can add components and fill in their fields before Ready
    // switches them on.
    ItemTriggerOwnersTest() { item.SetActive(false); }

    // Switches the item on once its components are in place, adds the noting reaction last and runs a
    // frame so everything has started.
    void Ready() {
        item.AddComponent<NotingReactions>().lines = &lines;
        item.SetActive(true);
        Frames(1);
    }

    CheckableEvents::CheckableEventsProvider events;
    Engine::SceneObject& item = Object("Pan");
};

// One hit straight down at the given speed; heard tells whether both the event and the reaction
// must be noted, or neither.
struct HitCase {
    const char* label;
    bool fireEventsEnabled;
    float speed;
    bool heard;
};

TEST_F(ItemTriggerOwnersTest, AHitCountsFromTheMinimumSpeedUpWhileCollisionEventsAreOn) {
    auto& body = item.AddComponent<Engine::Rigidbody>();
    auto& collisionable = item.AddComponent<Collisionable>();
    collisionable.minVelocityForEvent = 2.0f;
    Ready();
    EXPECT_TRUE(body.isKinematic) << "kinematic from the start by default";
    body.isKinematic = false;
    collisionable.OnCollision().Add([this](const Engine::Collision&) { lines.push_back("collision event"); });

    for (const HitCase& c :
         {HitCase{"at the minimum", true, 2.0f, true}, HitCase{"slower", true, 1.9f, false},
          HitCase{"switched off", false, 50.0f, false}}) {
        SCOPED_TRACE(c.label);
        lines.clear();
        collisionable.fireEventsEnabled = c.fireEventsEnabled;
        // The collision passed in is a default one, so the deciding speed has to come from the
        // body. With a minimum of 2.0, a speed of 2.0 counts and 1.9 does not.
        body.SetVelocity({0.0f, -c.speed, 0.0f});
        collisionable.OnCollisionEnter(Engine::Collision{});
        EXPECT_EQ(lines, c.heard ? (Lines{"collision event", "collision reaction"}) : Lines{});
    }
}

TEST_F(ItemTriggerOwnersTest, FillsCountByNameAndAnEmptyingResetsTheCountsAndTheColour) {
    auto& liquid = Object("Liquid").AddComponent<Engine::MeshRenderer>();
    // Given a colour unlike the start and fill colours, so a write to the shared asset instead of
    // the renderer's own material would show.
    auto shared = std::make_shared<Engine::Material>();
    shared->color = {0.1f, 0.2f, 0.3f, 1.0f};
    liquid.sharedMaterials = {shared};
    auto& fillable = item.AddComponent<Fillable>();
    fillable.audioProvider = &audio;
    fillable.liquidRenderer = &liquid;
    fillable.startColor = {0.0f, 0.0f, 1.0f, 1.0f};
    // The third field is the name that Fill matches and the last is the count. Two oil fills
    // therefore end with counts of 0 and 2.
    fillable.fillEvents = {{"Water", {0.0f, 0.0f, 1.0f, 1.0f}, "FillWater", 0},
                           {"Oil", {1.0f, 1.0f, 0.0f, 1.0f}, "FillOil", 0}};
    Ready();
    fillable.OnFill().Add([this](const std::string& name) { lines.push_back("fill event " + name); });
    fillable.OnUnFill().Add([this] { lines.push_back("unfill event"); });

    fillable.Fill("FillOil");
    fillable.Fill("FillOil");
    fillable.Fill("fillwater");
    // A matched fill reaches the reaction before the event's listeners, the reverse of the order
    // for collisions, consumption and crafting.
    EXPECT_EQ(lines, (Lines{"fill reaction FillOil", "fill event FillOil", "fill reaction FillOil",
                            "fill event FillOil", "fill event fillwater"}))
        << "a name without its entry (names are case-sensitive) raises only the event";
    EXPECT_EQ(fillable.FillEvents()[0].count, 0);
    EXPECT_EQ(fillable.FillEvents()[1].count, 2);
    EXPECT_TRUE(log.Contains("Fill event fillwater"));

    lines.clear();
    // Painted with the oil colour by hand, so the start colour found afterwards can only come from
    // UnFill.
    liquid.material().color = {1.0f, 1.0f, 0.0f, 1.0f};
    fillable.UnFill();
    EXPECT_EQ(fillable.FillEvents()[1].count, 0);
    EXPECT_EQ(fillable.GetColor(), fillable.StartColor());
    EXPECT_EQ(shared->color, (Engine::Color{0.1f, 0.2f, 0.3f, 1.0f})) << "the shared material is untouched";
    // Asserted because the next lines index the first call. A single call in total also shows that
    // the three fills made no sound.
    ASSERT_EQ(audio.calls.size(), 1u);
    EXPECT_EQ(audio.calls[0].method, "PlaySound");
    EXPECT_EQ(audio.calls[0].sound, "EmptyLiquid");
    EXPECT_EQ(lines, (Lines{"unfill event"}));
}

TEST_F(ItemTriggerOwnersTest, AnItemIsConsumedOnceAndItsInteractableSwitchedOff) {
    auto& interactable = item.AddComponent<Interactable>();
    auto& consumable = item.AddComponent<Consumable>();
    Ready();
    // The listener notes the interactable's state at the moment it runs, which shows that the
    // event comes before the switch-off.
    consumable.OnConsume().Add([this, &interactable] {
        lines.push_back(std::string("consume event, interactable ") +
                        (interactable.Enabled() ? "on" : "off"));
    });

    consumable.Consume(false);
    EXPECT_EQ(lines, (Lines{"consume event, interactable on", "consume reaction"}));
    EXPECT_FALSE(interactable.Enabled());
    EXPECT_TRUE(item.activeSelf());
    // True asks for the item to be deactivated too, but it is already consumed, so the call ends
    // before that.
    consumable.Consume(true);
    EXPECT_EQ(lines.size(), 2u) << "a second consume does nothing, whatever it asks";
    EXPECT_TRUE(item.activeSelf());

    // Clearing the mark allows another round: two more lines make 4, and this time the item is
    // switched off.
    consumable.SetConsumed(false);
    consumable.Consume(true);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_FALSE(item.activeSelf());
}

TEST_F(ItemTriggerOwnersTest, TheAchievedVariantOfLowestPriorityDressesTheHandAndFailedOnesHide) {
    auto& grabbable = item.AddComponent<Grabbable>();
    auto& crafteable = item.AddComponent<Crafteable>();
    crafteable.checkableEventsProvider = &events;
    auto plainAnimator = std::make_shared<Engine::AnimatorOverrideController>();
    auto litAnimator = std::make_shared<Engine::AnimatorOverrideController>();
    Engine::SceneObject& plain = Object("Plain", &item);
    Engine::SceneObject& lit = Object("Lit", &item);
    Engine::SceneObject& plainGrab = Object("PlainGrab", &item);
    Engine::SceneObject& litGrab = Object("LitGrab", &item);
    plain.SetActive(false);
    lit.SetActive(false);
    // The last field is the priority, and the lower number wins: the lit torch with 1 takes the
    // hand over from the plain one with 2, although it is listed second.
    crafteable.craftItems = {{"TorchCrafted", &plain, plainAnimator, &plainGrab, 2},
                             {"TorchLit", &lit, litAnimator, &litGrab, 1}};
    Ready();
    crafteable.OnCraft().Add([this] { lines.push_back("craft event"); });

    events.GetCheckableEvent("TorchCrafted")->Achieve();
    EXPECT_TRUE(plain.activeSelf());
    EXPECT_EQ(grabbable.itemAnimator, plainAnimator);
    events.GetCheckableEvent("TorchLit")->Achieve();
    EXPECT_TRUE(plain.activeSelf() && lit.activeSelf()) << "both variants show";
    EXPECT_EQ(grabbable.itemAnimator, litAnimator);
    EXPECT_EQ(grabbable.offsetOnGrab.Get(), &litGrab);

    // The lit variant fails first and gives the hand back to the plain one, which is therefore the
    // look that remains after the second failure.
    events.GetCheckableEvent("TorchLit")->Fail();
    events.GetCheckableEvent("TorchCrafted")->Fail();
    EXPECT_FALSE(plain.activeSelf() || lit.activeSelf());
    EXPECT_EQ(grabbable.itemAnimator, plainAnimator) << "with no variant left the hand keeps its last look";

    crafteable.Craft();
    // The lines were not cleared since Ready, so two entries also show that achieving or failing a
    // variant raised no craft of its own.
    EXPECT_EQ(lines, (Lines{"craft event", "craft reaction"}));

    // The events provider belongs to the fixture and outlives the item, so the item must drop its
    // subscriptions when destroyed; otherwise the next line would call into a dead component.
    world.DestroyImmediate(item);
    events.GetCheckableEvent("TorchLit")->Achieve();  // nobody listens any more
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
