#pragma once

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::IA {

// An enemy's movement on the navigation mesh.
class IEnemyWalker {
public:
    virtual ~IEnemyWalker() = default;
    // Places the enemy at once at the transform's position and rotation, warping its agent there.
    virtual void MoveToTransformInstant(Engine::Transform& target) = 0;
};

}  // namespace Zundrel::Game::IA
