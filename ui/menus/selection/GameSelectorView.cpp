/*
 * Turns a list of buttons into one awaited number: each button raises its own id, the first click
 * completes the answer, and the listeners are then dropped so that the next showing can subscribe
 * afresh.
 */
#include "ui/menus/selection/GameSelectorView.h"

#include <utility>

#include "engine/async/TaskCompletionSource.h"

namespace Zundrel::Views {

void ButtonGameID::Init(int id) {
    id_ = id;
    SetListener();
}

void ButtonGameID::SetListener() {
    if (Engine::Button* control = button.Get()) {
        control->onClick.AddListener(this, &ButtonGameID::OnClick);
    }
}

void ButtonGameID::Deactive() {
    if (Engine::Button* control = button.Get()) {
        control->onClick.RemoveAllListeners();
    }
}

Engine::Task<int> GameSelectorView::ShowAndWaitAnswer(Engine::CancellationToken ct) {
    View::Show(ct).Forget();
    Engine::TaskCompletionSource<int> answer;
    std::vector<std::pair<Engine::Ref<ButtonGameID>, Engine::EventHandle>> listening;
    for (size_t i = 0; i < gameButtonsIDs.size(); ++i) {
        if (ButtonGameID* choice = gameButtonsIDs[i].Get()) {
            // The number is the list position, and empty entries still count: with the second of
            // three empty, the others answer 0 and 2.
            choice->Init(static_cast<int>(i));
            listening.emplace_back(
                choice, choice->OnButtonClick().Add([answer](int id) mutable { answer.TrySetResult(id); }));
        }
    }
    const int id = co_await answer.GetTask();
    for (auto& [choice, handle] : listening) {
        if (ButtonGameID* live = choice.Get()) {
            // Balances Init, which adds the click listener at every showing.
            live->Deactive();
            live->OnButtonClick().Remove(handle);
        }
    }
    View::Hide(ct).Forget();
    co_return id;
}

}  // namespace Zundrel::Views
