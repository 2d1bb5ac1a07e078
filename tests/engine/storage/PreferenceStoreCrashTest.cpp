/*
 * Kills a child process while it saves a PreferenceStore and then opens the file again, to show
 * that what loads is one whole save and that values already reported or written through survive. A
 * generation number and a blob derived from it are saved together, so a mismatch between them
 * exposes a torn file.
 */
#include "engine/storage/PreferenceStore.h"

#include "ChildProcess.h"
#include "TempDirectory.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace Zundrel::Engine {
namespace {

using Testing::RunAndKill;
using Testing::TempDirectory;

// The letter repeats after 26 generations, but neighbours always differ: 25 gives 'z' and 26 gives
// 'a' again.
std::string Blob(int generation) {
    return std::string(64 * 1024, static_cast<char>('a' + generation % 26));
}

TEST(PreferenceStoreCrashTest, KilledInTheMiddleOfSavingLeavesTheOldOrTheNewStoreNeverATornOne) {
    const TempDirectory dir;
    const auto file = dir / "preferences.json";
    {
        PreferenceStore store(file);
        store.SetInt("generation", 0);
        store.SetString("blob", Blob(0));
        ASSERT_TRUE(store.Save());
    }
    int newest = 0;
    // Each child reports every finished save; the kill lands at a different point of a later save each time.
    for (useconds_t delay = 0; delay <= 4000; delay += 200) {
        RunAndKill(1, delay, [&](int reportFd) {
            PreferenceStore store(file);
            // Continues from the number on disk, so each save of this child is newer than the last
            // one read: with 4 stored it starts at 5.
            for (int generation = store.GetInt("generation") + 1; generation < 1000000; ++generation) {
                store.SetInt("generation", generation);
                store.SetString("blob", Blob(generation));
                if (store.Save()) {
                    (void)::write(reportFd, "+", 1);
                }
            }
        });
        // Created before the store so that an error logged while loading is counted.
        const CaptureSink log;
        const PreferenceStore store(file);
        // The fallback -1 cannot pass for a saved generation, since those start at 0.
        const int generation = store.GetInt("generation", -1);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " us at generation " +
                     std::to_string(generation));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "nothing was set aside";
        ASSERT_GT(generation, newest) << "the reported save must have reached the disk";
        EXPECT_EQ(store.GetString("blob"), Blob(generation)) << "both values come from the same save";
        newest = generation;
    }
}

TEST(PreferenceStoreCrashTest, WriteThroughKeepsAValueSetJustBeforeTheProcessIsKilled) {
    const TempDirectory dir;
    const auto file = dir / "preferences.json";
    RunAndKill(0, 0, [&](int) {
        PreferenceStore store(file);
        store.SetAutoFlush(true);
        store.SetInt("TrapSkinUnlocked", 1);
        store.SetString("HintsData", "{\"used\":[2]}");
    });
    const PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("TrapSkinUnlocked"), 1);
    EXPECT_EQ(store.GetString("HintsData"), "{\"used\":[2]}");
}

}  // namespace
}  // namespace Zundrel::Engine
