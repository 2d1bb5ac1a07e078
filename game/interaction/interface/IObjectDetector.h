#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

class IGrabbable;

// A trigger volume that reports objects of one kind coming into it and leaving it.
template <class T>
class IObjectDetector {
public:
    virtual ~IObjectDetector() = default;
    // Raises OnObjectDetected.
    virtual void OnDetectObject(T* t) = 0;
    // Raises OnObjectUndetected.
    virtual void OnUndetectObject(T* t) = 0;
    virtual Engine::Event<T*>& OnObjectDetected() = 0;
    virtual Engine::Event<T*>& OnObjectUndetected() = 0;
};

using IGrabbablesDetector = IObjectDetector<IGrabbable>;

}  // namespace Zundrel::Game::Interaction
