/*
 * Exercises the atomic writes, reads, existence check and deletion of Files on a real file system,
 * with a fresh TempDirectory for each test. Contents go in through Files or the plain WriteFile
 * helper and are read back, and TemporariesOf shows whether a write left its staging file behind.
 * Two tests add a second process: one races it for the same path, the other kills it during a
 * write. Failures are expected as returned errors whose text names the path.
 */
#include "engine/storage/Files.h"

#include "ChildProcess.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace Zundrel::Engine {
namespace {

using Testing::ReadFile;
using Testing::RunAndKill;
using Testing::TempDirectory;
using Testing::WriteFile;

// The factor 7 is odd, so each run of 256 bytes holds every value once: index 1 gives 7 and index
// 37 gives 259 % 256 = 3.
std::vector<std::byte> AllByteValues(size_t size) {
    std::vector<std::byte> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::byte>(i * 7 % 256);
    }
    return bytes;
}

// The temporaries of writes of path still on disk.
std::vector<std::string> TemporariesOf(const std::filesystem::path& path) {
    std::vector<std::string> found;
    const std::string stem = Files::TemporaryPathFor(path).filename().string();
    std::error_code error;
    // The error_code overload turns a parent that cannot be opened into an empty range, so a
    // missing folder yields no names instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        // rfind from position 0 can match only at the start, which makes this a prefix test: it
        // finds the bare temporary name as well as names with a suffix such as "-1-1".
        if (entry.path().filename().string().rfind(stem, 0) == 0) {
            found.push_back(entry.path().filename().string());
        }
    }
    return found;
}

void ExpectFailureNaming(const std::string& error, const std::filesystem::path& path) {
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
}

TEST(FilesTest, TextAndBytesRoundTripAndReplaceWholeFiles) {
    const TempDirectory dir;
    const auto path = dir / "save.json";
    for (const std::string& text :
         {std::string("{\"music\": 1}"), std::string(), std::string("caf\xC3\xA9\n", 6),
          std::string("\xEF\xBB\xBFwith a byte-order mark"), std::string(1 << 20, 'x')}) {
        ASSERT_TRUE(Files::WriteAllTextAtomic(path, text));
        const Result<std::string> read = Files::ReadAllText(path);
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(read.Value(), text);
    }
    // The file shrinks here as well as grows: the 1 MiB text above is followed by zero bytes, so a
    // write that kept the old tail would fail the comparison.
    for (const size_t size : {0u, 1u, 256u, 100000u}) {
        const auto bytes = AllByteValues(size);
        ASSERT_TRUE(Files::WriteAllBytesAtomic(path, bytes));
        const Result<std::vector<std::byte>> read = Files::ReadAllBytes(path);
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(read.Value(), bytes);
    }
    EXPECT_TRUE(TemporariesOf(path).empty());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// What an earlier crash or somebody else left under the temporary names is never written to nor through.
TEST(FilesTest, AStaleTemporaryOrAPlantedLinkIsNeverWrittenThrough) {
    const TempDirectory dir;
    const auto path = dir / "save.zundrel";
    WriteFile(dir / "victim", "untouched");
    // The link sits on the bare temporary name, so a write that opened that name and followed it
    // would land in victim.
    std::filesystem::create_symlink(dir / "victim", Files::TemporaryPathFor(path));
    auto stale = Files::TemporaryPathFor(path);
    stale += "-1-1";
    // At 5000 bytes this is longer than the new text: staging in it without truncation would leave
    // "short" followed by 4995 # characters.
    WriteFile(stale, std::string(5000, '#'));
    ASSERT_TRUE(Files::WriteAllTextAtomic(path, "short"));
    EXPECT_EQ(ReadFile(path), "short");
    EXPECT_EQ(ReadFile(dir / "victim"), "untouched");
    EXPECT_EQ(ReadFile(stale), std::string(5000, '#'));

    EXPECT_EQ(Files::RemoveStaleTemporaries(path).size(), 2u);
    EXPECT_TRUE(TemporariesOf(path).empty());
    EXPECT_EQ(ReadFile(dir / "victim"), "untouched") << "the link goes, not what it points at";
    EXPECT_EQ(ReadFile(path), "short");
}

// Two processes saving one file at the same moment each stage in a temporary of their own: every save
// succeeds and the file always holds one whole save.
TEST(FilesTest, TwoWritersOfOnePathNeverShareATemporary) {
    const TempDirectory dir;
    const auto path = dir / "save.zundrel";
    const std::string mine(20000, 'p');
    const std::string theirs(20000, 'c');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status and leaves by _exit, which runs no destructors:
    // leaving the scope normally would let its copy of dir delete the folder the parent is still
    // using.
    if (child == 0) {
        int failures = 0;
        for (int i = 0; i < 300; ++i) {
            failures += Files::WriteAllTextAtomic(path, theirs) ? 0 : 1;
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    int failures = 0;
    for (int i = 0; i < 300; ++i) {
        failures += Files::WriteAllTextAtomic(path, mine) ? 0 : 1;
        // The child may have replaced the file since the parent's own save, so either content is
        // right, but not a mixture.
        const std::string now = ReadFile(path);
        EXPECT_TRUE(now == mine || now == theirs);
    }
    int status = 0;
    // Waiting comes before the scan for temporaries, since a child still saving could have one on
    // disk.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
    EXPECT_TRUE(TemporariesOf(path).empty());
}

TEST(FilesTest, ExistsOnlyForRegularFiles) {
    const TempDirectory dir;
    WriteFile(dir / "file", "x");
    std::filesystem::create_directory(dir / "folder");
    EXPECT_TRUE(Files::Exists(dir / "file"));
    EXPECT_FALSE(Files::Exists(dir / "folder"));
    EXPECT_FALSE(Files::Exists(dir / "missing"));
}

TEST(FilesTest, ReadFailuresNameThePath) {
    const TempDirectory dir;
    std::filesystem::create_directory(dir / "folder");
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {dir / "missing.json", "No such file"},
        {dir / "folder", "not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        const Result<std::string> text = Files::ReadAllText(path);
        ASSERT_FALSE(text);
        ExpectFailureNaming(text.Error(), path);
        EXPECT_NE(text.Error().find(reason), std::string::npos) << text.Error();
        EXPECT_FALSE(Files::ReadAllBytes(path));
    }
}

TEST(FilesTest, WriteFailuresNameThePathAndLeaveNothingBehind) {
    const TempDirectory dir;
    WriteFile(dir / "plain-file", "keep me");
    std::filesystem::create_directory(dir / "folder");
    WriteFile(dir / "folder" / "inside", "keep me too");
    // Three ways to fail: a parent that does not exist, a parent that is a regular file, and a
    // target that is itself a directory.
    for (const auto& path :
         {dir / "no-such-dir" / "save.json", dir / "plain-file" / "save.json", dir / "folder"}) {
        SCOPED_TRACE(path.string());
        const Status written = Files::WriteAllTextAtomic(path, "new");
        ASSERT_FALSE(written);
        ExpectFailureNaming(written.Error(), path);
        EXPECT_TRUE(TemporariesOf(path).empty());
    }
    EXPECT_EQ(ReadFile(dir / "plain-file"), "keep me");
    EXPECT_EQ(ReadFile(dir / "folder" / "inside"), "keep me too");
}

TEST(FilesTest, DeleteRemovesFilesAcceptsMissingOnesAndRefusesDirectories) {
    const TempDirectory dir;
    WriteFile(dir / "file", "x");
    std::filesystem::create_directory(dir / "folder");
    EXPECT_TRUE(Files::Delete(dir / "file"));
    EXPECT_FALSE(std::filesystem::exists(dir / "file"));
    // Deleting again finds nothing and still counts as success.
    EXPECT_TRUE(Files::Delete(dir / "file"));
    const Status folder = Files::Delete(dir / "folder");
    ASSERT_FALSE(folder);
    ExpectFailureNaming(folder.Error(), dir / "folder");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

// A write cut off by SIGKILL (the kernel stops a large write for a fatal signal) must leave the whole old
// file or the whole new one. Each child reports every finished write; the kill lands somewhere in a later
// one.
TEST(FilesTest, AWriteKilledPartWayLeavesTheOldOrTheNewFileWhole) {
    const TempDirectory dir;
    const auto path = dir / "save.zundrel";
    constexpr size_t kSize = 4 << 20;
    // The generation number sits in the first bytes and its low byte fills the rest: generation
    // 258 is filled with 2. A file mixing two neighbouring generations therefore matches neither.
    const auto filled = [](int generation) {
        std::vector<std::byte> bytes(kSize, static_cast<std::byte>(generation & 0xFF));
        std::memcpy(bytes.data(), &generation, sizeof(generation));
        return bytes;
    };
    ASSERT_TRUE(Files::WriteAllBytesAtomic(path, filled(0)));
    int newest = 0;
    for (useconds_t delay = 0; delay < 30000; delay += 1000) {
        RunAndKill(1, delay, [&](int reportFd) {
            // Starting above newest makes every write of this child newer than what the last round
            // read, and with no end condition the loop runs until the kill.
            for (int generation = newest + 1;; ++generation) {
                if (Files::WriteAllBytesAtomic(path, filled(generation))) {
                    (void)::write(reportFd, "+", 1);
                }
            }
        });
        const Result<std::vector<std::byte>> read = Files::ReadAllBytes(path);
        ASSERT_TRUE(read) << read.Error();
        // The size is settled before the memcpy below, which needs at least sizeof(generation)
        // bytes to read.
        ASSERT_EQ(read.Value().size(), kSize) << "killed after " << delay << " us";
        int generation = 0;
        std::memcpy(&generation, read.Value().data(), sizeof(generation));
        ASSERT_GT(generation, newest) << "the reported write must have reached the disk";
        ASSERT_EQ(read.Value(), filled(generation)) << "killed after " << delay << " us";
        newest = generation;
    }
}

}  // namespace
}  // namespace Zundrel::Engine
