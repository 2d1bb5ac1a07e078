/*
 * Shows the player's remaining lives in three ways: a lamp sequence played after a lost life, a
 * row of alarm lamps, and a text with hearts. The counts are read from the game settings when a
 * display is shown or enabled or a game starts, not kept up to date in between. ShowLifeProgress
 * is a coroutine that chains waits and lamp fades. GantryLifesIconUpdate and GantryLifesAnimation
 * sit on the same object as GantryLifesWidget, listen to its enable event and write the new text
 * and count back into it.
 */
#include "ui/menus/lives/LifeViews.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/TweenTaskExtensions.h"

namespace Zundrel::Views {

namespace {

constexpr Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string LifesText(int lifes) {
    return std::to_string(std::max(lifes, 0));
}

}  // namespace

Engine::Task<> LifeProgressView::Wait(float seconds, Engine::CancellationToken token) {
    if (timeAdapter != nullptr) {
        // The adapter takes whole milliseconds: 0.25 seconds becomes 250, and a smaller fraction
        // is cut off.
        co_await timeAdapter->Delay(static_cast<int>(seconds * 1000.0f), token);
    } else {
        co_await Engine::Delay(Engine::Seconds(seconds), token);
    }
}

// Builds one sequence in which the first count lamps fade to alpha together, since Join runs them
// side by side; lamps beyond the shorter of the two lists are left out. Returns an empty tween
// when there is no tween manager.
Engine::Tween LifeProgressView::FadeLamps(int count, float alpha, float seconds, bool switchOn,
                                          const Engine::AssetRef<Engine::Sprite>& sprite) {
    Engine::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        return {};
    }
    Engine::Tween sequence = tweens->Sequence();
    const int lamps = static_cast<int>(std::min(alarmCanvases.size(), alarmImages.size()));
    for (int i = 0; i < std::min(count, lamps); ++i) {
        Engine::CanvasGroup* group = alarmCanvases[static_cast<size_t>(i)].Get();
        if (group == nullptr) {
            continue;
        }
        // The sprite goes on before the fade starts, so the lamp comes up already in its new look.
        if (switchOn) {
            group->SetEnabled(true);
            if (Engine::Image* image = alarmImages[static_cast<size_t>(i)].Get()) {
                image->SetSprite(sprite);
            }
        }
        // The closures hold a reference rather than the raw pointer, because the lamp may be
        // destroyed while the tween runs.
        Engine::Ref<Engine::CanvasGroup> lamp = group;
        sequence.Join(tweens
                          ->To([lamp] { return lamp ? lamp->alpha : 0.0f; },
                               [lamp](float a) {
                                   if (lamp) {
                                       lamp->alpha = a;
                                   }
                               },
                               alpha, seconds)
                          .SetTarget(group));
    }
    return sequence;
}

Engine::Task<> LifeProgressView::ShowLifeProgress(Engine::CancellationToken cancellationToken) {
    const int lamps = static_cast<int>(std::min(alarmCanvases.size(), alarmImages.size()));
    const int lifes = settings_ != nullptr ? settings_->CurrentGameLifes() : 0;
    // One lamp stands for each life lost: with 3 lamps and 2 lives, lost is 1, so one lamp is lit
    // at first and two at the end.
    const int lost = lamps - lifes;
    // The sequence needs a lamp to light beyond the lost ones: with no life left there is none.
    if (lost < 0 || lost >= lamps) {
        Engine::Log::Warning("LifeProgressView on '" + gameObject().name + "': " + std::to_string(lifes) +
                             " lives left for " + std::to_string(lamps) + " lamps; nothing to show");
        co_return;
    }
    // Clears every lamp first, as an earlier run leaves its lamps lit.
    for (const Engine::Ref<Engine::CanvasGroup>& group : alarmCanvases) {
        if (group) {
            group->alpha = 0.0f;
        }
    }
    // With 2 lives left the sequence goes from spriteLow to spriteMedium; with 1 left, from
    // spriteMedium to spriteHigh.
    const Engine::AssetRef<Engine::Sprite> oldSprite = lifes == 2 ? spriteLow : spriteMedium;
    const Engine::AssetRef<Engine::Sprite> newSprite = oldSprite == spriteLow ? spriteMedium : spriteHigh;
    for (int i = 0; i < lost; ++i) {
        if (Engine::CanvasGroup* group = alarmCanvases[static_cast<size_t>(i)].Get()) {
            group->alpha = 1.0f;
        }
        if (Engine::Image* image = alarmImages[static_cast<size_t>(i)].Get()) {
            image->SetSprite(oldSprite);
        }
    }
    // The view may be destroyed during a wait; the tests of self below end the sequence then.
    const Engine::Ref<Engine::Component> self = this;
    co_await Show(cancellationToken);
    if (!self) {
        co_return;
    }
    if (audioProvider != nullptr) {
        audioProvider->PlaySound(audioSequence);
    }
    co_await Wait(timeBeforeSwitchOff, cancellationToken);
    if (!self) {
        co_return;
    }
    // switchOn is false, so the old sprites stay on while the lamps fade and the empty sprite is
    // not used.
    Engine::Tween off = FadeLamps(lost, 0.0f, switchOffTime, false, {});
    co_await Utils::Extensions::DOAsync(off, cancellationToken);
    co_await Wait(timeBetweenOffAndOn, cancellationToken);
    if (!self) {
        co_return;
    }
    // Lights one lamp more than before; the range check at the top made sure that it exists.
    Engine::Tween on = FadeLamps(lost + 1, 1.0f, switchOnTime, true, newSprite);
    co_await Utils::Extensions::DOAsync(on, cancellationToken);
}

// A null config leaves colour and sprite as they are; an index past alarms is ignored, so the list
// may hold fewer than kLamps.
void LifeWidget::SetLamp(int index, bool on, const AlarmConfig* config) {
    if (index < 0 || index >= static_cast<int>(alarms.size())) {
        return;
    }
    AlarmData& alarm = alarms[static_cast<size_t>(index)];
    Engine::Image* shine = alarm.shineImg.Get();
    Engine::Image* lamp = alarm.alarmImg.Get();
    if (shine != nullptr) {
        shine->gameObject().SetActive(on);
        if (on && config != nullptr) {
            shine->color = config->shineColor;
        }
    }
    if (lamp != nullptr) {
        lamp->gameObject().SetActive(on);
        if (on && config != nullptr) {
            lamp->SetSprite(config->alarm);
        }
    }
}

void LifeWidget::OnEnable() {
    if (settings == nullptr || !settings->IsPlaying()) {
        return;
    }
    Engine::Log::Info("Current Lifes = " + std::to_string(settings->CurrentGameLifes()));
    // Goes below zero when the current count exceeds GameLifes; all lamps are then switched off.
    int lost = settings->GameLifes() - settings->CurrentGameLifes();
    if (lost < 0) {
        for (int i = 0; i < kLamps; ++i) {
            SetLamp(i, false, nullptr);
        }
        return;
    }
    // More lives lost than lamps or colours: the last lamp and the last colour stand for them all.
    lost = std::min(lost, kLamps - 1);
    const AlarmConfig* config = nullptr;
    if (!configs.empty()) {
        // A short list repeats its last entry: lost 2 with two configs uses index 1.
        config = &configs[static_cast<size_t>(std::min(lost, static_cast<int>(configs.size()) - 1))];
    }
    for (int i = 0; i < kLamps; ++i) {
        // The lamp at index lost is lit as well, so one is on even with no life lost; 2 lives left
        // of 3 light lamps 0 and 1.
        SetLamp(i, i <= lost, config);
    }
}

void GantryLifesWidget::SetLifesText(const std::string& text) {
    if (Engine::Text* label = lifeInfoText.Get()) {
        label->text = text;
    }
}

void GantryLifesWidget::Awake() {
    if (gameRestarter != nullptr) {
        onStartGame_ = gameRestarter->OnStartGame().Add([this] { Initialize(); });
    }
}

void GantryLifesWidget::OnDestroy() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartGame().Remove(onStartGame_);
    }
}

void GantryLifesWidget::Initialize() {
    const int lifes = settings != nullptr ? settings->CurrentGameLifes() : 0;
    lastLifes_ = lifes;
    for (const Engine::Ref<Engine::Image>& heart : heartIcons) {
        if (heart) {
            heart->color = kWhite;
        }
    }
    SetLifesText(std::to_string(lifes));
}

void GantryLifesIconUpdate::Awake() {
    gantryLifesWidget_ = GetComponent<GantryLifesWidget>();
    if (GantryLifesWidget* widget = gantryLifesWidget_.Get()) {
        onEnable_ = widget->OnEnableEvent().Add([this] { OnUpdateLifes(); });
    }
}

void GantryLifesIconUpdate::OnDestroy() {
    if (GantryLifesWidget* widget = gantryLifesWidget_.Get()) {
        widget->OnEnableEvent().Remove(onEnable_);
    }
}

void GantryLifesIconUpdate::OnUpdateLifes() {
    GantryLifesWidget* widget = gantryLifesWidget_.Get();
    if (widget == nullptr || settings == nullptr) {
        return;
    }
    const int lifes = settings->CurrentGameLifes();
    widget->SetLifesText(LifesText(lifes));
    for (size_t i = 0; i < heartIcons.size(); ++i) {
        if (Engine::Image* heart = heartIcons[i].Get()) {
            // With 2 lives, hearts 0 and 1 are white and the rest take disableColor.
            heart->color = static_cast<int>(i) < lifes ? kWhite : disableColor;
        }
    }
    widget->SetLastLifes(lifes);
}

void GantryLifesAnimation::Awake() {
    gantryLifesWidget_ = GetComponent<GantryLifesWidget>();
    if (GantryLifesWidget* widget = gantryLifesWidget_.Get()) {
        onEnable_ = widget->OnEnableEvent().Add([this] { OnUpdateLifes(); });
    }
}

void GantryLifesAnimation::OnDestroy() {
    if (GantryLifesWidget* widget = gantryLifesWidget_.Get()) {
        widget->OnEnableEvent().Remove(onEnable_);
    }
}

void GantryLifesAnimation::OnUpdateLifes() {
    GantryLifesWidget* widget = gantryLifesWidget_.Get();
    if (widget == nullptr || settings == nullptr) {
        return;
    }
    const int lifes = settings->CurrentGameLifes();
    widget->SetLifesText(LifesText(lifes));
    // A negative count has no heart to fade.
    if (lifes >= 0 && lifes < settings->GameLifes() && static_cast<size_t>(lifes) < heartAnimations.size()) {
        // Counting from 0, the number of lives left is the index of the heart just lost: with 2 of
        // 3 left, heart 2 fades. At full lives nothing plays.
        if (Engine::Animator* animator = heartAnimations[static_cast<size_t>(lifes)].Get()) {
            animator->Play("FadeOut");
        }
    }
    widget->SetLastLifes(lifes);
}

}  // namespace Zundrel::Views
