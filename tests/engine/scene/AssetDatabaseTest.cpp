/*
 * Loads asset files through AssetDatabase and checks caching, path handling and errors. A load
 * normalises the path, reads the file, follows its references to other assets and caches the
 * results, so different spellings of one path give the same object. A refused load throws a
 * LoadError with file, field and reason, and leaves the cache as empty as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/AssetDatabase.h"
#include "tests/engine/scene/SceneTestTypes.h"

namespace Zundrel::Engine {
namespace {

using namespace SceneTest;
using ::testing::HasSubstr;

class AssetDatabaseTest : public ::testing::Test {
protected:
    AssetDatabaseTest() : assets(DataFolder(), types) { RegisterTestTypes(types); }
    // Declared before assets because members are built in this order and the database is
    // constructed with the registry. The types are added afterwards, in the constructor body,
    // before a test loads anything.
    TypeRegistry types;
    AssetDatabase assets;
};

TEST_F(AssetDatabaseTest, LoadsOnceAndSharesByNormalisedPath) {
    const auto key = assets.Load<ItemData>("items/Key.asset.json");
    EXPECT_EQ(key->displayName, "Rusty key");
    EXPECT_EQ(key->weight, 2);
    EXPECT_EQ(key->path, "items/Key.asset.json");
    EXPECT_EQ(key->next, assets.Load<ItemData>("items/Lockpick.asset.json"))
        << "nested assets come from the cache";
    EXPECT_EQ(assets.Load<ItemData>("items/./Key.asset.json"), key);
    EXPECT_EQ(assets.Load<ItemData>("templates/../items/Key.asset.json"), key);
    // Three spellings of the Key path and one Lockpick make two entries. Lockpick was already
    // loaded as Key's next.
    EXPECT_EQ(assets.cachedCount(), 2u);
    EXPECT_EQ(assets.LoadTemplate("templates/Crate.template.json"),
              assets.LoadTemplate("templates/Crate.template.json"));
}

// One refused file and the error it must give. The field is empty when the file as a whole is at
// fault, and the reason needs to match only in part.
struct BadAsset {
    const char* label;
    const char* path;
    const char* file;
    const char* field;
    const char* reason;
};

class AssetDatabaseErrorTest : public AssetDatabaseTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(AssetDatabaseErrorTest, NamesTheFileAndField) {
    const BadAsset& c = GetParam();
    try {
        assets.Load(c.path);
        FAIL() << c.path;
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file, c.file);
        EXPECT_EQ(e.field, c.field);
        EXPECT_THAT(e.reason, HasSubstr(c.reason));
    }
    // This matters most for BadNext and Loop, where the fault shows up while a referenced asset is
    // being loaded and the outer one is still unfinished.
    EXPECT_EQ(assets.cachedCount(), 0u) << "nothing half-read is cached";
}

// A fault in a referenced asset is reported on the file that was asked for: BadNext names its own
// "next" field, and the missing path appears in the reason. HugeNumber is well-formed JSON, but
// 1e400 is beyond the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    BadAssets, AssetDatabaseErrorTest,
    ::testing::Values(
        BadAsset{"Missing", "items/Missing.asset.json", "items/Missing.asset.json", "", "cannot open"},
        BadAsset{"Malformed", "items/Malformed.asset.json", "items/Malformed.asset.json", "",
                 "malformed JSON"},
        BadAsset{"HugeNumber", "items/HugeNumber.asset.json", "items/HugeNumber.asset.json", "",
                 "number overflow parsing '1e400' at line 2, column 25"},
        BadAsset{"UnknownType", "items/UnknownType.asset.json", "items/UnknownType.asset.json", "type",
                 "unknown asset type 'Gizmo'"},
        BadAsset{"WrongType", "items/WrongType.asset.json", "items/WrongType.asset.json", "weight",
                 "expected a whole number"},
        BadAsset{"BadNext", "items/BadNext.asset.json", "items/BadNext.asset.json", "next",
                 "items/Missing.asset.json"},
        BadAsset{"ObjectRef", "items/ObjectRef.asset.json", "items/ObjectRef.asset.json", "source",
                 "object references are not allowed"},
        BadAsset{"Loop", "items/LoopA.asset.json", "items/LoopA.asset.json", "next", "refers back to itself"},
        BadAsset{"OutsideTheDataFolder", "../scene/items/Key.asset.json", "../scene/items/Key.asset.json", "",
                 "stay inside"},
        BadAsset{"AbsolutePath", "/etc/passwd", "/etc/passwd", "", "stay inside"}),
    [](const ::testing::TestParamInfo<BadAsset>& p) { return std::string(p.param.label); });

TEST_F(AssetDatabaseTest, TypedLoadRefusesAnotherType) {
    // The same file loads well as ItemData, so the mismatch of types is what throws here.
    EXPECT_THROW(assets.Load<SoundData>("items/Key.asset.json"), LoadError);
    EXPECT_THROW(assets.LoadTemplate("items/Key.asset.json"), LoadError);
}

}  // namespace
}  // namespace Zundrel::Engine
