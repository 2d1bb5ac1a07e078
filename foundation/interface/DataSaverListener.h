#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Guarded.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/log/Log.h"
#include "foundation/interface/IPersistentDataSaver.h"
#include "foundation/interface/ISaveLoadPersistanceService.h"
#include "foundation/interface/PersistentData.h"
#include "foundation/interface/PersistentDataParameterAssets.h"

namespace Zundrel::Data::Persistence {

// The companion of a persisted component: on the saver's first OnInitialize it loads its values from the
// module (Initialized), and on every OnSave it lets the subclass write (Save) and then saves the module.
// The saver is the one a subclass sets before Awake, else the saver on the same object.
class DataSaverListener : public Engine::Component, public IPersistentDataSaverListener {
public:
    void Inject(ISaveLoadPersistanceService* service) { saveService = service; }

    void Awake() override {
        if (saver == nullptr) {
            saver = GetComponent<IPersistentDataSaver>();
        }
        if (saver == nullptr) {
            Engine::Log::Error(Describe() +
                               ": no persisted component on the object; its values are not saved");
            return;
        }
        saverObject_ = Engine::ComponentOf(saver);
        saverIsComponent_ = saverObject_.Get() != nullptr;
        initializeHandle_ = saver->OnInitialize().Add([this] { HandleInitialize(); });
        saveHandle_ = saver->OnSave().Add([this] { HandleSave(); });
    }

    void OnDestroy() override {
        const bool saverGone = saverIsComponent_ && saverObject_.Get() == nullptr;
        if (saver != nullptr && !saverGone) {
            saver->OnInitialize().Remove(initializeHandle_);
            saver->OnSave().Remove(saveHandle_);
        }
        saver = nullptr;
    }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parent", &DataSaverListener::parent);
    }

    // Editor-set; values go under this top-level parent of the module, at top level when empty.
    Engine::AssetRef<PersistentDataParameterParentAsset> parent;

protected:
    // The saver's first OnInitialize, after the parent was bound: ask the module for the values.
    virtual void Initialized() = 0;
    // The saver's OnSave, before the module is saved.
    virtual void Save() = 0;

    // The module's value named by the asset, under the bound parent; null (logged, naming the object and
    // field) when the asset is missing, there is no module, or the label holds another kind of node.
    template <class A>
    PersistentData<typename A::ValueType>* BindParameter(const Engine::AssetRef<A>& asset,
                                                         const typename A::ValueType& defaultValue,
                                                         std::string_view field) {
        if (asset == nullptr) {
            Engine::Log::Error(Describe(field) + ": no parameter asset; the value is not saved");
            return nullptr;
        }
        if (saveService == nullptr) {
            Engine::Log::Error(Describe(field) + ": no persistent-data module; the value is not saved");
            return nullptr;
        }
        auto* data = saveService->GetData(asset->parameterName, defaultValue, parentData);
        if (data == nullptr) {
            Engine::Log::Error(Describe(field) + ": the label '" + asset->parameterName +
                               "' holds another kind of value; the value is not saved");
        }
        return data;
    }

    IPersistentDataSaver* saver = nullptr;               // whose values are persisted
    ISaveLoadPersistanceService* saveService = nullptr;  // injected: the module
    PersistentDataParent* parentData = nullptr;          // bound from `parent` at initialisation

private:
    std::string Describe(std::string_view field) const {
        return Describe() + ", field '" + std::string(field) + "'";
    }
    std::string Describe() const {
        return Engine::Detail::TypeName(typeid(*this)) + " on '" + gameObject().name + "'";
    }

    void HandleInitialize() {
        saver->OnInitialize().Remove(initializeHandle_);
        if (saveService == nullptr) {
            Engine::Log::Error(Describe() +
                               ": no persistent-data module was injected; its values are not loaded");
            return;
        }
        if (parent != nullptr) {
            parentData = saveService->GetParentData(parent->parentName, nullptr);
            if (parentData == nullptr) {
                Engine::Log::Error(Describe("parent") + ": the label '" + parent->parentName +
                                   "' holds a value, not a parent; using the top level");
            }
        }
        Initialized();
    }

    void HandleSave() {
        Save();
        if (saveService != nullptr) {
            saveService->Save();
        }
    }

    Engine::Ref<Engine::Component> saverObject_;  // tells whether the saver still exists at destruction
    bool saverIsComponent_ = false;
    Engine::EventHandle initializeHandle_;
    Engine::EventHandle saveHandle_;
};

}  // namespace Zundrel::Data::Persistence
