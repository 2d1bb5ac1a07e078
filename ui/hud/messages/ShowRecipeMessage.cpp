/*
 * Builds the lines of a recipe from localisation keys and a level code, and puts them on the first
 * multiple-lines view among the canvas root's views. Show and Hide start the view's work without
 * waiting for it and return a completed task. The first showing can also pass the recipe to the
 * hints manager.
 */
#include "ui/hud/messages/ShowRecipeMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IMultipleLinesGameMessageView.h"

namespace Zundrel::Views {

namespace {

std::string ReplaceAll(std::string text, const std::string& with) {
    static const std::string kMark = "{0}";
    // The search goes on behind the inserted text, so a value that itself holds the mark can't
    // loop forever. "{0}-{0}" with "7" becomes "7-{0}", then "7-7".
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + with.size())) {
        text.replace(at, kMark.size(), with);
    }
    return text;
}

}  // namespace

std::string ShowRecipeMessage::Localized(const std::string& key) const {
    return localizationService_ != nullptr ? localizationService_->GetLocalizedText(key) : key;
}

// One flag serves both reasons, so a component logs a single warning however often its texts are
// built.
void ShowRecipeMessage::ReportMissing(const std::string& what) {
    if (reportedMissing_) {
        return;
    }
    reportedMissing_ = true;
    Engine::Log::Warning("ShowRecipeMessage on '" + gameObject().name + "': " + what + " of code '" +
                         passwordID + "'; shown as empty");
}

std::vector<std::string> ShowRecipeMessage::GetFinalTexts() {
    const std::optional<std::string> code =
        passwordsProvider_ != nullptr ? passwordsProvider_->GetPassword(passwordID) : std::nullopt;
    if (!code) {
        ReportMissing("no code registered");
    }
    std::vector<std::string> lines;
    lines.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string part;
        if (code && isPassword) {
            part = *code;
        } else if (code && i < code->size()) {
            part = std::string(1, (*code)[i]);
        } else if (code) {
            ReportMissing("no character " + std::to_string(i + 1));
        }
        lines.push_back(ReplaceAll(Localized(texts[i]), part));
    }
    return lines;
}

Engine::Task<> ShowRecipeMessage::Show(Engine::CancellationToken token) {
    auto* view = canvasRoot_ != nullptr
                     ? UI::Utilities::ViewExtensions::GetFirstViewOfType<IMultipleLinesGameMessageView>(
                           canvasRoot_->GameViews())
                     : nullptr;
    if (view != nullptr) {
        view->ShowMessage(Localized(title), GetFinalTexts(), -1.0f, token).Forget();
    }
    // Separate from the view lookup, so the recipe is handed over even when no view was found. The
    // title goes as its key, the lines already localised.
    if (appearInRecipeHint && !recipeSaved_) {
        recipeSaved_ = true;
        if (hintsManager_ != nullptr) {
            hintsManager_->OnShowRecipe(passwordID, title, GetFinalTexts());
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> ShowRecipeMessage::Hide(Engine::CancellationToken token) {
    // Looked up afresh as in Show, so no pointer to the view is kept between the two calls.
    auto* view = canvasRoot_ != nullptr
                     ? UI::Utilities::ViewExtensions::GetFirstViewOfType<IMultipleLinesGameMessageView>(
                           canvasRoot_->GameViews())
                     : nullptr;
    if (view != nullptr) {
        view->Hide(token).Forget();
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Views
