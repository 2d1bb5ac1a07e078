#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Views {

// A recipe or code clue on the multiple-lines view, as the hint sources show it.
class IRecipeMessage {
public:
    virtual ~IRecipeMessage() = default;
    virtual Engine::Task<> Show(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> Hide(Engine::CancellationToken token) = 0;
    // The lines as shown.
    virtual std::vector<std::string> GetFinalTexts() = 0;
    // The title's localisation key.
    virtual const std::string& Title() const = 0;
    // The level-code identifier of the recipe.
    virtual const std::string& PasswordID() const = 0;
};

}  // namespace Zundrel::Views
