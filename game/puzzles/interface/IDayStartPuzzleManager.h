#pragma once

#include "game/puzzles/interface/IFirstPuzzleManager.h"

namespace Zundrel::Game::Puzzles {

// The starting-room manager the game loop places the player with between days: the single-character
// manager and its kinds. The two-character manager is a plain IFirstPuzzleManager that the level drives
// itself, so the loop never picks it up.
class IDayStartPuzzleManager : public IFirstPuzzleManager {};

}  // namespace Zundrel::Game::Puzzles
