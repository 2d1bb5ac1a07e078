#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "foundation/interface/ILocalizationService.h"

namespace Zundrel::Game::Localization::Testing {

// Translations for tests from a table. A key not in it goes to `translate` when set, else comes back
// marked as the real service marks it; an empty key gives an empty text. SetLanguage only records the id.
class FakeLocalizationService : public ILocalizationService {
public:
    std::map<std::string, std::string, std::less<>> table;
    std::function<std::string(std::string_view)> translate;
    std::string currentLanguage = "English";
    std::map<std::string, int, std::less<>> languageIds;  // GetLanguageID; 0 for the rest
    int language = -1;                                    // the id of the last SetLanguage
    Engine::Event<> onChangeLanguage;

    Engine::Event<>& OnChangeLanguage() override { return onChangeLanguage; }
    std::string GetLocalizedText(std::string_view key) override {
        if (key.empty()) {
            return {};
        }
        const auto it = table.find(key);
        if (it != table.end()) {
            return it->second;
        }
        return translate ? translate(key) : std::string(key) + " - NT -";
    }
    std::string CurrentLanguage() const override { return currentLanguage; }
    bool ExistsTranslation(std::string_view key) const override {
        return static_cast<bool>(translate) || table.find(key) != table.end();
    }
    void SetLanguage(int languageID) override { language = languageID; }
    int GetLanguageID(std::string_view name) const override {
        const auto it = languageIds.find(name);
        return it != languageIds.end() ? it->second : 0;
    }
};

}  // namespace Zundrel::Game::Localization::Testing
