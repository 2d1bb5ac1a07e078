#pragma once

#include "foundation/interface/IExtraLifeSettings.h"
#include "foundation/interface/IFlaresSettings.h"
#include "foundation/interface/IQualityServiceUpdater.h"

namespace Vorn::Code::Interfaces {

// The settings beside ISettings: extra lives, the flares switch and the quality announcement. Each
// accessor returns the object itself seen through one of its three interfaces.
class IVornExtraSettings : public UI::Views::IExtraLifeSettings,
                           public IFlaresSettings,
                           public IQualityServiceUpdater {
public:
    virtual UI::Views::IExtraLifeSettings& ExtraLifeSettings() = 0;
    virtual IFlaresSettings& FlaresSettings() = 0;
    virtual IQualityServiceUpdater& QualityServiceUpdater() = 0;
};

}  // namespace Vorn::Code::Interfaces
