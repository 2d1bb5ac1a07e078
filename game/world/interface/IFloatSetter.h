#pragma once

namespace Zundrel::Game::Environment {

// A float that reactions to checkable events set on a component of their own object.
class IFloatSetter {
public:
    virtual ~IFloatSetter() = default;

    virtual void SetFloatValue(float value) = 0;
};

}  // namespace Zundrel::Game::Environment
