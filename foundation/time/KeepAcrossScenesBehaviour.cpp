/*
 * Marks the component's own object on Awake to survive scene loads.
 */
#include "foundation/time/KeepAcrossScenesBehaviour.h"

#include "engine/core/World.h"

namespace Zundrel::Utils {

void KeepAcrossScenesBehaviour::Awake() {
    world().DontDestroyOnLoad(gameObject());
}

}  // namespace Zundrel::Utils
