/*
 * Shows subtitles on one of three lines inside a shared panel. The three public show methods
 * differ only in the line they pass to ShowLine, which brings the panel up if needed and hands the
 * text, time and colour to the line. HideSubtitles takes down the lines and the panel together.
 */
#include "ui/hud/messages/SubtitleView.h"

namespace Zundrel::Views {

Engine::Task<> SubtitleView::ShowLine(SubtitleMessageView* line, const std::string& subtitle, float duration,
                                      Engine::CancellationToken cancellationToken, Engine::Color color) {
    // A panel already up is left alone, so a subtitle following another doesn't restart the fade.
    // The fade isn't awaited, so the line starts along with it.
    if (!Visible()) {
        Show(showFadeSeconds, cancellationToken).Forget();
    }
    if (line == nullptr) {
        return Engine::CompletedTask();
    }
    // The caller gets the line's own task. The token can be moved here because the panel's Show
    // was given its copy earlier.
    return line->ShowMessage(subtitle, duration, std::move(cancellationToken), color);
}

Engine::Task<> SubtitleView::ShowMainSubtitle(const std::string& subtitle, float duration,
                                              Engine::CancellationToken cancellationToken,
                                              Engine::Color color) {
    return ShowLine(mainSubtitleMessageView.Get(), subtitle, duration, std::move(cancellationToken), color);
}

Engine::Task<> SubtitleView::ShowSecondarySubtitle(const std::string& subtitle, float duration,
                                                   Engine::CancellationToken cancellationToken,
                                                   Engine::Color color) {
    return ShowLine(secondarySubtitleMessageView.Get(), subtitle, duration, std::move(cancellationToken),
                    color);
}

Engine::Task<> SubtitleView::ShowTopSubtitle(const std::string& subtitle, float duration,
                                             Engine::CancellationToken cancellationToken,
                                             Engine::Color color) {
    return ShowLine(topSubtitleMessageView.Get(), subtitle, duration, std::move(cancellationToken), color);
}

Engine::Task<> SubtitleView::HideSubtitles(Engine::CancellationToken cancellationToken) {
    for (const Engine::Ref<SubtitleMessageView>* line :
         {&mainSubtitleMessageView, &secondarySubtitleMessageView, &topSubtitleMessageView}) {
        // A line that isn't set is skipped and the others are still hidden.
        if (SubtitleMessageView* view = line->Get()) {
            view->Hide(0.0f, cancellationToken).Forget();
        }
    }
    Hide(0.0f, cancellationToken).Forget();
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Views
