// The settings keys through the preference-store service and back, across restarts: what the game loop's
// settings loader relies on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SettingsTestSupport.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/interface/SettingsKeys.h"
#include "foundation/settings/SaveLoadService.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/VornExtraExtraSettings.h"

namespace Zundrel::Data {
namespace {

namespace Keys = SettingsKeys;
using Testing::TempDirectory;

// One run of the game: its own world, store, service and fresh models, on the shared store file.
struct GameRun {
    // Store and prefix must be in place before Awaken, since the service takes its prefix when it
    // is created. The world holds a pointer to this run's store and extra one to its settings, so
    // a GameRun has to stay where it was built.
    explicit GameRun(const std::filesystem::path& file) : store(file) {
        world.CreateScene("Launcher");
        world.Set<Engine::PreferenceStore>(&store);
        Engine::SceneObject& object = world.CreateDormant("SaveLoad", nullptr, world.activeScene());
        service = &object.AddComponent<SaveLoadService>();
        service->prefix = "zd_";
        world.Awaken(object);
        extra.Inject(&settings);
    }

    ISaveService& save() { return service->SaveService(); }
    ILoadService& load() { return service->LoadService(); }

    // A fresh install: every key from a new model, with the first-run exceptions, then "Initialized".
    void WriteFirstRunValues() {
        // Values come from the model as it stands, so one changed before the call is stored in
        // place of the default; the test with the zero view distance relies on this.
        save().SaveBoolProperty(Keys::kTutorial, settings.Tutorial());
        save().SaveBoolProperty(Keys::kInteractionPreview, settings.InteractionPreview());
        save().SaveFloatProperty(Keys::kMusic, settings.Music());
        save().SaveFloatProperty(Keys::kSound, settings.Sound());
        save().SaveBoolProperty(Keys::kDarker, settings.Darker());
        save().SaveBoolProperty(Keys::kSubtitles, settings.Subtitles());
        // Quality is not taken from the model, whose initial 0 would otherwise be stored; a first
        // run starts with 1.
        save().SaveIntProperty(Keys::kQuality, Keys::kFirstRunQuality);
        save().SaveFloatProperty(Keys::kSensitivity, settings.SensivityValue());
        save().SaveFloatProperty(Keys::kTransparency, settings.Transparency());
        save().SaveBoolProperty(Keys::kVibration, settings.Vibration());
        save().SaveBoolProperty(Keys::kSkipIntro, settings.SkipIntro());
        save().SaveBoolProperty(Keys::kTrapSkinUnlocked, settings.TrapSkinUnlocked());
        save().SaveBoolProperty(Keys::kSkinActivated, settings.TrapSkinSelected());
        save().SaveBoolProperty(Keys::kFlares, extra.AreFlaresAllowed());
        // A distance of 0 is replaced by the first-run value 80, while another one, such as the
        // model's initial 60, is stored unchanged.
        save().SaveFloatProperty(Keys::kCameraDistanceView, settings.CameraDistanceView() == 0.0f
                                                                ? Keys::kFirstRunCameraDistanceWhenZero
                                                                : settings.CameraDistanceView());
        save().SaveBoolProperty(Keys::kControlsHints, settings.ControlHints());
        // A direct write, outside the service: flushing it is the store owner's job (the frame loop's).
        store.SetInt(Keys::kInitialized, 1);
        // Brings the file up to date while this run is still alive, so another GameRun can read
        // it. The assertion is fatal but leaves only this function, not the test that called it.
        ASSERT_TRUE(store.Flush().Ok());
    }

    // Every run: the keys back into the model, each followed by what applies it.
    void ReadValues() {
        // UpdateQuality applies the value now in the model to the world's settings, so it has to
        // come after the setter: quality 1 gives a target frame rate of 60, quality 2 one of 90.
        settings.SetGraphicsQuality(load().LoadIntProperty(Keys::kQuality));
        settings.UpdateQuality();
        settings.SetMusic(load().LoadFloatProperty(Keys::kMusic));
        settings.SetSound(load().LoadFloatProperty(Keys::kSound));
        settings.SetTutorial(load().LoadBoolProperty(Keys::kTutorial));
        settings.SetSkipIntro(load().LoadBoolProperty(Keys::kSkipIntro));
        settings.SetInteractionPreview(load().LoadBoolProperty(Keys::kInteractionPreview));
        settings.SetSensivityValue(load().LoadFloatProperty(Keys::kSensitivity));
        settings.SetTransparency(load().LoadFloatProperty(Keys::kTransparency));
        settings.UpdateTransparency();
        settings.SetVibration(load().LoadBoolProperty(Keys::kVibration));
        settings.UpdateVibration(settings.Vibration());
        settings.SetDarker(load().LoadBoolProperty(Keys::kDarker));
        settings.SetSubtitles(load().LoadBoolProperty(Keys::kSubtitles));
        settings.SetTrapSkinUnlocked(load().LoadBoolProperty(Keys::kTrapSkinUnlocked));
        settings.SetTrapSkinSelected(load().LoadBoolProperty(Keys::kSkinActivated));
        settings.SetCameraDistanceView(load().LoadFloatProperty(Keys::kCameraDistanceView));
        settings.SetControlHints(load().LoadBoolProperty(Keys::kControlsHints));
        settings.UpdateControlHints(settings.ControlHints());
        extra.SetAreFlaresAllowed(load().LoadBoolProperty(Keys::kFlares));
    }

    // Before the world: the world's objects go first, then the store they use.
    Engine::PreferenceStore store;
    Engine::World world;
    // Owned by its object in world, so it is valid only as long as world is.
    SaveLoadService* service = nullptr;
    // Built on the settings of the world above, so it must be declared after world; extra in turn
    // points to this model and comes last.
    VornSettings settings{world.settings};
    Vorn::Code::VornExtraExtraSettings extra;
};

// The directory and file outlast the GameRuns of a test, so the file is what carries values from
// one run to the next.
class SettingsRoundTripTest : public ::testing::Test {
protected:
    TempDirectory dir;
    std::filesystem::path file = dir / "preferences.json";
};

TEST_F(SettingsRoundTripTest, FirstRunStoresTheDefaultsAndTheNextRunReadsThemBack) {
    auto first = std::make_unique<GameRun>(file);
    // Read from the store itself, because this key is written without the service and its prefix.
    // It is missing in a new file and so reads as 0, which marks a first run.
    EXPECT_EQ(first->store.GetInt(Keys::kInitialized), 0);
    first->WriteFirstRunValues();

    // The first run is still alive (its store never flushed at exit): the next run reads the file.
    GameRun second(file);
    // Fatal, because the checks below mean nothing if the first run's file was not written.
    ASSERT_EQ(second.store.GetInt(Keys::kInitialized), 1);
    // The listener is added before ReadValues, which must raise the update exactly once although
    // it both sets and applies the transparency.
    int transparencyUpdates = 0;
    second.settings.OnUpdateTransparency().Add([&] { ++transparencyUpdates; });
    second.ReadValues();

    const VornSettings& s = second.settings;
    EXPECT_EQ(s.GraphicsQuality(), 1) << "a fresh install stores quality 1, not the model's 0";
    EXPECT_EQ(second.world.settings.qualityLevel, 1);
    EXPECT_EQ(second.world.settings.targetFrameRate, 60);
    EXPECT_EQ(s.Music(), 0.5f);
    EXPECT_EQ(s.Sound(), 0.5f);
    EXPECT_FALSE(s.Tutorial());
    EXPECT_FALSE(s.SkipIntro());
    EXPECT_TRUE(s.InteractionPreview());
    EXPECT_EQ(s.SensivityValue(), 20.0f);
    EXPECT_EQ(s.Transparency(), 0.3f);
    EXPECT_EQ(transparencyUpdates, 1);
    EXPECT_TRUE(s.Vibration());
    EXPECT_FALSE(s.Darker());
    EXPECT_TRUE(s.Subtitles());
    EXPECT_FALSE(s.TrapSkinUnlocked());
    EXPECT_FALSE(s.TrapSkinSelected());
    EXPECT_EQ(s.CameraDistanceView(), 60.0f);
    EXPECT_GE(s.CameraDistanceView(), Keys::kMinAppliedCameraDistance);
    EXPECT_TRUE(s.ControlHints());
    EXPECT_FALSE(second.extra.AreFlaresAllowed());
    // Keys without a table entry keep their construction values.
    EXPECT_EQ(s.GameLifes(), 3);
    EXPECT_EQ(s.JoystickSize(), 1.0f);
    EXPECT_EQ(s.DifficultyMode(), DifficultyMode::Ghost);
    EXPECT_EQ(s.PlayerName(), "");
}

TEST_F(SettingsRoundTripTest, ZeroViewDistanceIsStoredAsEighty) {
    GameRun first(file);
    // Only the file gets 80; the first run's own model keeps this 0, since WriteFirstRunValues
    // does not change the model.
    first.settings.SetCameraDistanceView(0.0f);
    first.WriteFirstRunValues();
    GameRun second(file);
    second.ReadValues();
    EXPECT_EQ(second.settings.CameraDistanceView(), 80.0f);
}

TEST_F(SettingsRoundTripTest, ValuesChangedDuringARunAreReadByTheNext) {
    {
        // The block ends the run, so its store is gone before the next one opens the file.
        GameRun first(file);
        first.WriteFirstRunValues();
    }
    {
        GameRun second(file);
        second.ReadValues();
        // What the settings screens do: change the model and store the key.
        second.settings.SetMusic(0.8f);
        second.save().SaveFloatProperty(Keys::kMusic, second.settings.Music());
        // Stored without touching this run's model, so the 2 can reach the third run only through
        // the file.
        second.save().SaveIntProperty(Keys::kQuality, 2);
        second.save().SaveBoolProperty(Keys::kFlares, true);
        // No explicit flush follows; destroying the run at the end of this block has to bring the
        // values into the file.
        second.save().SaveFloatProperty(Keys::kCameraDistanceView, 12.0f);
    }
    GameRun third(file);
    third.ReadValues();
    EXPECT_EQ(third.settings.Music(), 0.8f);
    EXPECT_EQ(third.settings.GraphicsQuality(), 2);
    EXPECT_EQ(third.world.settings.qualityLevel, 2);
    EXPECT_EQ(third.world.settings.targetFrameRate, 90);
    EXPECT_TRUE(third.extra.AreFlaresAllowed());
    // 12 is neither raised to the minimum nor replaced by 80: that replacement is for a 0 in the
    // first-run values alone.
    EXPECT_EQ(third.settings.CameraDistanceView(), 12.0f) << "kept in the model; the camera ignores it";
    EXPECT_LT(third.settings.CameraDistanceView(), Keys::kMinAppliedCameraDistance);
}

TEST_F(SettingsRoundTripTest, ASettingChangedJustBeforeTheAppIsKilledIsKept) {
    {
        GameRun first(file);
        first.WriteFirstRunValues();
    }
    Testing::RunAndKill([&] {
        GameRun second(file);
        second.save().SaveFloatProperty(Keys::kSound, 0.1f);
    });
    GameRun third(file);
    third.ReadValues();
    EXPECT_EQ(third.settings.Sound(), 0.1f);
    // Music was not saved in the second run, so its 0.5 shows that a new value for Sound left the
    // rest of the file as it was.
    EXPECT_EQ(third.settings.Music(), 0.5f);
}

}  // namespace
}  // namespace Zundrel::Data
