#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "game/flow/interface/IGameRestarter.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IGameMessageView.h"
#include "ui/hud/interface/IGameTextNotificationView.h"
#include "ui/hud/interface/ISubtitleMessageView.h"

namespace Zundrel::Views {

// The one-line HUD message. A new text while one shows replaces it and renews the countdown, the same
// text changes nothing; the countdown runs on unscaled time, so a message also goes during a pause. A
// showing ends early at the end of a game, when its token is cancelled or when the view is hidden.
class GameMessageView : public View, public virtual IGameMessageView {
public:
    Engine::Ref<Engine::Text> textMesh;
    // Used when a caller passes a duration of 0.
    float showTextTime = 1.0f;
    // Used when a caller passes the colour (0, 0, 0, 0).
    Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    int defaultMaxFontSize = 40;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("textMesh", &GameMessageView::textMesh);
        f.Field("showTextTime", &GameMessageView::showTextTime);
        f.Field("defaultColor", &GameMessageView::defaultColor);
        f.Field("defaultMaxFontSize", &GameMessageView::defaultMaxFontSize);
    }
    // No injected fields: the view's base would ask for the pause controller while the canvas is made.
    template <class F>
    static void DeclareInjections(F&) {}
    // The pause controller is looked up when the view starts: it is made from the canvas this view
    // lives in, so asking for it while the canvas is being made would go round in a circle.
    void Inject(Engine::OptionalDependency<Game::IGameRestarter> gameRestarter,
                Engine::Container* container) {
        gameRestarter_ = gameRestarter;
        container_ = container;
    }
    void SetGameRestarter(Game::IGameRestarter* restarter) { gameRestarter_ = restarter; }

    void SetMessage(const std::string& message) override;
    Engine::Event<>& OnShowMessage() override { return onShowMessage_; }
    Engine::Task<> ShowMessage(const std::string& message, float duration, int maxFontSize,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override;
    Engine::Task<> ShowMessage(const std::string& message, float duration,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override;
    Engine::Task<> ShowMessage(const std::string& message, Engine::CancellationToken cancellationToken,
                               Engine::Color color) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool ShowingMessage() const { return showingMessage_; }

protected:
    // Counts the showing down; a call during a running showing only renews its time.
    Engine::Task<> MessageTask(float duration, Engine::CancellationToken cancellationToken);
    // How the showing ends once its countdown is over: the view hides.
    virtual Engine::Task<> EndShowing(Engine::CancellationToken cancellationToken);

    Game::IGameRestarter* gameRestarter_ = nullptr;

private:
    Engine::Container* container_ = nullptr;
    Engine::Event<> onShowMessage_;
    bool showingMessage_ = false;               // a showing runs (view shown, countdown armed)
    bool discountShowingTime_ = false;          // the countdown runs
    float showingTime_ = 0.0f;                  // seconds left
    Engine::TaskCompletionSource<bool> mytcs_;  // completed when the countdown reaches 0
};

// The text notification line, found apart from the main message line.
class GameTextNofificationView final : public GameMessageView, public IGameTextNotificationView {
public:
    GameTextNofificationView() { showTextTime = 1.0f; }
};

// One line of the subtitle panel.
class SubtitleMessageView final : public GameMessageView, public ISubtitleMessageView {};

}  // namespace Zundrel::Views
