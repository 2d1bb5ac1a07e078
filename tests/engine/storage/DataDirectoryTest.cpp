/*
 * Checks how the data directory is chosen, created, locked and used to build file paths. The
 * choice depends on state shared by the whole process, an override and three environment
 * variables, so the fixture clears the variables before each test and restores them afterwards.
 * Resolve only works out the path, while Get also creates the directory and restricts it to the
 * user. Files are placed under a temporary root that belongs to the test.
 */
#include "engine/storage/DataDirectory.h"

#include "engine/storage/PreferenceStore.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

namespace Zundrel::Engine {
namespace {

using Testing::TempDirectory;

// Sets the variables the directory is chosen from for one test and puts the old values back afterwards.
class DataDirectoryTest : public ::testing::Test {
protected:
    DataDirectoryTest() {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copies the text before the variable is removed, since the pointer from getenv may
            // not stay valid after that. nullopt records that the variable was not set, which
            // differs from being set to an empty string.
            saved_.push_back(value == nullptr ? std::nullopt : std::optional<std::string>(value));
            ::unsetenv(name);
        }
    }
    ~DataDirectoryTest() override {
        // The override outlives the test object, so it is cleared here. A destructor runs even
        // when an ASSERT has ended the test early.
        DataDirectory::SetOverride({});
        for (size_t i = 0; i < std::size(kVariables); ++i) {
            Set(kVariables[i], saved_[i]);
        }
    }

    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    // saved_ is filled in this order and read back by index. A further variable that affects the
    // choice has to be added here, or the developer's own environment would leak into the tests.
    static constexpr const char* kVariables[] = {"ZUNDREL_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::optional<std::string>> saved_;  // the variables as the test found them
    TempDirectory root_;
};

TEST_F(DataDirectoryTest, ChoosesOverrideThenEnvironmentThenXdgThenHome) {
    const std::string root = root_.Path().string();
    struct Case {
        const char* name;
        std::string override;
        std::optional<std::string> environment, xdg, home;
        std::string expected;
    };
    // Going down the table, the source that won before is taken away, so the next in line must
    // win. A directory named by the override or by ZUNDREL_DATA_DIR is used as it is; the XDG and
    // home choices get a zundrel folder below them.
    const std::vector<Case> cases = {
        {"override wins", root + "/cli", root + "/env", root + "/xdg", root + "/home", root + "/cli"},
        {"environment next", "", root + "/env", root + "/xdg", root + "/home", root + "/env"},
        {"empty environment is unset", "", "", root + "/xdg", root + "/home", root + "/xdg/zundrel"},
        {"relative xdg is ignored", "", std::nullopt, "relative/xdg", root + "/home",
         root + "/home/.local/share/zundrel"},
        {"home last", "", std::nullopt, std::nullopt, root + "/home", root + "/home/.local/share/zundrel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets all four inputs in each round, because values from the case before would otherwise
        // still apply. An empty override counts as none.
        DataDirectory::SetOverride(c.override);
        Set("ZUNDREL_DATA_DIR", c.environment);
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        const Result<std::filesystem::path> resolved = DataDirectory::Resolve();
        ASSERT_TRUE(resolved) << resolved.Error();
        EXPECT_EQ(resolved.Value(), std::filesystem::path(c.expected));
        EXPECT_FALSE(std::filesystem::exists(resolved.Value())) << "Resolve must not create";
    }
}

TEST_F(DataDirectoryTest, RelativeOverrideIsTakenAgainstTheCurrentDirectoryWhenSet) {
    DataDirectory::SetOverride("user-data");
    EXPECT_EQ(DataDirectory::Resolve().Value(), std::filesystem::current_path() / "user-data");
}

TEST_F(DataDirectoryTest, FailsWithAHintWhenNothingGivesADirectory) {
    // The constructor has unset all three variables and no override is given, so there is nothing
    // left to choose from.
    const Result<std::filesystem::path> resolved = DataDirectory::Resolve();
    ASSERT_FALSE(resolved);
    EXPECT_NE(resolved.Error().find("--user-data"), std::string::npos) << resolved.Error();
    EXPECT_FALSE(DataDirectory::Get());
}

TEST_F(DataDirectoryTest, GetCreatesTheDirectoryForTheUserOnly) {
    // None of the three levels exists yet, so Get has to create the parents as well.
    const auto wanted = root_ / "a" / "b" / "data";
    ::setenv("ZUNDREL_DATA_DIR", wanted.c_str(), 1);
    const Result<std::filesystem::path> made = DataDirectory::Get();
    ASSERT_TRUE(made) << made.Error();
    EXPECT_EQ(made.Value(), wanted);
    struct stat info {};
    ASSERT_EQ(::stat(wanted.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits and keeps the permissions. With a common umask of 022 an
    // ordinary mkdir would give 0755, so 0700 shows that access was restricted on purpose.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(DataDirectory::Get()) << "an existing directory is fine";
}

TEST_F(DataDirectoryTest, AnExistingDirectoryOpenToOthersIsTightenedToTheUser) {
    const auto existing = root_ / "open";
    // The mode is set separately in the next line because the umask limits what create_directory
    // gives.
    std::filesystem::create_directory(existing);
    ::chmod(existing.c_str(), 0777);
    DataDirectory::SetOverride(existing);
    ASSERT_TRUE(DataDirectory::Get());
    struct stat info {};
    ASSERT_EQ(::stat(existing.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(DataDirectoryTest, OneHoldOfADirectoryAtATime) {
    // The hold lasts as long as the object, so `first` must stay alive during the second attempt.
    // Later its value is moved into a block-scoped lock, whose end frees the directory. Both
    // attempts come from one process, so the lock has to conflict there too, which POSIX fcntl
    // record locks would not do.
    Result<DataDirectoryLock> first = DataDirectoryLock::Acquire(root_.Path());
    ASSERT_TRUE(first) << first.Error();
    const Result<DataDirectoryLock> second = DataDirectoryLock::Acquire(root_.Path());
    ASSERT_FALSE(second);
    EXPECT_NE(second.Error().find("in use by another running game"), std::string::npos) << second.Error();
    { const DataDirectoryLock released = std::move(first).Value(); }
    EXPECT_TRUE(DataDirectoryLock::Acquire(root_.Path())) << "free again once the hold is gone";
}

TEST_F(DataDirectoryTest, GetFailsNamingAPathThatIsAFile) {
    const auto file = root_ / "taken";
    Testing::WriteFile(file, "x");
    DataDirectory::SetOverride(file);
    const Result<std::filesystem::path> made = DataDirectory::Get();
    ASSERT_FALSE(made);
    EXPECT_NE(made.Error().find(file.string()), std::string::npos) << made.Error();
}

TEST_F(DataDirectoryTest, PathOfKeepsNamesInsideTheDirectory) {
    DataDirectory::SetOverride(root_ / "data");
    const Result<std::filesystem::path> path = DataDirectory::PathOf("Progress", ".json");
    ASSERT_TRUE(path) << path.Error();
    EXPECT_EQ(path.Value(), root_ / "data" / "Progress.json");

    EXPECT_EQ(PreferenceStore::DefaultFile().Value(), root_ / "data" / "preferences.json");

    // Each name would leave the directory or name no file in it. Joining an absolute path with
    // std::filesystem replaces the left side, so "/etc/passwd" would win outright. System calls
    // stop at a nul, so "a\0b" would open "a"; the explicit length 3 keeps the nul in the string.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"../outside", ".json"},
        {"/etc/passwd", ""},
        {"a/b", ".zundrel"},
        {"", ""},
        {"..", ""},
        {".", ""},
        {std::string("a\0b", 3), ".json"},
    };
    for (const auto& [name, extension] : refused) {
        const Result<std::filesystem::path> bad = DataDirectory::PathOf(name, extension);
        EXPECT_FALSE(bad) << name << extension << " gave " << (bad ? bad.Value().string() : "");
    }
}

}  // namespace
}  // namespace Zundrel::Engine
