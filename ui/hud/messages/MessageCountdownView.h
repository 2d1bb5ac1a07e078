#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Container.h"
#include "game/flow/interface/IGameRestarter.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// The countdown of the message line and of the sliding notifications. A showing stays up for its time
// on unscaled time, so it also goes during a pause; a call while one runs only renews the time. A
// showing ends early at the end of a game, when its token is cancelled or when the view is hidden.
class MessageCountdownView : public View {
public:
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

    void Awake() override;
    void Start() override;
    void Update() override;

    // A showing runs (view shown, countdown armed).
    bool ShowingMessage() const { return showingMessage_; }

protected:
    // Counts the showing down, then ends it; a call during a running showing only renews its time.
    Engine::Task<> MessageTask(float duration, Engine::CancellationToken cancellationToken);
    // How a showing ends once its countdown is over.
    virtual Engine::Task<> EndShowing(Engine::CancellationToken cancellationToken) = 0;

    Game::IGameRestarter* gameRestarter_ = nullptr;

private:
    Engine::Container* container_ = nullptr;
    bool showingMessage_ = false;               // a showing runs
    bool discountShowingTime_ = false;          // the countdown runs
    float showingTime_ = 0.0f;                  // seconds left
    Engine::TaskCompletionSource<bool> mytcs_;  // completed when the countdown reaches 0
};

}  // namespace Zundrel::Views
