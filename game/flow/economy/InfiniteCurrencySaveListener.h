#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/DataSaverListener.h"
#include "foundation/interface/ICloudListeners.h"
#include "foundation/interface/PersistentDataParameterAssets.h"

namespace Zundrel::Data::Economy {

class Currency;

// Keeps a currency's infinite state and its two times in the persistent-data module.
class InfiniteCurrencySaveListener final : public Persistence::DataSaverListener,
                                           public Persistence::ICloudMergeListener {
public:
    void Awake() override;
    void OnDestroy() override;

    // The currency's Refresh, then its infinite state and times from the stored values.
    void Refresh() override;

    template <class F>
    static void DeclareFields(F& f) {
        DataSaverListener::DeclareFields(f);
        f.Field("isInfiniteParameter", &InfiniteCurrencySaveListener::isInfiniteParameter);
        f.Field("infiniteTimeParameter", &InfiniteCurrencySaveListener::infiniteTimeParameter);
        f.Field("infiniteTimeToWaitParameter", &InfiniteCurrencySaveListener::infiniteTimeToWaitParameter);
    }

    Engine::AssetRef<Persistence::PersistentDataParameterBoolAsset> isInfiniteParameter;
    Engine::AssetRef<Persistence::PersistentDataParameterLongAsset> infiniteTimeParameter;
    Engine::AssetRef<Persistence::PersistentDataParameterLongAsset> infiniteTimeToWaitParameter;

protected:
    void Initialized() override;
    void Save() override {}

private:
    Engine::Ref<Currency> currency_;
    Persistence::PersistentData<bool>* isInfinite_ = nullptr;     // bound at initialisation
    Persistence::PersistentData<int64_t>* timeStart_ = nullptr;   // bound at initialisation
    Persistence::PersistentData<int64_t>* timeToWait_ = nullptr;  // bound at initialisation
    Engine::EventHandle infiniteHandle_;
    Engine::EventHandle timeStartHandle_;
    Engine::EventHandle timeToWaitHandle_;
};

}  // namespace Zundrel::Data::Economy
