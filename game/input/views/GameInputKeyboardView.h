#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/input/interface/IGameInputView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// A control of the keyboard scheme: the frame its key goes down it raises OnActionBegin, unless it
// is greyed out. Polls only while shown (a hidden view's object is switched off).
class GameInputKeyboardView : public View, public virtual IGameInputView {
public:
    Engine::KeyCode key = Engine::KeyCode::None;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> updateText;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Transform& Transform() const override { return transform(); }
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return input_; }
    void SetInput(Game::Data::BidimensionalInput input) override { input_ = input; }
    void ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) override;
    void ChangeText(const std::string& text) override;
    // Raises OnActionBegin also while greyed out.
    void ForceAction() override { onActionBegin_.Invoke(); }
    void CanInteract(bool interactionAvailable) override { canInteract_ = interactionAvailable; }
    void SetKeycode(Engine::KeyCode keyCodeSetter) { key = keyCodeSetter; }

    void Start() override;
    void Update() override;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("key", &GameInputKeyboardView::key);
        f.Field("icon", &GameInputKeyboardView::icon);
        f.Field("updateText", &GameInputKeyboardView::updateText);
        f.Field("canInteract", &GameInputKeyboardView::canInteract_);
    }

private:
    Engine::Event<> onActionBegin_;
    Game::Data::BidimensionalInput input_;
    bool canInteract_ = true;
};

// Sets the image's sprite when it differs; shared by the key views.
void ChangeImageSprite(Engine::Image* image, Engine::AssetRef<Engine::Sprite> sprite);

}  // namespace Zundrel::Views::Input
