#include "game/cutscenes/CutsceneTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/cutscenes/manager/CutsceneManager.h"
#include "game/cutscenes/subtitles/CutsceneSubtitles.h"
#include "game/cutscenes/timeline/Cutscene.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Cutscenes {

void RegisterCutsceneTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<Cutscene>(registry, "Cutscene");
    Engine::RegisterInjectableComponent<CutsceneSubtitles>(registry, "CutsceneSubtitles");
    Engine::RegisterInjectableComponent<CutsceneManager>(registry, "CutsceneManager");
}

}  // namespace Zundrel::Game::Cutscenes
