/*
 * These tests check trigger volumes that report a noise when something enters them. Each test adds
 * one kind of trigger to the volume, connects it to a fake noise manager and calls OnTriggerEnter
 * directly with the player's or a crate's collider. The recorded positions then show how many
 * noises were made and from which object they came.
 */
#include "game/world/noise/NoiseProducers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/world/FakeNoiseManager.h"

namespace Zundrel::Game::Environment::Noise {
namespace {

// Lets the fake player sit on a scene object, so that a trigger can find it from a collider.
class PlayerComponent final : public Engine::Component, public Player::Testing::FakePlayer {};

// A volume, a noise object beside it, the player (its body on a child) and a crate.
class NoiseProducersTest : public ::testing::Test {
protected:
    NoiseProducersTest() {
        volume = &world.CreateObject("Volume");
        // The volume and the bell stand at different places so that a recorded position tells
        // which one made the noise: (1, 0, 0) or (4, 2, 0).
        volume->transform().SetPosition({1.0f, 0.0f, 0.0f});
        source = &world.CreateObject("Bell");
        source->transform().SetPosition({4.0f, 2.0f, 0.0f});
        Engine::SceneObject& player = world.CreateObject("Player");
        player.AddComponent<PlayerComponent>();
        // The collider sits on a child without a player component of its own, so a trigger has to
        // look further up to recognise the player.
        body = &world.CreateObject("Body", &player).AddComponent<Engine::BoxCollider>();
        crate = &world.CreateObject("Crate").AddComponent<Engine::BoxCollider>();
    }

    std::vector<Engine::Vector3> Positions() const {
        std::vector<Engine::Vector3> out;
        for (const auto& n : noise.noises) {
            out.push_back(n.position);
        }
        return out;
    }

    Engine::World world;
    Testing::FakeNoiseManager noise;
    Engine::SceneObject* volume = nullptr;
    Engine::SceneObject* source = nullptr;
    Engine::Collider* body = nullptr;
    Engine::Collider* crate = nullptr;
};

// With no noise object set, this trigger falls back to the volume's own position. It is not
// limited to the player and repeats on every entry, so crate and body give one noise each.
TEST_F(NoiseProducersTest, AnyBodyMakesANoiseAtTheVolumeItselfWhenNoObjectIsSet) {
    auto& trigger = volume->AddComponent<DoNoiseOnTriggerEnter>();
    trigger.noiseManager = &noise;
    trigger.noiseIntensity = NoiseIntensity::Strong;
    trigger.OnTriggerEnter(*crate);
    trigger.OnTriggerEnter(*body);
    EXPECT_EQ(Positions(), (std::vector<Engine::Vector3>{{1, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(noise.noises[0].intensity, NoiseIntensity::Strong);
}

// The first entry uses up the single shot although the inactive bell makes no sound, so switching
// the bell on afterwards brings nothing. Clearing the done state allows exactly one more noise
// from the next two entries.
TEST_F(NoiseProducersTest, OnceFiresOnceEvenWhenTheObjectIsOffAndDoneFalseReArmsIt) {
    auto& trigger = volume->AddComponent<DoNoiseOnTriggerEnter>();
    trigger.noiseManager = &noise;
    trigger.objectThatDoesNoise = source;
    trigger.doOnce = true;
    source->SetActive(false);
    trigger.OnTriggerEnter(*crate);
    source->SetActive(true);
    trigger.OnTriggerEnter(*body);
    EXPECT_TRUE(noise.noises.empty()) << "the shot went on the inactive object";
    // Goes through the interface to show that the done state can be read and reset without knowing
    // the trigger's type.
    IDoneSettable& settable = trigger;
    EXPECT_TRUE(settable.Done());
    settable.SetDone(false);
    trigger.OnTriggerEnter(*crate);
    trigger.OnTriggerEnter(*body);
    EXPECT_EQ(Positions(), (std::vector<Engine::Vector3>{{4, 2, 0}}));
}

// Four entries give two noises: the crate is ignored, the body counts twice because there is no
// limit to one shot, and the last entry finds the bell switched off.
TEST_F(NoiseProducersTest, OnlyThePlayerMakesThePlayerTriggerSoundEachEntryWhileTheObjectIsOn) {
    auto& trigger = volume->AddComponent<DoNoiseOnPlayerTriggerEnter>();
    trigger.noiseManager = &noise;
    trigger.objectThatDoesNoise = source;
    trigger.OnTriggerEnter(*crate);
    trigger.OnTriggerEnter(*body);
    trigger.OnTriggerEnter(*body);
    source->SetActive(false);
    trigger.OnTriggerEnter(*body);
    EXPECT_EQ(Positions(), (std::vector<Engine::Vector3>{{4, 2, 0}, {4, 2, 0}}));
}

// Unlike the trigger for any body, this one does not fall back to the volume's position when its
// noise object is null; it stays silent.
TEST_F(NoiseProducersTest, ThePlayerTriggerWithoutItsObjectMakesNoNoise) {
    auto& trigger = volume->AddComponent<DoNoiseOnPlayerTriggerEnter>();
    trigger.noiseManager = &noise;
    trigger.OnTriggerEnter(*body);
    EXPECT_TRUE(noise.noises.empty());
}

}  // namespace
}  // namespace Zundrel::Game::Environment::Noise
