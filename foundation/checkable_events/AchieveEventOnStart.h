#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/interface/ICheckableEventsProvider.h"

namespace Zundrel::CheckableEvents {

// Achieves a flag as soon as its object starts (a level that begins with something already done).
class AchieveEventOnStart final : public Engine::Component {
public:
    std::string eventToAchieve;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieve", &AchieveEventOnStart::eventToAchieve);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveEventOnStart::checkableEventsProvider);
    }

    void Start() override;

    ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

}  // namespace Zundrel::CheckableEvents
