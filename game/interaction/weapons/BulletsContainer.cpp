/*
 * Keeps a bullet count and refreshes the graphics after each change to it.
 */
#include "game/interaction/weapons/BulletsContainer.h"

#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction {

void BulletsContainer::Awake() {
    bulletAmount_ = startBulletsAmount;
    UpdateGraphics();
}

void BulletsContainer::Deposit(int amount) {
    // Replaces the count: Deposit(2) on 5 stored leaves 2.
    bulletAmount_ = amount;
    UpdateGraphics();
}

int BulletsContainer::Withdraw() {
    const int taken = bulletAmount_;
    bulletAmount_ = 0;
    UpdateGraphics();
    return taken;
}

void BulletsContainer::UpdateGraphics() {
    for (size_t i = 0; i < bulletGraphics.size(); ++i) {
        if (bulletGraphics[i]) {
            // Compared as int, since an unsigned comparison would turn a negative count into a
            // huge one and show everything.
            bulletGraphics[i]->SetActive(static_cast<int>(i) < bulletAmount_);
        }
    }
}

}  // namespace Zundrel::Game::Interaction
