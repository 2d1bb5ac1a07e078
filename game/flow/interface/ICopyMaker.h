#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Utils {

// Makes a loose copy of an object (a thrown key, a falling piece).
class ICopyMaker {
public:
    virtual ~ICopyMaker() = default;
    virtual Engine::Event<>& OnCopied() = 0;
    virtual Engine::SceneObject* MakeCopy() = 0;
};

}  // namespace Zundrel::Utils
