#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Zundrel::App {

// Asks the application to quit once it has seen `frames` updates (placeholder scenes, smoke runs).
class QuitAfterFrames final : public Engine::Component {
public:
    int64_t frames = 1;
    int exitCode = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("frames", &QuitAfterFrames::frames);
        f.Field("exitCode", &QuitAfterFrames::exitCode);
    }
    void Update() override;

private:
    int64_t seen_ = 0;
};

// Loads another scene of the build list once it has seen `frames` updates: the placeholder
// launcher's way to the menu until the game's own launcher exists.
class LoadSceneAfterFrames final : public Engine::Component {
public:
    int64_t frames = 1;
    std::string scene;  // a scene name or path of the build list
    bool additive = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("frames", &LoadSceneAfterFrames::frames);
        f.Field("scene", &LoadSceneAfterFrames::scene);
        f.Field("additive", &LoadSceneAfterFrames::additive);
    }
    void Update() override;

private:
    int64_t seen_ = 0;
    bool asked_ = false;
};

// The runner's own components: QuitAfterFrames, LoadSceneAfterFrames.
void RegisterRunnerTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::App
