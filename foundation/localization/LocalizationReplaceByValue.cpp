/*
 * Looks up the term through the localization service, passes the result with the single value
 * through FormatComposite, and writes the outcome to the text component. Calling Localize again
 * rebuilds the text from the current fields.
 */
#include "foundation/localization/LocalizationReplaceByValue.h"

#include <array>

#include "engine/log/Log.h"
#include "foundation/localization/CompositeFormat.h"

namespace Zundrel::Game::Localization {

void LocalizationReplaceByValue::Start() {
    Localize();
}

void LocalizationReplaceByValue::Localize() {
    Engine::Text* target = text.Get();
    if (target == nullptr || localizationService == nullptr) {
        Engine::Log::Warning("LocalizationReplaceByValue on '" + gameObject().name + "': " +
                             (target == nullptr ? "field 'text' is empty" : "no localisation service") +
                             "; nothing shown for '" + localizationTerm + "'");
        return;
    }
    // A key without a translation still returns a marked text, which then goes through the same
    // formatting.
    std::string translation = localizationService->GetLocalizedText(localizationTerm);
    const std::array<std::string, 1> arguments{valueToReplace};
    Engine::Result<std::string> formatted = FormatComposite(translation, arguments);
    if (formatted.Ok()) {
        target->text = std::move(formatted).Value();
        return;
    }
    // FormatComposite only viewed the translation, so it is still whole here and can be moved into
    // the target.
    Engine::Log::Warning("LocalizationReplaceByValue on '" + gameObject().name + "': the translation of '" +
                         localizationTerm + "' is not a valid format (" + formatted.Error() +
                         "); shown unchanged");
    target->text = std::move(translation);
}

}  // namespace Zundrel::Game::Localization
