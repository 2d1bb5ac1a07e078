/*
 * Drives small object trees through World and FrameLoop and compares the exact order in which
 * components receive their callbacks, from creation through activation, frames and destruction.
 * Probe components append a line to the shared trace for each callback, and their hooks let a test
 * create, destroy or deactivate objects in the middle of a phase. Later tests use the same fixture
 * for references, clocks, lookups, transforms, scenes and the moment memory is released. Tests
 * often clear the trace after the setup, so an expected list covers only what happened since the
 * last clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {
namespace {

// Shared by all probes and outlives each test, so SetUp has to clear it.
std::vector<std::string> trace;

// Records every callback it receives as "<name>.<callback>".
class Probe : public Component {
public:
    std::string label;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;
    // Can be set in time only on an object that is not active yet; on an active one AddComponent
    // has already run Awake when it returns.
    std::function<void(Probe&)> onAwake;

    void Awake() override {
        // The line is recorded before the hook runs, so whatever the hook triggers appears after
        // it in the trace.
        Log("Awake");
        if (onAwake)
            onAwake(*this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        Log("Start");
        if (onStart)
            onStart(*this);
    }
    void Update() override {
        Log("Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { trace.push_back(label + "." + what); }
};

// Overrides no callback, which makes it the counterpart of Probe in the lookup and callback mask
// tests.
class Passive : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    // Fixed steps are left out unless a test asks for them.
    void SetUp() override {
        trace.clear();
        // The short frames of these tests never add up to 1000 seconds, so no fixed step falls
        // due.
        world.clock.fixedDeltaTime = 1000.0f;
    }
    Probe& AddProbe(SceneObject& o, std::string label) {
        auto& p = o.AddComponent<Probe>();
        // Callbacks that run inside AddComponent are recorded with an empty label, as ".Awake". On
        // an inactive or dormant object they come later and carry the label.
        p.label = std::move(label);
        return p;
    }
    World world;
    FrameLoop loop{world};
};

TEST_F(LifecycleTest, FrameOrderFromCreationToDestroy) {
    // Equal to the frame length used below, so each frame holds exactly one fixed step.
    world.clock.fixedDeltaTime = 0.02f;
    SceneObject& o = world.CreateObject("o");
    // Awake runs inside AddComponent, before the label is set; name it afterwards.
    trace.clear();
    Probe& p = AddProbe(o, "p");
    EXPECT_EQ(trace, (std::vector<std::string>{".Awake", ".OnEnable"}));
    (void)p;
    trace.clear();
    loop.Step(0.02f);
    // Start comes before the first fixed step, not just before the first Update.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
    trace.clear();
    world.Destroy(o);
    EXPECT_TRUE(trace.empty()) << "destroy is deferred to the end of the frame";
    loop.Step(0.02f);
    // The doomed object still gets a whole frame; OnDisable and OnDestroy follow after LateUpdate.
    // Start is absent because it runs once.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.FixedUpdate", "p.Update", "p.LateUpdate", "p.OnDisable",
                                               "p.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilActivated) {
    SceneObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = world.CreateObject("child", &parent);
    Probe& p = AddProbe(child, "c");
    EXPECT_TRUE(trace.empty());
    // The child was never switched off itself; the inactive parent alone keeps it from being
    // active.
    EXPECT_FALSE(child.activeInHierarchy());
    loop.Step(0.016f);
    EXPECT_TRUE(trace.empty());
    parent.SetActive(true);
    // The callbacks run inside SetActive, without waiting for a frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(trace.back(), "c.OnDisable");
    EXPECT_FALSE(p.isActiveAndEnabled());
}

TEST_F(LifecycleTest, AnActivatedTreeIsActiveThroughoutBeforeTheFirstAwake) {
    SceneObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = world.CreateObject("child", &parent);
    SceneObject& grandchild = world.CreateObject("grandchild", &child);
    Probe& top = AddProbe(parent, "parent");
    AddProbe(child, "child");
    Probe& bottom = AddProbe(grandchild, "grandchild");
    // Filled from inside the parent's Awake, to capture what the tree looks like at that moment.
    std::vector<Probe*> seenFromParent;
    top.onAwake = [&](Probe& p) {
        EXPECT_TRUE(grandchild.activeInHierarchy());
        p.gameObject().GetComponentsInChildren(seenFromParent);
        // A callback that switches part of the tree off before its turn keeps it from waking.
        grandchild.SetActive(false);
    };
    parent.SetActive(true);
    // The lookup leaves out inactive objects, so finding all three probes proves that the whole
    // tree was marked active before the first Awake ran.
    EXPECT_EQ(seenFromParent.size(), 3u);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    trace.clear();
    // The grandchild missed its turn earlier, so its first Awake happens now, and the others
    // receive nothing again.
    grandchild.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"grandchild.Awake", "grandchild.OnEnable"}));
    EXPECT_TRUE(bottom.isActiveAndEnabled());
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartOrUpdate) {
    // A dormant object holds back Awake until Awaken, which leaves time to disable the component
    // first. On an active object OnEnable would already have run.
    SceneObject& o = world.CreateDormant("o", nullptr, world.CreateScene("s"));
    Probe& p = AddProbe(o, "p");
    p.SetEnabled(false);
    world.Awaken(o);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake"}));
    loop.Step(0.016f);
    // Still just the Awake line: a frame does not start or update a disabled component.
    EXPECT_EQ(trace.size(), 1u);
    p.SetEnabled(true);
    loop.Step(0.016f);
    // Enabling brings OnEnable at once and Start in the next frame. Awake is not repeated.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    SceneObject& o = world.CreateObject("spawner");
    Probe& spawner = AddProbe(o, "s");
    int spawned = 0;
    spawner.onUpdate = [&](Probe&) {
        // Spawns once only; otherwise the second frame would add another object and more lines.
        if (spawned++ == 0) {
            SceneObject& n = world.CreateObject("new");
            AddProbe(n, "n");
        }
    };
    loop.Step(0.016f);
    // Drops the first frame, including the new probe's unlabelled Awake and OnEnable.
    trace.clear();
    loop.Step(0.016f);
    // The new object starts before any Update of this frame, then follows the spawner in each
    // phase.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringStartStillEndsCleanly) {
    SceneObject& a = world.CreateObject("a");
    SceneObject& b = world.CreateObject("b");
    Probe& pa = AddProbe(a, "a");
    AddProbe(b, "b");
    // Destroy only makes a request, so b, whose Start is still to come, goes through the whole
    // frame before it is removed.
    pa.onStart = [&](Probe&) { world.Destroy(b); };
    trace.clear();
    loop.Step(0.016f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    Ref<SceneObject> gone = world.FindObjectByName("b");
    EXPECT_FALSE(gone);
}

// A tree destroyed before its first frame never starts; what was queued around it, and an object whose
// destroy is only requested, still do.
TEST_F(LifecycleTest, ATreeDestroyedBeforeItsFirstFrameNeverStarts) {
    AddProbe(world.CreateObject("k1"), "k1");
    SceneObject& doomed = world.CreateObject("d");
    AddProbe(doomed, "d");
    AddProbe(world.CreateObject("dc", &doomed), "dc");
    AddProbe(world.CreateObject("k2"), "k2");
    SceneObject& pending = world.CreateObject("p");
    AddProbe(pending, "p");
    // Takes the child "dc" along with its parent, so two queued starts have to vanish from between
    // k1 and k2 without disturbing their order.
    world.DestroyImmediate(doomed);
    // Only requested, so p is still alive when the starts run and is removed at the end of that
    // frame.
    world.Destroy(pending);
    trace.clear();
    loop.Step(0.016f);
    std::vector<std::string> starts;
    for (const std::string& line : trace) {
        if (line.ends_with(".Start")) {
            starts.push_back(line);
        }
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"k1.Start", "k2.Start", "p.Start"}));
    EXPECT_EQ(world.FindObjectByName("p"), nullptr);
}

TEST_F(LifecycleTest, ImmediateDestroyDuringUpdateSkipsTheVictim) {
    SceneObject& a = world.CreateObject("a");
    SceneObject& b = world.CreateObject("b");
    Probe& pa = AddProbe(a, "a");
    AddProbe(b, "b");
    // Uses up both Start calls, so the trace below holds nothing but the second frame.
    loop.Step(0.016f);
    pa.onUpdate = [&](Probe&) {
        // Looks b up by name each time, because the reference above dangles once b is destroyed.
        if (world.FindObjectByName("b") != nullptr) {
            world.DestroyImmediate(*world.FindObjectByName("b"));
        }
    };
    trace.clear();
    loop.Step(0.016f);
    // The destroy callbacks run inside a's Update. b was next in line for Update and must be
    // skipped there as well as in LateUpdate.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ChildrenAreDestroyedBeforeParentsAndRefsGoNull) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent);
    AddProbe(parent, "parent");
    Probe& c = AddProbe(child, "child");
    Ref<Probe> ref = &c;
    Ref<SceneObject> childRef = &child;
    trace.clear();
    world.Destroy(parent);
    // Carries out the pending destroy without running a frame, so no Start or Update lines mix in.
    world.FlushDestroys();
    // The two passes run in opposite directions: OnDisable goes down the whole tree first, then
    // OnDestroy comes up from the children.
    EXPECT_EQ(trace, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "child.OnDestroy",
                                               "parent.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // A new object may reuse the slot; the old ref must still read null.
    SceneObject& other = world.CreateObject("other");
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Ref<SceneObject>(&other).Get(), &other);
}

TEST_F(LifecycleTest, TimedDestroyUsesScaledTime) {
    SceneObject& o = world.CreateObject("o");
    Ref<SceneObject> ref = &o;
    world.Destroy(o, 1.0f);
    // The 100 frames make 10 real seconds, far past the 1 second delay, but scaled time stands
    // still.
    world.clock.timeScale = 0.0f;
    for (int i = 0; i < 100; ++i) {
        loop.Step(0.1f);
    }
    EXPECT_TRUE(ref);
    world.clock.timeScale = 1.0f;
    // Eleven frames make 1.1 scaled seconds, one frame more than needed, so rounding in the sum of
    // 0.1f steps cannot decide the result.
    for (int i = 0; i < 11; ++i) {
        loop.Step(0.1f);
    }
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsButNotUnscaledTime) {
    world.clock.fixedDeltaTime = 0.02f;
    SceneObject& o = world.CreateObject("o");
    AddProbe(o, "p");
    world.clock.timeScale = 0.0f;
    trace.clear();
    loop.Step(0.1f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.FixedUpdate"), 0);
    EXPECT_DOUBLE_EQ(world.clock.time, 0.0);
    EXPECT_NEAR(world.clock.unscaledTime, 0.1, 1e-6);
    world.clock.timeScale = 1.0f;
    trace.clear();
    loop.Step(0.1f);
    // 0.1 s holds five steps of 0.02 s. Ten would mean that the paused frame had been saved up and
    // caught up later.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.FixedUpdate"), 5);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndOthersRun) {
    // Has to exist before the frame runs in order to catch the message logged there.
    CaptureSink log;
    SceneObject& o = world.CreateObject("bad");
    Probe& bad = AddProbe(o, "bad");
    Probe& good = AddProbe(world.CreateObject("good"), "good");
    (void)good;
    // This probe was added first, so an exception that escaped the loop would keep good.Update out
    // of the trace.
    bad.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    trace.clear();
    loop.Step(0.016f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "good.Update"), trace.end());
}

TEST_F(LifecycleTest, LookupsBySelfChildrenParentsAndScene) {
    SceneObject& root = world.CreateObject("root");
    SceneObject& mid = world.CreateObject("mid", &root);
    SceneObject& leaf = world.CreateObject("leaf", &mid);
    Probe& leafProbe = AddProbe(leaf, "leaf");
    Probe& rootProbe = AddProbe(root, "root");
    mid.AddComponent<Passive>();
    // The search begins with the object itself, so root finds its own probe before the one on
    // leaf.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &rootProbe);
    // mid carries only a Passive, so the search moves on to its child.
    EXPECT_EQ(mid.GetComponentInChildren<Probe>(), &leafProbe);
    EXPECT_EQ(leaf.GetComponentInParent<Passive>(), mid.GetComponent<Passive>());
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 2u);
    mid.SetActive(false);
    // Switching mid off hides leaf as well, which leaves only root's probe. Passing true brings
    // inactive objects back in.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
    // The path is relative to root and is found even though mid is inactive.
    EXPECT_EQ(root.transform().Find("mid/leaf"), &leaf.transform());
}

TEST_F(LifecycleTest, AWalkOfTheWorldMayWalkItAgainAndAllocatesNothingOnceWarm) {
    SceneObject& root = world.CreateObject("root");
    world.CreateObject("a", &root);
    world.CreateObject("b", &root);
    world.CreateObject("other");
    auto walk = [&] {
        std::string order;
        world.ForEachObject([&](SceneObject& o) {
            order += o.name;
            if (o.name == "a") {
                // A visit that walks again (a lookup by type, say) sees the whole world and leaves the outer
                // walk where it was.
                int inner = 0;
                world.ForEachObject([&](SceneObject&) { ++inner; });
                order += "(" + std::to_string(inner) + ")";
            }
            order += " ";
        });
        return order;
    };
    // Children follow their parent before the next root is visited. The inner walk counts all four
    // objects, and the outer one then goes on with b.
    EXPECT_EQ(walk(), "root a(4) b other ");
    std::string order;
    // Reserved up front so that the string's own growth cannot be counted as an allocation of the
    // walk.
    order.reserve(64);
    // Read after the nested walk above, which has already made the walk allocate whatever it keeps
    // for reuse.
    const std::int64_t before = Zundrel::Bench::HeapAllocationCount();
    world.ForEachObject([&](SceneObject& o) { order += o.name.front(); });
    EXPECT_EQ(Zundrel::Bench::HeapAllocationCount(), before);
    EXPECT_EQ(order, "rabo");
}

TEST_F(LifecycleTest, ReparentKeepsWorldPose) {
    SceneObject& a = world.CreateObject("a");
    a.transform().SetPosition({1, 2, 3});
    // The turn and the offset matter: under this parent, an unchanged local position would put b
    // somewhere else in the world.
    a.transform().SetEulerAngles({0, 90, 0});
    SceneObject& b = world.CreateObject("b");
    b.transform().SetPosition({5, 0, 0});
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(glm::length(b.transform().position() - Vector3(5, 0, 0)), 0.0f, 1e-5f);
    // Setting the parent it already has must be harmless, and the detach after it must still work.
    b.transform().SetParent(&a.transform());
    b.transform().SetParent(nullptr, false);
    EXPECT_EQ(b.ParentObject(), nullptr);
    // Without a parent the object has to be listed among the scene's roots again, or a walk from
    // the roots would miss it.
    EXPECT_NE(std::find(world.activeScene().roots().begin(), world.activeScene().roots().end(), &b),
              world.activeScene().roots().end());
}

TEST_F(LifecycleTest, TransformChangeStampMovesOnEveryPoseChange) {
    SceneObject& a = world.CreateObject("a");
    SceneObject& b = world.CreateObject("b");
    // One stamp serves all transforms, so a change to either object moves it.
    uint64_t stamp = Transform::ChangeStamp();
    const std::function<void()> changes[] = {
        [&] {
            a.transform().SetLocalPosition({1, 0, 0});
        },
        [&] {
            a.transform().SetRotation(Math::Euler({0, 10, 0}));
        },
        [&] {
            a.transform().SetLocalScale({2, 2, 2});
        },
        [&] { b.transform().SetParent(&a.transform(), false); },
        [&] { b.transform().SetParent(nullptr); },
    };
    for (const auto& change : changes) {
        change();
        // Only growth is required, since one change may move the stamp by more than one. The base
        // is read again after each change.
        EXPECT_GT(Transform::ChangeStamp(), stamp);
        stamp = Transform::ChangeStamp();
    }
    (void)a.transform().position();
    EXPECT_EQ(Transform::ChangeStamp(), stamp) << "reads do not count";
}

TEST_F(LifecycleTest, PassiveComponentsStayOutOfFrameLists) {
    // The mask is known at compile time, so a wrong one stops the build instead of failing a run.
    static_assert(Component::CallbacksOf<Passive>() == 0);
    // Holds because Probe overrides all of the callbacks; a callback added to kCallbackAll needs
    // an override there too.
    static_assert(Component::CallbacksOf<Probe>() == kCallbackAll);
}

TEST_F(LifecycleTest, UnloadingASceneKeepsPersistentObjects) {
    Scene& level = world.CreateScene("level", 2);
    // Both objects below are created in the active scene, so this has to come before them.
    world.SetActiveScene(level);
    SceneObject& keep = world.CreateObject("keep");
    SceneObject& drop = world.CreateObject("drop");
    world.DontDestroyOnLoad(keep);
    Ref<SceneObject> keepRef = &keep;
    Ref<SceneObject> dropRef = &drop;
    world.UnloadScene(level);
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
    // The object survived because it had moved to the persistent scene, not because unloading
    // passed over it.
    EXPECT_EQ(&keepRef->scene(), &world.persistentScene());
}

// A service kept across loads and a client that took it from another root: destroyed together, the client's
// OnDestroy still reaches the service, whichever root goes first.
class Service : public Component {
public:
    int unsubscribed = 0;
};
class Client : public Component {
public:
    Service* service = nullptr;
    void OnDestroy() override { ++service->unsubscribed; }
};

TEST_F(LifecycleTest, TreesDestroyedTogetherStayAllocatedUntilEveryOnDestroyRan) {
    SceneObject& clientObject = world.CreateObject("client");
    SceneObject& serviceObject = world.CreateObject("service");
    auto& service = serviceObject.AddComponent<Service>();
    auto& client = clientObject.AddComponent<Client>();
    client.service = &service;
    // Starts at -1 so that a witness that never ran cannot be mistaken for a count of 0.
    int seen = -1;
    struct Witness : Component {
        Service* service = nullptr;
        int* seen = nullptr;
        void OnDestroy() override { *seen = service->unsubscribed; }
    };
    auto& witness = serviceObject.AddComponent<Witness>();
    witness.service = &service;
    witness.seen = &seen;
    SceneObject* const roots[] = {&clientObject, &serviceObject};
    // Given together, the roots form one destroy. Two separate calls could free the service before
    // the client's OnDestroy writes to it.
    world.DestroyImmediate(roots);
    // A 0 means the witness ran before the client added its 1, so the service's tree went first
    // and the client then wrote to a component whose tree was already torn down.
    EXPECT_EQ(seen, 0) << "the later root's OnDestroy runs first";
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace Zundrel::Engine
