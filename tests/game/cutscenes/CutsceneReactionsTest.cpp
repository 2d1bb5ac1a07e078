/*
 * Exercises small components that answer the begin, end or skip of a cutscene, and one that starts
 * a cutscene when a tagged body enters its trigger. The fixture builds a reaction on a dormant
 * object, points it at a fake manager and awakens it; the test then raises events on the fake
 * "Introduction" or on the manager itself. Results are read from counters, recorded lines and
 * object states. Events are handled as they are raised, except for the enemy's restart, which
 * waits on simulated time.
 */
#include "game/cutscenes/reactions/CutsceneReactions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/physics/Collider.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/flow/interface/IEnemiesStarter.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/cutscenes/FakeCutscene.h"
#include "tests/game/cutscenes/FakeCutsceneManager.h"
#include "tests/game/enemy/FakeKillable.h"
#include "tests/services/RecordingAnalytics.h"
#include "tests/ui/framework/Fakes.h"

namespace Zundrel::Game::Cutscenes {
namespace {

using Lines = std::vector<std::string>;

// Records each enemy it is asked to start, with the active state at that very moment, so a test
// can see what happened before the call. Its lines pointer has to be set first, as StartEnemie
// writes through it unchecked.
class FakeStarter final : public Engine::Component, public IEnemiesStarter {
public:
    Lines* lines = nullptr;
    Engine::Event<>& OnPlayerIsDead() override { return none_; }
    std::vector<Engine::SceneObject*> Enemies() const override { return {}; }
    void HideEnemiesOnCutscene() override {}
    Engine::Task<> ShowEnemiesAfterCutscene(bool) override { co_return; }
    Engine::Task<> StartEnemie(Engine::SceneObject& enemy, IA::Enemy::IEnemyStatePosition* at,
                               Engine::CancellationToken) override {
        lines->push_back("start " + enemy.name + (enemy.activeSelf() ? " on" : " off") + (at ? " at" : ""));
        co_return;
    }

private:
    Engine::Event<> none_;
};

// An enemy AI that does nothing but count its restarts.
class RestartableAI final : public Engine::Component, public IA::Enemy::IAI {
public:
    int restarts = 0;
    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return seen_; }
    Engine::Vector3 Position() const override { return {}; }
    bool SeePlayer() const override { return false; }
    IA::Enemy::IEnemyBehaviour* EnemyBehaviour() const override { return nullptr; }
    Engine::Task<> StartAI(Engine::CancellationToken) override { co_return; }
    Engine::Task<> StartAI(IA::Enemy::IEnemyStatePosition*, Engine::CancellationToken) override { co_return; }
    void StopAI() override {}
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}
    void RestartAI() override { ++restarts; }

private:
    Engine::Event<IAI*, Engine::Vector3> seen_;
};

class CutsceneReactionsTest : public ::testing::Test {
protected:
    // The address of intro is taken in the constructor's body, when the members, including those
    // declared further down, are already built.
    CutsceneReactionsTest() { cutscenes.cutscenes = {&intro}; }
    // The reactions go while the cutscene they listen to still stands.
    ~CutsceneReactionsTest() override { world.UnloadScene(scene); }

    // A reaction on its own object, set up before it wakes, as a scene load does.
    template <class T>
    T& Reaction(const std::function<void(T&)>& setUp = {}, bool active = true) {
        Engine::SceneObject& object = world.CreateDormant("Reaction", nullptr, scene);
        object.SetActive(active);
        T& reaction = object.AddComponent<T>();
        // Reactions to a named cutscene get "Introduction" by default; other types have to be
        // given what they need in setUp.
        if constexpr (std::is_base_of_v<CutsceneReactionBase, T>) {
            reaction.cutsceneName = "Introduction";
        }
        reaction.cutsceneManager = &cutscenes;
        if (setUp) {
            // Runs after the defaults, so it can replace them, as the "Elsewhere" reaction does,
            // and before Awaken, so the component wakes with its final fields.
            setUp(reaction);
        }
        world.Awaken(object);
        return reaction;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Frames of 0.05 s are fine enough to test on both sides of the 200 ms delay.
            loop.Step(0.05f);
        }
    }
    void Play() {
        intro.onBegin.Invoke();
        intro.onEnd.Invoke();
    }

    Lines lines;
    CheckableEvents::CheckableEventsProvider events;
    Services::Testing::RecordingAnalytics analytics;
    Zundrel::Testing::FakeSettings settings;
    Utils::Testing::FakeTimeAdapter time;
    Testing::FakeCutsceneManager cutscenes;
    Engine::World world;
    Engine::Scene& scene = world.CreateScene("Game");
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::SceneObject& introObject = world.CreateObject("Introduction", nullptr, &scene);
    // Declared last and so destroyed first, even before the world. That is why the destructor
    // above unloads the scene by hand: otherwise the reactions would let go of a cutscene that no
    // longer exists.
    Testing::FakeCutscene intro{introObject.transform(), "Introduction"};
};

TEST_F(CutsceneReactionsTest, TheAchieversKeepTheirOnceRules) {
    int begins = 0;
    int ends = 0;
    events.GetCheckableEvent("IntroBegan")->OnAchieve().Add([&] { ++begins; });
    events.GetCheckableEvent("IntroEnded")->OnAchieve().Add([&] { ++ends; });
    // achieveOnce keeps its default here, and the three plays below count as a single achievement.
    // The next reaction turns it off and achieves at every end.
    Reaction<AchieveCheckableEventOnBeginCutscene>([&](auto& r) {
        r.checkableEvent = "IntroBegan";
        r.checkableEventsProvider = &events;
    });
    Reaction<AchieveCheckableEventOnEndCutscene>([&](auto& r) {
        r.checkableEvent = "IntroEnded";
        r.achieveOnce = false;
        r.checkableEventsProvider = &events;
    });
    // Shares "IntroEnded" with the reaction above, so if it ever reacted the count of ends would
    // rise beyond 3.
    Reaction<AchieveCheckableEventOnEndCutscene>([&](auto& r) {
        r.cutsceneName = "Elsewhere";
        r.checkableEvent = "IntroEnded";
        r.checkableEventsProvider = &events;
    });
    for (int i = 0; i < 3; ++i) {
        Play();
    }
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 3) << "a name that matches no cutscene never reacts";
}

TEST_F(CutsceneReactionsTest, ObjectsToggleAtEveryEndAndAnEnemyIsFlippedAndStartedAnyway) {
    auto& own = Reaction<ActiveObjectOnEndCutscene>();
    intro.onEnd.Invoke();
    EXPECT_FALSE(own.gameObject().activeSelf());
    // The reaction switched off its own object at the first end, yet it hears the second: its
    // subscription does not depend on being active.
    intro.onEnd.Invoke();
    EXPECT_TRUE(own.gameObject().activeSelf());

    // The reaction is never handed this starter; it merely stands in the same world.
    auto& starter = world.CreateObject("Starter", nullptr, &scene).AddComponent<FakeStarter>();
    starter.lines = &lines;
    Engine::SceneObject& guard = world.CreateObject("Guard", nullptr, &scene);
    Reaction<ActivateEnemyOnEndCutscene>([&](auto& r) { r.enemyGameObject = &guard; });
    intro.onEnd.Invoke();
    // The guard was active and is flipped off before the starter is called, hence "off". It is
    // started all the same, and without a position, so no " at" follows.
    EXPECT_EQ(lines, Lines{"start Guard off"});
}

TEST_F(CutsceneReactionsTest, TheEndOfTheIntroductionIsReportedWithTheModeAndTheLives) {
    settings.difficulty = Zundrel::Data::DifficultyMode::Hard;
    settings.currentLifes = 1;
    Reaction<SendAnalyticEventOnEndCutscene>([&](auto& r) {
        r.settings = &settings;
        r.analytics = &analytics;
    });
    // The begin is raised first to show that the report waits for the end.
    intro.onBegin.Invoke();
    EXPECT_TRUE(analytics.events.empty());
    intro.onEnd.Invoke();
    EXPECT_EQ(analytics.events, Lines{"EndCutscene_Introduction {GameMode=mode:3, Lifes=i:1}"});
}

TEST_F(CutsceneReactionsTest, AReset200MsAfterTheEndCancelsTheDeathThenRestartsTheAI) {
    Engine::SceneObject& guard = world.CreateObject("Guard", nullptr, &scene);
    auto& killable = guard.AddComponent<IA::Testing::FakeKillable>();
    auto& ai = guard.AddComponent<RestartableAI>();
    Reaction<ResetEnemyOnEndCutscene>([&](auto& r) {
        // Both fields name the object, not its components; the AI and the killable part sit side
        // by side on the guard.
        r.enemyAI = &guard;
        r.killableEnemy = &guard;
        r.timeAdapter = &time;
    });
    intro.onEnd.Invoke();
    EXPECT_EQ(killable.cancelledDeaths, 1);
    // The death is cancelled within the end event itself, but the restart is delayed. Three frames
    // are 0.15 s, short of the 0.2 s wait; two more bring 0.25 s and the restart.
    Frames(3);
    EXPECT_EQ(ai.restarts, 0);
    Frames(2);
    EXPECT_EQ(ai.restarts, 1);
}

TEST_F(CutsceneReactionsTest, TheListenerComesBackAtEveryEndSkippedOrNot) {
    Engine::SceneObject& ears = world.CreateObject("Ears", nullptr, &scene);
    auto& listener = ears.AddComponent<Engine::AudioListener>();
    Reaction<DisableAudiolistenerOnCutscenes>([&](auto& r) { r.audioListener = &listener; });
    Frames(1);
    for (int round = 0; round < 2; ++round) {
        // These are the manager's events, not those of the intro, so the reaction follows
        // whichever cutscene plays. A skip is followed by an end, and the second round shows that
        // the pair leaves nothing behind.
        cutscenes.onBegin.Invoke();
        EXPECT_FALSE(listener.enabled());
        cutscenes.onSkip.Invoke();
        cutscenes.onEnd.Invoke();
        EXPECT_TRUE(listener.enabled());
    }
    cutscenes.onEnd.Invoke();
    EXPECT_TRUE(listener.enabled()) << "an end without a begin changes nothing";
}

TEST_F(CutsceneReactionsTest, ATaggedBodyPlaysTheCutsceneOnceOrAtEveryEntry) {
    Engine::SceneObject& body = world.CreateObject("Ball", nullptr, &scene);
    body.tag = "Ball";
    auto& collider = body.AddComponent<Engine::SphereCollider>();
    // The first trigger stays in the scene during the second round, but OnTriggerEnter is called
    // by hand on the new one, so no physics is involved and the rounds do not mix.
    for (const bool once : {true, false}) {
        cutscenes.plays.clear();
        auto& trigger = Reaction<PlayCutsceneOnTriggerEnterByTag>([&](auto& r) {
            r.tagName = "Ball";
            r.cutsceneName = "Introduction";
            r.playOnce = once;
        });
        trigger.OnTriggerEnter(collider);
        trigger.OnTriggerEnter(collider);
        // One or two copies of the same line: playOnce lets the second entry pass without a play,
        // otherwise each entry asks for one. The numbers are the fade, keep-active and show-game
        // arguments that reach the manager.
        EXPECT_EQ(cutscenes.plays, Lines(once ? 1 : 2, "Introduction fade=0 keep=0 show=1"));
    }
}

}  // namespace
}  // namespace Zundrel::Game::Cutscenes
