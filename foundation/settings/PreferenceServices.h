#pragma once

#include <string>
#include <string_view>

#include "foundation/interface/ISaveLoadService.h"

namespace Zundrel::Engine {
class PreferenceStore;
}  // namespace Zundrel::Engine

namespace Zundrel::Data {

// The reader handed out by SaveLoadService: prefix + name in the engine's preference store. Without a
// store every read gives the missing-key default.
class LoadService final : public ILoadService {
public:
    LoadService(Engine::PreferenceStore* store, std::string prefix);

    bool HasKey(std::string_view key) const override;
    int LoadIntProperty(std::string_view propertyName) const override;
    std::string LoadStringProperty(std::string_view propertyName) const override;
    bool LoadBoolProperty(std::string_view propertyName) const override;
    float LoadFloatProperty(std::string_view propertyName) const override;
    void DeleteKey(std::string_view key) override;

private:
    std::string Key(std::string_view name) const { return prefix_ + std::string(name); }

    Engine::PreferenceStore* store_;  // the device's store; null when none could be opened
    const std::string prefix_;        // fixed at construction
};

// The writer handed out by SaveLoadService. Writes only change the store; the frame loop's PreferenceFlush
// writes the file once at the end of the frame, atomically (a kill leaves the old file or the new one),
// so loading every setting on a first launch is one write, not one per value.
class SaveService final : public ISaveService {
public:
    SaveService(Engine::PreferenceStore* store, std::string prefix);

    void SaveStringProperty(std::string_view propertyName, std::string_view saveString) override;
    void SaveIntProperty(std::string_view propertyName, int saveInt) override;
    void SaveBoolProperty(std::string_view propertyName, bool saveBool) override;
    void SaveFloatProperty(std::string_view propertyName, float v) override;

private:
    std::string Key(std::string_view name) const { return prefix_ + std::string(name); }
    // Logs once per service when there is no store to write to.
    bool HasStore(std::string_view name);

    Engine::PreferenceStore* store_;  // the device's store; null when none could be opened
    const std::string prefix_;        // fixed at construction
    bool missingLogged_ = false;      // the missing store was reported
};

}  // namespace Zundrel::Data
