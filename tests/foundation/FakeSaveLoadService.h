/*
 * Keeps saved values as text in one map and plays the store, its load side and its save side with
 * a single object. Both accessors return that object, so a value is readable as soon as it is
 * saved.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/interface/ISaveLoadService.h"

namespace Zundrel::Data::Testing {

// The preference store as a map of texts; bools are stored as 1 or 0 and read as true only for 1, like
// the real service.
class FakeSaveLoadService final : public ISaveLoadService, public ILoadService, public ISaveService {
public:
    // The transparent std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> values;

    ILoadService& LoadService() override { return *this; }
    ISaveService& SaveService() override { return *this; }

    bool HasKey(std::string_view key) const override { return values.find(key) != values.end(); }
    int LoadIntProperty(std::string_view key) const override {
        // std::stoi throws on empty text, which is what Value gives for an absent key, so HasKey
        // has to be asked first. Stored text that is no number still throws.
        return HasKey(key) ? std::stoi(Value(key)) : 0;
    }
    std::string LoadStringProperty(std::string_view key) const override { return Value(key); }
    bool LoadBoolProperty(std::string_view key) const override { return LoadIntProperty(key) == 1; }
    float LoadFloatProperty(std::string_view key) const override {
        return HasKey(key) ? std::stof(Value(key)) : 0.0f;
    }
    void DeleteKey(std::string_view key) override {
        if (auto it = values.find(key); it != values.end()) {
            values.erase(it);
        }
    }
    void SaveStringProperty(std::string_view key, std::string_view text) override {
        Set(key, std::string(text));
    }
    void SaveIntProperty(std::string_view key, int v) override { Set(key, std::to_string(v)); }
    void SaveBoolProperty(std::string_view key, bool v) override { Set(key, v ? "1" : "0"); }
    // std::to_string writes six decimals, so 0.0000001f is stored as 0.000000 and reads back as 0.
    void SaveFloatProperty(std::string_view key, float v) override { Set(key, std::to_string(v)); }

private:
    std::string Value(std::string_view key) const {
        auto it = values.find(key);
        return it != values.end() ? it->second : std::string();
    }
    void Set(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }
};

}  // namespace Zundrel::Data::Testing
