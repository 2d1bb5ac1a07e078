/*
 * Covers the extra settings: a limited stock of extra lives, the flares switch and the quality
 * announcement. The container builds both services, and spending an extra life raises the life
 * count kept in the settings model, so the tests act on one object and read the result from the
 * other. The narrower views, such as ExtraLifeSettings() and FlaresSettings(), work on the same
 * state as the calls made directly on the extra settings.
 */
#include "foundation/settings/VornExtraExtraSettings.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "foundation/settings/Settings.h"

namespace Vorn::Code {
namespace {

using Interfaces::IVornExtraSettings;
using Zundrel::Data::ISettings;

// Both bound as the composition root binds them, so the extra settings get the settings model injected.
class VornExtraExtraSettingsTest : public ::testing::Test {
protected:
    VornExtraExtraSettingsTest() {
        container.Bind<ISettings>().To<Zundrel::Data::VornSettings>().AsSingle();
        container.Bind<IVornExtraSettings>().To<VornExtraExtraSettings>().AsSingle();
        settings = container.Resolve<ISettings>();
        extra = container.Resolve<IVornExtraSettings>();
    }

    // The world comes first because the container is built on it; the two pointers are filled in
    // the constructor once both bindings exist.
    Zundrel::Engine::World world;
    Zundrel::Engine::Container container{world};
    ISettings* settings = nullptr;
    IVornExtraSettings* extra = nullptr;
};

TEST_F(VornExtraExtraSettingsTest, EachGameGrantsAtMostTwoExtraLives) {
    settings->SetCurrentGameLifes(0);
    extra->ExtraLifeSettings().SpendExtraLife();
    EXPECT_EQ(settings->CurrentGameLifes(), 0) << "nothing to spend before the first refill";

    // The refill sets the stock to 2. Of the three spends that follow, two raise the lives from 0
    // to 2 and the third finds the stock empty and changes nothing.
    extra->ExtraLifeSettings().SetRemainingExtraLives();
    EXPECT_EQ(extra->RemainingExtraLives(), 2);
    for (int i = 0; i < 3; ++i) {
        extra->ExtraLifeSettings().SpendExtraLife();
    }
    EXPECT_EQ(settings->CurrentGameLifes(), 2);
    EXPECT_EQ(extra->RemainingExtraLives(), 0);

    // A second refill makes spending possible again, so the lives go from 2 to 3, while the total
    // stays 2 because it is the size of a refill and not a running count.
    extra->SetRemainingExtraLives();
    extra->SpendExtraLife();
    EXPECT_EQ(settings->CurrentGameLifes(), 3);
    EXPECT_EQ(extra->TotalExtraLives(), 2);
}

TEST_F(VornExtraExtraSettingsTest, EveryFlaresWriteNotifiesEvenWithTheSameValue) {
    std::vector<bool> seen;
    extra->FlaresSettings().OnUpdateFlares().Add([&] { seen.push_back(extra->AreFlaresAllowed()); });
    extra->FlaresSettings().SetAreFlaresAllowed(false);
    extra->FlaresSettings().SetAreFlaresAllowed(true);
    extra->FlaresSettings().SetAreFlaresAllowed(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

TEST_F(VornExtraExtraSettingsTest, QualityUpdatedAnnouncesToItsListeners) {
    int announced = 0;
    extra->QualityServiceUpdater().OnQualityUpdated().Add([&] { ++announced; });
    // The call through the view and the direct call on the next line reach the same listeners,
    // hence two announcements.
    extra->QualityServiceUpdater().QualityUpdated();
    extra->QualityUpdated();
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace Vorn::Code
