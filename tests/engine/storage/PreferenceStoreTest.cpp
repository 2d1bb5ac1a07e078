/*
 * Checks PreferenceStore within one process: ints, floats and strings held under keys in memory,
 * written to a file and loaded when a store is constructed. Many tests change a store and then
 * open a second one on the same path to see what reached the disk. The fixture gives each test its
 * own folder and a log sink, so the number of errors logged can be checked as well as the values.
 * Failing writes, leftover temporaries and files that cannot be used are covered too.
 */
#include "engine/storage/PreferenceStore.h"

#include "TempDirectory.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace Zundrel::Engine {
namespace {

using Testing::ReadFile;
using Testing::TempDirectory;
using Testing::WriteFile;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The name a rejected file is moved to. += appends to the file name itself, where / would make
    // a child path, so n = 2 gives the preferences path ending in ".corrupt-2".
    std::filesystem::path Aside(int n) const {
        std::filesystem::path aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        return aside;
    }

    // Declared first because file_ is built from it, and members are initialised in this order.
    TempDirectory dir_;
    std::filesystem::path file_ = dir_ / std::string(PreferenceStore::kFileName);
    CaptureSink log_;
};

// Compares representations, not values: == would call a NaN unequal to itself and take 0.0 and
// -0.0 for the same.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

TEST_F(PreferenceStoreTest, EveryKindRoundTripsThroughTheFileExactly) {
    using Limits = std::numeric_limits<float>;
    // Keys must differ across the three lists, since an entry holds one kind and a later set of
    // another kind replaces it.
    const std::vector<std::pair<std::string, int>> ints = {{"zero", 0},
                                                           {"minus one", -1},
                                                           {"min", std::numeric_limits<int>::min()},
                                                           {"max", std::numeric_limits<int>::max()}};
    const std::vector<std::pair<std::string, float>> floats = {{"half", 0.5f},
                                                               {"tenth", 0.1f},
                                                               {"negative zero", -0.0f},
                                                               {"max float", Limits::max()},
                                                               {"lowest", Limits::lowest()},
                                                               {"min normal", Limits::min()},
                                                               {"denormal", Limits::denorm_min()},
                                                               {"infinity", Limits::infinity()},
                                                               {"-infinity", -Limits::infinity()},
                                                               {"nan", Limits::quiet_NaN()}};
    // The explicit length in "nul inside" is needed because a plain literal would stop at the NUL
    // and store just "a". Bytes that are not UTF-8 are tried both as a value and in a key.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"name", "Zoe"},
        {"unicode \xE6\x97\xA5", "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"},
        {"json inside", R"({"hints":[1,2],"quote":"\""})"},
        {"nul inside", std::string("a\0b", 3)},
        {"not utf-8", "\xFF\xFE\xC3"},
        {"\xC3 key not utf-8", "value"},
        {"", "empty key"},
        {"long", std::string(100000, 'q')},
    };
    {
        PreferenceStore store(file_);
        for (const auto& [key, value] : ints) {
            store.SetInt(key, value);
        }
        for (const auto& [key, value] : floats) {
            store.SetFloat(key, value);
        }
        for (const auto& [key, value] : strings) {
            store.SetString(key, value);
        }
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore loaded(file_);
    for (const auto& [key, value] : ints) {
        // The fallback is a number the list does not hold, so a lost key cannot pass as a match.
        EXPECT_EQ(loaded.GetInt(key, 12345), value) << key;
    }
    for (const auto& [key, value] : floats) {
        EXPECT_TRUE(SameBits(loaded.GetFloat(key, 12345.0f), value))
            << key << " read " << loaded.GetFloat(key);
    }
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(loaded.GetString(key, "fallback"), value) << key;
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherKindsGiveTheFallback) {
    PreferenceStore store(file_);
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("Age", -1), -1);

    store.SetInt("Music", 1);
    // Kinds are not converted: the int 1 read as a float gives the fallback 0.25, not 1.0.
    EXPECT_EQ(store.GetFloat("Music", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("Music", "none"), "none");

    store.SetString("Music", "loud");  // another kind replaces the entry
    EXPECT_EQ(store.GetInt("Music", 7), 7);
    EXPECT_EQ(store.GetString("Music"), "loud");
    store.SetFloat("Music", 0.75f);
    EXPECT_EQ(store.GetString("Music", "none"), "none");
    EXPECT_EQ(store.GetFloat("Music"), 0.75f);
}

TEST_F(PreferenceStoreTest, HasKeyDeleteKeyAndDeleteAllReachTheFile) {
    {
        PreferenceStore store(file_);
        store.SetInt("Tutorial", 1);
        store.SetString("HintsData", "{}");
        store.SetFloat("Sensitivity", 2.0f);
        store.DeleteKey("HintsData");
        // Deleting a key that was never set is accepted and leaves the other entries alone.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("HintsData"));
        EXPECT_EQ(store.GetString("HintsData"), "");
        ASSERT_TRUE(store.Save());
    }
    {
        // The first store has closed by now, so what this one knows can come only from the file.
        PreferenceStore store(file_);
        EXPECT_TRUE(store.HasKey("Tutorial"));
        EXPECT_TRUE(store.HasKey("Sensitivity"));
        EXPECT_FALSE(store.HasKey("HintsData"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("Tutorial"));
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore store(file_);
    EXPECT_FALSE(store.HasKey("Tutorial"));
    EXPECT_FALSE(store.HasKey("Sensitivity"));
}

TEST_F(PreferenceStoreTest, ChangesWaitForFlushUnlessAutoFlushIsOn) {
    PreferenceStore store(file_);
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("Quality", 2);
    EXPECT_TRUE(store.IsDirty());
    // The temporary store loads from disk, and having no changes of its own it closes without
    // touching the file.
    EXPECT_FALSE(PreferenceStore(file_).HasKey("Quality")) << "held in memory until the frame's Flush";

    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(PreferenceStore(file_).GetInt("Quality"), 2);

    // Clean stores do not write: a file removed behind the store's back stays removed.
    std::filesystem::remove(file_);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(file_));

    // From here each change is written before the call returns, as the clean flag and the freshly
    // opened store both show; a deletion goes through the same way.
    store.SetAutoFlush(true);
    store.SetFloat("Music", 0.5f);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(PreferenceStore(file_).GetFloat("Music"), 0.5f);
    store.DeleteKey("Music");
    EXPECT_FALSE(PreferenceStore(file_).HasKey("Music"));
}

TEST_F(PreferenceStoreTest, SettingTheValueAlreadyHeldDoesNotDirtyTheStore) {
    PreferenceStore store(file_);
    store.SetInt("Music", 1);
    store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    store.SetString("Name", "Zoe");
    store.SetFloat("Zero", 0.0f);
    ASSERT_TRUE(store.Save());

    store.SetInt("Music", 1);
    // The bits equal those already held, so nothing needs writing. A comparison with == would fail
    // for the NaN and mark the store dirty each time it is set.
    store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    store.SetString("Name", "Zoe");
    store.DeleteKey("absent");
    EXPECT_FALSE(store.IsDirty());

    store.SetFloat("Zero", -0.0f);  // a different float, though it compares equal
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreFlushedWhenTheStoreCloses) {
    {
        PreferenceStore store(file_);
        // No Save or Flush follows: the destructor at the end of the scope does the writing.
        store.SetString("TrapSkinUnlocked", "yes");
    }
    EXPECT_EQ(PreferenceStore(file_).GetString("TrapSkinUnlocked"), "yes");
}

TEST_F(PreferenceStoreTest, AFailingWriteIsLoggedOnceAndRetriedUntilItWorks) {
    const auto folder = dir_ / "profile";
    std::filesystem::create_directory(folder);
    const auto file = folder / "preferences.json";
    PreferenceStore store(file);
    store.SetAutoFlush(true);
    // The store was opened while the folder existed; with it gone the file cannot be created and
    // writes fail until the folder is back.
    std::filesystem::remove_all(folder);

    // Auto flush is on, so these setters run into the failure before Flush does; the repeated
    // failure must still produce one log entry, not one per call.
    store.SetInt("Music", 0);
    store.SetInt("Sound", 1);
    const Status flushed = store.Flush();
    ASSERT_FALSE(flushed);
    EXPECT_NE(flushed.Error().find(file.string()), std::string::npos) << flushed.Error();
    // Staying dirty is what makes the retry work, since Flush skips a clean store.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, file.string()));

    std::filesystem::create_directory(folder);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());
    const PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Music", -1), 0);
    EXPECT_EQ(reloaded.GetInt("Sound"), 1);
}

TEST_F(PreferenceStoreTest, ATemporaryLeftByAnInterruptedSaveIsRemovedAndTheLastSaveLoads) {
    {
        PreferenceStore store(file_);
        store.SetInt("Difficulty", 3);
        ASSERT_TRUE(store.Save());
    }
    const std::string saved = ReadFile(file_);
    // What a crash between writing the temporary and renaming it can leave: nothing, part, or all of it.
    for (const std::string& temporary :
         {std::string(), saved.substr(0, saved.size() / 2),
          std::string(R"({"format":"zundrel-preferences","version":1,"entries":[]})")}) {
        WriteFile(Files::TemporaryPathFor(file_), temporary);
        const PreferenceStore store(file_);
        EXPECT_EQ(store.GetInt("Difficulty"), 3);
        EXPECT_FALSE(std::filesystem::exists(Files::TemporaryPathFor(file_)));
        // A leftover temporary is deleted and does not count as a corrupt save, so nothing is set
        // aside.
        EXPECT_FALSE(std::filesystem::exists(Aside(1)));
        EXPECT_EQ(ReadFile(file_), saved);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(PreferenceStoreTest, AnUnusableFileIsSetAsideLoggedAndTheStoreStartsEmpty) {
    std::string valid;
    {
        PreferenceStore store(file_);
        store.SetInt("Unlocked", 1);
        store.SetString("HintsData", "{\"hints\":[]}");
        ASSERT_TRUE(store.Save());
        valid = ReadFile(file_);
    }
    // Left open after "entries": so that each case supplies the value and the closing brace
    // itself.
    const std::string head = R"({"format":"zundrel-preferences","version":1,"entries":)";
    // One bad entry is enough to reject the whole file. Among the numbers, 4294967296 is 2^32 and
    // would wrap to 0 in 32 bits, 1e300 fits a double but not a float, whose maximum is about
    // 3.4e38, and 1e400 exceeds even a double.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty file", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"cut before the last brace", valid.substr(0, valid.rfind('}'))},
        {"binary garbage", std::string("\x00\xFF\x13garbage", 10)},
        {"another format", R"({"format":"other","version":1,"entries":[]})"},
        {"newer version", R"({"format":"zundrel-preferences","version":2,"entries":[]})"},
        {"entries not a list", head + "{}}"},
        {"fractional int", head + R"([{"key":"Unlocked","int":1.5}]})"},
        {"int beyond 32 bits", head + R"([{"key":"Unlocked","int":4294967296}]})"},
        {"float beyond float range", head + R"([{"key":"Volume","float":1e300}]})"},
        {"number beyond any double", head + R"([{"key":"Volume","float":1e400}]})"},
        {"unknown float word", head + R"([{"key":"Volume","float":"loud"}]})"},
        {"two kinds", head + R"([{"key":"Unlocked","int":1,"string":"1"}]})"},
        {"no key", head + R"([{"int":1}]})"},
        {"unknown field", head + R"([{"key":"Unlocked","bool":true}]})"},
        {"duplicate key", head + R"([{"key":"a","int":1},{"key":"a","int":2}]})"},
        {"bad hex", head + R"([{"keyHex":"zz","int":1}]})"},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        WriteFile(file_, contents);
        // Cleared for each case so that the single error expected below belongs to this file
        // alone.
        log_.Clear();
        {
            PreferenceStore store(file_);
            EXPECT_FALSE(store.HasKey("Unlocked"));
            EXPECT_FALSE(store.HasKey("HintsData"));
            EXPECT_EQ(ReadFile(Aside(1)), contents) << "the bad file is kept byte for byte";
            ASSERT_EQ(log_.Count(LogLevel::Error), 1u);
            EXPECT_TRUE(log_.Contains(LogLevel::Error, file_.string()));
            EXPECT_TRUE(log_.Contains(LogLevel::Error, Aside(1).string()));

            // Setting the bad file aside freed its path, so the same store can go on and save.
            store.SetInt("Fresh", 1);
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(PreferenceStore(file_).GetInt("Fresh"), 1);
        // Frees number 1 for the next case, which would otherwise be set aside under number 2.
        std::filesystem::remove(Aside(1));
    }
}

TEST_F(PreferenceStoreTest, SettingAsideNeverOverwritesAnEarlierCorruptFile) {
    WriteFile(Aside(1), "first");
    WriteFile(Aside(2), "second");
    WriteFile(file_, "third");
    // Loading picks a number not yet in use: 1 and 2 are taken, so the file goes to 3.
    const PreferenceStore store(file_);
    EXPECT_EQ(ReadFile(Aside(1)), "first");
    EXPECT_EQ(ReadFile(Aside(2)), "second");
    EXPECT_EQ(ReadFile(Aside(3)), "third");
}

TEST_F(PreferenceStoreTest, ADirectoryInPlaceOfTheFileIsSetAsideToo) {
    std::filesystem::create_directory(file_);
    WriteFile(file_ / "inside", "kept");
    // The directory is moved as a whole with its contents, which also clears the path; saving onto
    // a directory would fail.
    PreferenceStore store(file_);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "not a regular file"));
    EXPECT_EQ(ReadFile(Aside(1) / "inside"), "kept");
    store.SetInt("Music", 1);
    EXPECT_TRUE(store.Save());
}

}  // namespace
}  // namespace Zundrel::Engine
