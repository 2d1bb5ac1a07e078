#pragma once

namespace Zundrel::Game::Data {

// Something that can be switched available or not.
class IAvailable {
public:
    virtual ~IAvailable() = default;

    virtual bool IsAvailable() const = 0;
    virtual void SetIsAvailable(bool value) = 0;
};

}  // namespace Zundrel::Game::Data
