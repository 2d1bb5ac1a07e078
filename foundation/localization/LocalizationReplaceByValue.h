#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ILocalizationService.h"

namespace Zundrel::Game::Localization {

// Shows a translation with one value put into its "{0}" placeholder, once, when the object starts. A
// translation that is not a valid format (a stray brace, a placeholder beyond {0}) is shown unchanged
// and logged.
class LocalizationReplaceByValue final : public Engine::Component {
public:
    void Start() override;
    void Localize();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("localizationTerm", &LocalizationReplaceByValue::localizationTerm);
        f.Field("valueToReplace", &LocalizationReplaceByValue::valueToReplace);
        f.Field("text", &LocalizationReplaceByValue::text);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&LocalizationReplaceByValue::localizationService);
    }

    std::string localizationTerm;                         // editor-set key
    std::string valueToReplace;                           // editor-set
    Engine::Ref<Engine::Text> text;                       // editor-set
    ILocalizationService* localizationService = nullptr;  // injected
};

}  // namespace Zundrel::Game::Localization
