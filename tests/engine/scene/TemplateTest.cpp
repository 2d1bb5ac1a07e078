/*
 * Copies object trees into a World, from a Template asset or from a live SceneObject, and checks
 * what Instantiate hands back. The fixture owns the type registry, the asset database and the
 * world, and gives the world a pointer to the database. Probe components write their lifecycle
 * calls to the shared Calls() list, which shows whether Awake ran and when. References are
 * compared by address, since one that still led to the source tree would look right by name alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/scene/SceneTestTypes.h"

namespace Zundrel::Engine {
namespace {

using namespace SceneTest;
using ::testing::HasSubstr;

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() : assets(DataFolder(), types) {
        RegisterTestTypes(types);
        world.Set<AssetDatabase>(&assets);
        // Calls() is one static list for the whole test program, so entries left by an earlier
        // test would otherwise be counted here.
        Calls().clear();
    }
    // Members are built in this order and destroyed in reverse: assets takes types in its
    // constructor, and world, which holds a pointer to assets, goes first.
    TypeRegistry types;
    AssetDatabase assets;
    World world;
};

TEST_F(TemplateTest, EachCopyIsFreshWithReferencesRemappedIntoIt) {
    const auto crate = assets.LoadTemplate("templates/Crate.template.json");
    SceneObject& shelf = world.CreateObject("Shelf");
    shelf.transform().SetPosition({10, 0, 0});

    SceneObject& a = Instantiate(world, *crate, &shelf);
    SceneObject& b = Instantiate(world, *crate);
    ASSERT_NE(&a, &b);
    EXPECT_EQ(a.name, "Crate");
    EXPECT_EQ(a.tag, "Grabbable");
    EXPECT_EQ(a.ParentObject(), &shelf);
    // The shelf stands at (10, 0, 0) and the copy ends at (10, 0.5, 0), so the template's own
    // position acts as an offset of (0, 0.5, 0) from its parent.
    EXPECT_NEAR(glm::distance(a.transform().position(), Vector3(10, 0.5f, 0)), 0.0f, 1e-5f)
        << "local to the parent";
    EXPECT_EQ(b.ParentObject(), nullptr);
    EXPECT_EQ(&b.scene(), &world.activeScene());
    ASSERT_EQ(a.transform().childCount(), 1) << "only the first root and its children";
    EXPECT_EQ(world.FindObjectByName("NotPartOfTheCrate"), nullptr);

    // Running the same checks on both copies catches a reference that leads into the other copy.
    for (SceneObject* copy : {&a, &b}) {
        SceneObject& lid = copy->transform().GetChild(0)->Owner();
        Door* crateDoor = copy->GetComponent<Door>();
        Door* lidDoor = lid.GetComponent<Door>();
        EXPECT_EQ(crateDoor->partner.Get(), lidDoor);
        EXPECT_EQ(lidDoor->partner.Get(), crateDoor);
        Probe* probe = copy->GetComponent<Probe>();
        EXPECT_EQ(probe->target.Get(), &lid);
        ASSERT_EQ(probe->route.size(), 2u);
        EXPECT_EQ(probe->route[0].at.Get(), copy);
        EXPECT_EQ(probe->route[1].at.Get(), &lid);
        EXPECT_EQ(probe->seenAtAwake, "Lid") << "references are in place when Awake runs";
        EXPECT_EQ(crateDoor->key, assets.Load<ItemData>("items/Key.asset.json"));
    }
    EXPECT_NE(a.GetComponent<Door>(), b.GetComponent<Door>());
}

TEST_F(TemplateTest, HookRunsBeforeAwakeOnTheCopyOnly) {
    const auto crate = assets.LoadTemplate("templates/Crate.template.json");
    std::vector<std::string> seen;
    Instantiate(world, *crate, nullptr, [&](Scene&, const std::vector<SceneObject*>& objects) {
        // Still empty here, so the hook can change the new objects before their Awake reads them.
        EXPECT_TRUE(Calls().empty());
        for (SceneObject* o : objects) {
            seen.push_back(o->name);
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Crate", "Lid"}));
    // Only Probe writes to Calls(), which is why the Lid is in the hook's list but adds no entry
    // here.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Crate.Awake", "Crate.OnEnable"}));
}

TEST_F(TemplateTest, RefusedCopiesLeaveNothing) {
    const auto leaky = assets.LoadTemplate("templates/Leaky.template.json");
    SceneObject& holder = world.CreateObject("Holder");
    try {
        Instantiate(world, *leaky, &holder);
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.object, "Leaky");
        EXPECT_EQ(e.field, "Probe.target");
        EXPECT_THAT(e.reason, HasSubstr("outside the template root"));
    }
    const auto crate = assets.LoadTemplate("templates/Crate.template.json");
    // The hook throws a std::runtime_error but the caller receives a LoadError, so callers need to
    // catch just one type for a refused copy.
    EXPECT_THROW(
        Instantiate(world, *crate, &holder,
                    [](Scene&, const std::vector<SceneObject*>&) { throw std::runtime_error("refused"); }),
        LoadError);
    // The holder is the one object left after two refusals. The empty call list shows that no
    // Probe was awoken, nor sent OnDestroy during the clean-up.
    EXPECT_EQ(world.objectCount(), 1u);
    EXPECT_EQ(holder.transform().childCount(), 0);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(TemplateTest, TemplatesFromTextNeedAnObject) {
    EXPECT_THROW(Template::FromText(R"({ "objects": [] })", "empty.template.json", types), LoadError);
    // An id and a name are enough for an object; components and placement may be left out.
    const auto one =
        Template::FromText(R"({ "objects": [ { "id": 1, "name": "Solo" } ] })", "solo.json", types);
    EXPECT_EQ(Instantiate(world, *one).name, "Solo");
}

TEST_F(TemplateTest, CopyOfALiveTreeKeepsFieldsAndOutsideReferences) {
    SceneObject& outside = world.CreateObject("Outside");
    SceneObject& root = world.CreateObject("Cart");
    SceneObject& wheel = world.CreateObject("Wheel", &root);
    root.tag = "Vehicle";
    root.SetLayer(5);
    wheel.SetActive(false);
    wheel.transform().SetLocalPosition({1, 0, 0});
    wheel.transform().SetLocalEulerAngles({0, 0, 33});
    Door& door = root.AddComponent<Door>();
    door.speed = 7.0f;  // changed at run time: copied as it is now
    door.key = assets.Load<ItemData>("items/Key.asset.json");
    Probe& probe = root.AddComponent<Probe>();
    probe.target = &wheel;
    // One stop lies outside the tree being copied and one is its root, so a single list covers
    // both the kept and the remapped reference.
    probe.route = {Waypoint{&outside, 2.0f}, Waypoint{&root, 0.0f}};
    Door& wheelDoor = wheel.AddComponent<Door>();
    door.partner = &wheelDoor;
    root.AddComponent<Unregistered>();

    CaptureSink log;
    SceneObject& copy = Instantiate(world, root);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a registered component type"));

    EXPECT_NE(&copy, &root);
    EXPECT_EQ(copy.tag, "Vehicle");
    EXPECT_EQ(copy.layer(), 5);
    EXPECT_EQ(copy.GetComponent<Unregistered>(), nullptr);
    ASSERT_EQ(copy.transform().childCount(), 1);
    SceneObject& copiedWheel = copy.transform().GetChild(0)->Owner();
    EXPECT_NE(&copiedWheel, &wheel);
    EXPECT_FALSE(copiedWheel.activeSelf());
    EXPECT_NEAR(glm::distance(copiedWheel.transform().localPosition(), Vector3(1, 0, 0)), 0.0f, 1e-6f);
    // Unit quaternions of equal rotations have a dot product of 1, or -1 if their signs differ;
    // asking for 1 means the copy keeps the sign as well.
    EXPECT_NEAR(glm::dot(copiedWheel.transform().localRotation(), wheel.transform().localRotation()), 1.0f,
                1e-6f);

    Door* copiedDoor = copy.GetComponent<Door>();
    EXPECT_FLOAT_EQ(copiedDoor->speed, 7.0f);
    EXPECT_EQ(copiedDoor->key, door.key);
    EXPECT_EQ(copiedDoor->partner.Get(), copiedWheel.GetComponent<Door>())
        << "inside the tree: into the copy";
    Probe* copiedProbe = copy.GetComponent<Probe>();
    EXPECT_EQ(copiedProbe->target.Get(), &copiedWheel);
    ASSERT_EQ(copiedProbe->route.size(), 2u);
    EXPECT_EQ(copiedProbe->route[0].at.Get(), &outside) << "outside the tree: the same object";
    EXPECT_EQ(copiedProbe->route[1].at.Get(), &copy);
    EXPECT_FLOAT_EQ(copiedProbe->route[0].wait, 2.0f);
}

}  // namespace
}  // namespace Zundrel::Engine
