/*
 * Runs the front entry of its list to the end; later entries and the result that game returns are
 * ignored.
 */
#include "game/flow/loop/GameSelector.h"

#include "engine/log/Log.h"

namespace Zundrel::Game {

Engine::Task<bool> GameSelector::PlayGameSequence(Engine::CancellationToken token) {
    ZundrelGame* first = games.empty() ? nullptr : games.front().Get();
    if (first == nullptr) {
        Engine::Log::Error("Selection Out Of Range Of Games");
        co_return false;
    }
    co_await first->PlayGameSequence(std::move(token));
    co_return true;
}

}  // namespace Zundrel::Game
