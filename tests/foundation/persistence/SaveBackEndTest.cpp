/*
 * Runs the same save and load checks against three back ends: an encrypted JSON file, a binary
 * file and a preference store entry. A small type for each gives the typed tests one way to read,
 * write and look for stored data behind the module's back, so they can damage it and see what the
 * module does at its next start. Further tests pin down the exact JSON file, files made outside
 * the module, a process killed during saving and the form of the preference entry. Each test has
 * its own world with a temporary data directory, and runs within a test share only what was
 * stored.
 */
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/persistence/SaveLoadDataBinary.h"
#include "foundation/persistence/SaveLoadDataJson.h"
#include "foundation/persistence/SaveLoadDataPrefsStore.h"
#include "tests/engine/storage/ChildProcess.h"
#include "tests/foundation/persistence/PersistenceTestSupport.h"

namespace Zundrel::Data::Persistence {
namespace {

using Testing::PersistenceWorld;
using Testing::ReadFile;
using Testing::TestData;
using Testing::WriteFile;

// Has to stay the key under which the HandMade.json test file was encrypted, as that test installs
// it before loading.
constexpr std::string_view kHandMadeKey = "HandMadeKey0123456789abcdefghijk";
constexpr std::string_view kOtherKey = "OtherInstallKeyZYXWVUTSRQPONMLKJ";

// How each back end's storage is reached by a test.
struct JsonFile {
    using BackEnd = SaveLoadDataJson;
    // The typed tests reach storage only through these static functions, so a further back end
    // needs the same set. Read returns the raw stored bytes, without decrypting or parsing them.
    static std::string Read(PersistenceWorld& game, const std::string& name) {
        return ReadFile(game.dir / (name + ".json"));
    }
    static void Write(PersistenceWorld& game, const std::string& name, const std::string& data) {
        WriteFile(game.dir / (name + ".json"), data);
    }
    static bool Exists(PersistenceWorld& game, const std::string& name) {
        return std::filesystem::exists(game.dir / (name + ".json"));
    }
    // The suffix follows the extension: "Damaged" with ".bad" gives "Damaged.json.bad".
    static std::string Aside(PersistenceWorld& game, const std::string& name, const std::string& suffix) {
        return ReadFile(game.dir / (name + ".json" + suffix));
    }
    static void DropAside(PersistenceWorld& game, const std::string& name) {
        std::filesystem::remove(game.dir / (name + ".json.bad"));
    }
    static bool HasAside(PersistenceWorld& game, const std::string& name) {
        return std::filesystem::exists(game.dir / (name + ".json.bad"));
    }
    // Needed only by the tests that change file permissions, so the preference entry type has no
    // such function.
    static std::filesystem::path Path(PersistenceWorld& game, const std::string& name) {
        return game.dir / (name + ".json");
    }
};
// Gives the same access as the JSON type, for files with the extension ".zundrel".
struct BinaryFile {
    using BackEnd = SaveLoadDataBinary;
    static std::string Read(PersistenceWorld& game, const std::string& name) {
        return ReadFile(game.dir / (name + ".zundrel"));
    }
    static void Write(PersistenceWorld& game, const std::string& name, const std::string& data) {
        WriteFile(game.dir / (name + ".zundrel"), data);
    }
    static bool Exists(PersistenceWorld& game, const std::string& name) {
        return std::filesystem::exists(game.dir / (name + ".zundrel"));
    }
    static std::string Aside(PersistenceWorld& game, const std::string& name, const std::string& suffix) {
        return ReadFile(game.dir / (name + ".zundrel" + suffix));
    }
    static void DropAside(PersistenceWorld& game, const std::string& name) {
        std::filesystem::remove(game.dir / (name + ".zundrel.bad"));
    }
    static bool HasAside(PersistenceWorld& game, const std::string& name) {
        return std::filesystem::exists(game.dir / (name + ".zundrel.bad"));
    }
    static std::filesystem::path Path(PersistenceWorld& game, const std::string& name) {
        return game.dir / (name + ".zundrel");
    }
};
struct PreferenceEntry {
    using BackEnd = SaveLoadDataPrefsStore;
    static std::string Read(PersistenceWorld& game, const std::string& name) {
        return game.preferences->GetString(name);
    }
    static void Write(PersistenceWorld& game, const std::string& name, const std::string& data) {
        // The world hands this same store object to the back end, so the new text is visible to it
        // at once.
        game.preferences->SetString(name, data);
    }
    static bool Exists(PersistenceWorld& game, const std::string& name) {
        return game.preferences->HasKey(name);
    }
    // Copies set aside are sibling entries in the same store, with the suffix added to the module
    // name.
    static std::string Aside(PersistenceWorld& game, const std::string& name, const std::string& suffix) {
        return game.preferences->GetString(name + suffix);
    }
    static void DropAside(PersistenceWorld& game, const std::string& name) {
        game.preferences->DeleteKey(name + ".bad");
    }
    static bool HasAside(PersistenceWorld& game, const std::string& name) {
        return game.preferences->HasKey(name + ".bad");
    }
};

// The storage type selects the back end component. Test bodies need "this->" to reach these
// members, because the base class depends on the template parameter.
template <class Storage>
class SaveBackEndTest : public ::testing::Test {
protected:
    using BackEnd = typename Storage::BackEnd;

    PersistentDataModule& Open(const std::string& name) { return game.AddModuleWith<BackEnd>(name); }
    PersistentDataModule& Restart(PersistentDataModule& module) {
        const std::string name = module.moduleName;
        // Removing the module disables it and so saves it; reopening then reads that record
        // through a new back end object.
        game.Remove(module);
        return Open(name);
    }

    PersistenceWorld game;
};

using BackEnds = ::testing::Types<JsonFile, BinaryFile, PreferenceEntry>;
TYPED_TEST_SUITE(SaveBackEndTest, BackEnds);

TYPED_TEST(SaveBackEndTest, EveryKindOfValueRoundTrips) {
    PersistentDataModule& first = this->Open("Progress");
    PersistentDataParent* wallet = first.GetParentData("Wallet", nullptr);
    PersistentDataParent* inner = first.GetParentData("Inner", wallet);
    first.GetData("Coins", 0, wallet)->SetValue(-17);
    first.GetData("Unlocked", false, inner)->SetValue(true);
    // Above 2 to the power 53, where a double can no longer hold every integer. Near this size
    // doubles lie 128 apart, so the odd last digit would be lost if the number went through one.
    first.GetData("Since", int64_t{0}, nullptr)->SetValue(int64_t{638400000000000123});
    // The two UTF-8 bytes of one letter, quotes and a line break have to survive both JSON
    // escaping and the binary form.
    first.GetData("Name", "", nullptr)->SetValue("Se\xC3\xB1or \"Nadie\"\n");
    // 0.1 has no exact binary form, so the comparison below holds only if the stored form leads
    // back to the very same float.
    first.GetData("Speed", 0.0f, nullptr)->SetValue(0.1f);
    first.Save();
    EXPECT_TRUE(TypeParam::Exists(this->game, "Progress"));

    PersistentDataModule& second = this->Restart(first);
    PersistentDataParent* wallet2 = second.GetParentData("Wallet", nullptr);
    EXPECT_EQ(second.GetData("Coins", 0, wallet2)->Content(), -17);
    EXPECT_TRUE(second.GetData("Unlocked", false, second.GetParentData("Inner", wallet2))->Content());
    EXPECT_EQ(second.GetData("Since", int64_t{0}, nullptr)->Content(), int64_t{638400000000000123});
    EXPECT_EQ(second.GetData("Name", "", nullptr)->Content(), "Se\xC3\xB1or \"Nadie\"\n");
    EXPECT_EQ(second.GetData("Speed", 0.0f, nullptr)->Content(), 0.1f);
}

// What cannot be read is set aside, byte for byte, before anything is saved under the name; the module starts
// empty and its next save is readable again.
TYPED_TEST(SaveBackEndTest, UnreadableDataIsSetAsideAndTheModuleStartsEmpty) {
    // A good record of this back end, made under the current key, to damage below.
    PersistentDataModule& maker = this->Open("Good");
    maker.GetData("Coins", 0, nullptr)->SetValue(99);
    maker.Save();
    const std::string good = TypeParam::Read(this->game, "Good");
    ASSERT_FALSE(good.empty());

    // A separate instance, so the key of the shared one that the modules use does not change.
    CriptoSaveLoad otherKey;
    otherKey.SetDefaultKey(kOtherKey);
    const std::string json = R"({"serializedStoredIntData": [{"label": "Coins", "m_storedValue": 5}]})";
    // These cases apply to all three back ends. The last number, 99999999999, is far above
    // 2147483647, the largest 32-bit int, so the text is valid JSON but not a valid record.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"not JSON", "this is not a save\n"},
        {"JSON of another shape", R"({"serializedStoredIntData": 5})"},
        {"a number out of range", R"({"serializedStoredIntData": [{"m_storedValue": 99999999999}]})"},
    };
    if constexpr (std::is_same_v<TypeParam, JsonFile>) {
        cases.emplace_back("encrypted under another key", otherKey.Encrypt(json).Value());
    }
    if constexpr (std::is_same_v<TypeParam, BinaryFile>) {
        std::string flipped = good;
        // Flips a single bit near the end and keeps the length, so the size alone cannot reveal
        // the damage.
        flipped[flipped.size() - 3] = static_cast<char>(flipped[flipped.size() - 3] ^ 0x20);
        cases.emplace_back("a flipped byte", flipped);
        // Well-formed JSON, which the other two back ends could read, is foreign data to the
        // binary one.
        cases.emplace_back("a JSON record", json);
    }
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        const std::string name = "Damaged";
        TypeParam::Write(this->game, name, damaged);
        // A new sink for each case, so an error logged for an earlier one cannot satisfy the check
        // below.
        const Engine::CaptureSink log;
        PersistentDataModule& module = this->Open(name);
        EXPECT_EQ(module.GetData("Coins", 7, nullptr)->Content(), 7) << "starts empty";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, name)) << "the error names the file or entry";
        ASSERT_TRUE(TypeParam::HasAside(this->game, name));
        EXPECT_EQ(TypeParam::Aside(this->game, name, ".bad"), damaged) << "set aside unchanged";

        // Restarting saves the 8 under the damaged name. Reading it back with the default 0 shows
        // that the new record replaced the bad data.
        module.GetData("Coins", 7, nullptr)->SetValue(8);
        PersistentDataModule& again = this->Restart(module);
        EXPECT_EQ(again.GetData("Coins", 0, nullptr)->Content(), 8) << "the new save is readable";
        this->game.Remove(again);
        // Without this the next case would find ".bad" taken, its copy would get another suffix,
        // and the comparison would see the data of the previous case.
        TypeParam::DropAside(this->game, name);
    }
}

// Root reads a file whatever its mode: for the length of the scope the process sets aside that power (its
// effective capabilities to override file modes), so a mode-0 file really cannot be opened.
class NoFileModeOverride {
public:
    NoFileModeOverride() {
        // On failure active_ stays false, so the destructor will not write back a state that was
        // never read.
        if (::syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        // This capability version splits the set into two 32-bit words, hence the two elements.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Both capabilities have numbers below 32, so they sit in the first word. Only the
        // effective bits are cleared; the permitted ones stay, which is what allows the destructor
        // to raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoFileModeOverride() {
        if (active_) {
            ::syscall(SYS_capset, &header_, saved_);
        }
    }
    NoFileModeOverride(const NoFileModeOverride&) = delete;
    NoFileModeOverride& operator=(const NoFileModeOverride&) = delete;

private:
    // Process id 0 means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// A file that cannot be read at all (an I/O error, here a file nobody may open) says nothing of its content:
// it stays where it is, byte for byte, nothing is set aside, and the module starts empty.
template <class Storage>
class FileBackEndTest : public SaveBackEndTest<Storage> {};
using FileBackEnds = ::testing::Types<JsonFile, BinaryFile>;
// The preference store is left out because its entries have no file of their own to lock.
TYPED_TEST_SUITE(FileBackEndTest, FileBackEnds);

TYPED_TEST(FileBackEndTest, AFileThatCannotBeReadIsLeftAloneAndTheModuleStartsEmpty) {
    const std::string name = "Locked";
    TypeParam::Write(this->game, name, "whatever it holds");
    const std::filesystem::path file = TypeParam::Path(this->game, name);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
        // The inner scope ends before the permissions are restored, so the load and the save at
        // removal both run without the override.
        const NoFileModeOverride noOverride;
        const Engine::CaptureSink log;
        PersistentDataModule& module = this->Open(name);
        EXPECT_EQ(module.GetData("Coins", 7, nullptr)->Content(), 7) << "starts empty";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'" + file.string() + "' cannot be read"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "leaving it as it is"));
        EXPECT_FALSE(TypeParam::HasAside(this->game, name));
        // Disabling the module would normally save it, here with Coins at 7; the file has to
        // survive that as well.
        this->game.Remove(module);
    }
    // The test itself must be able to open the file again to compare its content.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(TypeParam::Read(this->game, name), "whatever it holds") << "untouched";
}

TYPED_TEST(SaveBackEndTest, AnEarlierSetAsideCopyIsNeverOverwritten) {
    TypeParam::Write(this->game, "Twice", "first damage");
    // Opening sets the first damage aside as ".bad", and removing stores a fresh record, which the
    // next line damages again.
    this->game.Remove(this->Open("Twice"));
    TypeParam::Write(this->game, "Twice", "second damage");
    this->Open("Twice");
    EXPECT_EQ(TypeParam::Aside(this->game, "Twice", ".bad"), "first damage");
    // With ".bad" taken, the second copy moves on to "-2" and both stay readable.
    EXPECT_EQ(TypeParam::Aside(this->game, "Twice", ".bad-2"), "second damage");
}

TYPED_TEST(SaveBackEndTest, AnEmptyStoreStartsEmptyWithNothingToSetAside) {
    TypeParam::Write(this->game, "Empty", "");
    PersistentDataModule& module = this->Open("Empty");
    EXPECT_EQ(module.GetData("Coins", 3, nullptr)->Content(), 3);
    EXPECT_FALSE(TypeParam::HasAside(this->game, "Empty"));
}

class JsonBackEndTest : public ::testing::Test {
protected:
    PersistenceWorld game;
};

TEST_F(JsonBackEndTest, TheFileIsOneLineOfBase64OverTheExactPrettyRecord) {
    PersistentDataModule& module = game.AddModuleWith<SaveLoadDataJson>("Exact");
    module.GetData("L", 100, module.GetParentData("P", nullptr))->SetValue(120);
    module.GetData("On", false, nullptr)->SetValue(true);
    module.Save();

    const std::string file = ReadFile(game.dir / "Exact.json");
    EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos) << "one line, nothing else";
    ASSERT_TRUE(Engine::Crypto::Base64Decode(file).Ok());
    // The module's key is read from its own entry and given to a separate tool, so the decryption
    // does not lean on the shared instance.
    const std::string key = ReadFile(game.dir / std::string(CriptoSaveLoad::kKeyEntryName));
    CriptoSaveLoad tool;
    tool.SetDefaultKey(key);
    // The whole text is compared, so the order of lists and fields, the four-space indent and the
    // empty lists are all part of the format. The parent P shows up only in the prefix of L.
    EXPECT_EQ(tool.Decrypt(file), R"({
    "serializedStoredIntData": [
        {
            "label": "L",
            "prefix": "P_",
            "m_fullLabel": "P_L",
            "m_storedValue": 120
        }
    ],
    "serializedStoredBoolData": [
        {
            "label": "On",
            "prefix": "",
            "m_fullLabel": "On",
            "m_storedValue": true
        }
    ],
    "serializedStoredLongData": [],
    "serializedStoredStringData": [],
    "serializedStoredFloatData": []
})");
}

TEST_F(JsonBackEndTest, ARecordWrittenByHandAndEncryptedWithTheStandardToolLoads) {
    // The key entry must be there before the module starts; otherwise a new key would be made, and
    // the copied file could not be decrypted.
    WriteFile(game.dir / std::string(CriptoSaveLoad::kKeyEntryName), kHandMadeKey);
    std::filesystem::copy_file(TestData("HandMade.json"), game.dir / "HandMade.json");
    PersistentDataModule& module = game.AddModuleWith<SaveLoadDataJson>("HandMade");
    PersistentDataParent* wallet = module.GetParentData("Wallet", nullptr);
    EXPECT_EQ(module.GetData("Coins", 0, wallet)->Content(), 340);
    EXPECT_EQ(module.GetData("InfiniteStart", int64_t{0}, wallet)->Content(), int64_t{638400000000000000});
    EXPECT_TRUE(module.GetData("SeenIntro", false, nullptr)->Content());
    EXPECT_EQ(module.GetData("Nickname", "", nullptr)->Content(), "Se\xC3\xB1or Nadie");
    EXPECT_EQ(module.GetData("Progress", 0.0f, nullptr)->Content(), 0.75f);
}

TEST_F(JsonBackEndTest, APlainJsonFileLoadsAndIsEncryptedAtTheNextSave) {
    WriteFile(
        game.dir / "Plain.json",
        R"({"serializedStoredIntData": [{"label": "A", "prefix": "", "m_fullLabel": "A", "m_storedValue": 4}]})");
    PersistentDataModule& module = game.AddModuleWith<SaveLoadDataJson>("Plain");
    EXPECT_EQ(module.GetData("A", 0, nullptr)->Content(), 4);
    module.Save();
    // Base64 has no brace character, so its absence shows that the plain text was replaced.
    EXPECT_EQ(ReadFile(game.dir / "Plain.json").find('{'), std::string::npos);
}

TEST_F(JsonBackEndTest, KilledWhileSavingLeavesTheOldOrTheNewRecordNeverATornOne) {
    PersistentDataModule& module = game.AddModuleWith<SaveLoadDataJson>("Crash");
    PersistentData<int>* generation = module.GetData("Generation", 0, nullptr);
    PersistentData<std::string>* blob = module.GetData("Blob", "", nullptr);
    // Puts a complete record on disk before the first child process starts.
    module.Save();
    int newest = 0;
    // Eleven rounds, from 0 to 3000 microseconds in steps of 300, so the kill falls at different
    // points of the following save.
    for (useconds_t delay = 0; delay <= 3000; delay += 300) {
        Engine::Testing::RunAndKill(1, delay, [&](int reportFd) {
            // Starts above the newest generation seen so far, so one reported save is enough to
            // make the check after the kill hold. The child's writes to these values stay in its
            // own memory.
            for (int g = newest + 1; g < 1000000; ++g) {
                generation->SetValue(g);
                // The letter follows from the generation, for example 27 gives 'b'. The reader can
                // thus tell whether the number and the 32 KiB text come from the same save.
                blob->SetValue(std::string(32 * 1024, static_cast<char>('a' + g % 26)));
                module.Save();
                (void)::write(reportFd, "+", 1);
            }
        });
        const Engine::CaptureSink log;
        PersistentDataModule& reader = game.AddModuleWith<SaveLoadDataJson>("Crash");
        // The default -1 would expose a lost record, since it can never exceed newest.
        const int g = reader.GetData("Generation", -1, nullptr)->Content();
        SCOPED_TRACE("killed " + std::to_string(delay) + " us after a save, at generation " +
                     std::to_string(g));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        ASSERT_GT(g, newest) << "a reported save reached the disk";
        EXPECT_EQ(reader.GetData("Blob", "", nullptr)->Content(),
                  std::string(32 * 1024, static_cast<char>('a' + g % 26)));
        EXPECT_FALSE(std::filesystem::exists(game.dir / "Crash.json.bad"));
        newest = g;
        // Removing the reader saves the record it just loaded, so the next round starts from a
        // complete file holding generation g.
        game.world->DestroyImmediate(reader.gameObject());
    }
}

TEST(PrefsStoreBackEndTest, TheEntryIsPlainJsonUnderTheModuleNameItself) {
    PersistenceWorld game;
    PersistentDataModule& module = game.AddModuleWith<SaveLoadDataPrefsStore>("Hints");
    // Requesting the value is enough to have it written: the default 2 is stored without a call to
    // SetValue.
    module.GetData("Opened", 2, nullptr);
    module.Save();
    const std::string entry = game.preferences->GetString("Hints");
    // rfind with position 0 tests only the start of the text, so this checks that the entry begins
    // with readable JSON.
    EXPECT_EQ(entry.rfind("{\n    \"serializedStoredIntData\": [", 0), 0u) << entry;
    EXPECT_NE(entry.find("\"m_storedValue\": 2"), std::string::npos);
    EXPECT_FALSE(game.preferences->IsDirty()) << "on disk when Save returns";
}

}  // namespace
}  // namespace Zundrel::Data::Persistence
