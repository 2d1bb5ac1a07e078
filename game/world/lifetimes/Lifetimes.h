#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "engine/scene/Template.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/interaction/interface/IOnCollision.h"

// Components that end a scene object's life: on a hit, after a time, at once, at the end of a game.
namespace Zundrel::Game::Environment {

// A projectile that goes on its first hit, leaving an impact effect unless it hit something with the
// given tag.
class DestroyOnCollision final : public Engine::Component {
public:
    std::string otherTag = "Rod";
    float destroyOnSeconds = 5.0f;
    Engine::AssetRef<Engine::Template> impactEffect;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("otherTag", &DestroyOnCollision::otherTag);
        f.Field("destroyOnSeconds", &DestroyOnCollision::destroyOnSeconds, Engine::kNotNegative);
        f.Field("impactEffect", &DestroyOnCollision::impactEffect);
    }

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

// The same, leaving the effect unless the other tag is one of a list.
class DestroyOnCollisionIgnoreTags final : public Engine::Component {
public:
    std::vector<std::string> ignoreTags;
    float destroyOnSeconds = 5.0f;
    Engine::AssetRef<Engine::Template> impactEffect;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ignoreTags", &DestroyOnCollisionIgnoreTags::ignoreTags);
        f.Field("destroyOnSeconds", &DestroyOnCollisionIgnoreTags::destroyOnSeconds, Engine::kNotNegative);
        f.Field("impactEffect", &DestroyOnCollisionIgnoreTags::impactEffect);
    }

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

// Goes when its body hits water fast enough.
class DestroyOnCollisionWater final : public Engine::Component, public Interaction::IOnCollision {
public:
    void DoOnCollision(const Engine::Collision& collision) override;
};

// Goes at once when it is created, before anything else on its object starts.
class DestroyOnStart final : public Engine::Component {
public:
    void Awake() override;
};

// Goes some seconds after it starts.
class DestroyOnTime final : public Engine::Component {
public:
    float timeToDestroy = 10.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("timeToDestroy", &DestroyOnTime::timeToDestroy, Engine::kNotNegative);
    }

    void Start() override;
    void DestroyGameObjectOnTime(float time);
};

// Goes some seconds after each time it is switched on.
class DestroyOnTimeAfterActive final : public Engine::Component {
public:
    float timeToDestroy = 0.5f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("timeToDestroy", &DestroyOnTimeAfterActive::timeToDestroy, Engine::kNotNegative);
    }

    void OnEnable() override;
};

// Goes when the scene data tells it the final mission is on.
class DestroyOnFinalMission final : public Engine::Component {
public:
    void SelfDestroyOnFinalMission();
};

// A marker kept for the levels that carry it; it does nothing.
class EnableOnFinalMission final : public Engine::Component {};

// A component bound to one game-loop event from its creation to its destruction.
class GameLoopBound : public Engine::Component {
public:
    IGameRestarter* gameRestarter = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GameLoopBound::gameRestarter);
    }

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual Engine::Event<>& Raiser(IGameRestarter& restarter) const = 0;
    virtual void OnRaised() = 0;

private:
    Engine::EventHandle handle_;
};

// Goes at the end of a game.
class DestroyOnEndGame final : public GameLoopBound {
protected:
    Engine::Event<>& Raiser(IGameRestarter& restarter) const override { return restarter.OnEndGame(); }
    void OnRaised() override;
};

// Goes at the end of a level (which the present game loop never raises).
class DestroyOnEndLevel final : public GameLoopBound {
protected:
    Engine::Event<>& Raiser(IGameRestarter& restarter) const override { return restarter.OnEndLevel(); }
    void OnRaised() override;
};

// Switches its object off at the end of a level.
class InactiveOnEndLevel final : public GameLoopBound {
protected:
    Engine::Event<>& Raiser(IGameRestarter& restarter) const override { return restarter.OnEndLevel(); }
    void OnRaised() override;
};

// After the first end of a level, switches its object off at every start of a level.
class InactiveOnStartLevel final : public Engine::Component {
public:
    IGameRestarter* gameRestarter = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InactiveOnStartLevel::gameRestarter);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEndLevel();
    void OnStartLevel();

    Engine::EventHandle endLevel_;
    Engine::EventHandle startLevel_;
};

}  // namespace Zundrel::Game::Environment
