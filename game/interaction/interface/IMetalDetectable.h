#pragma once

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Interaction {

class ISelectable;

// A hidden metal object that the metal detector reacts to.
class IMetalDetectable {
public:
    virtual ~IMetalDetectable() = default;
    virtual Engine::Transform* Transform() const = 0;
    virtual void SetTransform(Engine::Transform* value) = 0;
    // The selectable of its object; null when it has none.
    virtual ISelectable* selectable() const = 0;
    virtual void SetSelectable(ISelectable* value) = 0;
};

}  // namespace Zundrel::Game::Interaction
