/*
 * Checks the helpers that act on a hiding place: one that decides whether an enemy may open it,
 * one that starts the player off inside, and one that ties an interactable to the hiding. Tests
 * send the place's trigger callbacks or the player's kill event and read the enabled and active
 * flags that the helpers change. The helpers get going in their first frame, so each test finishes
 * its wiring before it runs one with Frames(1). The enemy is a pair of fakes whose fields a test
 * sets, and its chance of entry is fixed by seeding the random generator.
 */
#include "game/interaction/reactions/hiding/HidingPlaceCompanions.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnemyLookForPlayerBehaviour.h"
#include "tests/game/enemy/StubEnemyBehaviour.h"
#include "game/enemy/ai/interface/IInteractableByEnemy.h"
#include "tests/game/interaction/hiding/HidingFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;
namespace Enemy = IA::Enemy;

// The enemy's current behaviour, which may be the search.
class FakeBehaviour final : public Engine::Component,
                            public Enemy::Behaviour::IEnemyLookForPlayerBehaviour,
                            public IA::Testing::StubEnemyBehaviour {
public:
    // Aggressive without looking stands for a chase and aggressive with looking for a search. The
    // class carries the search interface in every case, so the looking flag has to tell them
    // apart, not the type.
    bool aggressive = true;
    bool looking = false;

    Enemy::Behaviour::State MyState() const override { return Enemy::Behaviour::State::FollowPlayer; }
    bool IsAgressiveBehaviour() const override { return aggressive; }
    bool LookingForPlayer() const override { return looking; }
};

class FakeAI final : public Engine::Component, public Enemy::IAI {
public:
    // Null stands for an AI that has not started, which the allower must treat as a refusal.
    Enemy::IEnemyBehaviour* behaviour = nullptr;

    Engine::Event<Enemy::IAI*, Engine::Vector3>& OnPlayerSeen() override { return seen_; }
    Engine::Vector3 Position() const override { return {}; }
    bool SeePlayer() const override { return false; }
    Enemy::IEnemyBehaviour* EnemyBehaviour() const override { return behaviour; }
    Engine::Task<> StartAI(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> StartAI(Enemy::IEnemyStatePosition*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void StopAI() override {}
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}

private:
    Engine::Event<Enemy::IAI*, Engine::Vector3> seen_;
};

// An interactable an enemy uses to open the hiding place.
class FakeEnemyInteractable final : public Interactable, public Enemy::Interaction::IInteractableByEnemy {
public:
    Engine::Task<> InteractByEnemy(Engine::Vector3, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Vector3 GetClosestPositionToInteract(IA::IEnemyWalker&) override { return {}; }
};

class HidingPlaceCompanionsTest : public ::testing::Test, protected Testing::HidingWorld {
protected:
    // A wardrobe under an allower, with an enemy interactable and the enemy's placing trigger.
    HideOnEnterPlace& MakeAllowedWardrobe() {
        // The root is kept so that a test can destroy the wardrobe and its companions together.
        root = &world.CreateDormant("HidingPlace", nullptr, scene);
        Engine::SceneObject& parent = *root;
        enemyInteractable =
            &world.CreateDormant("EnemyDoor", &parent, scene).AddComponent<FakeEnemyInteractable>();
        positioner = &world.CreateDormant("Positioner", &parent, scene);
        auto& allower = parent.AddComponent<HidingPlaceEnemyInteractionAllower>();
        allower.enemy = &enemyObject;
        allower.triggerToPositionEnemy = positioner;
        allower.Inject(player, &time);
        // The parent wakes before the wardrobe exists. That is in time, because the allower looks
        // for its surroundings when it starts, in the frame run below.
        world.Awaken(parent);
        HideOnEnterPlace& place = MakeWardrobe();
        // The allower has no field set to the place, so the parenting is what connects them and
        // has to come before that frame.
        place.gameObject().transform().SetParent(&parent.transform());
        Frames(1);  // the allower starts
        return place;
    }

    Engine::SceneObject& enemyObject = Object("Enemy");
    FakeAI& ai = enemyObject.AddComponent<FakeAI>();
    FakeBehaviour& behaviour = enemyObject.AddComponent<FakeBehaviour>();
    Engine::SceneObject* root = nullptr;
    FakeEnemyInteractable* enemyInteractable = nullptr;
    Engine::SceneObject* positioner = nullptr;
};

// A seed whose first draw from 0 to 9 is, or is not, 9.
uint64_t SeedDrawing(bool nine) {
    // Tries seeds from 1 upwards until the first draw fits. The draw uses up part of the sequence,
    // so the caller must seed again with the result to get the same number next.
    for (uint64_t seed = 1;; ++seed) {
        Engine::Random::InitState(seed);
        if ((Engine::Random::Range(0, 10) == 9) == nine) {
            return seed;
        }
    }
}

TEST_F(HidingPlaceCompanionsTest, TheAllowerLetsInAnAggressiveEnemyAndASearchingOneOnlyOnANine) {
    struct Case {
        const char* name;
        bool hasBehaviour, aggressive, looking, drawNine;
        bool allowed;
    };
    // A chase is let in even without a nine, so it does not depend on the draw. A search needs the
    // nine, and the two search rows differ in nothing else. The last two rows are refused before
    // chance matters.
    const Case cases[] = {
        {"chasing", true, true, false, false, true},
        {"searching, draws 9", true, true, true, true, true},
        {"searching, draws less", true, true, true, false, false},
        {"patrolling", true, false, false, false, false},
        {"not started", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ai.behaviour = c.hasBehaviour ? &behaviour : nullptr;
        behaviour.aggressive = c.aggressive;
        behaviour.looking = c.looking;
        HideOnEnterPlace& place = MakeAllowedWardrobe();
        EXPECT_FALSE(enemyInteractable->Enabled()) << "off until the player hides";
        EXPECT_FALSE(positioner->activeSelf());

        // Seeded after the wardrobe is built and right before entry, so that the allower's draw is
        // the first one from this seed.
        Engine::Random::InitState(SeedDrawing(c.drawNine));
        place.OnTriggerEnter(*controller);
        EXPECT_EQ(enemyInteractable->Enabled(), c.allowed);
        EXPECT_EQ(positioner->activeSelf(), c.allowed);

        // Lets the 1 s walk and the 0.3 s of leaves finish, so the exit follows a completed hide.
        Seconds(1.5);
        place.OnTriggerExit(*controller);
        EXPECT_FALSE(enemyInteractable->Enabled());
        EXPECT_FALSE(positioner->activeSelf());
        // The wardrobe was parented to the root, so the next row starts without the old place,
        // enemy door or positioner.
        world.Destroy(*root);
        Frames(1);
    }
}

TEST_F(HidingPlaceCompanionsTest, AKillAfterThePlayerBeganToHideTakesTheHidingPlaceAwayForEightSeconds) {
    HideOnEnterPlace& place = MakeAllowedWardrobe();
    place.OnTriggerEnter(*controller);
    Seconds(1.0);
    player->onKilledByEnemy.Invoke();
    EXPECT_FALSE(place.gameObject().activeSelf());
    EXPECT_FALSE(positioner->activeSelf());
    // 7.9 s is just short of the return, and 0.2 s more makes 8.1 s, just past it.
    Seconds(7.9);
    EXPECT_FALSE(place.gameObject().activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(place.gameObject().activeSelf());
}

TEST_F(HidingPlaceCompanionsTest, HiddenStateSetterOnStartPutsThePlayerInsideWithTheDoorAsTheWayOut) {
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Medium);
    // The player is made invisible by hand, since no hide sequence runs here to do it. Medium lets
    // the leave turn visible back on.
    target->visible = false;
    HideOnEnterPlace& place = MakeWardrobe();
    auto& setter = Object("Setter").AddComponent<HiddenStateSetterOnStart>();
    // The setter sits on a live object, so its fields are filled before the next frame, in which
    // it acts.
    setter.hidePlace = &place;
    setter.state = true;
    setter.Inject(player);
    Frames(1);
    EXPECT_TRUE(place.Hidden());
    EXPECT_FALSE(ownInteractable->Enabled());
    EXPECT_TRUE(player->walked.empty()) << "the player is not moved";
    // Works as a way out although OnTriggerEnter was not called, so setting the state also links
    // the door to the leave.
    door->Interact({}).Forget();
    EXPECT_FALSE(place.Hidden()) << "the door lets the player out";
    EXPECT_TRUE(target->visible);
}

TEST_F(HidingPlaceCompanionsTest, AnInteractableUsableOnlyWhileThePlayerIsHidden) {
    HideOnEnterPlace& place = MakeWardrobe();
    auto& inside = Object("Lamp").AddComponent<Interactable>();
    inside.SetEnabled(false);
    auto& enabler = Object("Enabler").AddComponent<EnableInteractableWhilePlayerIsHidden>();
    enabler.hideOnEnterPlace = &place;
    enabler.interactable = &inside;
    // The enabler has to start before the entry, or it would miss the event that turns the lamp
    // on.
    Frames(1);
    place.OnTriggerEnter(*controller);
    // Enabled at the beginning of the hide, with no time passed, not at the end of the sequence.
    EXPECT_TRUE(inside.Enabled());
    Seconds(1.5);
    place.OnTriggerExit(*controller);
    EXPECT_FALSE(inside.Enabled());
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
