#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::Composition {

// An interaction reaction for the demo level until the level's own reactions are built: each
// interaction achieves the checkable event named eventName and says so in the log.
class AchieveEventOnInteract final : public Game::Interaction::OnInteract {
public:
    std::string eventName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventName", &AchieveEventOnInteract::eventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveEventOnInteract::checkableEventsProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

}  // namespace Zundrel::Composition
