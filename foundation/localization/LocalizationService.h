#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "foundation/interface/ILocalizationService.h"

namespace Zundrel::Engine {
class Localization;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Localization {

// A language the game offers: its id in the settings and its name in the translation tables.
struct Language {
    int languageID = 0;
    std::string languageName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("languageID", &Language::languageID);
        f.Field("languageName", &Language::languageName);
    }
};

// The game's door to the engine's translation tables (world.Set<Engine::Localization>), bound app-wide
// from its template.
class LocalizationService final : public Engine::Component, public ILocalizationService {
public:
    void Awake() override;

    Engine::Event<>& OnChangeLanguage() override { return onChangeLanguage_; }
    std::string GetLocalizedText(std::string_view key) override;
    std::string CurrentLanguage() const override;
    bool ExistsTranslation(std::string_view key) const override;
    // An id the game does not offer leaves the language as it is (logged); the event is raised anyway.
    void SetLanguage(int languageID) override;
    int GetLanguageID(std::string_view name) const override;

    // Keys asked for without a translation, each once, in the order first asked.
    const std::vector<std::string>& textsMissing() const { return textsMissing_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("languages", &LocalizationService::languages);
    }

    std::vector<Language> languages;  // editor-set

private:
    // The world's tables; null (logged once) when none are set up.
    Engine::Localization* Tables() const;
    // The translation of a key in the current language, or null when there is none or it is empty.
    const std::string* Translation(std::string_view key) const;

    std::vector<std::string> textsMissing_;
    std::unordered_set<std::string> missingKeys_;  // the same keys, for the once-only test
    Engine::Event<> onChangeLanguage_;
    mutable bool noTablesLogged_ = false;
};

}  // namespace Zundrel::Game::Localization
