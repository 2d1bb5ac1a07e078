#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/di/Container.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/hints/interface/IHintsManager.h"
#include "game/puzzles/interface/IPasswordsProvider.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/hud/interface/IRecipeMessage.h"

namespace Zundrel::Views {

// A recipe or a code clue on the multiple-lines view: a title and one localised line per key, "{0}"
// in each line standing for the level code (isPassword) or for its character at the line's place. The
// first showing also hands the recipe to the hints diary when appearInRecipeHint is set.
class ShowRecipeMessage final : public Engine::Component, public IRecipeMessage {
public:
    std::vector<std::string> texts;
    std::string title;
    std::string passwordID;
    bool isPassword = false;
    bool appearInRecipeHint = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("texts", &ShowRecipeMessage::texts);
        f.Field("title", &ShowRecipeMessage::title);
        f.Field("passwordID", &ShowRecipeMessage::passwordID);
        f.Field("isPassword", &ShowRecipeMessage::isPassword);
        f.Field("appearInRecipeHint", &ShowRecipeMessage::appearInRecipeHint);
    }
    void Inject(Engine::OptionalDependency<ICanvasRoot> canvasRoot,
                Engine::OptionalDependency<Game::Localization::ILocalizationService> locService,
                Engine::OptionalDependency<Vorn::Game::Hints::IHintsManager> hintsManager,
                Engine::OptionalDependency<Game::Interaction::IPasswordsProvider> passwordsProvider) {
        canvasRoot_ = canvasRoot;
        localizationService_ = locService;
        hintsManager_ = hintsManager;
        passwordsProvider_ = passwordsProvider;
    }

    // Both end at once; the recipe stays up until Hide.
    Engine::Task<> Show(Engine::CancellationToken token) override;
    Engine::Task<> Hide(Engine::CancellationToken token) override;
    // The lines as shown.
    std::vector<std::string> GetFinalTexts() override;
    const std::string& Title() const override { return title; }
    const std::string& PasswordID() const override { return passwordID; }

private:
    std::string Localized(const std::string& key) const;
    void ReportMissing(const std::string& what);

    ICanvasRoot* canvasRoot_ = nullptr;
    Game::Localization::ILocalizationService* localizationService_ = nullptr;
    Vorn::Game::Hints::IHintsManager* hintsManager_ = nullptr;
    Game::Interaction::IPasswordsProvider* passwordsProvider_ = nullptr;
    bool recipeSaved_ = false;      // handed to the diary already
    bool reportedMissing_ = false;  // a missing code or character was logged
};

}  // namespace Zundrel::Views
