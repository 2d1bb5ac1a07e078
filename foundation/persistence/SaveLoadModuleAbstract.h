#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/IDataManager.h"
#include "foundation/interface/ISaveLoadModule.h"
#include "foundation/persistence/SaveRecord.h"

namespace Zundrel::Data::Persistence {

// A scene component owning one record of type T, stored through the injected data manager under its module
// name. When what is stored could not be read nor moved aside, the module never saves over it.
template <class T>
class SaveLoadModuleAbstract : public Engine::Component, public ISaveLoadModule {
public:
    void Inject(IDataManager* manager) { dataManager = manager; }

    const std::string& ModuleName() const override { return moduleName; }

    // Hands the record to the data manager; nothing without a record.
    void Save() override {
        if (!auxClass.has_value()) {
            return;
        }
        if (blocked_) {
            if (!blockLogged_) {
                blockLogged_ = true;
                Engine::Log::Error(Describe() +
                                   ": not saving, the stored record could not be read nor moved aside");
            }
            return;
        }
        if (dataManager == nullptr) {
            Engine::Log::Error(Describe() + ": no data manager was injected; not saved");
            return;
        }
        SaveRecord<T> record(*auxClass);
        (void)dataManager->Save(record, moduleName);
    }

    // The record from the back end; none when nothing usable is stored.
    void Init() override {
        auxClass.reset();
        if (dataManager == nullptr) {
            Engine::Log::Error(Describe() + ": no data manager was injected; starting empty");
            return;
        }
        T read{};
        SaveRecord<T> record(read);
        const LoadStatus status = dataManager->Load(record, moduleName);
        blocked_ = status == LoadStatus::Blocked;
        if (status == LoadStatus::Loaded) {
            auxClass = std::move(read);
        }
    }

    void Load() override { Init(); }

    virtual bool IsAuxClassInit() const { return auxClass.has_value(); }
    void SetAuxClass(T record) { auxClass = std::move(record); }
    void CreateAuxClassNewInstance() { auxClass.emplace(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("moduleName", &SaveLoadModuleAbstract::moduleName);
    }

    std::string moduleName;  // editor-set: the back end's file name or entry

protected:
    std::string Describe() const {
        return Engine::Detail::TypeName(typeid(*this)) + " '" + moduleName + "' on '" + gameObject().name +
               "'";
    }

    std::optional<T> auxClass;            // the record; none until loaded or made
    IDataManager* dataManager = nullptr;  // injected

private:
    bool blocked_ = false;      // the stored data could not be read nor moved aside
    bool blockLogged_ = false;  // the refusal to save was logged
};

}  // namespace Zundrel::Data::Persistence
