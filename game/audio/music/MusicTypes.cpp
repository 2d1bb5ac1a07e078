/*
 * Registers the music components with the engine's type registry under the names given as strings.
 */
#include "game/audio/music/MusicTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IMusicController.h"
#include "game/audio/music/AmbientMusicBehaviour.h"
#include "game/audio/music/AudioManagerMusicController.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayerChaseDetector.h"

namespace Zundrel::Game::Audio {

void RegisterMusicTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<AudioManagerMusicController>("AudioManagerMusicController");
    // This component declares injections, so it takes the injectable route; the interface headers
    // above define the types its header only forward-declares.
    Engine::RegisterInjectableComponent<AmbientMusicBehaviour>(registry, "AmbientMusicBehaviour");
}

}  // namespace Zundrel::Game::Audio
