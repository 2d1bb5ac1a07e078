#pragma once

#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/sdk/SdkScheduler.h"

namespace Zundrel::Engine::Sdk {

// Base of the local SDK stand-ins: their answers wait on the clock and are delivered by the frame
// loop after Update, or by a test calling Update(). Installed ones must go before the World.
class SdkStandIn : public FrameSystem {
public:
    explicit SdkStandIn(const Clock& clock) : scheduler_(clock) {}
    ~SdkStandIn() override { Uninstall(); }
    SdkStandIn(const SdkStandIn&) = delete;
    SdkStandIn& operator=(const SdkStandIn&) = delete;

    void Run(World&) override { scheduler_.Update(); }
    // Delivers the answers that are due.
    void Update() { scheduler_.Update(); }
    size_t pendingAnswers() const { return scheduler_.pending(); }

    void Uninstall() {
        if (loop_ != nullptr) {
            loop_->Remove(*this);
            loop_ = nullptr;
        }
        if (world_ != nullptr) {
            clearWorld_(*world_, self_);
            world_ = nullptr;
        }
    }

protected:
    // Makes `self` the world's T (world.Get<T>()) and delivers its answers after Update each frame.
    template <class T>
    void InstallAs(T& self, World& world, FrameLoop& loop) {
        Uninstall();
        world.Set<T>(&self);
        world_ = &world;
        self_ = &self;
        clearWorld_ = [](World& w, const void* s) {
            if (w.Get<T>() == s) {
                w.Set<T>(nullptr);
            }
        };
        loop_ = &loop;
        loop.Add(FramePhase::AfterUpdate, *this);
    }

    SdkScheduler scheduler_;

private:
    FrameLoop* loop_ = nullptr;
    World* world_ = nullptr;
    const void* self_ = nullptr;
    void (*clearWorld_)(World&, const void*) = nullptr;
};

}  // namespace Zundrel::Engine::Sdk
