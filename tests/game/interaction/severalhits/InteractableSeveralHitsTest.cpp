/*
 * Tests an interactable that counts blows: those short of the count run the hit consequences on it
 * and its active children, and the blow that reaches the count runs the ordinary reactions instead
 * and restarts the count. Consequences and reactions write to one shared list of lines, so the
 * tests check order as well as occurrence. A second fixture checks that hit reactions wait for one
 * another, using an animation clip of known length.
 */
#include "game/interaction/interactables/severalhits/InteractableSeveralHits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "game/interaction/interface/IHitInteractableConsequence.h"
#include "game/interaction/reactions/hits/HitReactions.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

// A hit consequence that notes itself; it can take some game time or fail.
class NotedConsequence final : public Engine::Component, public IHitInteractableConsequence {
public:
    Testing::Lines* lines = nullptr;
    std::string label;
    double seconds = 0.0;
    bool fails = false;

    // The line is written before the delay, so a hit shows up as soon as it starts. A failure is
    // thrown after the delay and ends up in the task.
    Engine::Task<> OnHitInteractable(Engine::CancellationToken token) override {
        lines->push_back("hit " + label);
        if (seconds > 0.0) {
            co_await Engine::Delay(Engine::Seconds(seconds), token);
        }
        if (fails) {
            throw std::runtime_error(label + " broke");
        }
    }
};

// A board that needs three blows; its consequences sit on it and on two children, one of them switched off.
class InteractableSeveralHitsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    InteractableSeveralHitsTest() {
        Engine::SceneObject& board = Object("Board");
        // The number of hits is left at the component's default, which has to be three for the
        // first and third tests to hold.
        hits = &board.AddComponent<InteractableSeveralHits>();
        Consequence(board, "board");
        Consequence(Object("Splinters", &board), "splinters");
        Engine::SceneObject& hidden = Object("Hidden", &board);
        Consequence(hidden, "hidden");
        hidden.SetActive(false);
        Reaction(board, "gives way");
    }
    NotedConsequence& Consequence(Engine::SceneObject& object, const char* label) {
        auto& consequence = object.AddComponent<NotedConsequence>();
        consequence.lines = &lines;
        consequence.label = label;
        return consequence;
    }
    // Drops the task and runs one frame, which is enough for consequences without a delay. Tests
    // that need the task or overlapping hits call Interact() themselves.
    void Strike() {
        hits->Interact({}).Forget();
        Frames(1);
    }

    InteractableSeveralHits* hits = nullptr;
};

// Blows one and two run the consequences, the third runs only the reaction and sets the count back
// to 0, and the fourth counts as 1 again. The hidden child never writes a line.
TEST_F(InteractableSeveralHitsTest, HitsShortOfTheCountRunTheActiveConsequencesAndTheLastOneResponds) {
    for (int i = 0; i < 4; ++i) {
        Strike();
    }
    EXPECT_EQ(lines, (Testing::Lines{"hit board", "hit splinters", "hit board", "hit splinters",
                                     "gives way start", "gives way end", "hit board", "hit splinters"}));
    EXPECT_EQ(hits->currentHits, 1);
}

// With 1, 0 or -2 as the count, every blow already reaches it, so no consequence line may appear.
TEST_F(InteractableSeveralHitsTest, ACountOfOneOrLessRespondsEveryTime) {
    for (const int count : {1, 0, -2}) {
        SCOPED_TRACE(count);
        lines.clear();
        hits->hitsToInteract = count;
        Strike();
        Strike();
        EXPECT_EQ(lines,
                  (Testing::Lines{"gives way start", "gives way end", "gives way start", "gives way end"}));
    }
}

// The second interaction starts while the first hit's one-second consequence is still running, and
// both are counted at once. The next blow is therefore the third: it responds, switches the
// component off and resets the count.
TEST_F(InteractableSeveralHitsTest, ADisablingResponseEndsTheHitsAndInteractionsDuringAHitCountToo) {
    hits->disableOnInteract = true;
    world.FindObjectByName("Board")->GetComponent<NotedConsequence>()->seconds = 1.0;
    hits->Interact({}).Forget();
    hits->Interact({}).Forget();
    Frames(1);
    EXPECT_EQ(hits->currentHits, 2);
    // Lets both slow consequences finish before the blow that responds.
    Seconds(2.5);
    Strike();
    EXPECT_FALSE(hits->Enabled());
    // A blow on the disabled component must neither respond again nor raise the count from 0.
    Strike();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "gives way end"), 1);
    EXPECT_EQ(hits->currentHits, 0);
}

TEST_F(InteractableSeveralHitsTest, AFailingConsequenceEndsThatHitButTheHitIsCounted) {
    world.FindObjectByName("Board")->GetComponent<NotedConsequence>()->fails = true;
    // The task is kept here, because the fault can be read only from it.
    Engine::Task<bool> hit = hits->Interact({});
    Frames(1);
    EXPECT_TRUE(hit.IsFaulted());
    // The board's consequence comes first and throws, so the splinters never get their turn.
    EXPECT_EQ(lines, (Testing::Lines{"hit board"}));
    EXPECT_EQ(hits->currentHits, 1);
}

// A hit whose animation takes 1.5 s holds up the sound that follows it.
struct GameTime {
    // Held in a base class listed before the world, so it is built first and destroyed last,
    // outliving the components that point to it.
    Utils::Testing::FakeTimeAdapter time;
};
class HitReactionsTest : public ::testing::Test, protected GameTime, protected Testing::InteractionWorld {};

TEST_F(HitReactionsTest, TheSoundAfterAnAnimationStartsWhenTheClipIsOver) {
    Engine::SceneObject& lock = Object("Lock");
    auto& hits = lock.AddComponent<InteractableSeveralHits>();
    auto& animator = lock.AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto knock = std::make_shared<Engine::AnimationClip>();
    knock->name = "Knock";
    // The sound must still be silent at 1.4 s and must have played by 1.6 s, which brackets the
    // end of the clip.
    knock->length = 1.5f;
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {Engine::AnimatorState{"Knock", knock, 1.0f, "", {}}};
    controller->layers.push_back(layer);
    animator.runtimeAnimatorController = controller;
    // The reactions are added in the order animation, particles, sound, which puts the sound
    // behind the animation it has to wait for.
    auto& animation = lock.AddComponent<AnimationOnHitInteractable>();
    animation.animation = &animator;
    animation.timeAdapter = &time;
    auto& particles = lock.AddComponent<ParticlesOnHitInteractable>();
    particles.ps = &Object("Dust", &lock).AddComponent<Engine::ParticleEffect>();
    auto& sound = lock.AddComponent<PlaySoundOnHitInteractable>();
    sound.soundName = "Knock";
    sound.audioProvider = &audio;

    hits.Interact({}).Forget();
    Seconds(1.4);
    EXPECT_TRUE(audio.Played().empty());
    Seconds(0.2);
    EXPECT_EQ(audio.Played(), std::vector<std::string>{"Knock"});
    EXPECT_TRUE(particles.ps->isPlaying());
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
