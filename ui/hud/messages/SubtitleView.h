/*
 * Declares a panel that carries up to three subtitle lines and offers one show method for each,
 * plus one call that hides everything. The lines do their own timing; the panel only adds its
 * fade-in and the choice of line. The shared steps sit in the private ShowLine.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/ISubtitleView.h"
#include "ui/hud/messages/GameMessageView.h"

namespace Zundrel::Views {

// The subtitle panel of three optional lines, each a message line with its own unscaled countdown.
class SubtitleView final : public View, public ISubtitleView {
public:
    // Each of the three references may stay empty: a subtitle for an empty one completes at once.
    Engine::Ref<SubtitleMessageView> mainSubtitleMessageView;
    Engine::Ref<SubtitleMessageView> secondarySubtitleMessageView;
    Engine::Ref<SubtitleMessageView> topSubtitleMessageView;
    // Seconds of the panel's fade-in, used only when the panel isn't visible yet. HideSubtitles
    // passes 0 instead.
    float showFadeSeconds = 0.2f;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("mainSubtitleMessageView", &SubtitleView::mainSubtitleMessageView);
        f.Field("secondarySubtitleMessageView", &SubtitleView::secondarySubtitleMessageView);
        f.Field("topSubtitleMessageView", &SubtitleView::topSubtitleMessageView);
        f.Field("showFadeSeconds", &SubtitleView::showFadeSeconds);
    }

    // Starts the hides and returns a completed task, so awaiting it doesn't wait for them.
    Engine::Task<> HideSubtitles(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> ShowMainSubtitle(const std::string& subtitle, float duration,
                                    Engine::CancellationToken cancellationToken,
                                    Engine::Color color) override;
    Engine::Task<> ShowSecondarySubtitle(const std::string& subtitle, float duration,
                                         Engine::CancellationToken cancellationToken,
                                         Engine::Color color) override;
    Engine::Task<> ShowTopSubtitle(const std::string& subtitle, float duration,
                                   Engine::CancellationToken cancellationToken, Engine::Color color) override;

private:
    // Takes a raw pointer that may be null; the show methods pass what their reference holds.
    Engine::Task<> ShowLine(SubtitleMessageView* line, const std::string& subtitle, float duration,
                            Engine::CancellationToken cancellationToken, Engine::Color color);
};

}  // namespace Zundrel::Views
