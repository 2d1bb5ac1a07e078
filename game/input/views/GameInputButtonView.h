#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/input/interface/IGameInputView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// The touch button of the touch scheme: a tap raises OnActionBegin once; a finger that went down on
// it and slides raises OnDragButton, so the look area can still turn the camera.
class GameInputButtonView : public View, public virtual IGameInputView, public Engine::IDragHandler {
public:
    Engine::Ref<Engine::Button> button;
    // The label; when empty, the first text among the view's children.
    Engine::Ref<Engine::Text> updateText;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Transform& Transform() const override { return transform(); }
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return input_; }
    void SetInput(Game::Data::BidimensionalInput input) override { input_ = input; }
    // Sets the sprite of the button's image when it differs from the one shown.
    void ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) override;
    void ChangeText(const std::string& text) override;
    void ForceAction() override { onActionBegin_.Invoke(); }
    // A greyed button ignores taps.
    void CanInteract(bool interactionAvailable) override;
    void OnDrag(Engine::PointerEventData& eventData) override { onDragButton_.Invoke(eventData); }
    Engine::Event<Engine::PointerEventData&>& OnDragButton() { return onDragButton_; }

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("button", &GameInputButtonView::button);
        f.Field("updateText", &GameInputButtonView::updateText);
    }

private:
    void OnClick() { onActionBegin_.Invoke(); }

    Engine::Event<> onActionBegin_;
    Engine::Event<Engine::PointerEventData&> onDragButton_;
    Game::Data::BidimensionalInput input_;
    Engine::Ref<Engine::Button> listened_;  // the button our click handler is on
};

// The hint button of the route hints widget.
class GameInputHintButtonView final : public GameInputButtonView, public virtual IGameInputHintButton {};

}  // namespace Zundrel::Views::Input
