#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Zundrel::Game::Interaction::Interactables {

// A display of a hold's progress, for scene wiring.
class ProgressOnHoldTimeInteraction : public Engine::Component {
public:
    virtual void Initialize() = 0;
    // progress runs from 0 (empty) to 1 (full).
    virtual void UpdateProgress(float progress) = 0;
    virtual void OnStopUpdate() = 0;
    virtual void OnFinish() = 0;
    virtual void OnReset() = 0;
};

// A bar that slides from where it starts to an end transform as the progress grows.
class ProgressBarOnHoldTimeInteraction : public ProgressOnHoldTimeInteraction {
public:
    Engine::Ref<Engine::Image> holdingImage;
    Engine::Ref<Engine::SceneObject> progressBarTransform;
    Engine::Ref<Engine::SceneObject> endProgressBarTransform;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("holdingImage", &ProgressBarOnHoldTimeInteraction::holdingImage);
        f.Field("progressBarTransform", &ProgressBarOnHoldTimeInteraction::progressBarTransform);
        f.Field("endProgressBarTransform", &ProgressBarOnHoldTimeInteraction::endProgressBarTransform);
    }

    // Takes the bar's starting place.
    void Start() override;

    void Initialize() override {}
    void UpdateProgress(float progress) override;
    void OnStopUpdate() override {}
    // Hides the bar.
    void OnFinish() override;
    // Puts the bar back where it started.
    void OnReset() override;

    Engine::Vector3 StartProgressBarPosition() const { return startProgressBarPosition_; }

private:
    Engine::Vector3 startProgressBarPosition_{0.0f};  // world position, taken at start
};

}  // namespace Zundrel::Game::Interaction::Interactables
