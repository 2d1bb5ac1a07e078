/*
 * Checks that a provider component picks its value from a list of mode and value pairs by the
 * current difficulty mode. Providers are built from JSON through MakeProvider, get the fixture's
 * settings by injection and give their values only after RunStarts. From then on GetData follows
 * each SetDifficultyMode on those shared settings.
 */
#include "foundation/interface/ByDifficultyDataProvider.h"

#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "foundation/settings/Settings.h"

namespace Zundrel::Utils {
namespace {

using Data::DifficultyMode;

class ByDifficultyDataProviderTest : public ::testing::Test {
protected:
    ByDifficultyDataProviderTest() {
        world.CreateScene("Level");
        container.Bind<Data::ISettings>().FromInstance(&settings);
    }

    // Made as a level makes it: editor fields read from data, injected, then created.
    template <class Provider>
    Provider& MakeProvider(const char* fieldsJson) {
        // The object stays dormant until Awaken, which leaves room to fill and inject the
        // component first.
        Engine::SceneObject& object = world.CreateDormant("Provider", nullptr, world.activeScene());
        Provider& provider = object.AddComponent<Provider>();
        Engine::ReadFields(Engine::FieldsOf<Provider>(), &provider, Engine::Json::parse(fieldsJson),
                           Engine::ReadContext{"level.scene.json", "Provider", "", nullptr});
        container.Inject(provider);
        world.Awaken(object);
        return provider;
    }

    Engine::World world;
    Engine::Container container{world};
    Data::VornSettings settings;
};

TEST_F(ByDifficultyDataProviderTest, TakesTheFirstEntryOfTheCurrentModeAndZeroWithoutOne) {
    auto& provider = MakeProvider<ByDifficultyIntProvider>(R"({"valuesByDifficulty": [
        {"DifficultyMode": 3, "Value": 5}, {"DifficultyMode": 3, "Value": 7}, {"DifficultyMode": 1, "Value": 2}]})");
    EXPECT_EQ(provider.GetData(), 0) << "before the component starts";
    world.RunStarts();

    struct Case {
        DifficultyMode mode;
        int expected;
    };
    // Hard is 3 in the data, so 5 wins over the later 7; Easy is 1 and gives 2. Medium and Ghost
    // have no entry and fall back to 0.
    for (const Case c : {Case{DifficultyMode::Hard, 5}, Case{DifficultyMode::Easy, 2},
                         Case{DifficultyMode::Medium, 0}, Case{DifficultyMode::Ghost, 0}}) {
        settings.SetDifficultyMode(c.mode);
        EXPECT_EQ(provider.GetData(), c.expected) << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(ByDifficultyDataProviderTest, FloatValuesFollowADifficultyChangeBetweenGames) {
    auto& provider = MakeProvider<ByDifficultyFloatProvider>(R"({"valuesByDifficulty": [
        {"DifficultyMode": 0, "Value": 1.5}, {"DifficultyMode": 2, "Value": 0.25}]})");
    world.RunStarts();
    IByDifficultyDataProvider<float>& values = provider;
    settings.SetDifficultyMode(DifficultyMode::Ghost);
    EXPECT_EQ(values.GetData(), 1.5f);
    // The provider is not started again between these changes, so its value can't be one fixed at
    // the start: Ghost (0) gives 1.5, Medium (2) gives 0.25, and Hard has no entry.
    settings.SetDifficultyMode(DifficultyMode::Medium);
    EXPECT_EQ(values.GetData(), 0.25f);
    settings.SetDifficultyMode(DifficultyMode::Hard);
    EXPECT_EQ(values.GetData(), 0.0f);
}

}  // namespace
}  // namespace Zundrel::Utils
