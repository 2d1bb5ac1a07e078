#pragma once

namespace Zundrel::Game::IA::Enemy::Behaviour {

// A scripted character's steps (the animation it plays when it next settles), moved on by level events.
class IProgressableBehaviour {
public:
    virtual ~IProgressableBehaviour() = default;
    // The next step, back to the first after the last.
    virtual void Progress() = 0;
    // That step; a step it does not have is ignored.
    virtual void Progress(int progressValue) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
