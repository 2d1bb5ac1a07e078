/*
 * Slides a bar along the line from its position at Start to the end object, hides it on finish and
 * moves it back on reset.
 */
#include "game/interaction/interactables/hold/ProgressOnHoldTimeInteraction.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction::Interactables {

void ProgressBarOnHoldTimeInteraction::Start() {
    if (Engine::SceneObject* bar = progressBarTransform.Get()) {
        startProgressBarPosition_ = bar->transform().position();
    }
}

void ProgressBarOnHoldTimeInteraction::UpdateProgress(float progress) {
    Engine::SceneObject* bar = progressBarTransform.Get();
    Engine::SceneObject* end = endProgressBarTransform.Get();
    if (bar == nullptr || end == nullptr) {
        return;
    }
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // Linear between the fixed start and the end's current position: from x 2 to x 6, a progress
    // of 0.25 gives 3. The clamp holds 1.5 at the end point.
    bar->transform().SetPosition(startProgressBarPosition_ +
                                 (end->transform().position() - startProgressBarPosition_) * t);
}

void ProgressBarOnHoldTimeInteraction::OnFinish() {
    if (Engine::SceneObject* bar = progressBarTransform.Get()) {
        bar->SetActive(false);
    }
}

void ProgressBarOnHoldTimeInteraction::OnReset() {
    if (Engine::SceneObject* bar = progressBarTransform.Get()) {
        bar->transform().SetPosition(startProgressBarPosition_);
    }
}

}  // namespace Zundrel::Game::Interaction::Interactables
