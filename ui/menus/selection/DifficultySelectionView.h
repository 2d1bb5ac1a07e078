#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IDifficultySelectionView.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::Views {

// The second step of the selection: the difficulty, shown by a cycling button whose saved property
// holds it, and the start button. Its Show ends when the player starts; showing it again leaves the
// earlier showing's wait unanswered (it ends as cancelled).
class DifficultySelectionView final : public View, public IDifficultySelectionView {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<Engine::Button> startToPlayButton;
    Engine::Ref<UI::Widgets::Widget> selectionWidgetSinlgeButton;  // the cycling button of the difficulty

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("startToPlayButton", &DifficultySelectionView::startToPlayButton);
        f.Field("selectionWidgetSinlgeButton", &DifficultySelectionView::selectionWidgetSinlgeButton);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&DifficultySelectionView::ctProvider);
    }

    Engine::Event<int>& OnClickStartToPlay() override { return onClickStartToPlay_; }
    // Raised when the player starts, before the showing's wait ends.
    Engine::Event<>& OnConfirmGame() { return onConfirmGame_; }

    Engine::Task<> Show(Engine::CancellationToken ct) override;
    Engine::Task<> Hide(Engine::CancellationToken ct) override;

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    void StartToPlay();
    int SelectedDifficulty() const;

    Engine::Event<int> onClickStartToPlay_;
    Engine::Event<> onConfirmGame_;
    Engine::TaskCompletionSource<bool> tcs_;  // the showing's wait for the start button
};

}  // namespace Zundrel::Views
