#pragma once

#include <string>

#include "engine/core/InterfaceRef.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Interaction {

// Achieves the named event; an empty name achieves nothing.
void AchieveIfNamed(CheckableEvents::ICheckableEventsProvider* provider, const std::string& eventName);

// Starts the interactable's guarded interaction under the app-wide token, not awaited; a refusal ends
// silently. Nothing when the interactable is gone.
void StartInteraction(const Engine::InterfaceRef<IInteractable>& interactable,
                      Utils::ICancellationTokenProvider* ctProvider);

}  // namespace Zundrel::Game::Interaction
