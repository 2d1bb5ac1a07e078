#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/player/interface/ITrapSpawner.h"

namespace Zundrel::Game::Player {

// One character's traps: the trap it lays, its button icons and how many it has left.
class TrapSpawner final : public Engine::Component, public ITrapSpawner {
public:
    Engine::AssetRef<Engine::Template> trapTemplate;
    Engine::AssetRef<Engine::Sprite> useTrapSprite;
    Engine::AssetRef<Engine::Sprite> rechargeTrapsSprite;
    int trapAmount = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("trapTemplate", &TrapSpawner::trapTemplate);
        f.Field("useTrapSprite", &TrapSpawner::useTrapSprite);
        f.Field("rechargeTrapsSprite", &TrapSpawner::rechargeTrapsSprite);
        f.Field("trapAmount", &TrapSpawner::trapAmount);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TrapSpawner::factory);
    }

    int TrapAmount() const override { return trapAmount; }
    void SetTrapAmount(int value) override { trapAmount = value; }
    Engine::AssetRef<Engine::Sprite> UseTrapSprite() const override { return useTrapSprite; }
    Engine::AssetRef<Engine::Sprite> RechargeTrapsSprite() const override { return rechargeTrapsSprite; }
    // A trap that cannot be made (no template, a broken one) is logged and costs nothing.
    void PutTrap(Engine::Vector3 position, Engine::Quaternion rotation) override;

    Utils::IZundrelFactory* factory = nullptr;  // injected
};

}  // namespace Zundrel::Game::Player
