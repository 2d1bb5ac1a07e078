/*
 * Provides the fakes that UI and service tests pass in place of settings, checkable events,
 * currencies and the economy. Most accessors return fixed values and most commands do nothing, so
 * a test arranges state through public fields or the few methods that store something. Events are
 * real engine events held by the fake: code under test subscribes through the accessor, and the
 * fake raises them only where a method below does so. References and pointers handed out here lead
 * into the fake itself, which therefore has to outlive its users.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/flow/interface/ICurrency.h"
#include "game/flow/interface/IEconomy.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/services/FakeAdsService.h"
#include "ui/hud/interface/IResourceItemView.h"

// Small stand-ins for the services the view framework is injected with.
namespace Zundrel::Testing {

using FakePauseController = Game::Testing::FakePauseController;

// Only the transparency matters to views; the rest stores values.
class FakeSettings final : public Data::ISettings {
public:
    // A test can assign these fields directly. The setters write only transparency, vibration,
    // difficulty, isPlaying and the two radar flags; darker, subtitles, skipIntro, quality and
    // currentLifes change only by assignment, since their setters ignore the value.
    float transparency = 0.3f;
    bool darker = false;
    bool vibration = true;
    bool subtitles = true;
    bool skipIntro = false;
    int quality = 0;
    int currentLifes = 0;
    Data::DifficultyMode difficulty = Data::DifficultyMode::Ghost;
    bool radarEnable = false;
    bool isPlaying = false;
    bool advancedRadarEnable = false;

    float SensivityValue() const override { return 20.0f; }
    void SetSensivityValue(float) override {}
    bool InvertY() const override { return false; }
    void SetInvertY(bool) override {}
    float Music() const override { return 0.5f; }
    void SetMusic(float) override {}
    float Sound() const override { return 0.5f; }
    void SetSound(float) override {}
    Data::DifficultyMode DifficultyMode() const override { return difficulty; }
    void SetDifficultyMode(Data::DifficultyMode value) override { difficulty = value; }
    bool Tutorial() const override { return false; }
    void SetTutorial(bool) override {}
    bool SkipIntro() const override { return skipIntro; }
    void SetSkipIntro(bool) override {}
    bool InteractionPreview() const override { return true; }
    void SetInteractionPreview(bool) override {}
    int Language() const override { return 0; }
    void SetLanguage(int) override {}
    // Fixed at 3 and independent of currentLifes, which starts at 0, so a test that needs a
    // certain number of lives left must set that field.
    int GameLifes() const override { return 3; }
    void SetGameLifes(int) override {}
    int StartTraps() const override { return 0; }
    void SetStartTraps(int) override {}
    int CurrentGameLifes() const override { return currentLifes; }
    void SetCurrentGameLifes(int) override {}
    bool Darker() const override { return darker; }
    void SetDarker(bool) override {}
    // Returns a reference to the stored name, so a caller that keeps it sees the new text after
    // SetPlayerName.
    const std::string& PlayerName() const override { return name_; }
    void SetPlayerName(std::string value) override { name_ = std::move(value); }
    float Transparency() const override { return transparency; }
    // Stores the value without telling anyone. Listeners hear of it only when UpdateTransparency
    // is called, so a test that changes the value while a view is live needs both calls, in this
    // order.
    void SetTransparency(float value) override { transparency = value; }
    float JoystickSize() const override { return 1.0f; }
    void SetJoystickSize(float) override {}
    bool Subtitles() const override { return subtitles; }
    void SetSubtitles(bool) override {}
    int GraphicsQuality() const override { return quality; }
    void SetGraphicsQuality(int) override {}
    // Leaves the vibration field alone; SetVibration is the call that changes it.
    void UpdateVibration(bool) override {}
    void UpdateControlHints(bool) override {}
    bool TrapSkinSelected() const override { return false; }
    void SetTrapSkinSelected(bool) override {}
    bool TrapSkinUnlocked() const override { return false; }
    void SetTrapSkinUnlocked(bool) override {}
    bool Vibration() const override { return vibration; }
    void SetVibration(bool value) override { vibration = value; }
    bool ControlHints() const override { return true; }
    void SetControlHints(bool) override {}
    bool IsPlaying() const override { return isPlaying; }
    void SetIsPlaying(bool value) override { isPlaying = value; }
    Engine::Event<>& OnUpdateTransparency() override { return onTransparency_; }
    void UpdateTransparency() override { onTransparency_.Invoke(); }
    bool RadarEnable() const override { return radarEnable; }
    void SetRadarEnable(bool value) override { radarEnable = value; }
    bool AdvancedRadarEnable() const override { return advancedRadarEnable; }
    void SetAdvancedRadarEnable(bool value) override { advancedRadarEnable = value; }
    float CameraDistanceView() const override { return 60.0f; }
    void SetCameraDistanceView(float) override {}
    void UpdateQuality() override {}

private:
    std::string name_;
    Engine::Event<> onTransparency_;
};

// Translations from a table; a key without one comes back marked, as the real service does.
using FakeLocalization = Game::Localization::Testing::FakeLocalizationService;

using FakeTimeAdapter = Utils::Testing::FakeTimeAdapter;

// Hands out a fresh token after a cancel, as the real provider does.
class FakeTokenProvider final : public Utils::Testing::FakeCancellationTokenProvider {
public:
    FakeTokenProvider() { renewWhenCancelled = true; }
};

// Keeps one achieved flag and raises an event on each call, even when the flag already has that
// value: two Achieve calls notify listeners twice.
class FakeCheckableEvent final : public CheckableEvents::ICheckableSimpleEvent {
public:
    explicit FakeCheckableEvent(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const override { return name_; }
    bool Achieved() const override { return achieved_; }
    Engine::Event<>& OnFail() override { return onFail_; }
    void Fail() override {
        // The flag changes before the event is raised, here and in Achieve, so a handler that asks
        // Achieved gets the new state.
        achieved_ = false;
        onFail_.Invoke();
    }
    Engine::Event<>& OnAchieve() override { return onAchieve_; }
    void Achieve() override {
        achieved_ = true;
        onAchieve_.Invoke();
    }

private:
    std::string name_;
    bool achieved_ = false;
    Engine::Event<> onFail_, onAchieve_;
};

// Creates events on demand and keeps one per name, so the code under test and the test itself
// reach the same object by asking for the same name.
class FakeCheckableEvents final : public CheckableEvents::ICheckableEventsProvider {
public:
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> GetCheckableEvent(
        const std::string& name) override {
        // Indexing the map adds an empty slot for an unknown name, and the check below fills it. A
        // second request for that name finds the slot filled and shares the existing event along
        // with its subscribers.
        auto& slot = events_[name];
        if (slot == nullptr) {
            slot = std::make_shared<FakeCheckableEvent>(name);
        }
        return slot;
    }
    // Can be subscribed to, but creating an event does not raise it.
    Engine::Event<const std::string&>& OnAddCheckableEvent() override { return onAdd_; }
    // Drops only the map's share. Code that still holds an event keeps it alive, but the next
    // request for that name creates a new one, not achieved and without the old subscribers.
    void Reset() override { events_.clear(); }

private:
    std::map<std::string, std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>> events_;
    Engine::Event<const std::string&> onAdd_;
};

using Services::Testing::FakeAdsService;

// A currency that only has a name and an icon.
class FakeCurrency final : public Data::Economy::ICurrency {
public:
    FakeCurrency(std::string name, Engine::AssetRef<Engine::Sprite> icon)
        : name_(std::move(name)), icon_(std::move(icon)) {}

    const std::string& SaveName() const override { return name_; }
    int ProgressAmount() const override { return 0; }
    int StartAmount() const override { return 0; }
    void Initialize() override {}
    void LoadFromDisk(int) override {}
    void Add(int) override {}
    void Spend(int) override {}
    void Refresh() override {}
    // Each accessor has its own event, so subscriptions to one are not mixed up with another. None
    // of the commands above raises them.
    Engine::Event<int>& OnAdd() override { return i0_; }
    Engine::Event<int>& OnSaveAdd() override { return i1_; }
    Engine::Event<int>& OnSpend() override { return i2_; }
    Engine::Event<int>& OnSaveSpend() override { return i3_; }
    Engine::Event<>& OnRefresh() override { return e0_; }
    Engine::Event<>& OnInitializeData() override { return e1_; }
    Engine::Event<>& OnInitialize() override { return e2_; }
    Engine::Event<>& OnSave() override { return e3_; }
    Engine::Event<int64_t>& OnSetInfiniteTimeStart() override { return l0_; }
    Engine::Event<int64_t>& OnSetInfiniteTime() override { return l1_; }
    Engine::Event<bool>& OnSetInfinite() override { return b0_; }
    Engine::Event<>& OnSetInfiniteCurrency() override { return e4_; }
    Engine::Event<>& OnAnimate() override { return e5_; }
    bool AutoSave() const override { return true; }
    void SetAutoSave(bool) override {}
    bool HasMaxAmount() const override { return false; }
    bool IsInfinite() const override { return false; }
    int64_t InfiniteTimeStart() const override { return 0; }
    int64_t InfiniteTimeToWait() const override { return 0; }
    // Goes with HasMaxAmount returning false: -1 is not a usable limit.
    int MaxAmount() const override { return -1; }
    std::shared_ptr<const Engine::Sprite> Icon() const override { return icon_; }
    void SetInfiniteCurrency(int64_t, int64_t) override {}
    void SetInfiniteState(bool) override {}
    void Animate() override {}

private:
    std::string name_;
    Engine::AssetRef<Engine::Sprite> icon_;
    Engine::Event<int> i0_, i1_, i2_, i3_;
    Engine::Event<> e0_, e1_, e2_, e3_, e4_, e5_;
    Engine::Event<int64_t> l0_, l1_;
    Engine::Event<bool> b0_;
};

// Only the currency map carries data; the commands do nothing, and HasEnoughCurrency refuses any
// amount, even zero.
class FakeEconomy final : public Data::Economy::IEconomy {
public:
    // Keeps the currency's address under its save name and does not own it, so the currency must
    // outlive this object. Adding another one with the same name replaces the first.
    void Add(FakeCurrency& currency) { currencies_[currency.SaveName()] = &currency; }

    bool HasEnoughCurrency(std::string_view, int) const override { return false; }
    void Initialize() override {}
    void RefreshAllCurrencies() override {}
    void SetAllAutoSave(bool) override {}
    void AnimateAll() override {}
    const Data::Economy::CurrencyMap& Currencies() const override { return currencies_; }

private:
    Data::Economy::CurrencyMap currencies_;
};

}  // namespace Zundrel::Testing
