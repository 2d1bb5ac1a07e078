#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/doors/InteractableDoubleDoorBasic.h"

namespace Zundrel::Utils {
class ITimeAdapter;
}

namespace Vorn::Code::Game::Interaction::InteractableBehaviours {

// Each time it is enabled, makes an interactable unusable millisecondsToWait of game time later. Every
// enable starts its own wait; disabling the component does not stop one.
class DisableInteractableOnEnable final : public Zundrel::Engine::Component {
public:
    Zundrel::Engine::Ref<Zundrel::Game::Interaction::Interactable> interactableToDisable;
    int millisecondsToWait = 0;

    void Inject(Zundrel::Utils::ITimeAdapter* timeAdapter);
    void OnEnable() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableToDisable", &DisableInteractableOnEnable::interactableToDisable);
        f.Field("millisecondsToWait", &DisableInteractableOnEnable::millisecondsToWait);
    }

private:
    Zundrel::Engine::Task<> DisableAfterWait();

    Zundrel::Utils::ITimeAdapter* timeAdapter_ = nullptr;
};

// Each time it is enabled, snaps a double door closed.
class CloseInteractableDoorOnEnable final : public Zundrel::Engine::Component {
public:
    Zundrel::Engine::Ref<Zundrel::Game::Interaction::InteractableDoubleDoorBasic> interactableDoubleDoorBasic;

    void OnEnable() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableDoubleDoorBasic", &CloseInteractableDoorOnEnable::interactableDoubleDoorBasic);
    }
};

}  // namespace Vorn::Code::Game::Interaction::InteractableBehaviours
