#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/interface/IBone.h"
#include "game/enemy/body/interface/IRagdoll.h"

// The player's death ragdoll: rigid-body bones below this object, kinematic and hidden until a death
// hands them to physics with a push backwards and down.
class PlayerRagDoll final : public Zundrel::Engine::Component,
                            public Zundrel::Game::IA::Enemy::Abilities::IRagdoll {
public:
    static constexpr float kPush = 5.0f;

    Zundrel::Engine::Ref<Zundrel::Engine::SceneObject> eyes;
    Zundrel::Engine::Ref<Zundrel::Engine::SceneObject> ragdoll;
    std::vector<Zundrel::Engine::Ref<Zundrel::Engine::SceneObject>> legs;
    Zundrel::Engine::Vector3 startPosition{0.0f};
    Zundrel::Engine::Ref<Zundrel::Engine::SceneObject> player;
    bool addForceToRagdoll = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eyes", &PlayerRagDoll::eyes);
        f.Field("ragdoll", &PlayerRagDoll::ragdoll);
        f.Field("legs", &PlayerRagDoll::legs);
        f.Field("player", &PlayerRagDoll::player);
        f.Field("addForceToRagdoll", &PlayerRagDoll::addForceToRagdoll);
    }

    void Initialize() override;
    void RestoreRagdoll() override;
    void EnableRagdoll() override;
    void EnableRagdoll(Zundrel::DieReason reason) override;

    // The bones found at the last Initialize that still exist.
    std::vector<Zundrel::Game::Character::IBone*> Bones() const;

private:
    std::vector<Zundrel::Engine::Ref<Zundrel::Engine::Component>> bones_;
};
