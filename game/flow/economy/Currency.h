#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "engine/ui/UiAssets.h"
#include "game/flow/interface/ICurrency.h"

namespace Zundrel::Data::Economy {

// A soft currency held by a scene component. The shown amount is clamped to 0 .. the maximum; the save
// listener keeps the unclamped running total. A game adds the concrete kinds (Added, Spent).
class Currency : public Engine::Component, public ICurrency {
public:
    Engine::Event<int>& OnAdd() override { return onAdd_; }
    Engine::Event<int>& OnSaveAdd() override { return onSaveAdd_; }
    Engine::Event<int>& OnSpend() override { return onSpend_; }
    Engine::Event<int>& OnSaveSpend() override { return onSaveSpend_; }
    Engine::Event<>& OnRefresh() override { return onRefresh_; }
    Engine::Event<>& OnAnimate() override { return onAnimate_; }
    Engine::Event<bool>& OnSetInfinite() override { return onSetInfinite_; }
    Engine::Event<int64_t>& OnSetInfiniteTimeStart() override { return onSetInfiniteTimeStart_; }
    Engine::Event<int64_t>& OnSetInfiniteTime() override { return onSetInfiniteTime_; }
    Engine::Event<>& OnInitializeData() override { return onInitializeData_; }
    Engine::Event<>& OnInitialize() override { return onInitialize_; }
    Engine::Event<>& OnSave() override { return onSave_; }
    Engine::Event<>& OnSetInfiniteCurrency() override { return onSetInfiniteCurrency_; }

    const std::string& SaveName() const override { return currencyName; }
    int ProgressAmount() const override { return currencyAmount; }
    // Clamps to 0 .. the maximum (no maximum when it is 0 or less).
    void SetProgressAmount(int value);
    int StartAmount() const override { return startCurrencyAmount; }
    void Initialize() override { onInitialize_.Invoke(); }
    void LoadFromDisk(int amount) override { currencyAmount = amount; }
    void Add(int amount) override;
    // Costs nothing while infinite; Spent is called either way.
    void Spend(int amount) override;
    // Add(0), then OnRefresh: stores the amount again.
    void Refresh() override;

    bool AutoSave() const override { return autoSave; }
    void SetAutoSave(bool value) override { autoSave = value; }
    bool HasMaxAmount() const override { return maxCurrency > 0; }
    int MaxAmount() const override { return maxCurrency; }
    std::shared_ptr<const Engine::Sprite> Icon() const override { return icon; }

    bool IsInfinite() const override { return isInfinite; }
    void SetIsInfinite(bool value);
    int64_t InfiniteTimeStart() const override { return infiniteTimeStart; }
    void SetInfiniteTimeStart(int64_t value);
    int64_t InfiniteTimeToWait() const override { return infiniteTimeToWait; }
    void SetInfiniteTimeToWait(int64_t value);
    void SetInfiniteCurrency(int64_t startTime, int64_t timeToWait) override;
    void SetInfiniteState(bool state) override;
    void Animate() override { onAnimate_.Invoke(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("maxCurrency", &Currency::maxCurrency);
        f.Field("startCurrencyAmount", &Currency::startCurrencyAmount);
        f.Field("currencyName", &Currency::currencyName);
        f.Field("icon", &Currency::icon);
    }

    int maxCurrency = -1;                   // editor-set; 0 or less: no maximum
    int startCurrencyAmount = 0;            // editor-set: a new player's amount
    std::string currencyName;               // editor-set: the save name
    Engine::AssetRef<Engine::Sprite> icon;  // editor-set

protected:
    // The end of every Add.
    virtual void Added(int amount) = 0;
    // The end of every Spend, also of an infinite currency.
    virtual void Spent(int amount) = 0;

    int currencyAmount = 0;
    bool autoSave = true;  // whether Add and Spend raise OnAdd and OnSpend
    bool isInfinite = false;
    int64_t infiniteTimeStart = 0;   // stored and returned unchanged
    int64_t infiniteTimeToWait = 0;  // stored and returned unchanged

private:
    Engine::Event<int> onAdd_;
    Engine::Event<int> onSaveAdd_;
    Engine::Event<int> onSpend_;
    Engine::Event<int> onSaveSpend_;
    Engine::Event<> onRefresh_;
    Engine::Event<> onAnimate_;
    Engine::Event<bool> onSetInfinite_;
    Engine::Event<int64_t> onSetInfiniteTimeStart_;
    Engine::Event<int64_t> onSetInfiniteTime_;
    Engine::Event<> onInitializeData_;  // nothing raises it
    Engine::Event<> onInitialize_;
    Engine::Event<> onSave_;
    Engine::Event<> onSetInfiniteCurrency_;
};

// a + b, held at the ends of int instead of overflowing.
int SaturatingAdd(int a, int64_t b);

}  // namespace Zundrel::Data::Economy
