#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/interface/IDataManager.h"
#include "foundation/persistence/CriptoSaveLoad.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/persistence/PersistentDataModule.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Data::Persistence::Testing {

inline constexpr std::string_view kTestDefaultKey = "TestBuiltInKey0123456789abcdefgh";

using Engine::Testing::ReadFile;
using Engine::Testing::WriteFile;

// The repository's tests/data/foundation folder.
inline std::filesystem::path TestData(std::string_view name) {
    return Zundrel::Testing::SourceDir() / "tests" / "data" / "foundation" / name;
}

// A fresh persistent data directory under /tmp for one test, set as the game's data directory (never the
// real home), removed afterwards.
class TempDataDirectory {
public:
    TempDataDirectory() { Engine::DataDirectory::SetOverride(folder_.Path()); }
    ~TempDataDirectory() { Engine::DataDirectory::SetOverride({}); }
    TempDataDirectory(const TempDataDirectory&) = delete;
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path operator/(std::string_view name) const { return folder_ / name; }

private:
    Engine::Testing::TempDirectory folder_;
};

// A data manager that keeps each record's JSON text in memory and counts the saves.
class MemoryDataManager final : public IDataManager {
public:
    Engine::Status Save(const ISaveRecord& dataToSave, std::string_view name) override {
        stored[std::string(name)] = dataToSave.ToJsonText();
        ++saves;
        return {};
    }
    LoadStatus Load(ISaveRecord& into, std::string_view name) override {
        const auto found = stored.find(std::string(name));
        if (found == stored.end()) {
            return LoadStatus::Missing;
        }
        if (!into.ReadJsonText(found->second, std::string(name))) {
            stored.erase(found);
            return LoadStatus::SetAside;
        }
        return LoadStatus::Loaded;
    }

    std::map<std::string, std::string> stored;  // module name -> pretty JSON
    int saves = 0;
};

// A world with one scene and a preference store, over a temporary data directory. Builds modules the way
// a scene file would: fields and injections first, then awake.
class PersistenceWorld {
public:
    PersistenceWorld() {
        CriptoSaveLoad::Shared().SetDefaultKey(kTestDefaultKey);
        preferences = std::make_unique<Engine::PreferenceStore>(dir / "preferences.json");
        world = std::make_unique<Engine::World>();
        world->Set<Engine::PreferenceStore>(preferences.get());
        scene = &world->CreateScene("Test");
        world->SetActiveScene(*scene);
    }
    ~PersistenceWorld() { world.reset(); }

    // A module named `name` on a new object, backed by `manager`.
    PersistentDataModule& AddModule(std::string_view name, IDataManager& manager) {
        Engine::SceneObject& object = world->CreateDormant("Saves " + std::string(name), nullptr, *scene);
        auto& module = object.AddComponent<PersistentDataModule>();
        module.moduleName = std::string(name);
        module.Inject(&manager);
        world->Awaken(object);
        return module;
    }

    // A module with a real back end of type B (SaveLoadDataJson, SaveLoadDataBinary, SaveLoadDataPrefsStore).
    template <class B>
    PersistentDataModule& AddModuleWith(std::string_view name) {
        Engine::SceneObject& object = world->CreateDormant("Saves " + std::string(name), nullptr, *scene);
        auto& backEnd = object.AddComponent<B>();
        auto& manager = object.AddComponent<DataManager>();
        manager.saveType = &backEnd;
        auto& module = object.AddComponent<PersistentDataModule>();
        module.moduleName = std::string(name);
        module.Inject(&manager);
        world->Awaken(object);
        return module;
    }

    // Disables (and so saves) and destroys the module's object now.
    void Remove(PersistentDataModule& module) { world->DestroyImmediate(module.gameObject()); }

    TempDataDirectory dir;
    std::unique_ptr<Engine::PreferenceStore> preferences;
    std::unique_ptr<Engine::World> world;
    Engine::Scene* scene = nullptr;
};

}  // namespace Zundrel::Data::Persistence::Testing
