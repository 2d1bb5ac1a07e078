/*
 * Stores the address of the caller's device in the world under its interface type.
 */
#include "engine/vibration/VibrationDevice.h"

#include "engine/core/World.h"

namespace Zundrel::Engine {

void InstallVibration(World& world, IVibrationDevice& device) {
    world.Set<IVibrationDevice>(&device);
}

}  // namespace Zundrel::Engine
