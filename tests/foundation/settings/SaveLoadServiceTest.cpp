/*
 * Exercises a service component that saves and loads named values, putting its prefix before each
 * name and keeping the values in a preference store. The fixture hands its store to the world,
 * where services made by MakeService find it, so a test can write through the service and look at
 * the raw entries in the store. Changes stay in memory until the store is flushed, so the tests
 * about the disk open a second store on the same file to see what has arrived there.
 */
#include "foundation/settings/SaveLoadService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceFlush.h"
#include "engine/storage/PreferenceStore.h"

namespace Zundrel::Data {
namespace {

using Testing::TempDirectory;

class SaveLoadServiceTest : public ::testing::Test {
protected:
    SaveLoadServiceTest() {
        world.CreateScene("Test");
        world.Set<Engine::PreferenceStore>(store.get());
    }

    // A service as its template makes it: the prefix is set before the component is created.
    SaveLoadService& MakeService(const std::string& prefix) {
        Engine::SceneObject& object = world.CreateDormant("SaveLoad " + prefix, nullptr, world.activeScene());
        SaveLoadService& service = object.AddComponent<SaveLoadService>();
        service.prefix = prefix;
        world.Awaken(object);
        return service;
    }

    // Members are destroyed in reverse: the world with its services goes before the store they
    // use, and the directory goes last, after the users of the file.
    TempDirectory dir;
    std::filesystem::path file = dir / "preferences.json";
    std::unique_ptr<Engine::PreferenceStore> store = std::make_unique<Engine::PreferenceStore>(file);
    Engine::World world;
    Engine::CaptureSink log;
};

TEST_F(SaveLoadServiceTest, KeysArePrefixAndNameGluedTogether) {
    SaveLoadService& prefixed = MakeService("zd_");
    prefixed.SaveService().SaveIntProperty("Music", 3);
    EXPECT_EQ(store->GetInt("zd_Music"), 3);
    EXPECT_FALSE(store->HasKey("Music"));

    SaveLoadService& bare = MakeService("");
    bare.SaveService().SaveStringProperty("Music", "loud");
    EXPECT_EQ(store->GetString("Music"), "loud");
    EXPECT_EQ(prefixed.LoadService().LoadIntProperty("Music"), 3);
}

TEST_F(SaveLoadServiceTest, MissingKeysReadAsZeroEmptyAndFalse) {
    const ILoadService& load = MakeService("zd_").LoadService();
    // HasKey is the way to tell a missing entry from a stored 0 or false, as both load alike.
    EXPECT_FALSE(load.HasKey("Nothing"));
    EXPECT_EQ(load.LoadIntProperty("Nothing"), 0);
    EXPECT_EQ(load.LoadFloatProperty("Nothing"), 0.0f);
    EXPECT_EQ(load.LoadStringProperty("Nothing"), "");
    EXPECT_FALSE(load.LoadBoolProperty("Nothing"));
}

TEST_F(SaveLoadServiceTest, BoolAndIntOfOneNameShareTheEntryAndOnlyOneIsTrue) {
    SaveLoadService& service = MakeService("zd_");
    struct Case {
        int stored;
        bool readsAs;
    };
    // A bool is stored as the int 1 or 0 and loads as true for exactly 1, so 2 and -1 read as
    // false, unlike in a C++ conversion.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        service.SaveService().SaveIntProperty("Flag", c.stored);
        EXPECT_EQ(service.LoadService().LoadBoolProperty("Flag"), c.readsAs) << "int " << c.stored;
    }
    service.SaveService().SaveBoolProperty("Flag", true);
    EXPECT_EQ(service.LoadService().LoadIntProperty("Flag"), 1);
    service.SaveService().SaveBoolProperty("Flag", false);
    EXPECT_EQ(service.LoadService().LoadIntProperty("Flag"), 0);
    // Saving false writes a 0 and keeps the entry; it does not delete it.
    EXPECT_TRUE(service.LoadService().HasKey("Flag"));
}

TEST_F(SaveLoadServiceTest, EachKindRoundTripsAndAWriteReplacesAnotherKind) {
    SaveLoadService& service = MakeService("zd_");
    ISaveService& save = service.SaveService();
    const ILoadService& load = service.LoadService();
    save.SaveFloatProperty("Sensitivity", 27.5f);
    save.SaveStringProperty("HintsData", R"({"Items":[],"Puzles":[]})");
    EXPECT_EQ(load.LoadFloatProperty("Sensitivity"), 27.5f);
    EXPECT_EQ(load.LoadStringProperty("HintsData"), R"({"Items":[],"Puzles":[]})");

    // An entry holds one kind at a time: once the int 5 is in, the JSON text is gone and loading a
    // string gives the empty default.
    save.SaveIntProperty("HintsData", 5);
    EXPECT_EQ(load.LoadIntProperty("HintsData"), 5);
    EXPECT_EQ(load.LoadStringProperty("HintsData"), "");
}

TEST_F(SaveLoadServiceTest, TwoPrefixesKeepTwoIndependentEntries) {
    SaveLoadService& a = MakeService("a_");
    SaveLoadService& b = MakeService("b_");
    a.SaveService().SaveIntProperty("Quality", 2);
    // After the delete below both services load 0, and only HasKey shows that this stored 0 is
    // still an entry.
    b.SaveService().SaveIntProperty("Quality", 0);
    EXPECT_EQ(a.LoadService().LoadIntProperty("Quality"), 2);
    EXPECT_EQ(b.LoadService().LoadIntProperty("Quality"), 0);

    a.LoadService().DeleteKey("Quality");
    EXPECT_FALSE(a.LoadService().HasKey("Quality"));
    EXPECT_EQ(a.LoadService().LoadIntProperty("Quality"), 0);
    EXPECT_TRUE(b.LoadService().HasKey("Quality"));
    EXPECT_EQ(b.LoadService().LoadIntProperty("Quality"), 0);
    a.LoadService().DeleteKey("Quality");  // absent: nothing happens
    EXPECT_TRUE(b.LoadService().HasKey("Quality"));
}

TEST_F(SaveLoadServiceTest, PrefixIsTakenWhenCreatedAndTheServicesStayTheSame) {
    SaveLoadService& service = MakeService("old_");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Init SaveLoad Service"));
    ISaveService* save = &service.SaveService();
    ILoadService* load = &service.LoadService();

    // Too late to matter: the prefix was taken at Awaken, so the key is still built with "old_".
    service.prefix = "new_";
    service.SaveService().SaveIntProperty("Tutorial", 1);
    EXPECT_EQ(store->GetInt("old_Tutorial"), 1);
    EXPECT_FALSE(store->HasKey("new_Tutorial"));
    EXPECT_EQ(&service.SaveService(), save);
    EXPECT_EQ(&service.LoadService(), load);
}

TEST_F(SaveLoadServiceTest, WritesAndDeletesReachTheDiskTogetherAtTheEndOfTheFrame) {
    Engine::FrameLoop loop(world);
    Engine::PreferenceFlush flush;
    flush.Install(loop);
    SaveLoadService& service = MakeService("zd_");
    service.SaveService().SaveFloatProperty("Music", 0.25f);
    service.SaveService().SaveBoolProperty("Darker", true);
    service.SaveService().SaveStringProperty("Name", "Ana");
    // Nothing written per value: another process' view of the file is still the empty store.
    EXPECT_FALSE(Engine::PreferenceStore(file).HasKey("zd_Music"));
    loop.Step(1.0f / 60.0f);
    {
        // A new store loads the file as it is now, so it shows what is on disk and not what the
        // first store holds in memory.
        Engine::PreferenceStore reader(file);
        EXPECT_EQ(reader.GetFloat("zd_Music"), 0.25f);
        EXPECT_EQ(reader.GetInt("zd_Darker"), 1);
        EXPECT_EQ(reader.GetString("zd_Name"), "Ana");
    }
    service.LoadService().DeleteKey("Name");
    // A delete waits for the end of the frame just as a write does.
    EXPECT_TRUE(Engine::PreferenceStore(file).HasKey("zd_Name"));
    loop.Step(1.0f / 60.0f);
    EXPECT_FALSE(Engine::PreferenceStore(file).HasKey("zd_Name"));
}

TEST_F(SaveLoadServiceTest, WithoutAWorldStoreItOpensTheDefaultFileAndSharesIt) {
    // The world must let go of its pointer before the store is destroyed, or it would hand out a
    // dangling one.
    world.Set<Engine::PreferenceStore>(nullptr);
    store.reset();
    // Points the default location at the temporary directory. It is set before the service exists,
    // so the service finds this folder whenever it opens the file.
    Engine::DataDirectory::SetOverride(dir.Path());
    SaveLoadService& service = MakeService("zd_");
    service.SaveService().SaveIntProperty("Quality", 2);

    Engine::PreferenceStore* opened = world.Get<Engine::PreferenceStore>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->File(), dir / std::string(Engine::PreferenceStore::kFileName));
    EXPECT_EQ(opened->GetInt("zd_Quality"), 2);

    // The store opened by the service goes with it: it is withdrawn from the world, and the value
    // reaches the file although no frame was stepped.
    world.DestroyImmediate(service.gameObject());
    EXPECT_EQ(world.Get<Engine::PreferenceStore>(), nullptr);
    // The override is static state and would otherwise carry over into later tests; the reader
    // below names the file itself.
    Engine::DataDirectory::SetOverride({});
    Engine::PreferenceStore reader(dir / std::string(Engine::PreferenceStore::kFileName));
    EXPECT_EQ(reader.GetInt("zd_Quality"), 2);
}

TEST_F(SaveLoadServiceTest, ValueSavedInAFinishedFrameIsKeptWhenTheProcessIsKilled) {
    Testing::RunAndKill([&] {
        Engine::FrameLoop loop(world);
        Engine::PreferenceFlush flush;
        flush.Install(loop);
        MakeService("zd_").SaveService().SaveFloatProperty("Sound", 0.75f);
        loop.Step(1.0f / 60.0f);
    });
    // The step flushed the value before the kill, so it must be in the file without an orderly
    // shutdown.
    Engine::PreferenceStore reader(file);
    EXPECT_EQ(reader.GetFloat("zd_Sound"), 0.75f);
}

}  // namespace
}  // namespace Zundrel::Data
