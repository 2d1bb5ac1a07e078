#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The difficulty step of the game selection.
class IDifficultySelectionView : public virtual IGameView {
public:
    // Raised with the difficulty shown when the player confirms it.
    virtual Engine::Event<int>& OnClickStartToPlay() = 0;
};

// A page of numbered choices that answers with the one picked.
template <class T>
class IOptionSelectionView : public virtual IGameView {
public:
    virtual Engine::Task<T> ShowAndWaitAnswer(Engine::CancellationToken token) = 0;
};

class IGameSelectorView : public IOptionSelectionView<int> {};

}  // namespace Zundrel::Views
