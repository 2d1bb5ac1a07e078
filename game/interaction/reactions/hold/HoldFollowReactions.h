#pragma once

#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/interaction/reactions/OnInteractionBegin.h"

namespace Zundrel::Views {
class ICanvasRoot;
}

// Objects that follow a hold's progress from its begin, in 0.2 s steps read off the HUD's hold image.
namespace Zundrel::Game::Interaction {

// Slides an object toward finalTransform as the hold fills and back to where it started when the hold
// completes or is stopped (the image's fill back at 1 or 0).
class MoveObjectOnHoldingInteractionBegin : public OnInteractionBegin {
public:
    Engine::Ref<Engine::SceneObject> objectTransform;
    Engine::Ref<Engine::SceneObject> finalTransform;
    // The hold-progress image, from the canvas root.
    Engine::Ref<Engine::Image> holdingImage;
    // True while the object follows the hold.
    bool moving = false;

    void Inject(Views::ICanvasRoot* canvasRoot);

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectTransform", &MoveObjectOnHoldingInteractionBegin::objectTransform);
        f.Field("finalTransform", &MoveObjectOnHoldingInteractionBegin::finalTransform);
    }

protected:
    void DoOnInteractionBegin() override;

private:
    Engine::Task<> Follow();
};

// Turns an object toward finalRotation as the hold fills; with resetOnComplete it turns back when the
// hold ends, otherwise it keeps the angle of the last step.
class RotateObjectOnHoldingInteractionBegin : public OnInteractionBegin {
public:
    Engine::Ref<Engine::SceneObject> objectTransform;
    // Euler degrees.
    Engine::Vector3 finalRotation{0.0f};
    bool doLocalRotation = false;
    bool resetOnComplete = false;
    Engine::Ref<Engine::Image> holdingImage;
    bool moving = false;

    void Inject(Views::ICanvasRoot* canvasRoot);

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectTransform", &RotateObjectOnHoldingInteractionBegin::objectTransform);
        f.Field("finalRotation", &RotateObjectOnHoldingInteractionBegin::finalRotation);
        f.Field("doLocalRotation", &RotateObjectOnHoldingInteractionBegin::doLocalRotation);
        f.Field("resetOnComplete", &RotateObjectOnHoldingInteractionBegin::resetOnComplete);
    }

protected:
    void DoOnInteractionBegin() override;

private:
    Engine::Task<> Follow();
};

}  // namespace Zundrel::Game::Interaction
