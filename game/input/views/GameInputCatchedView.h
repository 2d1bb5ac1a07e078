#pragma once

#include <optional>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/input/interface/IGameInputView.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// The break-free view: its Show ends once the player has tapped the button maxCount times, or at once
// when the game ends, the player is caught again, ForceAction is called or the view is hidden.
class GameInputCatchedView final : public View, public virtual Game::Interaction::ICatchedInputView {
public:
    Engine::Ref<Engine::Button> buttonFreePlayer;
    // Its fill shows the taps still needed.
    Engine::Ref<Engine::Image> slider;
    int count = 0;  // taps so far
    int maxCount = 10;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("buttonFreePlayer", &GameInputCatchedView::buttonFreePlayer);
        f.Field("slider", &GameInputCatchedView::slider);
        f.Field("maxCount", &GameInputCatchedView::maxCount);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&GameInputCatchedView::gameRestarter);
        f.Inject(&GameInputCatchedView::player);
    }

    using View::Hide;
    using View::Show;
    Engine::Task<> Show(Engine::CancellationToken token) override;
    Engine::Task<> Hide(Engine::CancellationToken token) override;
    // Frees the waiting caller; nothing before the first Show.
    void ForceAction() override;
    // A full bar and no taps.
    void Reset();
    void OnDestroy() override;

    Game::IGameRestarter* gameRestarter = nullptr;  // injected
    Game::Player::IPlayer* player = nullptr;        // injected

private:
    void OnTap();
    void Free();
    void LeaveEvents();
    void RemoveTapHandler();

    std::optional<Engine::TaskCompletionSource<bool>> tcs_;  // the wait of the latest Show
    Engine::Ref<Engine::Button> tapped_;                     // the button our tap handler is on
    // What ForceAction listens to while a Show waits.
    Engine::InterfaceRef<Game::IGameRestarter> listenedRestarter_;
    Engine::InterfaceRef<Game::Player::IPlayer> listenedPlayer_;
};

}  // namespace Zundrel::Views::Input
