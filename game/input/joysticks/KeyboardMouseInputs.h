#pragma once

#include "engine/events/Event.h"
#include "game/input/interface/IGameInputView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// Mouse look of the keyboard scheme: each frame the mouse moves while shown, Input = axes x 25.
class GameLookInputPC final : public View, public virtual IGameLookInputView {
public:
    static constexpr float kMouseFactor = 25.0f;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    bool Visible() const override { return View::Visible(); }
    bool Available() const override { return available_; }
    void SetAvailable(bool value) override { available_ = value; }
    Game::Data::BidimensionalInput Input() const override { return input_; }
    void SetInput(float horizontal, float vertical) override;

    using View::Hide;
    using View::Show;
    Engine::Task<> Show(Engine::CancellationToken token) override;
    Engine::Task<> Hide(Engine::CancellationToken token) override;
    void Update() override;

private:
    Engine::Event<> onActionBegin_;
    Game::Data::BidimensionalInput input_;
    bool available_ = false;
};

// Walking with W, A, S and D: OnActionBegin for each key held, OnActionEnd every frame none is.
class GameMovementInputPC final : public View, public virtual IGameMovementInputView {
public:
    Engine::RectTransform* RectTransform() const override { return GetComponent<Engine::RectTransform>(); }
    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Event<>& OnActionEnd() override { return onActionEnd_; }
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return input_; }
    void SetInput(float horizontal, float vertical) override { input_ = {horizontal, vertical}; }
    // Keys have no rest position.
    void SetToOrigin() override {}
    void Update() override;

private:
    Engine::Event<> onActionBegin_;
    Engine::Event<> onActionEnd_;
    Game::Data::BidimensionalInput input_;
};

}  // namespace Zundrel::Views::Input
