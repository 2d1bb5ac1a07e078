/*
 * Checks how analytics events pass through the service to two outlets, the engine's analytics and
 * the analytics SDK, and what is added, recorded or kept out of the logs on the way. The fixture
 * listens to both outlets and writes each event to one list, so the order between outlets shows as
 * well as the content. A second component adds the common parameters through the service's
 * customize event. Service() injects both components before waking them, and a test sets the
 * prefix or flags before it calls Initialize. Credentials come from a temporary file named by an
 * environment variable.
 */
#include "services/analytics/SdkAnalyticsService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/AppVersion.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/trace/Trace.h"
#include "foundation/settings/Settings.h"
#include "services/analytics/VornCommonEventsAnalytics.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/flow/FixedRoute.h"

namespace Zundrel::Services {
namespace {

namespace fs = std::filesystem;
using Engine::Json;

// The credentials setting for one test: a file of its own named by the variable, both gone afterwards.
class CredentialsFile {
public:
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the variable points to the file. The variable's name is copied to a std::string because
    // setenv needs a terminated C string.
    explicit CredentialsFile(const std::string& text) {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("zundrel-analytics-" + std::to_string(random()) + ".json");
        std::ofstream(path_) << text;
        setenv(std::string(Engine::Sdk::kAnalyticsCredentialsVariable).c_str(), path_.c_str(), 1);
    }
    // The variable is cleared before its file is removed, so it does not name a missing file.
    ~CredentialsFile() {
        unsetenv(std::string(Engine::Sdk::kAnalyticsCredentialsVariable).c_str());
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    // Lets a test check that an error message names this very file.
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The service and the common parameters on one object, over both outlets writing no files; every event
// either outlet sends is noted in order as "outlet name {parameters}".
class SdkAnalyticsServiceTest : public ::testing::Test {
protected:
    // Clears the credentials variable first, so a value set on the developer's machine does not
    // reach the tests.
    SdkAnalyticsServiceTest() {
        unsetenv(std::string(Engine::Sdk::kAnalyticsCredentialsVariable).c_str());
        world.Set<Engine::Sdk::AnalyticsSdk>(&sdk);
        world.Set<Engine::Sdk::EngineAnalytics>(&engine);
        engine.OnEventSent.Add(
            [this](const Engine::Sdk::AnalyticsEvent& e) { sent.push_back(Note("engine", e)); });
        sdk.OnEventRecorded.Add(
            [this](const Engine::Sdk::AnalyticsEvent& e) { sent.push_back(Note("sdk", e)); });
    }
    // The object goes while both outlets are still registered. They are then taken out of the
    // world, which is declared before them and so outlives them.
    ~SdkAnalyticsServiceTest() override {
        if (object != nullptr) {
            world.DestroyImmediate(*object);
        }
        world.Set<Engine::Sdk::AnalyticsSdk>(nullptr);
        world.Set<Engine::Sdk::EngineAnalytics>(nullptr);
    }

    // Tells an event without a parameter list from one with an empty list: the first is noted as
    // "engine V_StartSession", the second as "engine V_Empty {}".
    static std::string Note(const std::string& outlet, const Engine::Sdk::AnalyticsEvent& e) {
        return outlet + " " + e.name +
               (e.hasParameters ? " " + Engine::Sdk::ToJson(e.parameters).dump() : "");
    }
    // The object is made dormant and woken last, so both components wake with their dependencies
    // in place. Each call makes a new object and overwrites the pointers, and the destructor
    // destroys just the last one. Without localization the common parameters have no Language
    // entry.
    SdkAnalyticsService& Service(bool withLocalization = true) {
        object = &world.CreateDormant("Analytics", nullptr, world.activeScene());
        service = &object->AddComponent<SdkAnalyticsService>();
        object->AddComponent<VornCommonEventsAnalytics>().Inject(
            service, &settings, {withLocalization ? &localization : nullptr}, {&routes});
        world.Awaken(*object);
        return *service;
    }

    Engine::World world;
    Engine::Sdk::AnalyticsSdk sdk{world.clock, {}, Engine::Sdk::AnalyticsSettings{true, "", ""}};
    Engine::Sdk::EngineAnalytics engine{world.clock, {}, ""};
    Data::VornSettings settings;
    Game::Localization::Testing::FakeLocalizationService localization;
    Game::Testing::FixedRoute routes;
    Engine::SceneObject* object = nullptr;
    SdkAnalyticsService* service = nullptr;
    // Shared by both outlets, which is what makes their relative order visible.
    std::vector<std::string> sent;
};

TEST_F(SdkAnalyticsServiceTest, EventsBeforeInitializeAreDroppedAndAfterItGoToTheEngineThenTheSdk) {
    SdkAnalyticsService& analytics = Service();
    analytics.prefix = "V_";
    analytics.SimpleEvent("Early");
    // Sent before Initialize, these two must be dropped and not queued: the full list compared at
    // the end would show them if they were delivered late.
    analytics.CustomEvent("EarlyToo", {{"Lifes", 2}});
    EXPECT_TRUE(sent.empty());

    analytics.Initialize();
    analytics.Initialize();  // the second call does nothing
    analytics.SimpleEvent("StartSession");
    analytics.CustomEvent("Exit", {{"GameMode", Data::DifficultyMode::Hard}, {"Lifes", 2}});
    analytics.CustomEvent("Empty", {});
    // Kept without its braces so that it can also be built into the expected text of events that
    // have no parameters of their own.
    const std::string common = R"("VersionCode":1,"DebugAds":false,"Language":"English")";
    // Each event reaches the engine first, with the sender's parameters alone. The SDK's copy has
    // the common ones appended, so "Exit" keeps GameMode and Lifes in front and a simple event
    // gains a list.
    EXPECT_EQ(
        sent,
        (std::vector<std::string>{
            "engine V_StartSession",
            "sdk V_StartSession {" + common + "}",
            R"(engine V_Exit {"GameMode":"Hard","Lifes":2})",
            R"(sdk V_Exit {"GameMode":"Hard","Lifes":2,"VersionCode":1,"DebugAds":false,"Language":"English"})",
            "engine V_Empty {}",
            "sdk V_Empty {" + common + "}",
        }));
}

TEST_F(SdkAnalyticsServiceTest, TheCommonParametersTellTheGameOnlyWhilePlaying) {
    struct Case {
        bool playing;
        bool localization;
        std::string parameters;
    };
    // Not playing leaves out GameMode, CurrentLifes and Route, although the settings hold values
    // for them in all three rows. A missing localization service leaves out Language alone.
    const std::vector<Case> cases = {
        {false, true, R"({"VersionCode":1,"DebugAds":false,"Language":"Spanish"})"},
        {true, true,
         R"({"VersionCode":1,"DebugAds":false,"GameMode":"Easy","CurrentLifes":2,"Route":3,"Language":"Spanish"})"},
        {true, false, R"({"VersionCode":1,"DebugAds":false,"GameMode":"Easy","CurrentLifes":2,"Route":3})"},
    };
    settings.SetDifficultyMode(Data::DifficultyMode::Easy);
    settings.SetCurrentGameLifes(2);
    routes.route = 3;
    localization.currentLanguage = "Spanish";
    // The service stays on its own object for the whole test while the component with the common
    // parameters is made and destroyed in each pass.
    Engine::SceneObject& host = world.CreateObject("Host");
    SdkAnalyticsService& analytics = host.AddComponent<SdkAnalyticsService>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        settings.SetIsPlaying(c.playing);
        Engine::SceneObject& common = world.CreateDormant("Common", nullptr, world.activeScene());
        common.AddComponent<VornCommonEventsAnalytics>().Inject(
            &analytics, &settings, {c.localization ? &localization : nullptr}, {&routes});
        world.Awaken(common);
        Engine::Sdk::AnalyticsEvent event;
        // Raised directly on an empty event, so the result holds the common parameters alone and
        // the service needs no start.
        analytics.OnCustomizeEvents().Invoke(event);
        EXPECT_EQ(Engine::Sdk::ToJson(event.parameters).dump(), c.parameters);
        world.DestroyImmediate(common);
        // A handler left behind would add its parameters again in the next pass and would belong
        // to a destroyed component.
        EXPECT_EQ(analytics.OnCustomizeEvents().Count(), 0u) << "the handler goes with its component";
    }
}

TEST_F(SdkAnalyticsServiceTest, TheKeyAndAddressesComeFromTheLocalSettingAndAreNeitherLoggedNorTraced) {
    const std::string key = "k3y-0f-th3-r3l3as3";
    // The same text is part of the key and of both addresses, so one search for it finds a leak of
    // any of the three.
    CredentialsFile file(R"({"appKey": ")" + key + R"(", "devURL": "https://dev.example/)" + key +
                         R"(", "liveURL": "https://live.example/)" + key + R"("})");
    // Both captures exist before the service does, so lines written while it wakes and starts are
    // searched too.
    Engine::CaptureSink log;
    Engine::TraceCapture trace;
    settings.SetIsPlaying(true);
    SdkAnalyticsService& analytics = Service();
    analytics.developMode = true;
    analytics.Initialize();
    analytics.SimpleEvent("StartSession");

    EXPECT_EQ(sdk.config().appKey, key);
    EXPECT_EQ(sdk.config().developmentUrl, "https://dev.example/" + key);
    EXPECT_EQ(sdk.config().liveUrl, "https://live.example/" + key);
    EXPECT_TRUE(sdk.config().developmentMode);
    EXPECT_EQ(sdk.config().appVersion, Engine::kApplicationVersion);
    // Must hold before the first element is read below. The event goes to two outlets but is
    // traced once.
    ASSERT_EQ(trace.OfKind("analytics", "StartSession").size(), 1u);
    // Shows that the trace does carry event parameters, so the search for the key below has real
    // content to look through.
    EXPECT_EQ(trace.OfKind("analytics", "StartSession")[0]["values"]["parameters"]["GameMode"], "Ghost");
    for (const Engine::LogRecord& record : log.records) {
        EXPECT_EQ(record.message.find(key), std::string::npos) << record.message;
    }
    for (const Json& line : trace.events) {
        EXPECT_EQ(line.dump().find(key), std::string::npos) << line.dump();
    }
}

TEST_F(SdkAnalyticsServiceTest, ABadCredentialsSettingIsLoggedByFileAndFieldWithoutItsText) {
    struct Case {
        std::string text;
        std::string logged;
    };
    const std::string key = "s3cr3t-k3y";
    // One text is cut off, one has a number where text belongs, and one has a field that is not
    // known. The key occurs in all three, so an error that quoted its input would show it.
    const std::vector<Case> cases = {
        {R"({"appKey": ")" + key, "is not JSON"},  // cut short inside the key
        {R"({"appKey": 12, "devURL": ")" + key + R"("})", "field 'appKey'"},
        {R"({"appKey": ")" + key + R"(", "secret": "x"})", "field 'secret'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Lives for one pass, so the variable and the file are gone before the next text is
        // written.
        CredentialsFile file(c.text);
        Engine::CaptureSink log;
        const Engine::Sdk::AnalyticsCredentials read = Engine::Sdk::LoadAnalyticsCredentials();
        // A bad file is refused as a whole: the last row has a valid appKey, and it is still not
        // returned.
        EXPECT_TRUE(read.appKey.empty() && read.devURL.empty() && read.liveURL.empty());
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_NE(log.records[0].message.find(file.path().string()), std::string::npos)
            << log.records[0].message;
        EXPECT_NE(log.records[0].message.find(c.logged), std::string::npos) << log.records[0].message;
        EXPECT_EQ(log.records[0].message.find(key), std::string::npos) << log.records[0].message;
    }
}

TEST_F(SdkAnalyticsServiceTest, TheEventRecordKeepsPostedEventsWithTheirTablesAsText) {
    SdkAnalyticsService& analytics = Service(false);
    analytics.eventsToJson = true;
    analytics.Initialize();
    analytics.SimpleEvent("StartSession");
    analytics.CustomEvent("Hint", {{"Shown", true}});
    // Made after the events were sent, so it captures what DebugJSON writes and not the earlier
    // lines.
    Engine::CaptureSink log;
    analytics.DebugJSON();
    // Values are kept as text, so 1 becomes "1" and true becomes "true". The record includes the
    // common parameters, placed after the sender's own as in the SDK's copy.
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Info,
        R"(Analytics={"AllEvents":[{"eventName":"StartSession","events":[{"parameterName":"VersionCode","value":"1"},)"
        R"({"parameterName":"DebugAds","value":"false"}]},{"eventName":"Hint","events":[{"parameterName":"Shown",)"
        R"("value":"true"},{"parameterName":"VersionCode","value":"1"},{"parameterName":"DebugAds","value":"false"}]}]})"));
}

// This service sends at once without Initialize and reaches the engine outlet alone, with no
// common parameters.
TEST_F(SdkAnalyticsServiceTest, TheEngineOnlyServiceKeepsSimpleEventsWithoutAListAndNeedsNoStart) {
    Engine::SceneObject& o = world.CreateObject("Plain");
    AnalyticsService& analytics = o.AddComponent<AnalyticsService>();
    analytics.eventsToJson = true;
    analytics.prefix = "P_";
    analytics.SimpleEvent("StartSession");
    analytics.CustomEvent("Empty", {});
    EXPECT_EQ(sent, (std::vector<std::string>{"engine P_StartSession", "engine P_Empty {}"}));
    ASSERT_NE(analytics.jsonAnalytycs(), nullptr);
    // The record keeps the prefixed names. A simple event has no "events" field at all, while a
    // custom event with no parameters has an empty one.
    EXPECT_EQ(analytics.jsonAnalytycs()->ToJson().dump(),
              R"({"AllEvents":[{"eventName":"P_StartSession"},{"eventName":"P_Empty","events":[]}]})");
}

TEST_F(SdkAnalyticsServiceTest, ADestroyedServiceIsNotCalledBackByTheSdkThatOutlivesIt) {
    Service().Initialize();
    world.DestroyImmediate(*object);
    // Keeps the fixture's destructor from destroying the same object twice.
    object = nullptr;
    sdk.RecordEvent("Late");
    // The event arrives without a parameter list, so nothing was added to it by the destroyed
    // components.
    EXPECT_EQ(sent, (std::vector<std::string>{"sdk Late"}));
}

}  // namespace
}  // namespace Zundrel::Services
