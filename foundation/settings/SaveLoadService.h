#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "foundation/interface/ISaveLoadService.h"
#include "foundation/settings/PreferenceServices.h"

namespace Zundrel::Engine {
class PreferenceStore;
}  // namespace Zundrel::Engine

namespace Zundrel::Data {

// The preference-store service bound app-wide from its template. It works on the world's preference
// store (world.Set<PreferenceStore>); when the world has none it opens the default store file itself and
// registers it, so the few direct users of the store share the same file.
class SaveLoadService final : public Engine::Component, public ISaveLoadService {
public:
    SaveLoadService();
    ~SaveLoadService() override;

    ILoadService& LoadService() override;
    ISaveService& SaveService() override;

    void Awake() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("prefix", &SaveLoadService::prefix);
    }

    // Glued before every key; taken once, when the component is created.
    std::string prefix;

private:
    // Makes the reader and writer on first need (Awake, or an accessor reached before it).
    void MakeServices();
    Engine::PreferenceStore* FindOrOpenStore();

    std::unique_ptr<Data::LoadService> loadService_;
    std::unique_ptr<Data::SaveService> saveService_;
    std::unique_ptr<Engine::PreferenceStore> ownStore_;  // only when the world had no store
};

}  // namespace Zundrel::Data
