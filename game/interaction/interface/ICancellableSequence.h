#pragma once

namespace Zundrel::Game::Interaction {

// A reaction sequence that can be told to stop after the entry it is running.
class ICancellableSequence {
public:
    virtual ~ICancellableSequence() = default;

    virtual void CancelSequence() = 0;
};

}  // namespace Zundrel::Game::Interaction
