/*
 * Loads SdkSettings from JSON files and checks that a good file overrides just the fields it
 * names. A missing or bad file still gives a usable result: LoadSdkSettings returns the defaults
 * and reports the cause in the log, as an error for a bad file and as information for a missing
 * one. CaptureSink collects those log lines, so it has to exist before the load.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/sdk/SdkTypes.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace Zundrel::Engine::Sdk {
namespace {

using Testing::ScratchDirectory;
using Testing::WriteText;

TEST(SdkSettings, AFileScriptsTheStandIns) {
    ScratchDirectory data;
    const auto file = data.path() / kSdkSettingsPath;
    WriteText(file, R"({ "type": "SdkSettings", "fields": {
        "ads": { "initialize": { "succeed": false, "errorCode": 5, "delay": { "frames": 2 } },
                 "rewarded": { "available": false, "showDuration": { "seconds": 0.5, "clock": 0 } } },
        "analytics": { "fileName": "events.jsonl" },
        "crossPromotion": { "allAvailable": false, "available": ["menu"] },
        "review": { "launch": { "succeed": false, "errorCode": 1 } } } })");
    const SdkSettings s = LoadSdkSettings(file);
    EXPECT_FALSE(s.ads.initialize.succeed);
    EXPECT_EQ(s.ads.initialize.errorCode, 5);
    EXPECT_EQ(s.ads.initialize.delay.frames, 2);
    EXPECT_FALSE(s.ads.rewarded.available);
    // The file holds the enum as a number, so 0 has to keep meaning Unscaled; reordering the enum
    // would change what existing files say.
    EXPECT_EQ(s.ads.rewarded.showDuration.clock, SdkClock::Unscaled);
    EXPECT_TRUE(s.ads.interstitial.available) << "what the file leaves out keeps its default";
    EXPECT_EQ(s.analytics.fileName, "events.jsonl");
    EXPECT_EQ(s.crossPromotion.available, (std::vector<std::string>{"menu"}));
    EXPECT_FALSE(s.review.launch.succeed);
}

// A bad file: what it holds, and the text the log line must contain.
struct BadFile {
    const char* text;
    // Just a part of the line, so the rest of the wording can change freely.
    const char* logged;
};

TEST(SdkSettings, BadFilesAreLoggedAndTheDefaultsUsed) {
    // The cases fail at different depths: text that is not JSON, the wrong type name, no field
    // table, a wrong value deep inside, an unknown field and a root that is not an object. The
    // deep one must be named by its full path, "ads.rewarded.available".
    const BadFile cases[] = {
        {"{ not json", "cannot be read"},
        {R"({"type": "ItemData", "fields": {}})", "expected \"SdkSettings\""},
        {R"({"type": "SdkSettings"})", "'fields'"},
        {R"({"type": "SdkSettings", "fields": {"ads": {"rewarded": {"available": "yes"}}}})",
         "ads.rewarded.available"},
        {R"({"type": "SdkSettings", "fields": {"adverts": {}}})", "unknown field"},
        {"[1, 2]", "expected an object"},
    };
    ScratchDirectory data;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = data.path() / "sdk" / "settings.json";
        WriteText(file, c.text);
        // Created anew in each round, so a line logged for one bad file cannot satisfy the check
        // for the next.
        CaptureSink log;
        const SdkSettings s = LoadSdkSettings(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(s.ads.rewarded.available);
        EXPECT_TRUE(s.ads.initialize.succeed);
    }
}

TEST(SdkSettings, AMissingFileGivesTheDefaultsQuietly) {
    CaptureSink log;
    const SdkSettings s = LoadSdkSettings("/nonexistent/sdk/settings.json");
    // A game without this file is a normal case, so it must not log an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "not found"));
    EXPECT_TRUE(s.ads.initialize.succeed);
    EXPECT_EQ(s.analytics.fileName, "analytics.jsonl");
}

TEST(SdkSettings, RegisteredAsADataAsset) {
    TypeRegistry registry;
    RegisterSdkTypes(registry);
    // The name is the same one that a settings file gives as its "type".
    ASSERT_NE(registry.FindAsset("SdkSettings"), nullptr);
}

}  // namespace
}  // namespace Zundrel::Engine::Sdk
