#pragma once

#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {

// Writes the world's preference store at the end of every frame when the frame changed it, so a burst of
// settings (the first launch writes every default) costs one durable write instead of one per value. The
// store's own destructor covers the changes of the last frame on quit.
class PreferenceFlush final : public FrameSystem {
public:
    PreferenceFlush() = default;
    ~PreferenceFlush() override { Uninstall(); }
    PreferenceFlush(const PreferenceFlush&) = delete;
    PreferenceFlush& operator=(const PreferenceFlush&) = delete;

    void Install(FrameLoop& loop);
    void Uninstall();
    void Run(World& world) override;

private:
    FrameLoop* loop_ = nullptr;
};

}  // namespace Zundrel::Engine
