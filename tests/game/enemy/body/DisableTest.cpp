/*
 * Runs the timed disabling of an enemy against a simulated clock and compares the notes of when
 * the facade and the AI go off and come back. The fixture wires life, AI switch, facade and timed
 * disabler on one enemy, and the event handlers write to a shared list. The timing tests start a
 * disable, let seconds pass, cut it short or lengthen it, and check the whole list. The last two
 * tests leave the timer aside: one switches the AI directly to see an interactable follow it, the
 * other covers curing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemy/body/disable/CureAndRelease.h"
#include "game/enemy/body/disable/EnemyTemporarilyDisabler.h"
#include "game/interaction/interface/IInteractable.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"
#include "tests/game/interaction/FakeGrabbable.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using Abilities::EnemyDisabler;
using Abilities::EnemyTemporarilyDisabler;
using Testing::Lines;

class FakeInteractable final : public Engine::Component, public Interaction::IInteractable {
public:
    // Starts open, so finding it closed after the starts have run proves that the opener closed
    // it.
    bool enabled = true;
    Engine::Event<> onInteract, onBegin;
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return onInteract; }
    Engine::Event<>& OnInteractionBegin() override { return onBegin; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override { return Engine::FromResult(true); }
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken) override {
        return Engine::FromResult(true);
    }
    void StopInteraction() override {}
};

// Joins the fake to a component, so that it can be attached to a scene object and found there.
class GrabbableComponent final : public Engine::Component, public Interaction::Testing::FakeGrabbable {};

// An enemy with its life, AI switch, facade and timed disabler; every step is noted with its time.
class DisableTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    DisableTest() {
        Engine::SceneObject& enemy = Object("Guard");
        life = &enemy.AddComponent<KillableEnemy>();
        life->player = player;
        life->timeAdapter = &time;
        disabler = &enemy.AddComponent<EnemyDisabler>();
        facade = &Facade(enemy);
        // Without a list the fake adds no lines of its own, and the tests can compare the list as
        // a whole.
        facade->lines = nullptr;
        temporary = &enemy.AddComponent<EnemyTemporarilyDisabler>();
        temporary->enemyAnimatorAbility = &enemy;
        temporary->enemyDisabler = disabler;
        temporary->killableEnemy = life;
        temporary->player = player;
        temporary->timeAdapter = &time;
        temporary->gameRestarter = &restarter;
        temporary->cutsceneManager = &cutscenes;
        // The handlers are attached before the starts run, and the tests expect the first line to
        // come from the disable, so starting must raise none of these three events.
        disabler->OnDisableAI().Add([this] { Note("AI off"); });
        disabler->OnEnableAI().Add([this] { Note("AI on"); });
        temporary->OnTemporarilyDisabled().Add([this](bool on) { Note(on ? "disabled" : "not disabled"); });
        world.RunStarts();
    }

    // "<seconds> <what>", the seconds rounded to tenths.
    void Note(const std::string& what) {
        // Whole tenths are split with integer arithmetic: 30.16 s gives 302, which is written as
        // "30.2".
        const long tenths = std::lround(world.clock.time * 10.0);
        lines.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " " + what);
    }
    void Disable(std::optional<float> seconds = std::nullopt, Engine::CancellationToken token = {}) {
        // The coroutine outlives this call, so the lambda captures nothing: captures would die
        // with the lambda at the end of Disable. Duration and token are passed by value and live
        // in the coroutine's own frame; the component is a reference and must stay alive while the
        // disable runs.
        auto run = [](EnemyTemporarilyDisabler& d, std::optional<float> s,
                      Engine::CancellationToken t) -> Engine::Task<> {
            if (s) {
                co_await d.DisableTemp(*s, t);
            } else {
                co_await d.DisableTemp(t);
            }
        };
        // Nobody awaits the task. It runs at once up to its first wait, which is why a test can
        // find the facade disabled right after the call.
        run(*temporary, seconds, token).Forget();
    }

    KillableEnemy* life = nullptr;
    EnemyDisabler* disabler = nullptr;
    Testing::FakeEnemyAnimator* facade = nullptr;
    EnemyTemporarilyDisabler* temporary = nullptr;
};

TEST_F(DisableTest, TheDefaultDisableKeepsTheAIOffThirtySecondsThenFreesTheFacadeWalksAndThinks) {
    Disable();
    EXPECT_TRUE(facade->disabled);
    // Stops just short of the thirty seconds, to show that nothing is released early; the next
    // second covers both steps of the release.
    Seconds(29.9);
    EXPECT_EQ(lines, (Lines{"0.0 disabled", "0.0 AI off"}));
    Seconds(1.0);
    EXPECT_EQ(lines, (Lines{"0.0 disabled", "0.0 AI off", "30.2 not disabled", "30.5 AI on"}));
    EXPECT_FALSE(facade->disabled);
}

TEST_F(DisableTest, ACutsceneBegunMidwayLengthensTheDisableToFortyTwoSeconds) {
    Cutscene("Arrival", 12.0f);
    Disable();
    Seconds(10.0);
    cutscenes.Begin("Arrival");
    // The cutscene's 12 s are added to the default 30 s. The run ends at 10 + 32.5 = 42.5 s, just
    // when the AI is due back.
    Seconds(32.5);
    EXPECT_EQ(lines, (Lines{"0.0 disabled", "0.0 AI off", "42.2 not disabled", "42.5 AI on"}));
}

TEST_F(DisableTest, EndsOfTheDisable) {
    struct Case {
        const char* name;
        std::function<void()> cut;
        Lines expected;
    };
    // The last case holds this variable by reference, so it cancels whichever source the loop has
    // put here, not the one that existed when the list was built.
    Engine::CancellationTokenSource caller;
    const std::vector<Case> cases = {
        {"the enemy is killed",
         [this] { life->Die(false); },
         {"0.0 disabled", "0.0 AI off", "2.2 not disabled"}},
        {"the game ends",
         [this] { restarter.EndGame(); },
         {"0.0 disabled", "0.0 AI off", "2.2 not disabled", "2.5 AI on"}},
        {"the player dies",
         [this] {
             // The flag changes before the event, so a listener that reads it already sees a dead
             // player.
             player->alive = false;
             player->onKilledByEnemy.Invoke();
         },
         {"0.0 disabled", "0.0 AI off", "2.2 not disabled"}},
        // The caller's cut still frees the facade; the next start of the AI brings it back.
        {"the caller's token",
         [&caller] { caller.Cancel(); },
         {"0.0 disabled", "0.0 AI off", "2.1 not disabled"}},
    };
    // The cases share one enemy, so each round must undo what the last one left: the notes, the
    // clock, a dead enemy or player and a cancelled source. The AI may still be off from the round
    // before, yet "AI off" is expected again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        world.clock.time = 0.0;
        life->Init(Engine::CancellationToken::None());
        player->alive = true;
        caller = Engine::CancellationTokenSource();
        Disable(std::nullopt, caller.Token());
        Seconds(2.0);
        c.cut();
        // Two seconds leave room for a late "AI on", so its absence from three of the lists is
        // really tested.
        Seconds(2.0);
        EXPECT_EQ(lines, c.expected);
        EXPECT_FALSE(facade->disabled);
    }
}

TEST_F(DisableTest, TheInteractableOpensOnlyWhileTheAIIsOffUntilFirstUsed) {
    Engine::SceneObject& item = Object("Keys");
    auto& interactable = item.AddComponent<FakeInteractable>();
    auto& grabbable = item.AddComponent<GrabbableComponent>();
    auto& opener = Object("Opener").AddComponent<EnableInteractableOnDisableAI>();
    opener.interactable = &item;
    opener.enemyDisabler = disabler;
    world.RunStarts();
    EXPECT_FALSE(interactable.enabled);
    disabler->DisableAI();
    EXPECT_TRUE(interactable.enabled);
    disabler->EnableAI();
    EXPECT_FALSE(interactable.enabled);
    disabler->DisableAI();
    // The grab comes while the item is open; from then on, turning the AI back on no longer closes
    // it.
    grabbable.onGrab.Invoke();
    disabler->EnableAI();
    EXPECT_TRUE(interactable.enabled) << "after the first grab it keeps its last state";
}

class CountingCurable final : public Engine::Component, public IEnemyCurable {
public:
    int cures = 0;
    void Cure() override { ++cures; }
};

TEST_F(DisableTest, ACureReplacesTheEnemyOnceAndCureVolumesCureWhatTheyTouch) {
    auto& curable = life->gameObject().AddComponent<EnemyCurableReplace>();
    world.RunStarts();
    // No replacement is set, so the cure has to log the empty field and still finish with the
    // enemy dead and hidden.
    curable.Cure();
    Seconds(0.5);
    EXPECT_FALSE(life->IsAlive());
    EXPECT_FALSE(life->gameObject().activeSelf()) << "hidden even without a replacement";
    EXPECT_TRUE(log.Contains("field 'replacement'"));
    EXPECT_FALSE(curable.canCure);
    // Emptied so that the next check sees only what the second cure would log.
    log.Clear();
    curable.Cure();
    Seconds(0.5);
    EXPECT_FALSE(log.Contains("field 'replacement'")) << "a second cure does nothing";

    Engine::SceneObject& body = Object("Body");
    auto& collider = body.AddComponent<Engine::BoxCollider>();
    auto& counting = body.AddComponent<CountingCurable>();
    auto& volume = Object("Fountain").AddComponent<CureEnemyOnTriggerEnter>();
    // The trigger is called by hand, so no physics has to run. The body's curable is found from
    // the collider that entered.
    volume.OnTriggerEnter(collider);
    volume.OnTriggerEnter(
        *Object("Rock").AddComponent<Engine::BoxCollider>().GetComponent<Engine::Collider>());
    // The rock has nothing to cure: its touch must pass quietly and leave the count at 1.
    EXPECT_EQ(counting.cures, 1);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
