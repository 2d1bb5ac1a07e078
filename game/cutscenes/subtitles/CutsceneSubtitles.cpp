#include "game/cutscenes/subtitles/CutsceneSubtitles.h"

#include "engine/core/Math.h"
#include "engine/text/Utf8.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/ISubtitleView.h"

namespace Zundrel::Game::Cutscenes {

int CharacterCount(const std::string& text) {
    return static_cast<int>(Engine::Utf8::Length(text));
}

bool CutsceneSubtitles::SubtitlesOn() const {
    return settings != nullptr && settings->Subtitles();
}

void CutsceneSubtitles::StartSubtitles() {
    paused_ = false;
    if (cancellationTokenSource_) {
        cancellationTokenSource_->Cancel();
    }
    cancellationTokenSource_.emplace();
    subtitleView_ =
        canvasRoot != nullptr
            ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::ISubtitleView>(canvasRoot->GameViews())
            : nullptr;
    if (subtitleView_ == nullptr) {
        return;
    }
    if (!cutsceneTitle.empty()) {
        subtitleView_
            ->ShowTopSubtitle(localizationService->GetLocalizedText(cutsceneTitle), kTitleSeconds,
                              cancellationTokenSource_->Token(), Engine::Color{0, 0, 0, 0})
            .Forget();
    }
    if (SubtitlesOn()) {
        currentSubtitleID_ = 0;
        currentSecondarySubtitleID_ = 0;
    }
}

bool CutsceneSubtitles::Line(const std::vector<SubtitleText>& list, int index, std::string& text,
                             float& seconds) const {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return false;
    }
    text = localizationService->GetLocalizedText(list[static_cast<size_t>(index)].Key());
    seconds = durationPerCaracter * static_cast<float>(CharacterCount(text));
    return true;
}

void CutsceneSubtitles::ShowSubtitle() {
    if (!SubtitlesOn() || paused_ || subtitleView_ == nullptr || !cancellationTokenSource_) {
        return;
    }
    std::string text;
    float seconds = 0.0f;
    if (Line(subtitles, currentSubtitleID_, text, seconds)) {
        subtitleView_
            ->ShowMainSubtitle(text, seconds, cancellationTokenSource_->Token(), Engine::Color{0, 0, 0, 0})
            .Forget();
    }
    ++currentSubtitleID_;
}

void CutsceneSubtitles::ShowSecondarySubtitle() {
    if (!SubtitlesOn() || paused_ || subtitleView_ == nullptr || !cancellationTokenSource_) {
        return;
    }
    std::string text;
    float seconds = 0.0f;
    if (Line(secondarySubtitles, currentSecondarySubtitleID_, text, seconds)) {
        subtitleView_
            ->ShowSecondarySubtitle(text, seconds, cancellationTokenSource_->Token(),
                                    Engine::Color{0, 0, 0, 0})
            .Forget();
    }
    ++currentSecondarySubtitleID_;
}

void CutsceneSubtitles::EndSubtitles() {
    if (SubtitlesOn() && subtitleView_ != nullptr) {
        subtitleView_->HideSubtitles(LifetimeToken()).Forget();
    }
    if (cancellationTokenSource_ && !cancellationTokenSource_->IsCancellationRequested()) {
        cancellationTokenSource_->Cancel();
    }
}

void CutsceneSubtitles::StopSubtitles() {
    if (SubtitlesOn()) {
        EndSubtitles();
    }
}

void CutsceneSubtitles::OnDestroy() {
    if (cancellationTokenSource_ && !cancellationTokenSource_->IsCancellationRequested()) {
        cancellationTokenSource_->Cancel();
    }
}

}  // namespace Zundrel::Game::Cutscenes
