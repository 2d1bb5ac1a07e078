/*
 * Makes the capture components known to the type registry under fixed string names. The two
 * reaction bases are left out because they are abstract and can't be created.
 */
#include "game/enemy/body/capture/CaptureTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/body/capture/CaptureEffects.h"
#include "game/enemy/body/capture/RadiusCapturer.h"

namespace Zundrel::Game::IA::Capture {

void RegisterCaptureTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<Capturable>("Capturable");
    registry.RegisterComponent<RadiusCapturer>("RadiusCapturer");
    registry.RegisterComponent<StopEnemyPlayerCatcherOnCapture>("StopEnemyPlayerCatcherOnCapture");
    registry.RegisterComponent<StopEnemySeePlayerOnCapture>("StopEnemySeePlayerOnCapture");
    // Types that declare injections go through this helper instead of the plain registration; here
    // that covers the time adapter and token provider, and below the audio provider. A new
    // reaction with DeclareInjections belongs in this group.
    Engine::RegisterInjectableComponent<TrySecondCaptureOnCapture>(registry, "TrySecondCaptureOnCapture");
    registry.RegisterComponent<MoveCapturableEnemyToPositionOnCapture>(
        "MoveCapturableEnemyToPositionOnCapture");
    registry.RegisterComponent<SetNullParentOnCapture>("SetNullParentOnCapture");
    registry.RegisterComponent<DisableInteractableOnCapture>("DisableInteractableOnCapture");
    Engine::RegisterInjectableComponent<PlaySoundOnCapture>(registry, "PlaySoundOnCapture");
}

}  // namespace Zundrel::Game::IA::Capture
