/*
 * Declares the views that show the player's lives: a timed lamp sequence, a three-lamp widget, and
 * a hearts-and-count widget with two companions. The types list their data through DeclareFields,
 * and the components also list their services through DeclareInjections, so a generic visitor can
 * fill them without knowing the type. In the hearts group GantryLifesWidget raises an event from
 * its OnEnable, and each companion keeps a reference to that widget and an event handle of its
 * own. The widget also carries the last lives count, which other code reads and writes through its
 * accessors.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/ILifeProgressView.h"

namespace Zundrel::Views {

// The lamp sequence of a lost life: the lamps lit for the lives already lost blink off, then one lamp
// more comes on in the next colour.
class LifeProgressView final : public View, public virtual ILifeProgressView {
public:
    using View::Hide;
    using View::Show;

    // The four times are in seconds and are declared with kNotNegative, so zero is still a legal
    // value. With these defaults the steps add up to 1.5 + 0.2 + 0.8 + 0.3 = 2.8 seconds.
    float timeBeforeSwitchOff = 1.5f;
    float switchOffTime = 0.2f;
    float timeBetweenOffAndOn = 0.8f;
    float switchOnTime = 0.3f;
    std::vector<Engine::Ref<Engine::Image>> alarmImages;
    std::vector<Engine::Ref<Engine::CanvasGroup>> alarmCanvases;
    Engine::AssetRef<Engine::Sprite> spriteLow;
    Engine::AssetRef<Engine::Sprite> spriteMedium;
    Engine::AssetRef<Engine::Sprite> spriteHigh;
    std::string audioSequence;

    template <class F>
    static void DeclareFields(F& f) {
        // This function hides the one of the same name in View, so without this call the fields of
        // the base class would be left out.
        View::DeclareFields(f);
        // The name is a string beside the member pointer, so renaming the member alone leaves the
        // declared name as it was.
        f.Field("timeBeforeSwitchOff", &LifeProgressView::timeBeforeSwitchOff, Engine::kNotNegative);
        f.Field("switchOffTime", &LifeProgressView::switchOffTime, Engine::kNotNegative);
        f.Field("timeBetweenOffAndOn", &LifeProgressView::timeBetweenOffAndOn, Engine::kNotNegative);
        f.Field("switchOnTime", &LifeProgressView::switchOnTime, Engine::kNotNegative);
        f.Field("alarmImages", &LifeProgressView::alarmImages);
        f.Field("alarmCanvases", &LifeProgressView::alarmCanvases);
        f.Field("spriteLow", &LifeProgressView::spriteLow);
        f.Field("spriteMedium", &LifeProgressView::spriteMedium);
        f.Field("spriteHigh", &LifeProgressView::spriteHigh);
        f.Field("audioSequence", &LifeProgressView::audioSequence);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        // Both services are optional and their pointers start as null, so code that uses either
        // has to cope with its absence.
        f.InjectOptional(&LifeProgressView::timeAdapter);
        f.InjectOptional(&LifeProgressView::audioProvider);
    }

    Engine::Task<> ShowLifeProgress(Engine::CancellationToken cancellationToken) override;

    Utils::ITimeAdapter* timeAdapter = nullptr;            // injected
    Game::Audio::IAudioProvider* audioProvider = nullptr;  // injected

private:
    Engine::Task<> Wait(float seconds, Engine::CancellationToken token);
    Engine::Tween FadeLamps(int count, float alpha, float seconds, bool switchOn,
                            const Engine::AssetRef<Engine::Sprite>& sprite);
};

// One lamp as a pair of images. It has no base class, so its field list needs no call to a parent.
struct AlarmData {
    Engine::Ref<Engine::Image> shineImg;
    Engine::Ref<Engine::Image> alarmImg;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shineImg", &AlarmData::shineImg);
        f.Field("alarmImg", &AlarmData::alarmImg);
    }
};

struct AlarmConfig {
    // Opaque white unless the entry sets another colour.
    Engine::Color shineColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::AssetRef<Engine::Sprite> alarm;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shineColor", &AlarmConfig::shineColor);
        f.Field("alarm", &AlarmConfig::alarm);
    }
};

// Three alarm lamps lit for the lives lost so far, coloured by the entry of configs for that count.
class LifeWidget final : public Engine::Component {
public:
    // A compile-time count, whereas the two vectors below take their length from the field data.
    // Changing this number adds no lamps to alarms and no entries to configs.
    static constexpr int kLamps = 3;

    std::vector<AlarmData> alarms;
    std::vector<AlarmConfig> configs;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("alarms", &LifeWidget::alarms);
        f.Field("configs", &LifeWidget::configs);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&LifeWidget::restarter);
        f.InjectOptional(&LifeWidget::gameProgressService);
        f.InjectOptional(&LifeWidget::settings);
    }

    void OnEnable() override;

    Game::IGameRestarter* restarter = nullptr;                               // injected
    Data::Progression::IGameProgressService* gameProgressService = nullptr;  // injected
    Data::ISettings* settings = nullptr;                                     // injected

private:
    // config is a pointer, so a caller can pass null when it has no entry to give.
    void SetLamp(int index, bool on, const AlarmConfig* config);
};

// The HUD hearts and lives count; its two companions on the same object redraw it when it is enabled.
class GantryLifesWidget final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> lifeInfoText;
    std::vector<Engine::Ref<Engine::Image>> heartIcons;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("lifeInfoText", &GantryLifesWidget::lifeInfoText);
        f.Field("heartIcons", &GantryLifesWidget::heartIcons);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&GantryLifesWidget::gameRestarter);
        f.InjectOptional(&GantryLifesWidget::settings);
    }

    // Handed out by reference, so listeners add themselves to the widget's own event and can later
    // remove their handle from the same one.
    Engine::Event<>& OnEnableEvent() { return onEnableEvent_; }
    int LastLifes() const { return lastLifes_; }
    // Only stores the number: it neither redraws anything nor raises the event.
    void SetLastLifes(int lifes) { lastLifes_ = lifes; }
    void SetLifesText(const std::string& text);

    void Awake() override;
    // Draws nothing itself. What happens on enabling depends on who has subscribed by then, so a
    // companion must have its subscription in place before this runs to take part.
    void OnEnable() override { onEnableEvent_.Invoke(); }
    void OnDestroy() override;

    Game::IGameRestarter* gameRestarter = nullptr;  // injected
    Data::ISettings* settings = nullptr;            // injected

private:
    void Initialize();

    Engine::Event<> onEnableEvent_;
    // Kept because an event's Remove takes the handle that Add returned.
    Engine::EventHandle onStartGame_;
    int lastLifes_ = 0;
};

// Greys the hearts of the lives lost.
class GantryLifesIconUpdate final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> heartIcons;
    // Dark grey at full alpha, so a heart in this colour is dimmed but not see-through.
    Engine::Color disableColor{0.3f, 0.3f, 0.3f, 1.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("heartIcons", &GantryLifesIconUpdate::heartIcons);
        f.Field("disableColor", &GantryLifesIconUpdate::disableColor);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&GantryLifesIconUpdate::settings);
    }

    void Awake() override;
    void OnDestroy() override;
    // Public and without arguments, so it can be bound to an event that carries no data, as the
    // widget's enable event does.
    void OnUpdateLifes();

    Data::ISettings* settings = nullptr;  // injected

private:
    // Not listed in DeclareFields, so no visitor fills it; it stays empty until the component sets
    // it.
    Engine::Ref<GantryLifesWidget> gantryLifesWidget_;
    Engine::EventHandle onEnable_;
};

// Plays the fade-out of the heart just lost.
class GantryLifesAnimation final : public Engine::Component {
public:
    // Separate from the icon lists of the other two components. The three are declared
    // independently, so a change in the number of hearts has to be made in each.
    std::vector<Engine::Ref<Engine::Animator>> heartAnimations;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("heartAnimations", &GantryLifesAnimation::heartAnimations);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&GantryLifesAnimation::settings);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnUpdateLifes();

    Data::ISettings* settings = nullptr;  // injected

private:
    Engine::Ref<GantryLifesWidget> gantryLifesWidget_;
    // This component's own subscription; the icon companion has a separate handle, so removing one
    // leaves the other listening.
    Engine::EventHandle onEnable_;
};

}  // namespace Zundrel::Views
