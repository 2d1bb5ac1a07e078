/*
 * Feeds one world's input state at the start of a frame. The constructor publishes the Input
 * through the world, Install hooks the system into the loop, and Run applies due script events
 * through a cursor that only moves forward, then lets the live source add its own.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace Zundrel::Engine {

InputSystem::InputSystem(World& world, InputScript script) : world_(world), script_(std::move(script)) {
    world_.Set<Input>(&input_);
}

InputSystem::~InputSystem() {
    // Clears the slot only while it still points here, so an Input that another system has set
    // since then stays in place.
    if (world_.Get<Input>() == &input_) {
        world_.Set<Input>(nullptr);
    }
}

std::unique_ptr<InputSystem> InputSystem::InstallFromFile(World& world, FrameLoop& loop,
                                                          const std::string& path) {
    auto system = std::make_unique<InputSystem>(world, InputScript::Load(path));
    system->Install(loop);
    return system;
}

void InputSystem::Install(FrameLoop& loop) {
    loop.Add(FramePhase::Input, *this);
}

void InputSystem::Run(World& world) {
    input_.BeginFrame();
    const int64_t frame = world.clock.frameCount;
    // Stops at the first event of a later frame, so the script has to be sorted: with frames 5, 2
    // the second event waits until frame 5.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        ApplyInputEvent(input_, script_.events[next_], script_.file);
        ++next_;
    }
    if (liveSource) {
        liveSource(input_);
    }
}

void RegisterInputTypes(TypeRegistry&) {}

}  // namespace Zundrel::Engine
