/*
 * Checks a puzzle whose levers must be used in a set order, from the single use to the feedback on
 * a statue's material, the message and the reopened row. The fixture puts the puzzle and both
 * feedbacks on one object and shares the statue between them. Using a lever switches it off; once
 * the last one is used the puzzle waits a second, then either achieves the event or flashes, shows
 * the message and opens the row again. Tests follow this in steps of 0.1 seconds of game time,
 * which is why exact milliseconds can be expected. The last test covers the randomizer, which does
 * its work on waking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "foundation/interface/ListExtensions.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/puzzles/order/OrderPuzzle.h"
#include "tests/game/puzzles/PuzzleFixture.h"
#include "tests/ui/hud/FakeGameMessageView.h"

namespace Zundrel::Game::Puzzles {
namespace {

using Testing::Lines;

// The name lets Watch report a material as text; other checks compare the pointer itself.
std::shared_ptr<Engine::Material> MaterialNamed(const std::string& name) {
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    return material;
}

class OrderPuzzleTest : public ::testing::Test, protected Testing::PuzzleWorld {
protected:
    OrderPuzzleTest() {
        message = &Object("Message").AddComponent<Views::Testing::FakeGameMessageView>();
        // The message takes a second of game time, and the row stays off until it is over.
        message->showSeconds = 1.0;
        canvas.views = {message};
        renderer = &Object("Statue").AddComponent<Engine::MeshRenderer>();
        renderer->sharedMaterials = {initial};
        for (const char* name : {"Lever0", "Lever1", "Lever2"}) {
            levers.push_back(&Object(name).AddComponent<Interaction::Interactable>());
        }
        Engine::SceneObject& object = Object("OrderPuzzle");
        auto& right = object.AddComponent<RightPasswordFeedbackMaterials>();
        right.renderers = {renderer};
        right.rightMaterial = gold;
        right.eventToAchieveName = "OrderSolved";
        right.checkableEventsProvider = &events;
        right.timeAdapter = &time;
        auto& wrong = object.AddComponent<WrongPasswordFeedbackMaterials>();
        wrong.renderers = {renderer};
        wrong.initialMaterial = initial;
        wrong.neutralMaterial = neutral;
        wrong.wrongText = "Ese no es el orden";
        wrong.canvasRoot = &canvas;
        wrong.timeAdapter = &time;
        puzzle = &object.AddComponent<PasswordOfInteractables>();
        for (Interaction::Interactable* lever : levers) {
            puzzle->interactableObjects.push_back(&lever->gameObject());
        }
        // The password counts levers from 1 while Use takes indices from 0: {1, 2, 3} is solved by
        // Use({0, 1, 2}).
        puzzle->password = {1, 2, 3};
        Frames(1);
    }

    // Uses the levers in that order, one frame apart.
    void Use(const std::vector<int>& order) {
        for (int lever : order) {
            levers[static_cast<size_t>(lever)]->Interact({}).Forget();
            Frames(1);
        }
    }
    // The material the statue shows at each of the given milliseconds after now, and whether the row is on.
    Lines Watch(const std::vector<long>& at) {
        Lines seen;
        const long start = Milliseconds();
        for (long ms : at) {
            // Stops at the first frame at or after the mark. With frames of 100 ms, marks in whole
            // hundreds are met exactly. The marks must rise, since time cannot go back.
            while (Milliseconds() < start + ms) {
                Frames(1);
            }
            seen.push_back(renderer->sharedMaterials.front()->name + (RowEnabled() ? " on" : " off"));
        }
        return seen;
    }
    // One lever switched off is enough for the whole row to count as off.
    bool RowEnabled() const {
        for (const Interaction::Interactable* lever : levers) {
            if (!lever->Enabled()) {
                return false;
            }
        }
        return true;
    }

    std::shared_ptr<Engine::Material> initial = MaterialNamed("initial");
    std::shared_ptr<Engine::Material> neutral = MaterialNamed("neutral");
    std::shared_ptr<Engine::Material> gold = MaterialNamed("gold");
    Views::Testing::FakeGameMessageView* message = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    std::vector<Interaction::Interactable*> levers;
    PasswordOfInteractables* puzzle = nullptr;
};

TEST_F(OrderPuzzleTest, TheRightOrderAchievesTheEventASecondAfterTheLastUseAndLeavesTheRowOff) {
    // Lever1 is number 2 and Lever0 is number 1, so the first two uses below are right and the
    // third lever completes the order.
    puzzle->password = {2, 1, 3};
    Use({1, 0});
    EXPECT_FALSE(levers[0]->Enabled());
    EXPECT_FALSE(levers[1]->Enabled());
    EXPECT_TRUE(levers[2]->Enabled());
    levers[2]->Interact({}).Forget();
    const long used = Milliseconds();
    // The limit turns an event that never comes into a failed check instead of an endless loop.
    while (!Achieved("OrderSolved") && Milliseconds() < used + 3000) {
        Frames(1);
    }
    EXPECT_EQ(Milliseconds() - used, 1000);
    EXPECT_EQ(renderer->sharedMaterials.front(), gold);
    // Four seconds is longer than the wrong order takes to reopen the row, so a row that came back
    // on would be noticed.
    Frames(40);
    for (const Interaction::Interactable* lever : levers) {
        EXPECT_FALSE(lever->Enabled());
    }
    EXPECT_TRUE(message->messages.empty());
}

TEST_F(OrderPuzzleTest, AWrongOrderIsJudgedAfterTheLastUseThenFlashesShowsItsMessageAndReopensTheRow) {
    Use({1, 0});
    // The first use was already wrong, yet nothing is shown until all three levers have been used.
    EXPECT_FALSE(RowEnabled());
    EXPECT_EQ(renderer->sharedMaterials.front(), initial);
    // Gold is put on by hand to make the return to the initial material visible; the statue wore
    // that one already.
    renderer->sharedMaterials = {gold};
    levers[2]->Interact({}).Forget();
    // The samples fall between the changes. Gold lasts until the verdict at about 1000 ms, then
    // initial and neutral alternate twice, and the row comes back on between 2900 and 3100 ms,
    // once the message has had its second.
    EXPECT_EQ(Watch({900, 1100, 1300, 1500, 1700, 2100, 2900, 3100}),
              (Lines{"gold off", "initial off", "neutral off", "initial off", "neutral off", "initial off",
                     "initial off", "initial on"}));
    EXPECT_EQ(message->messages, (Lines{"Ese no es el orden"}));
    EXPECT_EQ(message->colors.front(), (Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    // The uses are forgotten along with the wrong order, so the next attempt starts from nothing.
    EXPECT_EQ(puzzle->Count(), 0);
    Use({0, 1, 2});
    // Use has already run one frame after the last lever, which makes 1.2 seconds and passes the
    // one second wait.
    Frames(11);
    EXPECT_TRUE(Achieved("OrderSolved"));
}

TEST_F(OrderPuzzleTest, APasswordOfAnotherLengthLeavesThePreviousOneInForce) {
    puzzle->SetPassword({3, 2});
    // There are three levers, so neither two nor four numbers can replace the password.
    puzzle->SetPassword({3, 2, 1, 4});
    EXPECT_EQ(puzzle->password, (std::vector<int>{1, 2, 3}));
    puzzle->SetPassword({3, 2, 1});
    EXPECT_EQ(puzzle->password, (std::vector<int>{3, 2, 1}));
}

TEST_F(OrderPuzzleTest, TheFeedbackOfAPuzzleDestroyedMeanwhileStopsAndLeavesTheRowAlone) {
    Use({2, 1});
    levers[0]->Interact({}).Forget();
    // Just past the verdict, so the feedback is caught in the middle of its flashing.
    Watch({1100});
    EXPECT_EQ(renderer->sharedMaterials.front(), initial);
    // The puzzle goes; its feedback components stay on the object.
    world.DestroyImmediate(*puzzle);
    // The full feedback ends after about three seconds, so anything still running would have
    // changed the statue, shown the message or opened the row by then.
    Watch({5000});
    EXPECT_EQ(renderer->sharedMaterials.front(), initial);
    EXPECT_FALSE(levers[0]->Enabled());
    EXPECT_TRUE(message->messages.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(OrderPuzzleTest, TheRandomizerSetsAShuffledOrderAndPutsEachNumberedKeyOnItsSlot) {
    // The randomizer works when it wakes, so the object stays dormant until its lists are filled.
    Engine::SceneObject& object = Dormant("RandomPuzzle");
    auto& terminal = object.AddComponent<PasswordOfInteractables>();
    auto& randomizer = object.AddComponent<PuzzleRandomizer>();
    std::vector<Engine::SceneObject*> slots;
    std::vector<Engine::SceneObject*> keys;
    for (int i = 0; i < 4; ++i) {
        terminal.interactableObjects.push_back(&Object("Button" + std::to_string(i)));
        Engine::SceneObject& slot = Object("Slot" + std::to_string(i));
        slot.transform().SetPosition({static_cast<float>(i), 1.0f, 0.0f});
        slots.push_back(&slot);
        Engine::SceneObject& key = Object("Key" + std::to_string(i + 1));
        // Far from the slots, so that a key found on a slot must have been moved there.
        key.transform().SetPosition({9.0f, 9.0f, 9.0f});
        keys.push_back(&key);
        randomizer.keysTransforms.push_back(&slot);
        randomizer.keys.push_back(&key);
    }
    Engine::Random::InitState(42);
    std::vector<int> expected{1, 2, 3, 4};
    Utils::Extensions::Shuffle(expected);
    // The same seed again, so that the randomizer draws what the shuffle above drew. This holds as
    // long as it shuffles 1 to 4 before drawing anything else.
    Engine::Random::InitState(42);
    world.Awaken(object);

    EXPECT_EQ(terminal.password, expected);
    for (size_t slot = 0; slot < 4; ++slot) {
        // Keys are numbered from 1: if the order were {3, 1, 4, 2}, slot 0 would hold Key3, which
        // is keys[2].
        const Engine::SceneObject& key = *keys[static_cast<size_t>(expected[slot] - 1)];
        EXPECT_EQ(key.ParentObject(), slots[slot]);
        EXPECT_EQ(key.transform().localPosition(), Engine::Vector3(0.0f));
        EXPECT_EQ(key.transform().position(), slots[slot]->transform().position());
    }
}

}  // namespace
}  // namespace Zundrel::Game::Puzzles
