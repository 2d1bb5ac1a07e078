#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ISettings.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"
#include "game/enemy/ai/stats/EnemyDataAsset.h"

namespace Zundrel::Game::IA {

// Gives an enemy's abilities its stats for the difficulty of the current game.
class EnemyProperties : public Engine::Component, public IEnemyProperties {
public:
    Engine::AssetRef<EnemyDataAsset> dataAsset;
    Zundrel::Data::ISettings* settings = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("dataAsset", &EnemyProperties::dataAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyProperties::settings);
    }

    void Awake() override;
    const IEnemyAsset* Data() const override { return data_; }
    // The level ladder's record when the enemy has one; else the first of the asset's records for the
    // settings' difficulty. Null, logged, when the asset has none for it.
    IEnemyStats* CurrentStats() override;

private:
    const EnemyDataAsset* data_ = nullptr;
    EnemyStatsData current_;  // the record last answered
};

}  // namespace Zundrel::Game::IA
