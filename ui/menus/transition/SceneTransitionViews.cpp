/*
 * Raises and lowers the curtain and puts a title and a subtitle line on it. The message lines run
 * on their own: their tasks are started with Forget, so a caller who awaits a hide waits for the
 * curtain alone, and ShowTitle hands back a task that is already complete. In the older overlay a
 * hide passes down a chain, first starting the subtitle's hide, then the base class's hide of the
 * title, and last the hide of the view itself.
 */
#include "ui/menus/transition/SceneTransitionViews.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Views {

namespace {

// Used by the hides that take no duration; the overloads with hideSeconds pass that value to the
// message lines instead.
constexpr float kMessageHideSeconds = 0.1f;

// Gives null both for an unset field and for a view of another kind, so one check in the caller
// covers the two cases.
IGameMessageView* MessageOf(View* view) {
    return dynamic_cast<IGameMessageView*>(view);
}

// Puts the text up on its own display time and default colour, without waiting.
void PutUp(IGameMessageView& message, const std::string& text, Engine::CancellationToken token) {
    message.ShowMessage(text, token, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}).Forget();
}

}  // namespace

void VornSceneTransitionView::HideMessage(View* message, float seconds, Engine::CancellationToken token) {
    if (message != nullptr) {
        message->Hide(seconds, std::move(token)).Forget();
    }
}

Engine::Task<> VornSceneTransitionView::Show(Engine::CancellationToken cancellationToken) {
    return View::Show(std::move(cancellationToken));
}

Engine::Task<> VornSceneTransitionView::Hide(Engine::CancellationToken cancellationToken) {
    // The token is copied here and moved on the next line; in the opposite order the message would
    // receive a moved-from token.
    HideMessage(titleMessage.Get(), kMessageHideSeconds, cancellationToken);
    return View::Hide(std::move(cancellationToken));
}

Engine::Task<> VornSceneTransitionView::Hide(float hideSeconds, Engine::CancellationToken cancellationToken) {
    HideMessage(titleMessage.Get(), hideSeconds, cancellationToken);
    return View::Hide(hideSeconds, std::move(cancellationToken));
}

Engine::Task<> VornSceneTransitionView::ShowTitle(const std::string& title, const std::string& subttitle,
                                                  Engine::CancellationToken cancellationToken) {
    // Each text is handled by itself, and an empty one leaves its line untouched instead of
    // clearing it: with an empty title and the subtitle "Two", only the subtitle line changes.
    if (!title.empty()) {
        Engine::Log::Info("Transition title '" + title + "' / '" + subttitle + "'");
        if (IGameMessageView* message = MessageOf(titleMessage.Get())) {
            message->Show(cancellationToken).Forget();
            PutUp(*message, title, cancellationToken);
        }
    }
    if (!subttitle.empty()) {
        if (IGameMessageView* message = MessageOf(subtitleMessage.Get())) {
            message->Show(cancellationToken).Forget();
            PutUp(*message, subttitle, cancellationToken);
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> SceneTransitionView::Hide(Engine::CancellationToken cancellationToken) {
    // Must come before the base call, which takes the token by move. The title needs no mention
    // here because the base hide deals with it.
    HideMessage(subtitleMessage.Get(), kMessageHideSeconds, cancellationToken);
    return VornSceneTransitionView::Hide(std::move(cancellationToken));
}

Engine::Task<> SceneTransitionView::Hide(float hideSeconds, Engine::CancellationToken cancellationToken) {
    HideMessage(subtitleMessage.Get(), hideSeconds, cancellationToken);
    return VornSceneTransitionView::Hide(hideSeconds, std::move(cancellationToken));
}

// Does not call the base version, since that one would also show the subtitle line; a change to
// title handling there has to be repeated here.
Engine::Task<> SceneTransitionView::ShowTitle(const std::string& title, const std::string& subttitle,
                                              Engine::CancellationToken cancellationToken) {
    if (!title.empty()) {
        if (IGameMessageView* message = MessageOf(titleMessage.Get())) {
            message->Show(cancellationToken).Forget();
            PutUp(*message, title, cancellationToken);
        }
    }
    if (!subttitle.empty()) {
        if (IGameMessageView* message = MessageOf(subtitleMessage.Get())) {
            PutUp(*message, subttitle, cancellationToken);
        }
    }
    return Engine::CompletedTask();
}

// Null when the field is unset or its view does not implement the interface, so callers have to
// check the result.
ILifeProgressView* SceneTransitionView::LifeProgressView() const {
    return dynamic_cast<ILifeProgressView*>(lifeProgressView.Get());
}

}  // namespace Zundrel::Views
