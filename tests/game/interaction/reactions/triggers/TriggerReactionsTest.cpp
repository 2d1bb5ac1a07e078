/*
 * Checks reactions to a body entering a trigger volume: sounds and noise, dropping the held item,
 * using an interactable and closing a door. Physics is not involved; tests hand colliders straight
 * to OnTriggerEnter. The fixture supplies a hand collider and a character controller on children
 * of the player, plus a tagged enemy, so each reaction can be shown to pick the right body.
 * Effects are read from the fake grabber, the audio and noise fakes, and the shared list of lines
 * written by reactions, conditions and doors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/interaction/reactions/triggers/TriggerEnterReactions.h"
#include "tests/game/interaction/doors/DoorFixture.h"
#include "tests/ui/framework/helpers/HandFakes.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;
using Zundrel::Testing::FakeItem;
using Zundrel::Testing::FakeItemsGrabber;

// Makes the fake player a component, so it can be found from the colliders on its child objects.
class PlayerComponent final : public Engine::Component, public Player::Testing::FakePlayer {};

// Marks its object as an enemy for reactions that look for IAI. The AI tasks end as soon as they
// start, and it never sees the player or leaves its place by itself.
class EnemyComponent final : public Engine::Component, public IA::Enemy::IAI {
public:
    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return seen_; }
    Engine::Vector3 Position() const override { return transform().position(); }
    bool SeePlayer() const override { return false; }
    IA::Enemy::IEnemyBehaviour* EnemyBehaviour() const override { return nullptr; }
    Engine::Task<> StartAI(Engine::CancellationToken) override { co_return; }
    Engine::Task<> StartAI(IA::Enemy::IEnemyStatePosition*, Engine::CancellationToken) override { co_return; }
    void StopAI() override {}
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}

private:
    Engine::Event<IAI*, Engine::Vector3> seen_;
};

// A volume, the player (its character controller on a child, a hand collider beside it) and an enemy.
class TriggerReactionsTest : public ::testing::Test, protected Testing::DoorWorld {
protected:
    TriggerReactionsTest() {
        volume = &Object("Volume");
        // Away from the origin, so a noise reported at the volume's position cannot be mistaken
        // for a default one.
        volume->transform().SetPosition({1.0f, 0.0f, 3.0f});
        volume->AddComponent<Engine::BoxCollider>().isTrigger = true;
        Engine::SceneObject& playerObject = Object("Player");
        playerObject.AddComponent<PlayerComponent>().itemsGrabber = &grabber;
        controller = &Object("Capsule", &playerObject).AddComponent<Engine::CharacterController>();
        // Belongs to the player as much as the capsule does, but must not count as the player
        // walking in.
        hand = &Object("Hand", &playerObject).AddComponent<Engine::BoxCollider>();
        Engine::SceneObject& enemyObject = Object("Guard");
        enemyObject.tag = "Enemy";
        enemyObject.AddComponent<EnemyComponent>();
        enemy = &enemyObject.AddComponent<Engine::BoxCollider>();
    }

    // Every entering body, one after the other.
    void EnterAll(Engine::Component& reaction) {
        // The controller comes last, so bodies that should be ignored are tried before the one
        // that player reactions answer to.
        for (Engine::Collider* body : {hand, enemy, controller}) {
            reaction.OnTriggerEnter(*body);
        }
    }

    FakeItemsGrabber grabber;
    Engine::SceneObject* volume = nullptr;
    Engine::Collider* controller = nullptr;
    Engine::Collider* hand = nullptr;
    Engine::Collider* enemy = nullptr;
};

TEST_F(TriggerReactionsTest, ATaggedBodyMakesASoundAndANoiseEachTimeUnlessOnceIsSet) {
    auto& sound = volume->AddComponent<PlaySoundByTagOnTriggerEnter>();
    sound.audioProvider = &audio;
    sound.noiseManager = &noise;
    sound.audioName = "Creak";
    sound.tagToDetect = "Enemy";
    sound.noiseIntensity = Environment::Noise::NoiseIntensity::Medium;
    // Of the three bodies only the enemy has the tag, so this gives one sound; the extra entry
    // below makes two, each with its noise.
    EnterAll(sound);
    sound.OnTriggerEnter(*enemy);
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Creak", "Creak"}));
    ASSERT_EQ(noise.noises.size(), 2u);
    EXPECT_EQ(noise.noises[0].position, volume->transform().position());
    EXPECT_EQ(noise.noises[0].intensity, Environment::Noise::NoiseIntensity::Medium);

    sound.playOnce = true;
    // Clears the flag so that entries made before playOnce was set do not count. Two more entries
    // then add a single sound, taking the total from 2 to 3.
    sound.played = false;
    sound.OnTriggerEnter(*enemy);
    sound.OnTriggerEnter(*enemy);
    EXPECT_EQ(audio.Played().size(), 3u);
}

TEST_F(TriggerReactionsTest, OnlyThePlayersCharacterControllerDropsTheItemInTheHand) {
    auto& drop = volume->AddComponent<DropOnPlayerTriggerEnter>();
    drop.OnTriggerEnter(*controller);
    EXPECT_EQ(grabber.calls, (std::vector<std::string>{"Drop"})) << "an empty hand asks, and nothing changes";

    FakeItem& key = Object("Key").AddComponent<FakeItem>();
    // Puts the key in the hand directly, without a grab, so the call list is not what matters from
    // here on.
    grabber.current = &key;
    drop.OnTriggerEnter(*hand);
    drop.OnTriggerEnter(*enemy);
    EXPECT_EQ(grabber.current, &key) << "a player part without the character controller is not the player";
    drop.OnTriggerEnter(*controller);
    EXPECT_EQ(grabber.current, nullptr);

    grabber.current = &key;
    auto& consume = volume->AddComponent<DropAndDeactivateOnPlayerTriggerEnter>();
    consume.OnTriggerEnter(*hand);
    EXPECT_EQ(grabber.current, &key);
    consume.OnTriggerEnter(*controller);
    EXPECT_EQ(grabber.current, nullptr);
}

TEST_F(TriggerReactionsTest, ThePlayerWalkingInUsesTheInteractableWithItsConditions) {
    auto& use = volume->AddComponent<InteractOnPlayerTriggerEnter>();
    use.ctProvider = &tokens;
    Engine::SceneObject& lamp = Object("Lamp");
    use.interactable = &lamp.AddComponent<Interactable>();
    Reaction(lamp, "lamp");
    auto& locked = Condition("Locked", false);
    use.interactable->SetNewConditions({&locked});
    // Hand and enemy must not use the lamp. Had they done so, the feedback of the unmet condition
    // would appear more than once in the lines.
    EnterAll(use);
    EXPECT_EQ(lines, (Lines{"Locked feedback", "Locked feedback end"}));
    // With the condition met, the same entry reaches the lamp's reaction; its end line is already
    // there on return, without any time passing.
    locked.met = true;
    use.OnTriggerEnter(*controller);
    EXPECT_EQ(lines.back(), "lamp end");
}

TEST_F(TriggerReactionsTest, AnEnemyClosesADoorThePlayerOpenedAndLeavesAClosedOneAsItIs) {
    auto& closer = volume->AddComponent<CloseOnEnemyTriggerEnter>();
    closer.ctProvider = &tokens;
    InteractableOpenClose& door = MakeDoor("Door");
    closer.closable = &door;
    closer.OnTriggerEnter(*enemy);
    // Gives a wrongly started close time to finish, so that it would show up in the lines.
    Seconds(1.0);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_EQ(lines, Lines{});

    // Nobody waits for the opening task; the second that follows lets the door finish. The
    // assertion after it stops the test if the door is not open, as the closing checks would then
    // mean nothing.
    door.Interact({}).Forget();
    Seconds(1.0);
    ASSERT_TRUE(door.IsOpen());
    closer.OnTriggerEnter(*controller);
    EXPECT_TRUE(door.IsOpen()) << "only enemies close it";
    closer.OnTriggerEnter(*enemy);
    Seconds(1.0);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_EQ(lines.back(), "Door close");
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
