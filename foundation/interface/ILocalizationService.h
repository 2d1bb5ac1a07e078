#pragma once

#include <string>
#include <string_view>

#include "engine/events/Event.h"

namespace Zundrel::Game::Localization {

// Every text the game shows goes through here by key. A key without a translation comes back as the key
// followed by " - NT -", so a missing text is visible on screen; an empty key gives an empty text.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    // Raised after every SetLanguage.
    virtual Engine::Event<>& OnChangeLanguage() = 0;
    // The translation in the current language, fixed for display in right-to-left languages.
    virtual std::string GetLocalizedText(std::string_view key) = 0;
    // The localisation package's name of the current language ("English").
    virtual std::string CurrentLanguage() const = 0;
    // Whether the current language has a non-empty translation of the key.
    virtual bool ExistsTranslation(std::string_view key) const = 0;
    // Switches to the language of the game's own id.
    virtual void SetLanguage(int languageID) = 0;
    // The game's id of a language name (exact, case-sensitive); 0 when the game does not offer it.
    virtual int GetLanguageID(std::string_view name) const = 0;
};

}  // namespace Zundrel::Game::Localization
