/*
 * Exercises how collectables are looked up by name, spawned through a pool, collected and
 * recycled, with small templates parsed from JSON text. The fixture links provider, factory,
 * spawner, pool and pool service on a dormant level object and wakes it once the links are set.
 * Populate goes through the collectables factory to the pool, which gets copies from
 * InjectingFactory when it has no free instance. Collect raises the collectable's event, returns
 * the instance to the pool and then runs the reactions. The last two tests build loose
 * collectables by hand, without a Poolable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/flow/pools/Pooling.h"
#include "game/flow/pools/Replaceables.h"
#include "game/interaction/collectables/Collectable.h"
#include "game/interaction/collectables/CollectableTypes.h"
#include "game/interaction/collectables/CollectablesFactory.h"
#include "game/interaction/reactions/spawn/CollectConsumeReactions.h"
#include "game/interaction/reactions/spawn/SpawnReactionTypes.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/world/FakeNoiseManager.h"

namespace Zundrel::Game::Interaction::Collectables {
namespace {

using Spawn::Pooling::CollectablesPoolSpawner;
using Spawn::Pooling::Pool;
using Spawn::Pooling::PoolService;

// Built on the first call and shared afterwards. Templates are parsed against this registry, so a
// new component type in the text of Coin needs its registration here.
Engine::TypeRegistry& Types() {
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        Spawn::Pooling::RegisterGameFlowPoolsTypes(t);
        RegisterCollectableTypes(t);
        RegisterSpawnReactionTypes(t);
        return t;
    }();
    return types;
}

// The container's factory as far as collectables need it: copies the template and gives its
// collectables and reactions their services.
class InjectingFactory final : public Utils::IZundrelFactory {
public:
    InjectingFactory(Engine::World& world, Player::IPlayer& player, Spawn::Pooling::IPoolService*& pools,
                     CheckableEvents::ICheckableEventsProvider& events, Audio::IAudioProvider& audio,
                     Environment::Noise::INoiseManager& noise)
        : world_(world), player_(player), pools_(pools), events_(events), audio_(audio), noise_(noise) {}

    // The services are set on the copy before it is handed back, so the caller gets a collectable
    // that is already wired. The search covers children too, for templates that keep a collectable
    // below their root.
    Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) override {
        ++made;
        Engine::SceneObject& copy = Engine::Instantiate(world_, source);
        for (auto* collectable : copy.GetComponentsInChildren<Collectable>(true)) {
            collectable->player = &player_;
            collectable->poolService = pools_;
        }
        for (auto* reaction : copy.GetComponentsInChildren<AchieveEventOnCollect>(true)) {
            reaction->checkableEventsProvider = &events_;
        }
        for (auto* reaction : copy.GetComponentsInChildren<PlaySoundOnCollect>(true)) {
            reaction->audioProvider = &audio_;
            reaction->noiseManager = &noise_;
        }
        return copy;
    }
    // Counts copies built, not collectables handed out. A reused pool instance leaves it
    // unchanged, which is how the tests tell reuse from creation.
    int made = 0;

private:
    Engine::World& world_;
    Player::IPlayer& player_;
    // A reference to the pointer, not a copy of it: the fixture builds this factory while its
    // pools member is still null and assigns the service later, in its constructor body. Reading
    // through the reference at instantiation time picks up that value.
    Spawn::Pooling::IPoolService*& pools_;
    CheckableEvents::ICheckableEventsProvider& events_;
    Audio::IAudioProvider& audio_;
    Environment::Noise::INoiseManager& noise_;
};

// A level with a coin template in its provider, a coin pool filled through the collectables factory.
class CollectablesTest : public ::testing::Test {
protected:
    CollectablesTest() {
        Engine::SceneObject& root = world.CreateDormant("Level", nullptr, world.activeScene());
        provider = &root.AddComponent<CollectablesProvider>();
        // With the coin second, finding "Coins" takes a real name match and not just the first
        // entry.
        provider->collectables = {gem, coin};
        factory = &root.AddComponent<CollectablesFactory>();
        factory->provider = provider;
        auto& spawner = root.AddComponent<CollectablesPoolSpawner>();
        spawner.Inject(factory, &instances);
        Engine::SceneObject& coins = world.CreateDormant("CoinsPool", &root, world.activeScene());
        pool = &coins.AddComponent<Pool>();
        // Matches the poolName in the coin template's Poolable. The gem's "GemsPool" has no pool
        // in this level.
        pool->poolName = "Coins";
        pool->spawner = &spawner;
        service = &root.AddComponent<PoolService>();
        pools = service;
        factory->poolService = service;
        world.Awaken(root);
        parent = &world.CreateObject("Shelf");
        // One unit up, so a position wrongly applied as local would show: (3, 2, 1) under this
        // parent would end up at (3, 3, 1) in the world.
        parent->transform().SetPosition({0.0f, 1.0f, 0.0f});
    }

    // The name serves both as the object's name and as the collectableName used for lookup, while
    // collectableID is "c1" in each template and cannot tell two apart. The arguments go into the
    // JSON unescaped, so a quote in one of them would break the text.
    static std::shared_ptr<const Engine::Template> Coin(const char* kind, const char* name,
                                                        const char* pool) {
        const std::string text = std::string(R"({ "objects": [ { "id": 1, "name": ")") + name +
                                 R"(", "components": [ { "type": "Poolable", "fields": { "poolName": ")" +
                                 pool + R"(" } }, { "type": ")" + kind +
                                 R"(", "fields": { "collectableName": ")" + name +
                                 R"(", "collectableID": "c1", "amount": 1, "recycleOnCollect": true } },
            { "type": "AchieveEventOnCollect", "fields": { "eventToAchieve": "CoinTaken" } },
            { "type": "PlaySoundOnCollect", "fields": { "audioName": "Coin", "noiseIntensity": 1 } } ] } ] })";
        return Engine::Template::FromText(text, std::string(name) + ".template.json", Types());
    }

    Engine::CaptureSink log;
    Engine::World world;
    Player::Testing::FakePlayer player;
    CheckableEvents::CheckableEventsProvider events;
    Audio::Testing::FakeAudioProvider audio;
    Environment::Noise::Testing::FakeNoiseManager noise;
    Spawn::Pooling::IPoolService* pools = nullptr;
    // Holds references to the members above. Being declared after them, it is destroyed before
    // them.
    InjectingFactory instances{world, player, pools, events, audio, noise};
    std::shared_ptr<const Engine::Template> gem = Coin("CollectablePrize", "Gems", "GemsPool");
    std::shared_ptr<const Engine::Template> coin = Coin("CollectableExp", "Coins", "Coins");
    CollectablesProvider* provider = nullptr;
    CollectablesFactory* factory = nullptr;
    Pool* pool = nullptr;
    PoolService* service = nullptr;
    Engine::SceneObject* parent = nullptr;
};

TEST_F(CollectablesTest, TemplatesAreFoundByTheNameTheirCollectableCarries) {
    EXPECT_EQ(provider->GetCollectable("Coins"), coin);
    EXPECT_EQ(factory->GetCollectable("Gems"), gem);
    EXPECT_EQ(factory->GetCollectable("coins"), nullptr) << "names match exactly";
}

TEST_F(CollectablesTest, PopulateTakesCollectablesFromThePoolAndSkipsNamesWithoutATemplate) {
    // Three requests give two results: "Diamonds" has no template and leaves no null entry behind.
    // Request order is kept, so index 1 is the third request. The amounts 5 and 7 replace the 1
    // written in the template.
    const std::vector<ICollectable*> spawned =
        factory->Populate({{"Coins", 5, {1.0f, 0.0f, 2.0f}, nullptr},
                           {"Diamonds", 1, {0.0f, 0.0f, 0.0f}, nullptr},
                           {"Coins", 7, {3.0f, 2.0f, 1.0f}, &parent->transform()}});
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0]->Amount(), 5);
    EXPECT_EQ(spawned[0]->Transform().position(), Engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(spawned[1]->Amount(), 7);
    EXPECT_EQ(spawned[1]->GameObject().ParentObject(), parent);
    EXPECT_EQ(spawned[1]->Transform().position(), Engine::Vector3(3.0f, 2.0f, 1.0f)) << "world position kept";
    EXPECT_NE(dynamic_cast<ICollectableExp*>(spawned[0]), nullptr);
    EXPECT_EQ(pool->ActiveCount(), 2u);
    EXPECT_EQ(instances.made, 2);
}

TEST_F(CollectablesTest, CollectingGoesBackToThePoolAndRunsTheReactionsButNotWhileThePlayerCannotMove) {
    ICollectable* coinInLevel = factory->Populate({{"Coins", 1, {2.0f, 0.0f, 2.0f}, nullptr}}).at(0);
    std::vector<std::string> collected;
    coinInLevel->OnCollect().Add([&](ICollectable* c) { collected.push_back(c->CollectableName()); });

    // While movement is blocked, Collect is refused as a whole: no event, no recycling, no
    // reaction. The coin can still be collected later, as the second Collect shows.
    player.canMove = false;
    coinInLevel->Collect();
    EXPECT_TRUE(collected.empty());
    EXPECT_TRUE(coinInLevel->GameObject().activeSelf());
    EXPECT_FALSE(events.GetCheckableEvent("CoinTaken")->Achieved());

    player.canMove = true;
    coinInLevel->Collect();
    EXPECT_EQ(collected, (std::vector<std::string>{"Coins"}));
    EXPECT_FALSE(coinInLevel->GameObject().activeSelf());
    EXPECT_EQ(pool->AvailableCount(), 1u);
    EXPECT_TRUE(events.GetCheckableEvent("CoinTaken")->Achieved()) << "reactions run after the recycle";
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Coin"}));
    ASSERT_EQ(noise.noises.size(), 1u);
    // The template's noiseIntensity of 1 loads as Weak.
    EXPECT_EQ(noise.noises[0].intensity, Environment::Noise::NoiseIntensity::Weak);

    EXPECT_EQ(factory->Populate({{"Coins", 3, {0.0f, 0.0f, 0.0f}, nullptr}}).at(0), coinInLevel)
        << "the same instance comes out of the pool again";
    // Still the single copy from the first Populate, since the free instance is used before a new
    // one is made.
    EXPECT_EQ(instances.made, 1);
}

TEST_F(CollectablesTest, ACollectableWithoutAPoolableStillRaisesItsEventAndReactionsAndStays) {
    Engine::SceneObject& loose = world.CreateObject("LooseCoin");
    auto& collectable = loose.AddComponent<CollectablePuzzle>();
    collectable.player = &player;
    collectable.poolService = service;
    // Recycling is asked for and a pool service is set, but the object carries no Poolable, so
    // there is nothing to give back and it stays active.
    collectable.recycleOnCollect = true;
    auto& reaction = loose.AddComponent<AchieveEventOnCollect>();
    reaction.checkableEventsProvider = &events;
    reaction.eventToAchieve = "Loose";
    int raised = 0;
    collectable.OnCollect().Add([&](ICollectable*) { ++raised; });
    collectable.Collect();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(loose.activeSelf());
    EXPECT_TRUE(events.GetCheckableEvent("Loose")->Achieved());
}

TEST_F(CollectablesTest, AOnceOnlyCollectReactionWaitsUntilItsEventIsFailedElsewhere) {
    Engine::SceneObject& loose = world.CreateObject("LooseCoin");
    auto& collectable = loose.AddComponent<CollectableExp>();
    collectable.player = &player;
    auto& reaction = loose.AddComponent<AchieveEventOnCollect>();
    reaction.checkableEventsProvider = &events;
    reaction.SetEventToAchieveName("Taken");
    const auto taken = events.GetCheckableEvent("Taken");
    int achieves = 0;
    taken->OnAchieve().Add([&] { ++achieves; });

    // The first collect achieves the event and the second finds it achieved and holds back, giving
    // 1. Fail clears it, so the third achieves it again, giving 2. With the flag off, the fourth
    // achieves it although it still stands, giving 3.
    collectable.Collect();
    collectable.Collect();
    EXPECT_EQ(achieves, 1);
    taken->Fail();
    collectable.Collect();
    EXPECT_EQ(achieves, 2);
    reaction.achieveEventJustOnce = false;
    collectable.Collect();
    EXPECT_EQ(achieves, 3);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Collectables
