#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/ITelescopeInputView.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// The full-screen overlay of the telescope mode.
class TelescopeBackgroundView final : public View {};

// The controls of the telescope mode: leave (also by the pause button or a catch) and use the lever,
// which achieves a checkable event. While the light-bulbs event is achieved the lever button is gone.
class GameInputTelescopeView final : public View, public virtual ITelescopeInputView {
public:
    Engine::Ref<Engine::Button> buttonUseLever;
    Engine::Ref<Engine::Button> buttonLeave;
    std::string eventToAchieveWhenUseLever;
    Engine::Ref<TelescopeBackgroundView> backgroundView;
    std::string checkableEventRunOutOfLightBulbs;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("buttonUseLever", &GameInputTelescopeView::buttonUseLever);
        f.Field("buttonLeave", &GameInputTelescopeView::buttonLeave);
        f.Field("eventToAchieveWhenUseLever", &GameInputTelescopeView::eventToAchieveWhenUseLever);
        f.Field("backgroundView", &GameInputTelescopeView::backgroundView);
        f.Field("checkableEventRunOutOfLightBulbs",
                &GameInputTelescopeView::checkableEventRunOutOfLightBulbs);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&GameInputTelescopeView::checkableEventsProvider);
        f.Inject(&GameInputTelescopeView::gameInputControllerManager);
        f.Inject(&GameInputTelescopeView::player);
    }

    using View::Hide;
    using View::Show;
    Engine::Task<> Show(Engine::CancellationToken token) override;
    Engine::Task<> Hide(Engine::CancellationToken token) override;
    void Leave() override;
    Engine::Event<>& OnLeave() override { return onLeave_; }
    void UseLever();
    void OnDestroy() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;    // injected
    Game::Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Game::Player::IPlayer* player = nullptr;                                         // injected

private:
    // The scheme's trap, cheat and open-hints buttons, shown or hidden without waiting.
    void SetSchemeExtras(bool show, Engine::CancellationToken token);
    void SetLeverShown(bool shown);
    void LeaveLightBulbs();
    void RemoveButtonHandlers();
    void LeaveLeaveTriggers();

    Engine::Event<> onLeave_;
    IGameInputView* lastButtonStandBendVisible_ = nullptr;  // the stance button hidden by the mode
    Engine::Ref<Engine::Component> lastStanceOwner_;        // to see that button die
    IGameMovementInputView* hiddenMovement_ = nullptr;      // the movement control hidden by the mode
    Engine::Ref<Engine::Component> hiddenMovementOwner_;
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> lightBulbs_;
    Engine::EventHandle bulbsAchieve_;
    Engine::EventHandle bulbsFail_;
    Engine::Ref<Engine::Button> leverListened_;
    Engine::Ref<Engine::Button> leaveListened_;
    // What Leave listens to from the end of Show until Leave.
    Engine::InterfaceRef<IGameInputView> pauseListened_;
    Engine::InterfaceRef<Game::Player::IPlayer> playerListened_;
};

}  // namespace Zundrel::Views::Input
