/*
 * Answers text lookups from the world's translation tables and switches their language by id.
 * Lookups go through Translation, which treats an absent table, an absent key and an empty text
 * alike, so GetLocalizedText has one path for anything missing. That path records the key once and
 * returns it with a visible marker. The tables hold the current language; this component keeps
 * only the list of offered languages and the record of missing keys.
 */
#include "foundation/localization/LocalizationService.h"

#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/localization/RightToLeft.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::Localization {

namespace {
constexpr std::string_view kNotTranslated = " - NT -";
}  // namespace

void LocalizationService::Awake() {
    textsMissing_.clear();
    missingKeys_.clear();
}

Engine::Localization* LocalizationService::Tables() const {
    // Looked up on every call, so tables set up after the first request are still found; only the
    // error message is limited to one.
    Engine::Localization* tables = Engine::Localization::Of(world());
    if (tables == nullptr && !noTablesLogged_) {
        noTablesLogged_ = true;
        Engine::Log::Error("LocalizationService on '" + gameObject().name +
                           "': no localisation tables are set up; every text shows its key");
    }
    return tables;
}

const std::string* LocalizationService::Translation(std::string_view key) const {
    const Engine::Localization* tables = Tables();
    if (tables == nullptr) {
        return nullptr;
    }
    const std::string* text = tables->Find(key);
    return text != nullptr && !text->empty() ? text : nullptr;
}

std::string LocalizationService::GetLocalizedText(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    if (const std::string* text = Translation(key)) {
        // Not null here, because Translation found a text in these same tables.
        const Engine::Localization* tables = Engine::Localization::Of(world());
        return tables->isRightToLeft() ? Engine::FixRightToLeft(*text) : *text;
    }
    std::string missing(key);
    // The set's insert reports true only for a new key, which keeps the list free of duplicates
    // and the trace to one record per key, whatever the language.
    if (missingKeys_.insert(missing).second) {
        textsMissing_.push_back(missing);
        Engine::Trace::Record("localization", "missing", {{"key", missing}, {"language", CurrentLanguage()}});
    }
    missing += kNotTranslated;
    return missing;
}

std::string LocalizationService::CurrentLanguage() const {
    const Engine::Localization* tables = Tables();
    return tables != nullptr ? tables->currentLanguage() : std::string();
}

bool LocalizationService::ExistsTranslation(std::string_view key) const {
    return Translation(key) != nullptr;
}

void LocalizationService::SetLanguage(int languageID) {
    const Language* chosen = nullptr;
    for (const Language& language : languages) {
        if (language.languageID == languageID) {
            chosen = &language;
            // The first entry wins when two share an id.
            break;
        }
    }
    if (chosen == nullptr) {
        Engine::Log::Warning("LocalizationService.SetLanguage: no language with id " +
                             std::to_string(languageID) + " in '" + gameObject().name +
                             "'; the language stays '" + CurrentLanguage() + "'");
    } else if (Engine::Localization* tables = Tables()) {
        tables->SetLanguage(chosen->languageName);
    }
    // Raised after the tables have switched, so handlers that fetch texts again get the new
    // language.
    onChangeLanguage_.Invoke();
}

int LocalizationService::GetLanguageID(std::string_view name) const {
    for (const Language& language : languages) {
        if (language.languageName == name) {
            return language.languageID;
        }
    }
    // An unknown name gives 0, the same value as a default languageID, so callers cannot tell the
    // two apart.
    return 0;
}

}  // namespace Zundrel::Game::Localization
