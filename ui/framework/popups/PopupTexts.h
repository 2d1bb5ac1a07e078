#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/interface/ILocalizationService.h"

namespace Zundrel::Views {

// How popups turn localisation keys into what they show.
struct PopupTexts {
    // The key's translation; without a localisation service, the key itself.
    static std::string Translate(Game::Localization::ILocalizationService* localization,
                                 const std::string& key) {
        return localization != nullptr ? localization->GetLocalizedText(key) : key;
    }
    // The translations in list order, one per line, with no line break after the last.
    static std::string Join(Game::Localization::ILocalizationService* localization,
                            const std::vector<std::string>& keys) {
        std::string joined;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) {
                joined += '\n';
            }
            joined += Translate(localization, keys[i]);
        }
        return joined;
    }
    // Sets a text component that may be missing.
    static void Set(Engine::Text* target, std::string text) {
        if (target != nullptr) {
            target->text = std::move(text);
        }
    }
};

}  // namespace Zundrel::Views
