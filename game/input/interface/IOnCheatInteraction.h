#pragma once

namespace Zundrel::Views::Input {

// An action a skip-interaction button runs on its object once the reward was granted; one that needs to
// wait runs on its own.
class IOnCheatInteraction {
public:
    virtual ~IOnCheatInteraction() = default;
    virtual void DoCheat() = 0;
};

}  // namespace Zundrel::Views::Input
