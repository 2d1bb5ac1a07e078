#pragma once

#include <string>

#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/input/views/GameInputButtonView.h"
#include "game/input/views/GameInputKeyboardView.h"

namespace Zundrel::Views::Input {

// The cheat (skip-interaction) button of either scheme. Its visibility is mirrored into a checkable
// event: a show achieves it, a hide fails it, so level logic and hints know it is on screen.
template <class Base>
class CheatButtonView : public Base, public virtual IGameInputCheatButton {
public:
    std::string checkableEventName;

    using Base::Hide;
    using Base::Show;
    Engine::Task<> Show(Engine::CancellationToken token) override {
        if (auto event = Event()) {
            event->Achieve();
        }
        return Base::Show(std::move(token));
    }
    Engine::Task<> Hide(Engine::CancellationToken token) override {
        if (auto event = Event()) {
            event->Fail();
        }
        return Base::Hide(std::move(token));
    }

    template <class F>
    static void DeclareFields(F& f) {
        Base::DeclareFields(f);
        f.Field("checkableEventName", &CheatButtonView::checkableEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        Base::DeclareInjections(f);
        f.Inject(&CheatButtonView::checkableEventsProvider);
    }

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> Event() const {
        return checkableEventsProvider != nullptr
                   ? checkableEventsProvider->GetCheckableEvent(checkableEventName)
                   : nullptr;
    }
};

class GameInputCheatButtonView final : public CheatButtonView<GameInputButtonView> {};
class GameInputCheatButtonKeyboardView final : public CheatButtonView<GameInputKeyboardView> {};

}  // namespace Zundrel::Views::Input
