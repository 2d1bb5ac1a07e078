#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/UiEvent.h"

namespace Zundrel::Engine {

class World;

// One language's texts by key: data/localization/<Language>.json, a data-asset file
//     { "type": "LocalizationTable", "fields": { "language": "Arabic", "rightToLeft": true,
//                                                "entries": { "menu.play": "..." } } }
class LocalizationTable : public Asset {
public:
    std::string language;
    bool rightToLeft = false;  // texts are fixed for a left-to-right renderer when shown
    std::map<std::string, std::string> entries;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("language", &LocalizationTable::language);
        f.Field("rightToLeft", &LocalizationTable::rightToLeft);
        f.Field("entries", &LocalizationTable::entries);
    }
};

// The game's texts in the current language (world.Set<Localization>(&localization)). Tables are read
// from the tables folder when first needed. A language without a readable table falls back to the
// default language, with a log line naming the file and what is wrong with it.
class Localization {
public:
    explicit Localization(std::filesystem::path tablesFolder, std::string defaultLanguage = "English");

    // The world's localisation, or null.
    static Localization* Of(const World& world);

    const std::string& currentLanguage() const { return current_; }
    const std::string& defaultLanguage() const { return default_; }
    // The languages that have a table file, sorted by name.
    std::vector<std::string> availableLanguages() const;
    // Switches language (the default one when that language has no table) and raises
    // onLanguageChanged, also when the language stays the same.
    void SetLanguage(std::string_view language);

    // The text of the key in the current language; the key itself when the table lacks it
    // (logged once per key and language).
    std::string Get(std::string_view key);
    // Like Get, fixed for display when the current language is written right to left.
    std::string GetForDisplay(std::string_view key);
    // The stored text, or null when the key is missing; nothing is logged.
    const std::string* Find(std::string_view key) const;
    bool isRightToLeft() const { return table_ != nullptr && table_->rightToLeft; }

    // Raised after every SetLanguage; localised texts refresh on it.
    UiEvent<> onLanguageChanged;

private:
    const LocalizationTable* Table(const std::string& language);
    std::filesystem::path PathOf(const std::string& language) const;

    std::filesystem::path folder_;
    std::string default_;
    std::string current_;
    const LocalizationTable* table_ = nullptr;  // of current_; null when none could be read
    std::map<std::string, LocalizationTable, std::less<>> tables_;  // read so far
    std::set<std::string, std::less<>> unreadable_;       // languages whose table failed, already logged
    std::set<std::string, std::less<>> reportedMissing_;  // "language\nkey" already logged
};

}  // namespace Zundrel::Engine
