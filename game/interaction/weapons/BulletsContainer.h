/*
 * Declares a store of bullets that is emptied in one go and mirrors its count in scene objects.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/interface/IBulletsContainer.h"

namespace Zundrel::Game::Interaction {

// Bullets stored in the world: graphic i is shown exactly while more than i bullets are stored.
class BulletsContainer : public Engine::Component, public IBulletsContainer {
public:
    // Copied into the count in Awake; changing it later leaves the current count alone.
    int startBulletsAmount = 0;
    // Unset entries are skipped but keep their index. With 3 graphics and 5 bullets all 3 show,
    // and the count stays 5.
    std::vector<Engine::Ref<Engine::SceneObject>> bulletGraphics;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("startBulletsAmount", &BulletsContainer::startBulletsAmount);
        f.Field("bulletGraphics", &BulletsContainer::bulletGraphics);
    }

    void Awake() override;

    int StartBulletsAmount() const override { return startBulletsAmount; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& BulletGraphics() const override {
        return bulletGraphics;
    }
    int BulletAmount() const override { return bulletAmount_; }
    void Deposit(int amount) override;
    // Hands over the whole count and leaves 0; a second call in a row returns 0.
    int Withdraw() override;

private:
    void UpdateGraphics();

    int bulletAmount_ = 0;
};

}  // namespace Zundrel::Game::Interaction
