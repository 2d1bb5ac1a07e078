/*
 * Reads and writes single preference values in a PreferenceStore under prefixed keys. A value
 * comes back only if the reader and the writer were given the same store and prefix. The store may
 * be null: reads then give defaults, while the writer drops values after logging one error.
 */
#include "foundation/settings/PreferenceServices.h"

#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Zundrel::Data {

LoadService::LoadService(Engine::PreferenceStore* store, std::string prefix)
    : store_(store), prefix_(std::move(prefix)) {}

bool LoadService::HasKey(std::string_view key) const {
    return store_ != nullptr && store_->HasKey(Key(key));
}

// A stored 0 and a missing key look the same here; HasKey tells them apart.
int LoadService::LoadIntProperty(std::string_view propertyName) const {
    return store_ != nullptr ? store_->GetInt(Key(propertyName), 0) : 0;
}

std::string LoadService::LoadStringProperty(std::string_view propertyName) const {
    return store_ != nullptr ? store_->GetString(Key(propertyName), "") : std::string();
}

bool LoadService::LoadBoolProperty(std::string_view propertyName) const {
    // Booleans are kept as integers and only exactly 1 is true, so a stored 2 or a missing key
    // gives false.
    return LoadIntProperty(propertyName) == 1;
}

float LoadService::LoadFloatProperty(std::string_view propertyName) const {
    return store_ != nullptr ? store_->GetFloat(Key(propertyName), 0.0f) : 0.0f;
}

void LoadService::DeleteKey(std::string_view key) {
    if (store_ == nullptr) {
        return;
    }
    store_->DeleteKey(Key(key));
}

SaveService::SaveService(Engine::PreferenceStore* store, std::string prefix)
    : store_(store), prefix_(std::move(prefix)) {}

// Every write asks this first. The flag keeps a run of saves without a store down to one error,
// which names only the first key lost.
bool SaveService::HasStore(std::string_view name) {
    if (store_ != nullptr) {
        return true;
    }
    if (!missingLogged_) {
        missingLogged_ = true;
        Engine::Log::Error("SaveService: no preference store is open; '" + Key(name) +
                           "' and later values are not saved");
    }
    return false;
}

void SaveService::SaveStringProperty(std::string_view propertyName, std::string_view saveString) {
    if (HasStore(propertyName)) {
        store_->SetString(Key(propertyName), saveString);
    }
}

void SaveService::SaveIntProperty(std::string_view propertyName, int saveInt) {
    if (HasStore(propertyName)) {
        store_->SetInt(Key(propertyName), saveInt);
    }
}

void SaveService::SaveBoolProperty(std::string_view propertyName, bool saveBool) {
    // Writes the 1 that LoadBoolProperty compares with. The store check happens inside
    // SaveIntProperty.
    SaveIntProperty(propertyName, saveBool ? 1 : 0);
}

void SaveService::SaveFloatProperty(std::string_view propertyName, float v) {
    if (HasStore(propertyName)) {
        store_->SetFloat(Key(propertyName), v);
    }
}

}  // namespace Zundrel::Data
