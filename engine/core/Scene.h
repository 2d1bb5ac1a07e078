#pragma once

#include <string>
#include <vector>

namespace Zundrel::Engine {

class SceneObject;

// A loaded scene: its name, build index and root objects in hierarchy order.
class Scene {
public:
    Scene(std::string sceneName, int index, std::string filePath)
        : name(std::move(sceneName)), buildIndex(index), path(std::move(filePath)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string name;
    const int buildIndex;  // -1 when not in the build list
    const std::string path;

    const std::vector<SceneObject*>& roots() const { return roots_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class World;
    friend class SceneObject;
    std::vector<SceneObject*> roots_;
    bool loaded_ = true;
};

}  // namespace Zundrel::Engine
