/*
 * These tests drive components that remove, hide or show scene objects on a collision, after a
 * time, or when a game or level starts or ends. Collisions are built by hand and passed straight
 * to the component, game and level events come from a fake restarter, and time moves only when a
 * test steps frames. A test then asks the world which objects can still be found, or reads their
 * own active flags. Components that need a restarter or provider get it while their object is
 * dormant, before it is made live.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/world/lifetimes/LevelSwitches.h"
#include "game/world/lifetimes/Lifetimes.h"
#include "game/world/triggers/TriggerReactions.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

using Testing::Lines;

// Notes its start; it must never start on an object that goes at once.
class StartNoter final : public Engine::Component {
public:
    // Has to be set while the object is still dormant, because Start dereferences it without a
    // null check.
    Lines* lines = nullptr;
    void Start() override { lines->push_back("started"); }
};

class LifetimesTest : public Testing::WorldFixture {
protected:
    // The restarter goes before the world: the level goes first.
    ~LifetimesTest() override { world.UnloadScene(scene); }

    // Active objects only.
    bool Alive(const char* name) const { return world.FindObjectByName(name) != nullptr; }
    // Builds a collision with exactly one contact. Only the collider, that contact's point and
    // normal, and the count are filled in; the collision keeps a pointer to the collider, so the
    // collider must still exist when the collision is used.
    Engine::Collision Hit(Engine::Collider& other, Engine::Vector3 point, Engine::Vector3 normal) const {
        Engine::Collision collision;
        collision.collider = &other;
        collision.contacts[0].point = point;
        collision.contacts[0].normal = normal;
        collision.contactCount = 1;
        return collision;
    }
    // Works for component types with a gameRestarter field. The field is assigned between Dormant
    // and Live, so the component already has its restarter when the object comes to life.
    template <class T>
    T& Bound(const char* name) {
        Engine::SceneObject& object = Dormant(name);
        T& component = object.AddComponent<T>();
        component.gameRestarter = &restarter;
        Live(object);
        return component;
    }

    // Components hold a plain pointer to this member. The destructor body runs before members are
    // destroyed, so unloading the scene there lets the components go while the pointer is still
    // good.
    Game::Testing::FakeGameRestarter restarter;
    std::shared_ptr<const Engine::Template> spark =
        Engine::Template::FromText(R"({ "objects": [ { "id": 1, "name": "Spark" } ] })", "Spark.json");
};

// Each case runs one dart through the same steps: the hit, the state right after the call, the
// removal one frame later, and the effect's place, parent and lifetime if one is expected.
TEST_F(LifetimesTest, AProjectileGoesOnItsFirstHitLeavingAnEffectUnlessTheTagSaysNot) {
    struct Case {
        const char* label;
        bool ignoreList;  // DestroyOnCollisionIgnoreTags with {"Rod", "Glass"}
        const char* otherTag;
        bool moving;
        bool effect;
    };
    // The first three cases use the component without a tag list, so its refusal of "Rod" is its
    // own. The last uses "Rod2" against a list holding "Rod", which shows that a tag has to match
    // whole and not just by its beginning.
    const Case cases[] = {
        {"a rod: no effect", false, "Rod", false, false},
        {"a wall: an effect that stays put", false, "Untagged", false, true},
        {"a moving box: the effect rides on it", false, "Untagged", true, true},
        {"an ignored tag: no effect", true, "Glass", false, false},
        {"another tag: an effect", true, "Rod2", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::SceneObject& other = Object("Target");
        other.tag = c.otherTag;
        // The static flag is what tells a wall from a moving box here; neither target has a
        // rigidbody.
        other.isStatic = !c.moving;
        auto& otherCollider = other.AddComponent<Engine::BoxCollider>();
        Engine::SceneObject& dart = Object("Dart");
        auto& body = dart.AddComponent<Engine::Rigidbody>();
        auto& collider = dart.AddComponent<Engine::SphereCollider>();
        const Engine::Collision hit = Hit(otherCollider, {0, 1, 0}, {0, 0, -1});
        if (c.ignoreList) {
            auto& destroy = dart.AddComponent<DestroyOnCollisionIgnoreTags>();
            destroy.ignoreTags = {"Rod", "Glass"};
            destroy.impactEffect = spark;
            destroy.OnCollisionEnter(hit);
        } else {
            auto& destroy = dart.AddComponent<DestroyOnCollision>();
            destroy.impactEffect = spark;
            destroy.OnCollisionEnter(hit);
        }
        // Both hold inside the collision call, before any frame is stepped: the dart stops moving
        // and colliding at once, although the object itself is only gone after the next frame.
        EXPECT_TRUE(body.isKinematic);
        EXPECT_FALSE(collider.enabled());
        Frames(1);
        EXPECT_FALSE(Alive("Dart"));
        Engine::SceneObject* effect = world.FindObjectByName("Spark");
        ASSERT_EQ(effect != nullptr, c.effect);
        if (effect != nullptr) {
            // The effect sits 0.1 off the surface along the normal: (0, 1, 0) + 0.1 x (0, 0, -1) =
            // (0, 1, -0.1). Its forward is the reversed normal, (0, 0, 1), so it looks into the
            // surface.
            EXPECT_TRUE(Engine::Math::Approximately(effect->transform().position(), {0, 1, -0.1f}));
            EXPECT_TRUE(Engine::Math::Approximately(effect->transform().forward(), {0, 0, 1}, 1e-4f));
            // Compares two truths: a moving target must be the effect's parent, and a static one
            // must not be.
            EXPECT_EQ(effect->ParentObject() == &other, c.moving);
            // With the frame already stepped this makes 49 frames of 0.1 s, or 4.9 s; the two that
            // follow bring it to 5.1 s, just past the effect's end.
            Frames(48);
            EXPECT_TRUE(Alive("Spark"));
            Frames(2);
            EXPECT_FALSE(Alive("Spark")) << "gone after 5 s";
        }
        // Clears the target so that the next case starts without it. The effect, which may have
        // been its child, has already gone by its own timer.
        world.Destroy(other);
        Frames(1);
    }
}

// The same component gets two hits that differ only in the collider's object: the pond carries
// Water and the rock does not. Point and normal stay zero because the outcome does not hang on
// them.
TEST_F(LifetimesTest, OnlyWaterSinksABodyThatDrownsInIt) {
    Engine::SceneObject& pond = Object("Pond");
    pond.AddComponent<Water>();
    auto& water = pond.AddComponent<Engine::BoxCollider>();
    auto& rock = Object("Rock").AddComponent<Engine::BoxCollider>();
    auto& paper = Object("Paper").AddComponent<DestroyOnCollisionWater>();
    paper.DoOnCollision(Hit(rock, {}, {}));
    Frames(1);
    EXPECT_TRUE(Alive("Paper"));
    paper.DoOnCollision(Hit(water, {}, {}));
    Frames(1);
    EXPECT_FALSE(Alive("Paper"));
}

// Three lifetimes share one run of frames, so each check depends on all frames stepped before it;
// adding a frame anywhere shifts the later ones.
TEST_F(LifetimesTest, ObjectsGoAtOnceOrAfterTheirTime) {
    Engine::SceneObject& ghost = Dormant("Ghost");
    ghost.AddComponent<DestroyOnStart>();
    ghost.AddComponent<StartNoter>().lines = &lines;
    // The object switches itself off within this call, so the noter beside the destroying
    // component never gets its Start, even though the object is only removed in the next frame.
    Live(ghost);
    EXPECT_FALSE(ghost.activeInHierarchy()) << "off as soon as it is created";
    Object("Smoke").AddComponent<DestroyOnTime>();
    Engine::SceneObject& flash = Object("Flash");
    // Switched off before the component is added, so that its time cannot begin to run until the
    // object is enabled below.
    flash.SetActive(false);
    flash.AddComponent<DestroyOnTimeAfterActive>();
    Frames(1);
    EXPECT_FALSE(Alive("Ghost"));
    EXPECT_TRUE(lines.empty()) << "nothing on it ever started";
    Frames(3);
    // Alive sees active objects only and would report a waiting object as gone. The reference
    // tells the two apart: it is non-null as long as the object exists, active or not.
    const Engine::Ref<Engine::SceneObject> off = &flash;
    EXPECT_NE(off.Get(), nullptr) << "waits for its enabling";
    flash.SetActive(true);
    // Time counts from the enabling: the object is still there after 0.4 s and gone after 0.6 s.
    // The four frames spent switched off do not count.
    Frames(4);
    EXPECT_TRUE(Alive("Flash"));
    Frames(2);
    EXPECT_FALSE(Alive("Flash"));
    // The smoke has been live since before the first frame: 1 + 3 + 4 + 2 + 88 = 98 frames, or 9.8
    // s. Four more make 10.2 s, so its default time ends in between.
    Frames(88);
    EXPECT_TRUE(Alive("Smoke"));
    Frames(4);
    EXPECT_FALSE(Alive("Smoke"));
}

// All four objects listen to the same restarter, so each event also checks that the objects bound
// to another event stay as they are.
TEST_F(LifetimesTest, GameLoopBoundObjectsActOnTheirEventOnly) {
    Bound<DestroyOnEndGame>("Bottle");
    Bound<DestroyOnEndLevel>("Crate");
    auto& sign = Bound<InactiveOnEndLevel>("Sign");
    auto& hatch = Bound<InactiveOnStartLevel>("Hatch");
    restarter.StartLevel();
    EXPECT_TRUE(hatch.gameObject().activeSelf()) << "only after a first end of a level";
    restarter.EndGame();
    Frames(1);
    EXPECT_FALSE(Alive("Bottle"));
    EXPECT_TRUE(Alive("Crate"));
    restarter.EndLevel();
    Frames(1);
    EXPECT_FALSE(Alive("Crate"));
    EXPECT_FALSE(sign.gameObject().activeSelf());
    // The end of a level leaves the hatch on and only arms it; the next start is what switches it
    // off.
    EXPECT_TRUE(hatch.gameObject().activeSelf());
    restarter.StartLevel();
    EXPECT_FALSE(hatch.gameObject().activeSelf());
    // Switched on by hand to show that the arming lasts: a further start hides it again with no
    // end of a level in between.
    hatch.gameObject().SetActive(true);
    restarter.StartLevel();
    EXPECT_FALSE(hatch.gameObject().activeSelf());

    // Both objects are inactive by now, yet still have to take their handlers off when destroyed.
    // With the bottle and the crate gone too, no handler may be left on any of the three events.
    world.Destroy(hatch.gameObject());
    world.Destroy(sign.gameObject());
    Frames(1);
    EXPECT_EQ(restarter.onStartLevel.Count() + restarter.onEndLevel.Count() + restarter.onEndGame.Count(),
              0u);
}

// The fixed seed makes the picks below the same on every run.
TEST_F(LifetimesTest, ARandomVariantIsShownWithEverythingBelowIt) {
    Engine::Random::InitState(5);
    Engine::SceneObject& only = Object("Only");
    only.SetActive(false);
    Engine::SceneObject& part = Object("Part", &only);
    part.SetActive(false);
    // The list is filled after the component has been added to a live object, which is early
    // enough because the pick waits for the first frame. With a single entry the pick is certain.
    auto& one = Object("OneVariant").AddComponent<ActiveRandomObjectFromList>();
    one.objects = {&only};
    Object("NoVariant").AddComponent<ActiveRandomObjectFromList>();  // an empty list does nothing
    Frames(1);
    EXPECT_TRUE(only.activeSelf());
    // Reads the part's own flag, which was switched off separately, so enabling only the parent
    // would not be enough to pass.
    EXPECT_TRUE(part.activeSelf());

    std::vector<Engine::SceneObject*> posters = {&Object("P1"), &Object("P2"), &Object("P3")};
    Engine::SceneObject& object = Dormant("Posters");
    auto& perLevel = object.AddComponent<ActiveRandomObjectOnStartLevel>();
    perLevel.gameRestarter = &restarter;
    perLevel.objects.assign(posters.begin(), posters.end());
    Live(object);
    Engine::SceneObject& bare = Dormant("NoPosters");
    bare.AddComponent<ActiveRandomObjectOnStartLevel>().gameRestarter = &restarter;  // empty: does nothing
    Live(bare);
    Frames(1);
    EXPECT_EQ(std::count_if(posters.begin(), posters.end(), [](auto* p) { return p->activeSelf(); }), 3)
        << "nothing is chosen when it starts";
    Lines chosen;
    // Gathers the active posters after every start. Six levels with one poster each give six
    // names; a poster left on from the level before would make the list longer.
    for (int level = 0; level < 6; ++level) {
        restarter.StartLevel();
        for (auto* poster : posters) {
            if (poster->activeSelf()) {
                chosen.push_back(poster->name);
            }
        }
    }
    EXPECT_EQ(chosen.size(), 6u) << "one variant at every start of a level";
    EXPECT_GT(std::set<std::string>(chosen.begin(), chosen.end()).size(), 1u);
    world.Destroy(object);
    world.Destroy(bare);
    Frames(1);
    EXPECT_EQ(restarter.onStartLevel.Count(), 0u);
}

TEST_F(LifetimesTest, APersistentFlagSetsObjectsAtTheStartOfEveryLaterGame) {
    CheckableEvents::PersistentCheckableEventsProvider persistent;
    // Places a fresh statue and component and returns whether the statue is on after one frame.
    // The statue ends up on exactly when the event's state equals the flag: not achieved with
    // false, or achieved with true.
    auto place = [&](bool activeIfAchieved) {
        Engine::SceneObject& statue = Object("Statue");
        Engine::SceneObject& object = Dormant("Plinth");
        auto& start = object.AddComponent<ActiveObjectOnStartIfPersistentCheckableEvent>();
        start.persistentCheckableEventsProvider = &persistent;
        start.eventToCheckName = "Escaped";
        start.activeIfAchieved = activeIfAchieved;
        start.objectsToActive = {&statue};
        Live(object);
        Frames(1);
        return statue.activeSelf();
    };
    EXPECT_FALSE(place(true));
    EXPECT_TRUE(place(false));
    persistent.GetCheckableEvent("Escaped")->Achieve();
    EXPECT_TRUE(place(true));
    EXPECT_FALSE(place(false));
}

// Time running out and achieving the event are separate steps: if the event is already achieved
// when the time is up, the timer keeps trying every frame until it can achieve it itself.
TEST_F(LifetimesTest, ATimedEventIsAchievedAfterItsPlayTimeAndRetriedWhileAchieved) {
    Watch("Clock");
    Engine::SceneObject& object = Dormant("Clock");
    auto& timer = object.AddComponent<AchieveCheckableEventOnTimePlaying>();
    timer.checkableEventsProvider = &events;
    timer.gameRestarter = &restarter;
    timer.secondsToWait = 2;
    timer.eventToAchieveName = "Clock";
    Live(object);
    Achieve("Clock");  // achieved by someone else meanwhile
    world.clock.timeScale = 0.0f;
    Frames(30);  // paused: the play time stands still
    world.clock.timeScale = 1.0f;
    // 2.5 s of play time pass the 2 s wait, but the event is already achieved, so no second line
    // is logged and the countdown stays on.
    Frames(25);
    EXPECT_EQ(lines, (Lines{"Clock achieved"}));
    EXPECT_TRUE(timer.countDown) << "still trying";
    Fail("Clock");
    Frames(1);
    EXPECT_EQ(lines, (Lines{"Clock achieved", "Clock failed", "Clock achieved"}));
    EXPECT_FALSE(timer.countDown);
    // The fourth line is this failure itself. The timer has done its one achievement and does not
    // answer with a fifth.
    Fail("Clock");
    Frames(5);
    EXPECT_EQ(lines.size(), 4u) << "it achieves once";

    timer.BeginCountTime();
    restarter.EndGame();
    Frames(5);
    EXPECT_EQ(lines.size(), 4u) << "the end of a game stops it";
}

TEST_F(LifetimesTest, ATimedEventOnTimeFiresAtItsSecond) {
    Watch("Bell");
    Engine::SceneObject& object = Dormant("Bell");
    auto& timer = object.AddComponent<AchieveCheckableEventOnTimePlaying>();
    timer.checkableEventsProvider = &events;
    timer.gameRestarter = &restarter;
    timer.secondsToWait = 1;
    timer.eventToAchieveName = "Bell";
    Live(object);
    // 0.9 s is just short of the one second and two more frames reach 1.1 s, so the event must
    // fall between them.
    Frames(9);
    EXPECT_TRUE(lines.empty());
    Frames(2);
    EXPECT_EQ(lines, (Lines{"Bell achieved"}));
}

}  // namespace
}  // namespace Zundrel::Game::Environment
