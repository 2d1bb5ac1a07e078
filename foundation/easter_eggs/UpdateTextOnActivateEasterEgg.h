#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "foundation/easter_eggs/EasterEggsManager.h"
#include "foundation/interface/ILocalizationService.h"

namespace Zundrel::Game::EasterEggs {

// A text of the level that shows the greeted name, as plain text, or the translated error text; until then
// it shows defaultText. Needs a Text on its object.
class UpdateTextOnActivateEasterEgg final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> text;  // the Text of its object, taken when started
    std::string defaultText = "_ _ _ _ _ _ _ _";
    std::string errorText = "- ERROR -";                                // a localisation key
    Localization::ILocalizationService* localizationService = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("defaultText", &UpdateTextOnActivateEasterEgg::defaultText);
        f.Field("errorText", &UpdateTextOnActivateEasterEgg::errorText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&UpdateTextOnActivateEasterEgg::localizationService);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnSuccess(const std::string& name);
    void OnFail();
    void Show(const std::string& value);

    Engine::Ref<EasterEggsManager> manager_;  // the scene's manager found when started
    Engine::EventHandle success_;
    Engine::EventHandle fail_;
};

}  // namespace Zundrel::Game::EasterEggs
