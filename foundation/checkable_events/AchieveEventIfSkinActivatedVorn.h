#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ISettings.h"

namespace Zundrel::CheckableEvents {

// Achieves a flag when its object starts while the premium trap skin is selected, so the level can
// show the skin's props.
class AchieveEventIfSkinActivatedVorn final : public Engine::Component {
public:
    std::string eventToAchieve;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieve", &AchieveEventIfSkinActivatedVorn::eventToAchieve);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveEventIfSkinActivatedVorn::checkableEventsProvider);
        f.Inject(&AchieveEventIfSkinActivatedVorn::settings);
    }

    void Start() override;

    ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Data::ISettings* settings = nullptr;                          // injected
};

}  // namespace Zundrel::CheckableEvents
