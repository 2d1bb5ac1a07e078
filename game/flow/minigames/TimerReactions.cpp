/*
 * Lets components follow a GameTimer: a digit display, and reactions to the begin or end of a run.
 * They subscribe in Start and unsubscribe in OnDestroy through subscribed_, which holds the timer
 * actually subscribed to, even if gameTimer is changed later. The two abstract bases do this for
 * their subclasses, which supply only the reaction.
 */
#include "game/flow/minigames/TimerReactions.h"

#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "game/interaction/interface/IResetable.h"

namespace Zundrel::Game::Timer {

namespace {

void ReportUnset(const Engine::Component& component, const char* type, const char* field) {
    Engine::Log::Error(std::string(type) + " on '" + component.gameObject().name + "': field '" + field +
                       "' is not set");
}

// The value as a decimal integer with at least `digits` digits, leading zeros added.
std::string ZeroPadded(long long value, size_t digits) {
    std::string text = std::to_string(std::llabs(value));
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    // The sign goes on after the padding and is not counted in it: -5 with three digits becomes
    // "-005", four characters.
    if (value < 0) {
        text.insert(0, 1, '-');
    }
    return text;
}

}  // namespace

void DoShowTextNumbersAlongTimer::Start() {
    GameTimer* timer = gameTimer.Get();
    if (timer == nullptr) {
        return;
    }
    // The begin handler stores the duration that UpdateTimer needs to choose between counting down
    // and counting up. UpdateTimer and ResetText are virtual, so a subclass's overrides are what
    // the events call.
    timer->OnTimerBegin.Add(this, &DoShowTextNumbersAlongTimer::InitTimer);
    timer->OnTick.Add(this, &DoShowTextNumbersAlongTimer::UpdateTimer);
    timer->OnTimerEnd.Add(this, &DoShowTextNumbersAlongTimer::ResetText);
    subscribed_ = timer;
    // Only the length of this string is used, as the minimum number of digits.
    format.append(codeLabels.size(), '0');
}

void DoShowTextNumbersAlongTimer::OnDestroy() {
    if (GameTimer* timer = subscribed_.Get()) {
        timer->OnTimerBegin.Remove(this, &DoShowTextNumbersAlongTimer::InitTimer);
        timer->OnTick.Remove(this, &DoShowTextNumbersAlongTimer::UpdateTimer);
        timer->OnTimerEnd.Remove(this, &DoShowTextNumbersAlongTimer::ResetText);
    }
}

void DoShowTextNumbersAlongTimer::UpdateTimer(float time) {
    const auto whole = [](float seconds) { return static_cast<long long>(std::trunc(seconds)); };
    // Both times are truncated before the subtraction: 90 seconds in total and 30.7 elapsed give
    // 90 - 30 = 60, where truncating the difference of 59.3 would give 59. On three labels this
    // reads "060".
    const long long value = totalTime > 0.0f ? whole(totalTime) - whole(time) : whole(time);
    const std::string text = ZeroPadded(value, format.size());
    for (size_t i = 0; i < codeLabels.size(); ++i) {
        if (Engine::Text* label = codeLabels[i].Get()) {
            // Digits are handed out from the left, so a value too long for the row loses its last
            // digits: 125 on two labels shows "12".
            label->text = i < text.size() ? std::string(1, text[i]) : std::string();
        }
    }
}

void DoShowTextNumbersAlongTimer::ResetText() {
    for (const Engine::Ref<Engine::Text>& entry : codeLabels) {
        if (Engine::Text* label = entry.Get()) {
            label->text.clear();
        }
    }
}

void OnTimerBegins::Start() {
    if (GameTimer* timer = gameTimer.Get()) {
        timer->OnTimerBegin.Add(this, &OnTimerBegins::DoOnTimerBegins);
        subscribed_ = timer;
    } else {
        ReportUnset(*this, "OnTimerBegins", "gameTimer");
    }
}

void OnTimerBegins::OnDestroy() {
    // Empty when Start found no timer or the timer was destroyed first; there is nothing to
    // unsubscribe from then.
    if (GameTimer* timer = subscribed_.Get()) {
        timer->OnTimerBegin.Remove(this, &OnTimerBegins::DoOnTimerBegins);
    }
}

void OnTimerEnds::Start() {
    if (GameTimer* timer = gameTimer.Get()) {
        timer->OnTimerEnd.Add(this, &OnTimerEnds::DoOnTimerEnds);
        subscribed_ = timer;
    } else {
        ReportUnset(*this, "OnTimerEnds", "gameTimer");
    }
}

void OnTimerEnds::OnDestroy() {
    if (GameTimer* timer = subscribed_.Get()) {
        timer->OnTimerEnd.Remove(this, &OnTimerEnds::DoOnTimerEnds);
    }
}

void SetObjectsActiveOnTimerBegins::DoOnTimerBegins(float) {
    for (const Engine::Ref<Engine::SceneObject>& entry : objects) {
        // Empty entries and destroyed objects are skipped, so the rest of the list is still
        // switched.
        if (Engine::SceneObject* object = entry.Get()) {
            object->SetActive(setActive);
        }
    }
}

void SetObjectsActiveOnTimerEnds::DoOnTimerEnds() {
    for (const Engine::Ref<Engine::SceneObject>& entry : objects) {
        if (Engine::SceneObject* object = entry.Get()) {
            object->SetActive(setActive);
        }
    }
}

void ResetGameScoreOnTimerEnds::DoOnTimerEnds() {
    if (Score::GameScore* score = gameScore.Get()) {
        score->ResetScore();
    } else {
        ReportUnset(*this, "ResetGameScoreOnTimerEnds", "gameScore");
    }
}

void ResetOnTimerEnds::DoOnTimerEnds() {
    Engine::SceneObject* object = resetable.Get();
    // Looked up at the end of each run, not kept from Start. An unset object and an object without
    // a resettable are both reported as an unset field.
    auto* target = object != nullptr ? object->GetComponent<Interaction::Resetables::IResetable>() : nullptr;
    if (target == nullptr) {
        ReportUnset(*this, "ResetOnTimerEnds", "resetable");
        return;
    }
    target->Reset();
}

}  // namespace Zundrel::Game::Timer
