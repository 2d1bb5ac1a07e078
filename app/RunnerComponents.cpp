/*
 * Small components that drive or observe a run from inside a scene. Two count their own updates
 * and then act through the application or the scene manager; two compare their object with what
 * they last recorded and write a trace line when it differs.
 */
#include "app/RunnerComponents.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Text.h"

namespace Zundrel::App {

using namespace Engine;

void QuitAfterFrames::Update() {
    // Counting comes before the comparison, so frames = 3 quits during the third update, and 0 or
    // 1 during the first.
    if (++seen_ >= frames) {
        Application::Quit(world(), exitCode);
    }
}

void LoadSceneAfterFrames::Update() {
    if (asked_ || ++seen_ < frames) {
        return;
    }
    // Set before the lookup, so a missing scene manager is logged once and not on every update.
    asked_ = true;
    SceneManager* scenes = world().Get<SceneManager>();
    if (scenes == nullptr) {
        Log::Error("LoadSceneAfterFrames on '" + std::string(name()) + "': no scene manager");
        return;
    }
    scenes->LoadScene(scene, additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
}

// The starting pose is only remembered, not traced; the first line waits for a change.
void TracePoseWhenMoved::Start() {
    lastPosition_ = transform().position();
    lastRotation_ = transform().rotation();
    lastAt_ = world().clock.time;
}

void TracePoseWhenMoved::Update() {
    // lastAt_ moves only when a line is written, so an object that rested longer than everySeconds
    // is traced on the first update that finds it moved.
    if (world().clock.time - lastAt_ < everySeconds) {
        return;
    }
    const Vector3 position = transform().position();
    const Quaternion rotation = transform().rotation();
    // Both tests compare with the last traced pose, so slow drift adds up until it counts. The
    // absolute value is needed because q and -q are the same rotation; the limit lets turns below
    // roughly 0.16 degrees pass as still.
    if (glm::length(position - lastPosition_) < 1e-4f &&
        std::abs(glm::dot(rotation, lastRotation_)) > 0.999999f) {
        return;
    }
    lastPosition_ = position;
    lastRotation_ = rotation;
    lastAt_ = world().clock.time;
    Record();
}

void TracePoseWhenMoved::Record() {
    const Vector3 euler = transform().eulerAngles();
    // In double, so the trace shows 272.8 rather than the float nearest to it.
    const auto tenths = [](float degrees) { return std::round(static_cast<double>(degrees) * 10.0) / 10.0; };
    Trace::Record("pose", gameObject().name,
                  {{"position", Trace::Position(lastPosition_)},
                   {"rotation", {tenths(euler.x), tenths(euler.y), tenths(euler.z)}}});
}

void TraceTextWhenChanged::Update() {
    const Text* shown = GetComponent<Text>();
    // last_ starts empty, so a text that is empty from the beginning writes no line until it shows
    // something.
    if (shown == nullptr || shown->text == last_) {
        return;
    }
    last_ = shown->text;
    Trace::Record("text", gameObject().name, {{"text", last_}});
}

void RegisterRunnerTypes(TypeRegistry& registry) {
    registry.RegisterComponent<QuitAfterFrames>("QuitAfterFrames");
    registry.RegisterComponent<LoadSceneAfterFrames>("LoadSceneAfterFrames");
    registry.RegisterComponent<TracePoseWhenMoved>("TracePoseWhenMoved");
    registry.RegisterComponent<TraceTextWhenChanged>("TraceTextWhenChanged");
}

}  // namespace Zundrel::App
