#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "game/input/interface/IGameInputView.h"
#include "game/input/views/GameInputButtonView.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// The touch look area: dragging anywhere on it, or from one of the listed buttons, turns the camera.
// Only the first step of a drag raises OnActionBegin, with the raw delta.
class GameLookInputMobile final : public View,
                                  public virtual IGameLookInputView,
                                  public Engine::IBeginDragHandler,
                                  public Engine::IDragHandler {
public:
    // Kept for the contract; the area takes look input whenever it gets a drag.
    bool available = false;
    Engine::Ref<Engine::Canvas> canvasParent;
    std::vector<Engine::Ref<GameInputButtonView>> dragButtons;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    bool Visible() const override { return View::Visible(); }
    bool Available() const override { return available; }
    void SetAvailable(bool value) override { available = value; }
    Game::Data::BidimensionalInput Input() const override { return input_; }
    void SetInput(float horizontal, float vertical) override { input_ = {horizontal, vertical}; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("available", &GameLookInputMobile::available);
        f.Field("canvasParent", &GameLookInputMobile::canvasParent);
        f.Field("dragButtons", &GameLookInputMobile::dragButtons);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&GameLookInputMobile::player);
    }

    Game::Player::IPlayer* player = nullptr;  // injected

private:
    void MoveCamera() const;

    Engine::Event<> onActionBegin_;
    Game::Data::BidimensionalInput input_;
    std::vector<Engine::Ref<GameInputButtonView>> subscribed_;  // buttons our drag handler is on
};

}  // namespace Zundrel::Views::Input
