#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/flow/interface/GameScore.h"
#include "game/flow/interface/GameTimer.h"

namespace Zundrel::Game::Timer {

// Shows a run's whole seconds digit by digit on a row of labels: the seconds left when the run has a
// duration, else the seconds elapsed; zero-padded to the number of labels, extra digits cut off.
class DoShowTextNumbersAlongTimer : public Engine::Component {
public:
    Engine::Ref<GameTimer> gameTimer;
    std::vector<Engine::Ref<Engine::Text>> codeLabels;  // one per digit, left to right
    float totalTime = 0.0f;                             // the duration of the run, set when it begins
    std::string format;                                 // one "0" per label, built at start

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameTimer", &DoShowTextNumbersAlongTimer::gameTimer);
        f.Field("codeLabels", &DoShowTextNumbersAlongTimer::codeLabels);
    }

    void Start() override;
    void OnDestroy() override;

    void InitTimer(float time) { totalTime = time; }
    virtual void UpdateTimer(float time);
    virtual void ResetText();

private:
    Engine::Ref<GameTimer> subscribed_;
};

// The base of the reactions to the start of a run.
class OnTimerBegins : public Engine::Component {
public:
    Engine::Ref<GameTimer> gameTimer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameTimer", &OnTimerBegins::gameTimer);
    }

    void Start() override;
    void OnDestroy() override;
    virtual void DoOnTimerBegins(float time) = 0;

private:
    Engine::Ref<GameTimer> subscribed_;
};

// The base of the reactions to the end of a run, by time or by cancellation.
class OnTimerEnds : public Engine::Component {
public:
    Engine::Ref<GameTimer> gameTimer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameTimer", &OnTimerEnds::gameTimer);
    }

    void Start() override;
    void OnDestroy() override;
    virtual void DoOnTimerEnds() = 0;

private:
    Engine::Ref<GameTimer> subscribed_;
};

class SetObjectsActiveOnTimerBegins final : public OnTimerBegins {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    bool setActive = true;

    template <class F>
    static void DeclareFields(F& f) {
        OnTimerBegins::DeclareFields(f);
        f.Field("objects", &SetObjectsActiveOnTimerBegins::objects);
        f.Field("setActive", &SetObjectsActiveOnTimerBegins::setActive);
    }

    void DoOnTimerBegins(float time) override;
};

class SetObjectsActiveOnTimerEnds final : public OnTimerEnds {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    bool setActive = true;

    template <class F>
    static void DeclareFields(F& f) {
        OnTimerEnds::DeclareFields(f);
        f.Field("objects", &SetObjectsActiveOnTimerEnds::objects);
        f.Field("setActive", &SetObjectsActiveOnTimerEnds::setActive);
    }

    void DoOnTimerEnds() override;
};

class ResetGameScoreOnTimerEnds final : public OnTimerEnds {
public:
    Engine::Ref<Score::GameScore> gameScore;

    template <class F>
    static void DeclareFields(F& f) {
        OnTimerEnds::DeclareFields(f);
        f.Field("gameScore", &ResetGameScoreOnTimerEnds::gameScore);
    }

    void DoOnTimerEnds() override;
};

// Puts a resettable group of objects back into its first state when a run ends.
class ResetOnTimerEnds final : public OnTimerEnds {
public:
    // The object carrying the resettable.
    Engine::Ref<Engine::SceneObject> resetable;

    template <class F>
    static void DeclareFields(F& f) {
        OnTimerEnds::DeclareFields(f);
        f.Field("resetable", &ResetOnTimerEnds::resetable);
    }

    void DoOnTimerEnds() override;
};

}  // namespace Zundrel::Game::Timer
