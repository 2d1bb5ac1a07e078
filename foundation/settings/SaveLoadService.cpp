/*
 * Builds one reader and one writer over a shared preference store the first time either is needed.
 * The store is the world's own if it has one, otherwise one opened here and registered with the
 * world until OnDestroy.
 */
#include "foundation/settings/SaveLoadService.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Zundrel::Data {

// Defined here because the header only declares PreferenceStore, and a unique_ptr needs the full
// type to delete it.
SaveLoadService::SaveLoadService() = default;
SaveLoadService::~SaveLoadService() = default;

void SaveLoadService::Awake() {
    MakeServices();
}

void SaveLoadService::OnDestroy() {
    // Withdraws only our own store; one that has since replaced it in the world stays registered.
    if (ownStore_ != nullptr && world().Get<Engine::PreferenceStore>() == ownStore_.get()) {
        world().Set<Engine::PreferenceStore>(nullptr);
    }
}

ILoadService& SaveLoadService::LoadService() {
    MakeServices();
    return *loadService_;
}

ISaveService& SaveLoadService::SaveService() {
    MakeServices();
    return *saveService_;
}

void SaveLoadService::MakeServices() {
    // The reader stands for both services. They are made even with a null store, so the search is
    // not repeated.
    if (loadService_ != nullptr) {
        return;
    }
    Engine::Log::Info("Init SaveLoad Service");
    Engine::PreferenceStore* store = FindOrOpenStore();
    loadService_ = std::make_unique<Data::LoadService>(store, prefix);
    saveService_ = std::make_unique<Data::SaveService>(store, prefix);
}

Engine::PreferenceStore* SaveLoadService::FindOrOpenStore() {
    if (Engine::PreferenceStore* store = world().Get<Engine::PreferenceStore>()) {
        return store;
    }
    const auto file = Engine::PreferenceStore::DefaultFile();
    if (!file.Ok()) {
        Engine::Log::Error("SaveLoadService on '" + gameObject().name +
                           "': no preference store and no data directory for one (" + file.Error() +
                           "); settings are not kept");
        return nullptr;
    }
    Engine::Log::Warning("SaveLoadService on '" + gameObject().name +
                         "': the world has no preference store; opening " + file.Value().string());
    ownStore_ = std::make_unique<Engine::PreferenceStore>(file.Value());
    world().Set<Engine::PreferenceStore>(ownStore_.get());
    return ownStore_.get();
}

}  // namespace Zundrel::Data
