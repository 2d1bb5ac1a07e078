#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/doors/InteractableOpenClose.h"
#include "game/interaction/interface/IOpenClose.h"

namespace Zundrel::Utils {
class ITimeAdapter;
}

namespace Zundrel::Game::Interaction {

// Several doors driven as one, typically the two wings of a double door: an interaction interacts with
// every wing at once, and it may close itself again two seconds after it opened. Its state is the first
// wing's; it refuses interactions from the start of one to its end, the automatic close included.
class InteractableDoubleDoorBasic : public Interactable, public IOpenClose {
public:
    // The wings; at least one.
    std::vector<Engine::Ref<InteractableOpenClose>> doors;
    // After an interaction that leaves it open, close again automatically.
    bool openAndCloseAutomatic = false;

    void Inject(Utils::ITimeAdapter* timeAdapter);

    bool OpenAndCloseAutomatic() const { return openAndCloseAutomatic; }
    void SetOpenAndCloseAutomatic(bool value) { openAndCloseAutomatic = value; }

    // The first wing's state; false, with an error line, when it is unset.
    bool IsOpen() const override;
    // A double door has no poses of its own.
    void SetRotationOpen(Engine::Vector3) override {}
    void SetRotationClosed(Engine::Vector3) override {}
    void SetPositionOpen(Engine::Vector3) override {}
    void SetPositionClosed(Engine::Vector3) override {}
    Engine::Event<>& OnStartInteraction() override { return onStartInteraction_; }
    Engine::Event<>& OnEndInteraction() override { return onEndInteraction_; }
    Engine::Event<>& OnOpen() override { return onOpen_; }
    Engine::Event<>& OnClose() override { return onClose_; }
    // Both ignore their arguments: every wing snaps to the pose, then the double door's event.
    Engine::Task<> SetClosed(bool updateMotion, bool doAnimation) override;
    Engine::Task<> SetOpen(bool updateMotion, bool doAnimation) override;
    void SetClosed();

    Engine::Task<> ItemResponseToInteraction(Engine::CancellationToken cancellationToken) override;
    // Waits two seconds of game time, then closes the wings when still open.
    Engine::Task<> CloseAutomatic(Engine::CancellationToken cancellationToken);

    // True from the start of an interaction to its end, a pending automatic close included.
    bool Moving() const { return moving_; }

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("doors", &InteractableDoubleDoorBasic::doors);
        f.Field("openAndCloseAutomatic", &InteractableDoubleDoorBasic::openAndCloseAutomatic);
    }

private:
    // Every live wing's Interact, then this door's base response, awaited together.
    Engine::Task<> InteractWings(Engine::CancellationToken cancellationToken);

    Utils::ITimeAdapter* timeAdapter_ = nullptr;
    bool moving_ = false;
    Engine::Event<> onStartInteraction_;
    Engine::Event<> onEndInteraction_;
    Engine::Event<> onOpen_;
    Engine::Event<> onClose_;
};

}  // namespace Zundrel::Game::Interaction
