/*
 * Fills the text fields and title, shows the view and, for a timed showing, hides it again. Both
 * show methods go through Present, which cancels the token of the showing before and makes a new
 * one linked to the caller's. That token is what tells an older timer that its showing is over.
 */
#include "ui/hud/messages/MultipleLinesGameMessageView.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/IPauseController.h"

namespace Zundrel::Views {

namespace {
// A mark, not a length: a showing given exactly this duration starts no timer and stays until
// something hides it.
constexpr float kUntilHidden = -1.0f;
}

void MultipleLinesGameMessageView::SetMessages(const std::vector<std::string>& messages) {
    if (messages.size() > textMeshes.size()) {
        Engine::Log::Warning("MultipleLinesGameMessageView on '" + gameObject().name +
                             "': " + std::to_string(messages.size()) + " lines for " +
                             std::to_string(textMeshes.size()) +
                             " text fields; the lines beyond them are left out");
    }
    // Runs over the fields and not the messages, so lines left from a longer text go away: with 4
    // fields and 2 messages, fields 2 and 3 are switched off.
    for (size_t i = 0; i < textMeshes.size(); ++i) {
        Engine::Text* line = textMeshes[i].Get();
        if (line == nullptr) {
            continue;
        }
        const bool used = i < messages.size();
        line->gameObject().SetActive(used);
        if (used) {
            line->text = messages[i];
        }
    }
}

void MultipleLinesGameMessageView::SetTitle(const std::string& title) {
    Engine::Text* text = textTitle.Get();
    if (text == nullptr) {
        return;
    }
    text->gameObject().SetActive(!title.empty());
    if (!title.empty()) {
        text->text = title;
    }
}

Engine::Task<Engine::CancellationToken> MultipleLinesGameMessageView::Present(
    const std::string& title, const std::vector<std::string>& messages,
    Engine::CancellationToken cancellationToken) {
    // Cancelled before the source is replaced, since the older MessageTask holds a token of the
    // old source and could not be reached afterwards.
    if (!myToken_.IsCancellationRequested()) {
        myToken_.Cancel();
    }
    myToken_ = Engine::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken);
    const Engine::CancellationToken token = myToken_.Token();
    // The texts are set before Show, so the view never comes up with the lines of the showing
    // before.
    SetMessages(messages);
    SetTitle(title);
    co_await Show(token);
    co_return token;
}

Engine::Task<> MultipleLinesGameMessageView::ShowMessage(const std::string& title,
                                                         const std::vector<std::string>& messages,
                                                         float duration,
                                                         Engine::CancellationToken cancellationToken) {
    const Engine::CancellationToken token = co_await Present(title, messages, cancellationToken);
    if (duration != kUntilHidden) {
        // Not awaited, so the caller continues once the view is shown, while ShowMessageWaiting
        // returns after the hide.
        MessageTask(token).Forget();
    }
}

Engine::Task<> MultipleLinesGameMessageView::ShowMessageWaiting(const std::string& title,
                                                                const std::vector<std::string>& messages,
                                                                float duration,
                                                                Engine::CancellationToken cancellationToken) {
    const Engine::CancellationToken token = co_await Present(title, messages, cancellationToken);
    if (duration != kUntilHidden) {
        co_await MessageTask(token);
    }
}

Engine::Task<> MultipleLinesGameMessageView::MessageTask(Engine::CancellationToken token) {
    if (timeAdapter_ != nullptr) {
        co_await timeAdapter_->Delay(Utils::TimeSpan(showTextTime), token);
    }
    // A newer showing has cancelled this token by now, and hiding here would take its text down. A
    // cancel by the caller ends here too and leaves the view up.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    co_await Hide(token);
}

void MultipleLinesGameMessageView::Start() {
    if (pauseController_ == nullptr && container_ != nullptr) {
        pauseController_ = container_->TryResolve<Game::IPauseController>();
    }
    View::Start();
}

void MultipleLinesGameMessageView::OnDestroy() {
    myToken_.Cancel();
}

}  // namespace Zundrel::Views
