#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/DataSaverListener.h"
#include "foundation/interface/ICloudListeners.h"
#include "foundation/interface/PersistentDataParameterAssets.h"

namespace Zundrel::Data::Economy {

class Currency;

// Keeps a currency's running total in the persistent-data module. The stored total is not clamped, the
// shown amount is: spending more than held stores a negative total and shows 0.
class CurrencySaveListener final : public Persistence::DataSaverListener,
                                   public Persistence::ICloudMergeListener {
public:
    void Awake() override;
    void OnDestroy() override;

    // The currency's Refresh, then the shown amount from the stored total.
    void Refresh() override;

    template <class F>
    static void DeclareFields(F& f) {
        DataSaverListener::DeclareFields(f);
        f.Field("currencyParameter", &CurrencySaveListener::currencyParameter);
    }

    Engine::AssetRef<Persistence::PersistentDataParameterIntAsset> currencyParameter;

protected:
    // Loads the stored total (the start amount for a new player).
    void Initialized() override;
    void Save() override {}

private:
    void OnAdded(int amount);
    void OnSpent(int amount);
    // Moves the stored total by delta and shows it.
    void Change(int64_t delta);

    Engine::Ref<Currency> currency_;                     // the currency of this object
    Persistence::PersistentData<int>* total_ = nullptr;  // bound at initialisation
    Engine::EventHandle addedHandle_;
    Engine::EventHandle spentHandle_;
};

}  // namespace Zundrel::Data::Economy
