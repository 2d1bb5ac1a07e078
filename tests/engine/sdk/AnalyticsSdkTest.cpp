/*
 * Records analytics events and reads them back from the JSON lines files that AnalyticsSdk and
 * EngineAnalytics write. Each fixture test works in its own scratch directory. AnalyticsSdk must
 * be initialised before it accepts events; it then passes an event through the customise hook, and
 * the file, the post hook and the listeners see the result. EngineAnalytics takes events without
 * that step. The files are read while the SDK objects are still alive, so an event has to reach
 * the disk without waiting for a destructor.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace Zundrel::Engine::Sdk {
namespace {

using Testing::ReadJsonLines;
using Testing::ScratchDirectory;
using Testing::Tick;
using Testing::WriteText;

class AnalyticsSdkTest : public ::testing::Test {
protected:
    AnalyticsConfig Config() {
        AnalyticsConfig config;
        config.appKey = "key";
        config.appId = "com.example.game";
        config.appVersion = "1.0";
        return config;
    }
    ScratchDirectory data;
    Clock clock;
};

TEST_F(AnalyticsSdkTest, EventsAreAppendedAsJsonLinesInOrder) {
    AnalyticsSdk sdk(clock, data.path());
    ASSERT_TRUE(sdk.Initialize(Config()));
    // Moves the frame count from 0 to 1, the value expected in the "frame" entry.
    Tick(clock);
    sdk.RecordEvent("StartSession");
    sdk.RecordEvent("EndCutscene_Intro",
                    {{"GameMode", "Easy"}, {"Lifes", 3}, {"Skipped", false}, {"Seconds", 1.5}});
    sdk.RecordEvent("Empty", {});

    const auto lines = ReadJsonLines(data.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "StartSession");
    EXPECT_EQ(lines[0]["frame"], 1);
    EXPECT_FALSE(lines[0].contains("parameters")) << "a bare event has no table";
    // The text is compared whole, so order counts: "Skipped" stays ahead of "Seconds", as passed
    // in, and the table is not sorted by name.
    EXPECT_EQ(lines[1]["parameters"].dump(),
              R"({"GameMode":"Easy","Lifes":3,"Skipped":false,"Seconds":1.5})");
    EXPECT_TRUE(lines[2]["parameters"].empty());
    EXPECT_EQ(sdk.recordedCount(), 3);
}

TEST_F(AnalyticsSdkTest, EventsBeforeInitialiseAreDroppedWithAWarning) {
    CaptureSink log;
    AnalyticsSdk sdk(clock, data.path());
    sdk.RecordEvent("TooEarly");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'TooEarly' before initialisation was dropped"));
    sdk.settings.initializeSucceeds = false;
    EXPECT_FALSE(sdk.Initialize(Config()));
    sdk.RecordEvent("StillTooEarly");
    EXPECT_EQ(sdk.recordedCount(), 0);
    // Neither the dropped events nor the failed start may create the file.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "analytics.jsonl"));
    sdk.settings.initializeSucceeds = true;
    EXPECT_TRUE(sdk.Initialize(Config())) << "a failed start can be retried";
}

TEST_F(AnalyticsSdkTest, CustomiseAddsParametersAndPostSeesTheTable) {
    AnalyticsSdk sdk(clock, data.path());
    AnalyticsConfig config = Config();
    // Runs before the event is written and posted. It sets "Language" whether or not the caller
    // did, so both cases can be checked below.
    config.customizeEvent = [](AnalyticsEvent& e) {
        e.SetParameter("VersionCode", 1);
        e.SetParameter("Language", "en");
    };
    std::vector<std::string> posted;
    // The table is a pointer because an event may have none. That does not happen here, since the
    // customise hook gives even "Bare" two parameters.
    config.postEvent = [&](std::string_view name, const AnalyticsParameters* table) {
        posted.push_back(std::string(name) +
                         (table != nullptr ? ":" + std::to_string(table->size()) : ":none"));
    };
    sdk.Initialize(config);
    std::vector<std::string> heard;
    sdk.OnEventRecorded.Add([&](const AnalyticsEvent& e) { heard.push_back(e.name); });
    sdk.RecordEvent("HintUnlocked", {{"HintName", "Key"}, {"Language", "es"}});
    sdk.RecordEvent("Bare");
    const auto lines = ReadJsonLines(sdk.filePath());
    // SetParameter replaces an existing value in place: "es" becomes "en" and keeps its second
    // position, while the new "VersionCode" goes to the end. That makes three parameters, not
    // four.
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"HintName":"Key","Language":"en","VersionCode":1})");
    EXPECT_EQ(posted, (std::vector<std::string>{"HintUnlocked:3", "Bare:2"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"HintUnlocked", "Bare"}));
}

TEST_F(AnalyticsSdkTest, AnUnwritableFileIsLoggedOnceAndEventsStillFlow) {
    // With a plain file named "blocked" in the way, no file can be opened beneath it, whatever
    // rights the test runs with.
    WriteText(data.path() / "blocked", "a file where the folder should be");
    CaptureSink log;
    AnalyticsSdk sdk(clock, data.path() / "blocked");
    sdk.Initialize(Config());
    int heard = 0;
    sdk.OnEventRecorded.Add([&](const AnalyticsEvent&) { ++heard; });
    sdk.RecordEvent("One");
    sdk.RecordEvent("Two");
    EXPECT_EQ(heard, 2);
    // Two events fail to be written but one error is logged, so a long session does not flood the
    // log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "analytics.jsonl"));
}

TEST_F(AnalyticsSdkTest, BadTextIsWrittenNotThrown) {
    AnalyticsSdk sdk(clock, data.path());
    sdk.Initialize(Config());
    // The byte 0xff is not allowed in UTF-8, and 0xc3 opens a two-byte character that is cut
    // short. A strict JSON writer would throw on either.
    sdk.RecordEvent("Name\xff", {{"Value", std::string("\xc3")}});
    const auto lines = ReadJsonLines(sdk.filePath());
    // One line that parses is enough; the text put in place of the bad bytes is left open.
    ASSERT_EQ(lines.size(), 1u);
}

TEST_F(AnalyticsSdkTest, EngineAnalyticsKeepsItsOwnFile) {
    EngineAnalytics engine(clock, data.path());
    // No Initialize call comes first, unlike with AnalyticsSdk, and the separate file name lets
    // both write to one folder.
    engine.CustomEvent("UI_Click_External", {{"Target", "Store"}, {"Placement", "Menu"}});
    engine.CustomEvent("StartSession");
    const auto lines = ReadJsonLines(data.path() / "custom_events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["parameters"]["Target"], "Store");
    EXPECT_EQ(lines[1]["event"], "StartSession");
    EXPECT_EQ(engine.sentCount(), 2);
}

TEST(AnalyticsValue, TextForms) {
    // A bool must come out as a word, not as 1, so it has to stay distinct from the integer kind.
    EXPECT_EQ(ToText(AnalyticsValue(true)), "true");
    EXPECT_EQ(ToText(AnalyticsValue(int64_t{-4})), "-4");
    EXPECT_EQ(ToText(AnalyticsValue(0.25)), "0.25");
    EXPECT_EQ(ToText(AnalyticsValue(std::string("Hard"))), "Hard");
}

}  // namespace
}  // namespace Zundrel::Engine::Sdk
