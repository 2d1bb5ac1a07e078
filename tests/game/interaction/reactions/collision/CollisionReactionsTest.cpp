/*
 * Feeds hand-made collisions to the reactions on a pan and checks the events, sounds, noises,
 * breakage, spawned items, decals, stuns and layers that follow. Hit builds the collision, and
 * Collide passes it to the pan's components that implement IOnCollision; some tests call a
 * component's own entry point instead. No physics step is run, so the order and number of hits are
 * exact. Many cases turn on whether a reaction works once or at every hit, so state is often put
 * back between hits to make a repeat visible.
 */
#include "game/interaction/reactions/collision/CollisionReactions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "engine/net/NetTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/items/appear/AppearItemSources.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/world/FakeNoiseManager.h"
#include "ui/hud/interface/IStunPlayer2DEffectView.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// A pan that falls in the kitchen, and what it can hit.
class CollisionReactionsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // `pan` is a member with an initializer, so it exists before this body runs. The same goes for
    // `physics`, which is therefore in place when the first colliders are added.
    CollisionReactionsTest() {
        pan.AddComponent<Engine::BoxCollider>();
        floor = &Object("Floor").AddComponent<Engine::BoxCollider>();
        // The tag and sound tests rely on this value: it is the "other tag" in the log and the key
        // of the wood sound.
        floor->gameObject().tag = "Wood";
    }
    template <class T>
    T& AddWithEvents() {
        auto& reaction = pan.AddComponent<T>();
        reaction.checkableEventsProvider = &events;
        return reaction;
    }
    // A hit on `other` at a point.
    static Engine::Collision Hit(Engine::Collider& other, Engine::Vector3 point = {0.0f, 0.0f, 0.0f},
                                 Engine::Vector3 normal = {0.0f, 1.0f, 0.0f}) {
        // Fills one contact, which is all that contactCount announces. The default normal points
        // straight up, as from a floor.
        Engine::Collision collision;
        collision.collider = &other;
        collision.contactCount = 1;
        collision.contacts[0].point = point;
        collision.contacts[0].normal = normal;
        collision.contacts[0].otherCollider = &other;
        return collision;
    }
    void Collide(const Engine::Collision& collision) {
        // Goes through the interface, so a single hit reaches every such component on the pan.
        // Reactions added earlier in a test stay in play until they are destroyed.
        for (IOnCollision* reaction : pan.GetComponents<IOnCollision>()) {
            reaction->DoOnCollision(collision);
        }
    }
    void Watch(const std::string& name) {
        // Notes the bare name, without a suffix, so the expected lines below are simply event
        // names.
        events.GetCheckableEvent(name)->OnAchieve().Add([this, name] { lines.push_back(name); });
    }
    Engine::Collider& Other(const char* name, const char* tag) {
        Engine::SceneObject& object = Object(name);
        object.tag = tag;
        return object.AddComponent<Engine::BoxCollider>();
    }

    // Declared ahead of `pan`, and members are built in declaration order, so the physics world is
    // there before the object.
    Engine::PhysicsWorld physics{world};
    CheckableEvents::CheckableEventsProvider events;
    Engine::SceneObject& pan = Object("Pan");
    Engine::BoxCollider* floor = nullptr;
};

struct FallCase {
    const char* label;
    bool dropped;  // dropped from dropY first (else the reference height stays 0)
    float dropY;
    std::vector<float> landings;  // heights of the hits, in order
    Lines expected;
};

TEST_F(CollisionReactionsTest, AFallIsJudgedByItsHeightAgainstTheLastDrop) {
    // The fall is the height at the last drop minus the height at the hit. The component's own
    // thresholds are left unchanged: 5 succeeds, 3 and 2.5 fall short, 1.5 is ignored. Without a
    // drop the reference is 0, so landing at -5 is a fall of 5. A bounce at 0.5 after a drop from
    // 5 is 4.5, enough again, but Smashed is achieved once. Landing at 6 after a drop from 0 gives
    // -6, which is no fall.
    const FallCase cases[] = {
        {"a fall of 5 succeeds", true, 5.0f, {0.0f}, {"Smashed"}},
        {"a fall of 3 falls short", true, 3.0f, {0.0f}, {"Dented"}},
        {"a fall of 1.5 is nothing", true, 1.5f, {0.0f}, {}},
        {"before any drop the reference is 0", false, 0.0f, {-5.0f}, {"Smashed"}},
        {"once only: a bounce far enough again achieves nothing", true, 5.0f, {0.0f, 0.5f}, {"Smashed"}},
        {"a bounce is judged again against the drop", true, 5.0f, {0.0f, 2.5f}, {"Smashed", "Dented"}},
        {"landing above the drop is no fall", true, 0.0f, {6.0f}, {}},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Events and lines start empty for each row and the watches are added afresh. A watch
        // surviving from the row before would note the same name twice.
        events.Reset();
        lines.clear();
        Watch("Smashed");
        Watch("Dented");
        Engine::SceneObject& item = Object("Plate");
        auto& grabbable = item.AddComponent<Testing::FakeGrabbableComponent>();
        auto& fall = item.AddComponent<AchieveCheckableEventOnFallFromHeight>();
        fall.checkableEventsProvider = &events;
        fall.eventToAchieveOnCollisionName = "Smashed";
        fall.eventToAchieveOnCollisionFailedName = "Dented";
        Frames(1);
        if (c.dropped) {
            // Position first, then the drop: the height at the moment of onDrop becomes the
            // reference.
            item.transform().SetPosition({0.0f, c.dropY, 0.0f});
            grabbable.onDrop.Invoke();
        }
        for (float landing : c.landings) {
            // The item itself is moved because its own height is what counts. The contact point
            // passed by Hit stays at the origin in every row.
            item.transform().SetPosition({0.0f, landing, 0.0f});
            fall.DoOnCollision(Hit(*floor));
        }
        EXPECT_EQ(lines, c.expected);
        world.DestroyImmediate(item);
    }
}

TEST_F(CollisionReactionsTest, EventsByHitByTagAndByItem) {
    Watch("Hit");
    Watch("OnTable");
    Watch("RightKey");
    Watch("WrongKey");
    auto& onHit = AddWithEvents<AchieveCheckableEventOnCollision>();
    onHit.eventToAchieveOnCollisionName = "Hit";
    auto& byTag = AddWithEvents<AchieveCheckableEventByTagOnCollision>();
    byTag.requiredTag = "Table";
    byTag.eventToAchieveOnCollision = "OnTable";
    auto& byItem = AddWithEvents<AchieveCheckableEventByGrabbableOnCollision>();
    byItem.grabbable_name = "Key";
    byItem.eventToAchieveOnCorrectItem = "RightKey";
    byItem.eventToAchieveOnIncorrectItem = "WrongKey";
    Engine::Collider& table = Other("Table", "Table");
    // Both items carry the tag "Items", so the reaction can tell them apart only by what they are.
    Engine::Collider& spoon = Other("Spoon", "Items");
    spoon.gameObject().AddComponent<Testing::FakeGrabbableComponent>().identifier = "Spoon";
    Engine::Collider& key = Other("Key", "Items");
    key.gameObject().AddComponent<Testing::FakeGrabbableComponent>().identifier = "Key";

    // The cast gives all three entries the type BoxCollider*, without which the braced list would
    // have no single element type to deduce. Of the three hits, the first notes Hit and the later
    // ones do not; the tagged reaction answers the table alone.
    for (Engine::Collider* other : {floor, static_cast<Engine::BoxCollider*>(&table), floor}) {
        const Engine::Collision hit = Hit(*other);
        Collide(hit);
        byTag.OnCollisionEnter(hit);
    }
    // A wrong item is reported at each hit until the right one arrives. The sequence gives
    // WrongKey, WrongKey, RightKey, and the last spoon adds nothing.
    for (Engine::Collider* other : {&spoon, &spoon, &key, &spoon}) {
        byItem.OnCollisionEnter(Hit(*other));
    }

    EXPECT_EQ(lines, (Lines{"Hit", "OnTable", "WrongKey", "WrongKey", "RightKey"}));
    EXPECT_TRUE(log.Contains("no lanza evento, porque ha detectado otro tag:Wood"));
    EXPECT_TRUE(log.Contains("ha colisionado: Spoon"));
}

TEST_F(CollisionReactionsTest, SoundsPlayWhereTheBodyHitByWhatItHit) {
    Environment::Noise::Testing::FakeNoiseManager noise;
    // Different from the contact point of the first hit, (0, 0, 2), so the checks can tell that
    // the sound plays at the contact and the noise is made at the body.
    pan.transform().SetPosition({1.0f, 1.0f, 1.0f});
    auto& sound = pan.AddComponent<PlaySoundOnCollision>();
    sound.audioName = "PanHit";
    sound.noiseIntensity = Environment::Noise::NoiseIntensity::Strong;
    sound.audioProvider = &audio;
    sound.noiseManager = &noise;
    auto& byTag = pan.AddComponent<PlaySoundByTagOnCollision>();
    // Wood is listed twice to fix the rule for duplicates: the first entry wins, so SecondWood is
    // never heard. Cloth has no entry and falls back to the default sound.
    byTag.soundsByTags = {{"Wood", "WoodHit"}, {"Metal", "MetalHit"}, {"Wood", "SecondWood"}};
    byTag.defaultSoundName = "Thud";
    byTag.audioProvider = &audio;
    Engine::Collider& sink = Other("Sink", "Metal");
    Engine::Collider& rug = Other("Rug", "Cloth");

    Collide(Hit(*floor, {0.0f, 0.0f, 2.0f}));
    Collide(Hit(sink));
    // Replaces the name used from the next hit on, so the third hit plays PanHitLoud where the
    // first two played PanHit.
    sound.SetStringValue("PanHitLoud");
    Collide(Hit(rug));

    // Two sounds for each hit, in the order in which the components were added.
    EXPECT_EQ(audio.SoundsOf("Play3DSoundAtPosition"),
              (std::vector<std::string>{"PanHit", "WoodHit", "PanHit", "MetalHit", "PanHitLoud", "Thud"}));
    EXPECT_EQ(audio.calls.front().position, (Engine::Vector3{0.0f, 0.0f, 2.0f})) << "at the first contact";
    ASSERT_EQ(noise.noises.size(), 3u) << "only the plain sound makes noise";
    EXPECT_EQ(noise.noises[0].position, (Engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(noise.noises[0].intensity, Environment::Noise::NoiseIntensity::Strong);

    audio.calls.clear();
    // Switched on after sounds have already played. Those earlier plays count, so the next hit is
    // silent for both components.
    sound.playOnce = true;
    byTag.playOnce = true;
    Collide(Hit(*floor));
    EXPECT_TRUE(audio.calls.empty()) << "once only, and both already played";
}

TEST_F(CollisionReactionsTest, BreakingOnceOrAtEveryHit) {
    auto piece = [this](const char* name) -> Engine::SceneObject& {
        Engine::SceneObject& p = Object(name, &pan);
        p.AddComponent<Engine::Rigidbody>().isKinematic = true;
        return p;
    };
    Engine::SceneObject& handle = piece("Handle");
    // Has no Rigidbody, so the break must leave it under the pan.
    Engine::SceneObject& loose = Object("Loose", &pan);
    pan.AddComponent<Interactable>();
    auto& once = pan.AddComponent<BreakOnCollision>();
    once.break_pieces = {&handle, &loose};
    once.disableInteraction = true;

    Collide(Hit(*floor));
    EXPECT_EQ(handle.transform().parent(), nullptr);
    EXPECT_FALSE(handle.GetComponent<Engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(loose.transform().parent(), &pan.transform()) << "a piece without a body is left alone";
    EXPECT_FALSE(pan.GetComponent<Interactable>()->Enabled());

    // Put back by hand, because the first break already cleared it. A second break would clear it
    // again, and the check after the next hit would fail.
    handle.GetComponent<Engine::Rigidbody>()->isKinematic = true;
    Collide(Hit(*floor));
    EXPECT_TRUE(handle.GetComponent<Engine::Rigidbody>()->isKinematic) << "it breaks once";

    // Removed so that it takes no part in the hits below and the repeating reaction is tested by
    // itself.
    world.DestroyImmediate(once);
    Engine::SceneObject& lid = piece("Lid");
    Engine::SceneObject& cracked = Object("Cracked");
    cracked.SetActive(false);
    auto& repeating = pan.AddComponent<BreakOnNewPiecesOnCollision>();
    repeating.break_pieces = {&lid};
    repeating.objectToEnable = &cracked;
    Collide(Hit(*floor));
    EXPECT_TRUE(cracked.activeSelf());
    // Hidden again between the hits; otherwise the second check would only see the result of the
    // first.
    cracked.SetActive(false);
    Collide(Hit(*floor));
    EXPECT_TRUE(cracked.activeSelf()) << "its switches repeat at every hit";
    EXPECT_EQ(lid.transform().parent(), nullptr);
}

TEST_F(CollisionReactionsTest, AnItemAppearsAboveTheBrokenObjectOrAtItsSpawnPoint) {
    Engine::SceneObject& coin = Object("Coin");
    // Inactive and kinematic at the start, so that appearing has to both activate the coin and
    // release its body.
    coin.SetActive(false);
    coin.AddComponent<Engine::Rigidbody>().isKinematic = true;
    Engine::SceneObject& box = world.CreateDormant("Box", nullptr, scene);
    box.transform().SetPosition({2.0f, 1.0f, 0.0f});
    // The item comes from this source on the same object; the reaction itself is given none. The
    // box is dormant until both are in place.
    box.AddComponent<AppearItemSceneSource>().appearItem = &coin;
    auto& appear = box.AddComponent<AppearItemOnCollision>();
    appear.meetOnce = true;
    world.Awaken(box);

    appear.DoOnCollision(Hit(*floor));
    EXPECT_TRUE(coin.activeSelf());
    // The box stands at height 1.0 and the coin appears 0.5 above it, at 1.5, with x and z
    // unchanged.
    EXPECT_EQ(coin.transform().position(), (Engine::Vector3{2.0f, 1.5f, 0.0f}));
    EXPECT_FALSE(coin.GetComponent<Engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(log.Contains("Break on colision"));

    // Moved away from where it appeared, so a second appearance would be seen as a jump back to
    // the box.
    coin.transform().SetPosition({0.0f, 0.0f, 0.0f});
    appear.DoOnCollision(Hit(*floor));
    EXPECT_EQ(coin.transform().position(), (Engine::Vector3{0.0f, 0.0f, 0.0f})) << "once only";

    Engine::SceneObject& point = Object("Point");
    point.transform().SetPosition({0.0f, 3.0f, 0.0f});
    // Clearing the flag lets the same component act again, although it has already met a
    // collision.
    appear.meetOnce = false;
    appear.spawnPoint = &point;
    appear.disableOnCollision = true;
    appear.DoOnCollision(Hit(*floor));
    // A spawn point is used exactly as it stands, at height 3.0, without the raise of 0.5 that
    // applies above the box.
    EXPECT_EQ(coin.transform().position(), (Engine::Vector3{0.0f, 3.0f, 0.0f}));
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(CollisionReactionsTest, ADecalStaysOnWhatWasFirstHitUnlessItsTagIsExcluded) {
    // The template text names its component types as strings, so the engine's types have to be
    // registered before FromText looks up "MeshFilter".
    Engine::TypeRegistry registry;
    Engine::RegisterEngineNetTypes(registry);
    auto& decal = pan.AddComponent<DecalOnCollision>();
    decal.decal = Engine::Template::FromText(
        R"({ "objects": [ { "id": 1, "name": "Stain", "components": [ { "type": "MeshFilter" } ] } ] })",
        "Stain.json", registry);
    auto splash = std::make_shared<Engine::Mesh>();
    decal.decalMeshes = {splash};
    decal.excludedTags = {"Player"};
    Engine::Collider& player = Other("PlayerBody", "Player");
    Engine::Collider& wall = Other("Wall", "Untagged");

    // An excluded tag leaves no decal and does not use up the single one either: the wall, hit
    // next, still gets it.
    Collide(Hit(player, {1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(world.FindObjectByName("Stain"), nullptr);
    // A normal along +x, unlike the default, so that the offset and the orientation checked below
    // can be told from an unrotated decal.
    Collide(Hit(wall, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}));
    Collide(Hit(wall));

    // Stops the test on a wrong count, since the next line takes child 0.
    ASSERT_EQ(wall.transform().childCount(), 1) << "one decal only";
    Engine::SceneObject& stain = wall.transform().GetChild(0)->Owner();
    EXPECT_EQ(stain.GetComponent<Engine::MeshFilter>()->sharedMesh, splash);
    const Engine::Vector3 position = stain.transform().position();
    // The decal is lifted 0.02 off the surface along the normal: x goes from 0 to 0.02, while y
    // stays at the contact's 1.0.
    EXPECT_NEAR(position.x, 0.02f, 1e-4f);
    EXPECT_NEAR(position.y, 1.0f, 1e-4f);
    const Engine::Vector3 up = stain.transform().up();
    EXPECT_NEAR(up.x, 1.0f, 1e-4f) << "its up axis along the normal";
}

class FakeStunView final : public Views::View, public Views::IStunPlayer2DEffectView {
public:
    using View::Show;
    int shown = 0;
    Engine::Task<> Show(Engine::CancellationToken) override {
        ++shown;
        // Finishes without waiting for anything, so showing the overlay takes no time in the test.
        co_return;
    }
};

TEST_F(CollisionReactionsTest, HittingThePlayerStunsItAndShowsTheOverlay) {
    Engine::SceneObject& body = Object("Player");
    auto& player = body.AddComponent<Player::Testing::FakePlayerComponent>();
    // The collider is on a child, so both reactions have to find the player from the head's
    // parent.
    Engine::Collider& head = Object("Head", &body).AddComponent<Engine::BoxCollider>();
    Input::Testing::FakeGameInputControllerManager input;
    auto& view = Object("StunView").AddComponent<FakeStunView>();
    // The overlay is found through the input manager's views; the component is given the manager
    // and never the view.
    input.views = {&view};
    pan.AddComponent<ShowStunPlayer2DEffectViewOnCollision>().gameInputControllerManager = &input;
    auto& stun = pan.AddComponent<StunPlayerOnCollision>();

    Collide(Hit(*floor));
    Collide(Hit(head));
    // The floor came first and spent the single stun, so the head's hit has none left. The overlay
    // is not bound by this and was shown once.
    EXPECT_EQ(player.Count("Stun"), 0) << "a first hit on something else uses the stun up";
    EXPECT_EQ(view.shown, 1);

    // Lifts the limit to the first hit, so the next hit on the head stuns although the floor was
    // struck before.
    stun.reboundIsWorth = true;
    Collide(Hit(head));
    // The limit is already lifted, so being dead is the only reason for the count to stay at 1.
    player.alive = false;
    Collide(Hit(head));
    EXPECT_EQ(player.Count("Stun"), 1) << "a dead player is not stunned";
}

TEST_F(CollisionReactionsTest, AHitMovesTheListedObjectsToTheNamedLayer) {
    // The component is configured by name and the check is by number, so the name has to be
    // attached to layer 9 before the hit.
    Engine::Layers::SetName(9, "Broken");
    Engine::SceneObject& shard = Object("Shard");
    Engine::SceneObject& child = Object("Child", &shard);
    auto& layer = pan.AddComponent<ChangeLayerOnCollision>();
    layer.layerName = "Broken";
    layer.objectsToChangeLayer = {&shard};

    Collide(Hit(*floor));

    EXPECT_EQ(shard.layer(), 9);
    // The change goes to the listed objects themselves and does not run down the hierarchy; a
    // child that should move too has to be listed.
    EXPECT_EQ(child.layer(), 0) << "not their children";
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
