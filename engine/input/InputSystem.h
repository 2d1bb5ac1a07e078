#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {

// Owns the world's Input and starts each frame (FramePhase::Input): BeginFrame, then the script's
// events of the current frame (World::clock.frameCount), then the live source, if any.
// Events of frames that passed before the system ran are applied at its first run.
class InputSystem final : public FrameSystem {
public:
    explicit InputSystem(World& world, InputScript script = {});
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The runner's one call for --input FILE: reads and checks the whole script (InputScriptError
    // names the file and line of the first bad line), makes the system and adds it to the loop.
    static std::unique_ptr<InputSystem> InstallFromFile(World& world, FrameLoop& loop,
                                                        const std::string& path);

    // Adds it to the loop's input phase (first, before the event system). As with every frame
    // system, it must outlive the loop's last Step or be removed from the loop first.
    void Install(FrameLoop& loop);
    void Run(World& world) override;

    Input& input() { return input_; }
    const InputScript& script() const { return script_; }
    // Called each frame after the script, for window events in the interactive runner.
    std::function<void(Input&)> liveSource;

private:
    World& world_;
    Input input_;
    InputScript script_;
    size_t next_ = 0;  // first script event not applied yet
};

// Registers the input module's component and asset types (it has none yet).
class TypeRegistry;
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
