#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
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

// Writes where its object stands and how it is turned to the run's trace (kind "pose", named after the
// object) every everySeconds while it has moved or turned since the last line, so a headless run shows
// the level's moving parts.
class TracePoseWhenMoved final : public Engine::Component {
public:
    float everySeconds = 0.25f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("everySeconds", &TracePoseWhenMoved::everySeconds);
    }
    void Start() override;
    void Update() override;

private:
    void Record();

    double lastAt_ = 0.0;
    Engine::Vector3 lastPosition_{0.0f};
    Engine::Quaternion lastRotation_ = glm::identity<Engine::Quaternion>();
};

// Writes what the Text on its object shows to the run's trace (kind "text", named after the object) each
// time it changes while the object is active, so a headless run shows what a screen said and in which
// language.
class TraceTextWhenChanged final : public Engine::Component {
public:
    void Update() override;

private:
    std::string last_;
};

// The runner's own components: QuitAfterFrames, LoadSceneAfterFrames, TracePoseWhenMoved,
// TraceTextWhenChanged.
void RegisterRunnerTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::App
