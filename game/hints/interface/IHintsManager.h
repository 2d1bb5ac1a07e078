#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/ui/UiAssets.h"

namespace Vorn::Game::Hints {

class IInteractableHint;

// The scene's collector of shown contextual hints and the last recipe, for the diary; it also gives the
// hint button's two icons and the hint message colour.
class IHintsManager {
public:
    virtual ~IHintsManager() = default;

    virtual const std::vector<IInteractableHint*>& Hints() const = 0;
    virtual void AddInteractableHint(IInteractableHint* hint) = 0;
    // Raised after a hint or recipe was added.
    virtual Zundrel::Engine::Event<>& OnAddHint() = 0;
    virtual void OnShowHint(const std::string& hintKey, const std::string& hintMessage) = 0;
    virtual void OnShowRecipe(const std::string& recipePwd, const std::string& recipeTitle,
                              const std::vector<std::string>& recipeItems) = 0;
    virtual Zundrel::Engine::Task<> OpenHintsMenu(Zundrel::Engine::CancellationToken cancellationToken) = 0;
    // The hint button's icon for a hint not shown yet.
    virtual Zundrel::Engine::AssetRef<Zundrel::Engine::Sprite> VideoIcon() const = 0;
    // The hint button's icon for a hint already shown.
    virtual Zundrel::Engine::AssetRef<Zundrel::Engine::Sprite> HintIcon() const = 0;
    virtual Zundrel::Engine::Color HintMessageColor() const = 0;
};

}  // namespace Vorn::Game::Hints
