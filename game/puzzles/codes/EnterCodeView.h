#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/puzzles/interface/IEnterCodeView.h"
#include "ui/framework/interface/View.h"

// The digit-wheel screen a code lock opens.
namespace Zundrel::Game::Puzzles {

// One wheel: a digit from 0 to 9 turned up or down by its buttons; each turn raises OnInput.
class KeyCodeInput final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> upValueButton;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Button> downValueButton;
    Engine::Event<> OnInput;

    int Value() const { return value; }
    // Starts on a random digit below 9.
    void Start() override;
    void OnDestroy() override;
    void UpValue();
    void downValue();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("upValueButton", &KeyCodeInput::upValueButton);
        f.Field("valueText", &KeyCodeInput::valueText);
        f.Field("downValueButton", &KeyCodeInput::downValueButton);
    }

    int value = 0;  // the digit shown

private:
    void Show();
};

// The wheels from left to right and a cancel button; every turn offers all wheels as one code.
class EnterCodeView final : public Views::View, public IEnterCodeView {
public:
    std::vector<Engine::Ref<KeyCodeInput>> keyCodeInputs;
    Engine::Ref<Engine::Button> cancelButton;

    Engine::Event<const std::string&>& CodeEntered() override { return codeEntered_; }
    Engine::Event<>& CancelEnterCode() override { return cancelEnterCode_; }

    void Start() override;
    void OnDestroy() override;
    void EnterCode();
    void CancelCode();

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("keyCodeInputs", &EnterCodeView::keyCodeInputs);
        f.Field("cancelButton", &EnterCodeView::cancelButton);
    }

private:
    Engine::Event<const std::string&> codeEntered_;
    Engine::Event<> cancelEnterCode_;
};

}  // namespace Zundrel::Game::Puzzles
