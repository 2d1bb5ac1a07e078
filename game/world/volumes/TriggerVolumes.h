#pragma once

#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/world/interface/IHintTrigger.h"
#include "ui/framework/interface/IShowViewCondition.h"

namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

// Trigger volumes with conditions: the player's zone detector tells a HintTrigger that the player came in or
// left; it relays to the OnTrigger gates of its object and active children, which run the enter and exit
// controllers below them, which run the consequences on their own objects. Every level asks its own
// conditions. The operations finish at once; their tasks come back completed.
namespace Zundrel::Game::Environment {

using TriggerConditions = std::optional<std::vector<Engine::Ref<Views::ShowViewCondition>>>;

// Met when absent or when every condition in it is met, asked in order up to the first unmet one.
bool TriggerConditionsMet(const TriggerConditions& conditions);

class IOnTrigger {
public:
    virtual ~IOnTrigger() = default;
    virtual Engine::Task<> DoOnTriggerEnter(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> DoOnTriggerExit(Engine::CancellationToken token) = 0;
};

class ITriggerEnterEvent {
public:
    virtual ~ITriggerEnterEvent() = default;
    virtual Engine::Task<> DoEnter(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> DoCancel(Engine::CancellationToken token) = 0;
    virtual bool CanTriggerEnter() const = 0;
};

class ITriggerExitEvent {
public:
    virtual ~ITriggerExitEvent() = default;
    virtual Engine::Task<> DoExit(Engine::CancellationToken token) = 0;
    virtual bool CanTriggerExit() const = 0;
};

class ITriggerEnterConsecuence {
public:
    virtual ~ITriggerEnterConsecuence() = default;
    virtual bool CanDoConsecuence() const = 0;
    virtual Engine::Task<> DOConsecuence(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> DOCancel(Engine::CancellationToken token) = 0;
};

class ITriggerExitConsecuence {
public:
    virtual ~ITriggerExitConsecuence() = default;
    virtual bool CanDoConsecuence() const = 0;
    virtual Engine::Task<> DOConsecuence(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> DOCancel(Engine::CancellationToken token) = 0;
};

}  // namespace Zundrel::Game::Environment

namespace Zundrel::Game::Scene {

// The volume the player's zone detector reports: relays the player's coming and going to the gates of
// its object (first) and its active children, in hierarchy order, with the app-wide token.
class HintTrigger final : public Engine::Component, public IHintTrigger {
public:
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&HintTrigger::ctProvider);
    }

    void DoOnEnterZone() override;
    void DoOnExitZone() override;
};

}  // namespace Zundrel::Game::Scene

namespace Zundrel::Game::Environment {

// Base of the gates a HintTrigger relays to.
class OnTrigger : public Engine::Component, public IOnTrigger {
public:
    virtual bool Inside() const = 0;
};

// The gate with conditions: the player counts as inside only when they held on entering. Its conditions'
// dirty events run the enter pass again (still met) or the exit pass (no longer met) while inside.
class OnTriggerEvents final : public OnTrigger {
public:
    TriggerConditions conditions;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditions", &OnTriggerEvents::conditions);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&OnTriggerEvents::ctProvider);
    }

    bool Inside() const override { return inside_; }
    Engine::Task<> DoOnTriggerEnter(Engine::CancellationToken token) override;
    Engine::Task<> DoOnTriggerExit(Engine::CancellationToken token) override;

    void Start() override;
    void OnDestroy() override;

private:
    void EnterPass(Engine::CancellationToken token);
    // Withdraws what the enter consequences opened, then runs the exit events.
    void ExitPass(Engine::CancellationToken token);
    void OnConditionsDirty();
    Engine::CancellationToken AppToken() const;

    bool inside_ = false;
    Views::ConditionDirtyHandlers dirtyHandlers_;
};

// Runs the enter consequences on its own object, in component order, each only when its own
// conditions hold.
class OnTriggerEnterController final : public Engine::Component, public ITriggerEnterEvent {
public:
    TriggerConditions conditions;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditions", &OnTriggerEnterController::conditions);
    }

    Engine::Task<> DoEnter(Engine::CancellationToken token) override;
    Engine::Task<> DoCancel(Engine::CancellationToken token) override;
    bool CanTriggerEnter() const override { return TriggerConditionsMet(conditions); }
};

// Runs the exit consequences on its own object.
class OnTriggerExitController final : public Engine::Component, public ITriggerExitEvent {
public:
    TriggerConditions conditions;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditions", &OnTriggerExitController::conditions);
    }

    Engine::Task<> DoExit(Engine::CancellationToken token) override;
    // Offered for symmetry; the passes never call it.
    Engine::Task<> DoCancel(Engine::CancellationToken token);
    bool CanTriggerExit() const override { return TriggerConditionsMet(conditions); }
};

class TriggerEnterConsecuence : public Engine::Component, public ITriggerEnterConsecuence {
public:
    TriggerConditions conditions;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditions", &TriggerEnterConsecuence::conditions);
    }

    bool CanDoConsecuence() const override { return TriggerConditionsMet(conditions); }
};

class TriggerExitConsecuence : public Engine::Component, public ITriggerExitConsecuence {
public:
    TriggerConditions conditions;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditions", &TriggerExitConsecuence::conditions);
    }

    bool CanDoConsecuence() const override { return TriggerConditionsMet(conditions); }
};

}  // namespace Zundrel::Game::Environment
