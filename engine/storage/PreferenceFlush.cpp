#include "engine/storage/PreferenceFlush.h"

#include "engine/storage/PreferenceStore.h"

namespace Zundrel::Engine {

void PreferenceFlush::Install(FrameLoop& loop) {
    Uninstall();
    loop_ = &loop;
    // After the deferred destroys and scene loads, so what their Awake and OnDestroy set goes in this write.
    loop.Add(FramePhase::AfterDestroy, *this);
}

void PreferenceFlush::Uninstall() {
    if (loop_ != nullptr) {
        loop_->Remove(*this);
        loop_ = nullptr;
    }
}

void PreferenceFlush::Run(World& world) {
    // A failed write is logged by the store and stays dirty for the next frame to retry.
    if (PreferenceStore* store = world.Get<PreferenceStore>()) {
        (void)store->Flush();
    }
}

}  // namespace Zundrel::Engine
