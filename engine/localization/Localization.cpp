/*
 * Serves texts by key in the current language, reading a language's JSON table from disk when it
 * is first needed. Table remembers both outcomes: a good table stays in the map and a failed
 * language goes into a set, so neither is read again. SetLanguage chooses the table that lookups
 * use and then notifies the listeners, while Get and GetForDisplay build on Find.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <fstream>

#include "engine/core/World.h"
#include "engine/localization/RightToLeft.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

Localization::Localization(std::filesystem::path tablesFolder, std::string defaultLanguage)
    : folder_(std::move(tablesFolder)), default_(std::move(defaultLanguage)), current_(default_) {
    onLanguageChanged.owner = "Localization.onLanguageChanged";
    // Loaded at once, so lookups work before any call to SetLanguage.
    table_ = Table(default_);
    if (table_ == nullptr) {
        Log::Error("Localization: the default language '" + default_ + "' has no table (" +
                   PathOf(default_).string() + "); texts show their keys");
    }
}

Localization* Localization::Of(const World& world) {
    return world.Get<Localization>();
}

std::filesystem::path Localization::PathOf(const std::string& language) const {
    return folder_ / (language + ".json");
}

std::vector<std::string> Localization::availableLanguages() const {
    std::vector<std::string> out;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            out.push_back(entry.path().stem().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

const LocalizationTable* Localization::Table(const std::string& language) {
    if (auto it = tables_.find(language); it != tables_.end()) {
        return &it->second;
    }
    if (language.empty() || unreadable_.count(language) != 0) {
        return nullptr;
    }
    const std::filesystem::path path = PathOf(language);
    std::ifstream in(path, std::ios::binary);
    // A file that does not open is not logged here; the constructor and SetLanguage report the
    // null result with the path.
    if (!in) {
        unreadable_.insert(language);
        return nullptr;
    }
    LocalizationTable table;
    // Whatever throws in here ends in the catch below, so a half-read table never reaches the
    // cache.
    try {
        const Json file = Json::parse(in);
        ReadContext context{path.string(), language, {}, nullptr};
        if (!file.is_object() || !file.contains("fields")) {
            context.Fail("expected { \"type\": \"LocalizationTable\", \"fields\": { ... } }");
        }
        if (file.contains("type") && file["type"] != "LocalizationTable") {
            context.field = "type";
            context.Fail("expected \"LocalizationTable\"");
        }
        ReadRecord(table, file["fields"], context);
    } catch (const std::exception& e) {
        Log::Error(std::string("Localization: cannot read the table of '") + language + "': " + e.what());
        unreadable_.insert(language);
        return nullptr;
    }
    // A table that does not state its language takes the name it was requested by.
    if (table.language.empty()) {
        table.language = language;
    }
    table.path = path.string();
    // Map nodes do not move when others are inserted, so table_ can keep this address while more
    // languages load.
    return &tables_.emplace(language, std::move(table)).first->second;
}

void Localization::SetLanguage(std::string_view language) {
    const std::string name(language);
    if (const LocalizationTable* table = Table(name)) {
        current_ = name;
        table_ = table;
    } else {
        Log::Warning("Localization: no usable table for language '" + name + "' (" + PathOf(name).string() +
                     "); using '" + default_ + "'");
        current_ = default_;
        // This can be null as well; current_ then names the default language and Get returns the
        // keys.
        table_ = Table(default_);
    }
    // Raised last, so listeners that fetch their texts again already see the new table.
    onLanguageChanged.Invoke();
}

// The result points into the cached table, so it must not be kept beyond the life of this object.
const std::string* Localization::Find(std::string_view key) const {
    if (table_ == nullptr) {
        return nullptr;
    }
    auto it = table_->entries.find(std::string(key));
    return it != table_->entries.end() ? &it->second : nullptr;
}

std::string Localization::Get(std::string_view key) {
    if (const std::string* text = Find(key)) {
        return *text;
    }
    // The newline keeps pairs apart: without it, language "A" with key "Bc" and language "AB" with
    // key "c" would share one marker.
    std::string marker = current_ + '\n' + std::string(key);
    if (reportedMissing_.insert(std::move(marker)).second) {
        Log::Warning("Localization: no text for key '" + std::string(key) + "' in '" + current_ + "'");
    }
    return std::string(key);
}

std::string Localization::GetForDisplay(std::string_view key) {
    // A missing key arrives here as its own text and is fixed like any other; a purely Latin key
    // comes back unchanged.
    std::string text = Get(key);
    return isRightToLeft() ? FixRightToLeft(text) : text;
}

}  // namespace Zundrel::Engine
