#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/ITarget.h"

namespace Zundrel::Game::IA {

// Something enemies can see, catch and hit. The base answers every catch with yes and does nothing on
// catches and hits; the player's and the hunted characters' targets derive from it.
class TargetBehaviour : public Engine::Component, public virtual ITarget {
public:
    // The collider a sight ray must hit and the point it aims at.
    struct TargetColliderCheckPosition {
        Engine::Ref<Engine::Collider> Collider;
        Engine::Ref<Engine::SceneObject> CheckPosition;

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("Collider", &TargetColliderCheckPosition::Collider);
            f.Field("CheckPosition", &TargetColliderCheckPosition::CheckPosition);
        }
    };

    Engine::Ref<Engine::SceneObject> feetPos;
    TargetColliderCheckPosition targetCollidersCheckPositionFree;
    bool isVisible = true;
    int maskedToEnemiesWithLevel = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("feetPos", &TargetBehaviour::feetPos);
        f.Field("targetCollidersCheckPositionFree", &TargetBehaviour::targetCollidersCheckPositionFree);
        f.Field("IsVisible", &TargetBehaviour::isVisible);
        f.Field("MaskedToEnemiesWithLevel", &TargetBehaviour::maskedToEnemiesWithLevel);
    }

    Engine::Event<>& OnBeCatched() override { return onBeCatched_; }
    bool IsVisible() const override { return isVisible; }
    void SetIsVisible(bool value) override { isVisible = value; }
    bool Alive() const override { return alive_; }
    virtual void SetAlive(bool value) { alive_ = value; }
    int MaskedToEnemiesWithLevel() const override { return maskedToEnemiesWithLevel; }
    void SetMaskedToEnemiesWithLevel(int value) override { maskedToEnemiesWithLevel = value; }
    bool CanBeCatched(Engine::Transform& feet, Engine::Transform& eyes, Engine::Transform& catcher,
                      uint32_t layersToCheck) override;
    void OnCatch(Engine::Transform& t) override;
    void OnHit() override {}
    void FinishCatch() override {}
    Engine::Transform* CheckPosition() const override;
    Engine::Transform* FeetPosition() const override;
    Engine::Collider* Collider() const override { return targetCollidersCheckPositionFree.Collider.Get(); }

protected:
    // The catcher's feet or eyes closer than 1.5 m to this target's feet or check position.
    bool WithinCatchReach(const Engine::Transform& feet, const Engine::Transform& eyes) const;

private:
    Engine::Event<> onBeCatched_;
    bool alive_ = false;
};

}  // namespace Zundrel::Game::IA
