#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IDifficultySelectionView.h"

namespace Zundrel::Views {

// A numbered button of a choice page: a click raises OnButtonClick with its number.
class ButtonGameID final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("button", &ButtonGameID::button);
    }

    Engine::Event<int>& OnButtonClick() { return onButtonClick_; }
    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }
    // Takes the number and starts listening to the button.
    void Init(int id);
    void SetListener();
    // Drops every run-time listener of the button.
    void Deactive();

private:
    void OnClick() { onButtonClick_.Invoke(id_); }

    Engine::Event<int> onButtonClick_;
    int id_ = 0;
};

// A page of numbered buttons that answers with the number of the one pressed.
class GameSelectorView final : public View, public IGameSelectorView {
public:
    std::vector<Engine::Ref<ButtonGameID>> gameButtonsIDs;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("gameButtonsIDs", &GameSelectorView::gameButtonsIDs);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
    }

    Engine::Task<int> ShowAndWaitAnswer(Engine::CancellationToken ct) override;
};

}  // namespace Zundrel::Views
