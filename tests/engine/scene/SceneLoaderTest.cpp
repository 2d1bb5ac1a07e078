/*
 * Loads scene files into a World and checks the objects, fields and references that come out, and
 * that a refused file leaves nothing behind. A load makes the objects, links parents and
 * references, runs the optional hook, and only then lets active components awake. Any failure on
 * the way, even one thrown by the hook, ends as a LoadError and takes back what the load had made.
 * The tests follow the lifecycle through the shared list returned by Calls, which the fixture
 * clears before each test. Bad files are given as a table of JSON texts with the error expected
 * for each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/scene/SceneTestTypes.h"

namespace Zundrel::Engine {
namespace {

using namespace SceneTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() : assets(DataFolder(), types), loader(assets) {
        RegisterTestTypes(types);
        world.Set<AssetDatabase>(&assets);
        // The list is shared by the test components and outlives a single test, so entries left by
        // an earlier one would upset the exact comparisons below.
        Calls().clear();
    }
    // Looks an object up by name, including inactive ones, which the flag passed to ForEachObject
    // asks for; Watcher is inactive and would be missed otherwise. If several objects share a
    // name, the last one visited is returned, so the scenes used with it need distinct names.
    SceneObject& Find(std::string_view name) {
        SceneObject* found = nullptr;
        world.ForEachObject(
            [&](SceneObject& o) {
                if (o.name == name) {
                    found = &o;
                }
            },
            true);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::vector<std::string> ChildNames(SceneObject& o) {
        std::vector<std::string> names;
        for (Transform* child : o.transform().children()) {
            names.push_back(child->Owner().name);
        }
        return names;
    }

    // The order matters: assets is built from types, and loader from assets, so each must be
    // declared before the member that uses it. They are also destroyed in reverse, which takes the
    // world and its components down first.
    TypeRegistry types;
    AssetDatabase assets;
    SceneLoader loader;
    World world;
};

TEST_F(SceneLoaderTest, LoadsHierarchyObjectPropertiesAndTransforms) {
    Scene& scene = loader.Load(world, "scenes/Level.scene.json", 3);
    EXPECT_EQ(scene.name, "Level");
    EXPECT_EQ(scene.buildIndex, 3);
    EXPECT_EQ(scene.path, "scenes/Level.scene.json");
    // An ASSERT, not an EXPECT, because the next lines index the list and must not run on a
    // shorter one.
    ASSERT_EQ(scene.roots().size(), 2u);
    EXPECT_EQ(scene.roots()[0]->name, "Hall") << "roots keep file order; a child listed first does not count";
    EXPECT_EQ(scene.roots()[1]->name, "Lamp");

    SceneObject& hall = Find("Hall");
    EXPECT_THAT(ChildNames(hall), ElementsAre("BackDoor", "Watcher"));
    EXPECT_THAT(ChildNames(Find("Lamp")), ElementsAre("Bulb")) << "parent listed after its child";
    EXPECT_EQ(hall.tag, "Respawn");
    EXPECT_EQ(hall.layer(), 4) << "layer by name";
    EXPECT_EQ(Find("BackDoor").layer(), 5) << "layer by number";
    EXPECT_TRUE(hall.isStatic);
    EXPECT_EQ(hall.fileId, 1);
    EXPECT_EQ(Find("Watcher").fileId, 2);
    // The inactive state belongs to Watcher itself; its parent Hall stays active, as the next line
    // checks.
    EXPECT_FALSE(Find("Watcher").activeSelf());
    EXPECT_TRUE(hall.activeInHierarchy());

    const Transform& t = hall.transform();
    EXPECT_NEAR(glm::distance(t.localPosition(), Vector3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(t.localScale(), Vector3(2, 2, 2)), 0.0f, 1e-5f);
    // The direction is a result of turning angles into a rotation, so it gets a wider tolerance
    // than the values that are stored as read.
    EXPECT_NEAR(glm::distance(t.forward(), Vector3(1, 0, 0)), 0.0f, 1e-4f) << "rotation is Euler degrees";
    // This is the world position, so it includes the transform of the parent, Lamp. It would come
    // out wrong if Bulb were read correctly but not attached.
    EXPECT_NEAR(glm::distance(Find("Bulb").transform().position(), Vector3(0, -0.25f, 0)), 0.0f, 1e-5f);
}

TEST_F(SceneLoaderTest, ReadsFieldsReferencesAndSharedAssets) {
    loader.Load(world, "scenes/Level.scene.json");
    Door* front = Find("Hall").GetComponent<Door>();
    Door* back = Find("BackDoor").GetComponent<Door>();
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(front->speed, 2.5f);
    EXPECT_TRUE(front->locked);
    EXPECT_EQ(front->label, "front");
    EXPECT_EQ(front->hinge, Vector3(0, 1, 0));
    // The two doors refer to each other, so whichever is filled first points at one that comes
    // later. References can therefore be resolved only once the objects and components they name
    // exist.
    EXPECT_EQ(front->partner.Get(), back);
    EXPECT_EQ(back->partner.Get(), front);
    EXPECT_EQ(back->speed, 1.0f) << "a field missing from the file keeps its default";
    EXPECT_FALSE(back->enabled());

    ASSERT_NE(front->key, nullptr);
    EXPECT_EQ(front->key->displayName, "Rusty key");
    EXPECT_EQ(front->key->path, "items/Key.asset.json");
    ASSERT_NE(front->key->next, nullptr);
    EXPECT_EQ(front->key->next->displayName, "Lockpick") << "assets refer to assets";
    // Compares addresses, not contents: both doors must hold the very same item. The next line
    // shows that it is also the one the database hands out to other callers.
    EXPECT_EQ(front->key, back->key) << "one asset, shared";
    EXPECT_EQ(front->key, assets.Load<ItemData>("items/Key.asset.json"));
    ASSERT_NE(front->debris, nullptr);
    EXPECT_EQ(front->debris->rootName(), "Crate") << "templates are assets too";

    // Each route entry is a small struct with a reference of its own, so resolving has to reach
    // into lists as well as plain fields. Watcher being inactive must not stop this.
    Probe* watcher = Find("Watcher").GetComponent<Probe>();
    ASSERT_EQ(watcher->route.size(), 2u);
    EXPECT_EQ(watcher->route[0].at.Get(), &Find("Hall"));
    EXPECT_FLOAT_EQ(watcher->route[0].wait, 0.5f);
    EXPECT_EQ(watcher->route[1].at.Get(), &Find("Bulb"));

    Hatch* hatch = Find("Lamp").GetComponent<Hatch>();
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->code, 42);
    EXPECT_EQ(hatch->padding, 0x5151) << "a field read through the wrong base would overwrite this";
    EXPECT_TRUE(hatch->IsOpen());
}

TEST_F(SceneLoaderTest, HookSeesEveryObjectBeforeAnyAwakeAndReferencesAreSetByAwake) {
    std::vector<std::string> seen;
    // Starts at a value other than zero, so the check below also fails if the hook is not called
    // at all.
    size_t callsWhenHookRan = 99;
    loader.Load(world, "scenes/Level.scene.json", -1,
                [&](Scene& scene, const std::vector<SceneObject*>& objects) {
                    EXPECT_EQ(scene.name, "Level");
                    callsWhenHookRan = Calls().size();
                    for (SceneObject* o : objects) {
                        seen.push_back(o->name);
                    }
                });
    EXPECT_EQ(callsWhenHookRan, 0u);
    // A parent comes before its children, and a whole branch before the next root. The hook gets
    // inactive objects too, since Watcher is in the list.
    EXPECT_THAT(seen, ElementsAre("Hall", "BackDoor", "Watcher", "Lamp", "Bulb")) << "hierarchy order";
    // The inactive watcher does not awake; the lamp's probe saw its reference already resolved.
    EXPECT_THAT(Calls(), ElementsAre("Lamp.Awake", "Lamp.OnEnable"));
    // The probe noted this name during its own Awake, which proves that the reference was set by
    // then and not just by the end of the load. The target may itself be inactive.
    EXPECT_EQ(Find("Lamp").GetComponent<Probe>()->seenAtAwake, "Watcher");
}

// A file that must be refused: what the error names.
struct BadScene {
    // Used for the file name in errors and also as the test's name, so it must be unique and made
    // of letters, digits and underscores, as GoogleTest requires.
    const char* label;
    const char* text;
    // The name of the object at fault, or its place in the list, such as "objects[0]", when the
    // entry is not even an object. It is empty when the error concerns the file as a whole.
    const char* object;
    // A plain key for the object's own properties, "Door.speed" for a field of a component, and
    // "components[0].type" where the component's type is not known.
    const char* field;
    // Part of the message; the rest of the wording is free to change.
    const char* reason;
};

class SceneLoaderErrorTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneLoaderErrorTest, RefusedWithOneErrorAndNothingLeftBehind) {
    const BadScene& c = GetParam();
    const std::string file = std::string("bad/") + c.label + ".scene.json";
    try {
        // The JSON comes from the table, and the file name is passed along so that errors can name
        // it.
        loader.LoadFromText(world, c.text, file);
        FAIL() << "loaded " << c.label;
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file, file);
        EXPECT_EQ(e.object, c.object);
        EXPECT_EQ(e.field, c.field);
        EXPECT_THAT(e.reason, HasSubstr(c.reason));
        EXPECT_THAT(std::string(e.what()), HasSubstr(file));
    }
    // Most texts begin with the Witness object, which is valid. A count of zero shows that it was
    // removed again and not just that the faulty object was skipped.
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(world.scenes().size(), 1u) << "only the persistent scene remains";
    EXPECT_TRUE(Calls().empty()) << "nothing awoke or was destroyed as if it had";
}

// Each file has a valid Probe object first, so a refusal must also take back what was made.
#define PROBE \
    R"({ "id": 100, "name": "Witness", "components": [ { "type": "Probe", "fields": { "target": 100 } } ] }, )"

// The overflow text puts its number on the second line after ten columns (two spaces, a brace, a
// space, the quoted id, a colon and a space), hence column 11. In ref_to_wrong_type, id 100 is the
// Witness, which exists but has no Door. A bad asset is reported on the field that refers to it,
// with the asset's own trouble in the reason. In parent_cycle A names B and B names A, and the
// error goes to A, the first in the file. Layer 32 is the first number past the allowed range.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SceneLoaderErrorTest,
    ::testing::Values(
        BadScene{"malformed", R"({ "objects": [ { "id": 1, } ] })", "", "", "malformed JSON"},
        BadScene{"number_beyond_any_double", "{ \"objects\": [\n  { \"id\": 1e400 } ] }", "", "",
                 "number overflow parsing '1e400' at line 2, column 11"},
        BadScene{"not_a_list", R"({ "objects": {} })", "", "objects", "expected a list of objects"},
        BadScene{"unknown_top_key", R"({ "objects": [], "lights": [] })", "", "lights", "unknown key"},
        BadScene{"unknown_type",
                 R"({ "objects": [ )" PROBE
                 R"({ "id": 1, "name": "Crate", "components": [ { "type": "Teleporter" } ] } ] })",
                 "Crate", "components[0].type", "unknown component type 'Teleporter'"},
        BadScene{
            "unknown_field",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Door1", "components": [ { "type": "Door", "fields": { "sped": 2 } } ] } ] })",
            "Door1", "Door.sped", "unknown field"},
        BadScene{
            "wrong_field_type",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Door1", "components": [ { "type": "Door", "fields": { "speed": "fast" } } ] } ] })",
            "Door1", "Door.speed", "expected a number"},
        BadScene{
            "missing_object_ref",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Door1", "components": [ { "type": "Door", "fields": { "partner": 99 } } ] } ] })",
            "Door1", "Door.partner", "no object with id 99"},
        BadScene{
            "ref_to_wrong_type",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Door1", "components": [ { "type": "Door", "fields": { "partner": 100 } } ] } ] })",
            "Door1", "Door.partner", "no component of the referenced type"},
        BadScene{
            "missing_ref_in_list",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Guard", "components": [ { "type": "Probe", "fields": { "route": [ { "at": 1 }, { "at": 42 } ] } } ] } ] })",
            "Guard", "Probe.route", "no object with id 42"},
        BadScene{
            "missing_asset",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Door1", "components": [ { "type": "Door", "fields": { "key": "items/Nope.asset.json" } } ] } ] })",
            "Door1", "Door.key", "asset 'items/Nope.asset.json' could not be loaded"},
        BadScene{
            "asset_with_bad_reference",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Door1", "components": [ { "type": "Door", "fields": { "key": "items/BadNext.asset.json" } } ] } ] })",
            "Door1", "Door.key", "items/Missing.asset.json"},
        BadScene{
            "asset_of_wrong_type",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Door1", "components": [ { "type": "Door", "fields": { "key": "items/Sound.asset.json" } } ] } ] })",
            "Door1", "Door.key", "not of the expected type"},
        BadScene{
            "asset_path_leaves_folder",
            R"({ "objects": [ )" PROBE
            R"({ "id": 1, "name": "Door1", "components": [ { "type": "Door", "fields": { "key": "../../secret.json" } } ] } ] })",
            "Door1", "Door.key", "stay inside"},
        BadScene{"duplicate_id",
                 R"({ "objects": [ )" PROBE R"({ "id": 1, "name": "A" }, { "id": 1, "name": "B" } ] })", "B",
                 "id", "duplicate id 1 (also used by 'A')"},
        BadScene{"missing_id", R"({ "objects": [ )" PROBE R"({ "name": "Nameless" } ] })", "Nameless", "id",
                 "needs an id"},
        BadScene{"zero_id", R"({ "objects": [ { "id": 0, "name": "Zero" } ] })", "Zero", "id", "above 0"},
        BadScene{"missing_parent",
                 R"({ "objects": [ )" PROBE R"({ "id": 1, "name": "Child", "parent": 7 } ] })", "Child",
                 "parent", "no object with id 7"},
        BadScene{"own_parent", R"({ "objects": [ { "id": 1, "name": "Ouroboros", "parent": 1 } ] })",
                 "Ouroboros", "parent", "its own parent"},
        BadScene{"parent_cycle",
                 R"({ "objects": [ )" PROBE
                 R"({ "id": 1, "name": "A", "parent": 2 }, { "id": 2, "name": "B", "parent": 1 } ] })",
                 "A", "parent", "loops back"},
        BadScene{"short_vector", R"({ "objects": [ { "id": 1, "name": "Flat", "position": [1, 2] } ] })",
                 "Flat", "position", "list of 3 numbers"},
        BadScene{"text_in_vector", R"({ "objects": [ { "id": 1, "name": "Odd", "scale": [1, "2", 3] } ] })",
                 "Odd", "scale", "list of 3 numbers"},
        BadScene{"bad_rotation", R"({ "objects": [ { "id": 1, "name": "Spin", "rotation": 90 } ] })", "Spin",
                 "rotation", "numbers"},
        BadScene{"unknown_layer", R"({ "objects": [ { "id": 1, "name": "Ghost", "layer": "Nowhere" } ] })",
                 "Ghost", "layer", "unknown layer name 'Nowhere'"},
        BadScene{"layer_out_of_range", R"({ "objects": [ { "id": 1, "name": "Ghost", "layer": 32 } ] })",
                 "Ghost", "layer", "0 to 31"},
        BadScene{"misspelt_key", R"({ "objects": [ { "id": 1, "name": "Typo", "positon": [0, 0, 0] } ] })",
                 "Typo", "positon", "unknown key"},
        BadScene{"unnamed_object_error", R"({ "objects": [ 3 ] })", "objects[0]", "", "expected an object"},
        BadScene{"active_not_bool", R"({ "objects": [ { "id": 1, "name": "Lamp", "active": "yes" } ] })",
                 "Lamp", "active", "true or false"},
        BadScene{"component_not_object",
                 R"({ "objects": [ { "id": 1, "name": "Box", "components": [ "Door" ] } ] })", "Box",
                 "components[0]", "expected an object"},
        BadScene{
            "fields_not_object",
            R"({ "objects": [ { "id": 1, "name": "Box", "components": [ { "type": "Door", "fields": [1] } ] } ] })",
            "Box", "components[0].fields", "expected an object of fields"}),
    [](const ::testing::TestParamInfo<BadScene>& p) { return std::string(p.param.label); });

// Covers loads from disk, where the file may be unreadable or missing before there is any object
// to name. Both errors must still carry the path, and neither may leave an empty scene in the
// world.
TEST_F(SceneLoaderTest, FileErrorsNameTheFile) {
    try {
        loader.Load(world, "bad/Malformed.scene.json");
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file, "bad/Malformed.scene.json");
        EXPECT_THAT(e.reason, HasSubstr("line 1"));
    }
    try {
        loader.Load(world, "scenes/Missing.scene.json");
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file, "scenes/Missing.scene.json");
        EXPECT_THAT(e.reason, HasSubstr("cannot open"));
    }
    EXPECT_EQ(world.scenes().size(), 1u);
}

TEST_F(SceneLoaderTest, AThrowingHookRefusesTheLoadAndTakesEverythingBack) {
    try {
        // The hook throws a plain runtime_error, yet the caller gets a LoadError with the scene's
        // file and the original text in the reason. So callers need to catch only one type.
        loader.Load(world, "scenes/Level.scene.json", -1, [](Scene&, const std::vector<SceneObject*>&) {
            throw std::runtime_error("no binding for IThing");
        });
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file, "scenes/Level.scene.json");
        EXPECT_THAT(e.reason, HasSubstr("no binding for IThing"));
    }
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(world.scenes().size(), 1u);
    // The hook runs before anything awakes, so the objects taken back must not report OnDestroy
    // either.
    EXPECT_TRUE(Calls().empty());
}

// Loads one good scene first, then has a second one refused. The rollback must remove just what
// the failed load made: the persistent scene and Side remain, with Side's single object, and Side
// is still the active scene.
TEST_F(SceneLoaderTest, ARefusedLoadLeavesOtherScenesAlone) {
    Scene& side = loader.Load(world, "scenes/Side.scene.json");
    EXPECT_THROW(loader.Load(world, "scenes/Broken.scene.json"), LoadError);
    EXPECT_EQ(world.scenes().size(), 2u);
    EXPECT_EQ(&world.activeScene(), &side);
    EXPECT_EQ(world.objectCount(), 1u);
}

}  // namespace
}  // namespace Zundrel::Engine
