/*
 * Checks how the settings model turns a quality number into the engine's quality level and frame
 * rate, and when it tells its listeners about a change. The parameterized test hands the model a
 * local AppSettings and reads the result from there. The container test takes the bound path
 * instead, where the values end up in the world's own settings. The last two tests use a model
 * built without engine settings, which logs a warning or notifies but has no engine values to
 * change.
 */
#include "foundation/settings/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "foundation/interface/ISettings.h"

namespace Zundrel::Data {
namespace {

struct QualityCase {
    bool vorn;         // the bound VornSettings, or the base Settings
    int quality;       // GraphicsQuality before UpdateQuality
    int level;         // the engine's quality level afterwards
    int framesPerSec;  // the engine's target frame rate afterwards
};

// Runs one UpdateQuality call per QualityCase row, each on a fresh AppSettings and a fresh model.
class UpdateQualityTest : public ::testing::TestWithParam<QualityCase> {};

// Values the presets never set, so a preset that changes nothing is seen.
constexpr int kUntouchedLevel = 7;
constexpr int kUntouchedRate = 123;

TEST_P(UpdateQualityTest, SetsTheEnginesLevelAndFrameRateOfThePreset) {
    const QualityCase c = GetParam();
    Engine::AppSettings app;
    app.qualityLevel = kUntouchedLevel;
    app.targetFrameRate = kUntouchedRate;
    // Both kinds are driven through a Settings pointer, so the Vorn rows get their own presets
    // only through the object's real type: quality 0 gives 30 frames per second there and 60 in
    // the base.
    std::unique_ptr<Settings> settings =
        c.vorn ? std::make_unique<VornSettings>(app) : std::make_unique<Settings>(app);
    settings->SetGraphicsQuality(c.quality);
    settings->UpdateQuality();
    EXPECT_EQ(app.qualityLevel, c.level);
    EXPECT_EQ(app.targetFrameRate, c.framesPerSec);
}

// The two tables differ on purpose. Quality 2 is level 2 at 90 in VornSettings but level 0 at 30
// in the base. Numbers outside 0 to 2 must leave 7 and 123 standing.
INSTANTIATE_TEST_SUITE_P(Presets, UpdateQualityTest,
                         ::testing::Values(QualityCase{true, 0, 0, 30}, QualityCase{true, 1, 1, 60},
                                           QualityCase{true, 2, 2, 90},
                                           QualityCase{true, -1, kUntouchedLevel, kUntouchedRate},
                                           QualityCase{true, 3, kUntouchedLevel, kUntouchedRate},
                                           QualityCase{false, 0, 0, 60}, QualityCase{false, 1, 1, 60},
                                           QualityCase{false, 2, 0, 30},
                                           QualityCase{false, 3, kUntouchedLevel, kUntouchedRate}),
                         [](const ::testing::TestParamInfo<QualityCase>& p) {
                             // GoogleTest allows no minus sign in a test name, so -1 becomes
                             // "VornQualityMinus1".
                             const int quality = p.param.quality;
                             return std::string(p.param.vorn ? "Vorn" : "Base") + "Quality" +
                                    (quality < 0 ? "Minus" : "") +
                                    std::to_string(quality < 0 ? -quality : quality);
                         });

TEST(SettingsTest, BoundThroughTheContainerItAppliesQualityToTheWorld) {
    Engine::World world;
    Engine::Container container(world);
    container.Bind<ISettings>().To<VornSettings>().AsSingle();
    ISettings* settings = container.Resolve<ISettings>();
    ASSERT_NE(settings, nullptr);
    // A freshly resolved model starts at quality 0, so the 2 set next is a real change.
    EXPECT_EQ(settings->GraphicsQuality(), 0);
    settings->SetGraphicsQuality(2);
    settings->UpdateQuality();
    EXPECT_EQ(world.settings.qualityLevel, 2);
    EXPECT_EQ(world.settings.targetFrameRate, 90);
    // AsSingle means a second Resolve returns the same object, so the quality set above is shared
    // by whoever asks for ISettings.
    EXPECT_EQ(container.Resolve<ISettings>(), settings);
}

TEST(SettingsTest, WithoutTheEngineUpdateQualityIsLoggedAndChangesNothing) {
    Engine::CaptureSink log;
    VornSettings settings;
    settings.SetGraphicsQuality(1);
    settings.UpdateQuality();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "UpdateQuality"));
}

TEST(SettingsTest, OnlyUpdateTransparencyNotifiesAndItDoesOnEveryCall) {
    VornSettings settings;
    std::vector<float> seen;
    // The handler reads the value back from the model, so the list shows what a listener sees at
    // the moment of each notification.
    settings.OnUpdateTransparency().Add([&] { seen.push_back(settings.Transparency()); });
    settings.SetTransparency(0.8f);
    EXPECT_TRUE(seen.empty());
    settings.UpdateTransparency();
    settings.UpdateTransparency();
    EXPECT_EQ(seen, (std::vector<float>{0.8f, 0.8f}));
}

}  // namespace
}  // namespace Zundrel::Data
