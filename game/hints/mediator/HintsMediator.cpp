/*
 * Brings up the hint catalogue, the unlock record and the hints screen, and opens that screen on
 * request. Start prepares the catalogue and the record at once and leaves the screen to a delayed
 * task. From then on showing the screen subscribes to its pages' dirty events, hiding it
 * unsubscribes, and a dirty event in between stores the record. The service half finds the screen
 * by itself through the canvas root and keeps its caller waiting until closing begins.
 */
#include "game/hints/mediator/HintsMediator.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/hints/interface/IHintModule.h"
#include "ui/framework/interface/View.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Vorn::Game::Hints {

namespace Engine = Zundrel::Engine;
using Zundrel::UI::Utilities::ViewExtensions;

namespace {
IHintsUIView* FindHintsScreen(const Zundrel::Views::ICanvasRoot* canvasRoot) {
    return canvasRoot != nullptr ? ViewExtensions::GetFirstViewOfType<IHintsUIView>(canvasRoot->GameViews())
                                 : nullptr;
}
}  // namespace

IHintsData* HintsMediator::Source() const {
    return source ? Zundrel::Scriptables::Items::Modifiable(source) : nullptr;
}

void HintsMediator::Start() {
    HintDataSaveLoadService* record = saveLoadService.Get();
    if (!source || record == nullptr) {
        return;
    }
    HintsDataAsset* catalogue = Zundrel::Scriptables::Items::Modifiable(source);
    // Order matters: Initialize builds the row lists, so it precedes handing the catalogue to the
    // record, and the record is loaded before the screen's Init marks the completed entries.
    catalogue->Initialize();
    record->Init(catalogue);
    record->Load();
    SetUpScreen().Forget();
}

Engine::Task<> HintsMediator::SetUpScreen() {
    // The screen's Init expects the scene to be up, which is not certain during Start. Real time
    // passes even while game time stands still.
    co_await Engine::DelayRealtime(Engine::Seconds(kScreenSetUpSeconds));
    IHintsUIView* view = FindHintsScreen(canvasRoot);
    if (view == nullptr) {
        co_return;
    }
    hintsView_.Reset(view);
    view->Init();
    showHandle_ = view->OnShow().Add(this, &HintsMediator::OnScreenShown);
    hideHandle_ = view->OnHide().Add(this, &HintsMediator::OnScreenHidden);
}

void HintsMediator::OnScreenShown() {
    IHintsUIView* view = hintsView_.Get();
    if (view == nullptr) {
        return;
    }
    // A show without a hide in between must not store twice per unlock.
    OnScreenHidden();
    for (IHintModule* module : view->Modules()) {
        if (module != nullptr) {
            dirty_.emplace_back(module, module->OnGetDirtyEvent().Add(this, &HintsMediator::SaveRecord));
        }
    }
}

void HintsMediator::OnScreenHidden() {
    // Safe to repeat: clearing the list turns a second call into a no-op, which OnScreenShown and
    // OnDestroy rely on. Pages that are already gone are skipped.
    for (auto& [module, handle] : dirty_) {
        if (IHintModule* m = module.Get()) {
            m->OnGetDirtyEvent().Remove(handle);
        }
    }
    dirty_.clear();
}

void HintsMediator::SaveRecord() {
    if (HintDataSaveLoadService* record = saveLoadService.Get()) {
        record->Save();
        Engine::Trace::Record("hints", "HintsRecordStored");
    }
}

void HintsMediator::OnDestroy() {
    OnScreenHidden();
    if (IHintsUIView* view = hintsView_.Get()) {
        view->OnShow().Remove(showHandle_);
        view->OnHide().Remove(hideHandle_);
    }
}

IHintsUIView* HintsService::FindScreen() const {
    return FindHintsScreen(canvasRoot);
}

Engine::Task<> HintsService::OpenHintsView(Engine::CancellationToken token) {
    Engine::Log::Info("OpenHintsView!");
    Engine::Trace::Record("hints", "OpenHintsView");
    Engine::InterfaceRef<IHintsUIView> screen(FindScreen());
    if (!screen) {
        // Nothing to wait for: a caller awaiting the close would wait for ever.
        Engine::Log::Error("HintsService: no hints screen among the canvas views; nothing to open");
        co_return;
    }
    co_await screen->Show(token);
    // The views may have changed while Show was awaited, so the screen is looked up again before
    // subscribing.
    screen.Reset(FindScreen());
    if (!screen) {
        co_return;
    }
    Engine::TaskCompletionSource<void> closing;
    // The handler owns a copy of the completion source, and completing that copy ends the task
    // awaited below.
    const Engine::EventHandle handle =
        screen->OnCloseHintsViewActionBegin().Add([closing]() mutable { closing.TrySetResult(); });
    co_await closing.GetTask();
    if (IHintsUIView* view = screen.Get()) {
        view->OnCloseHintsViewActionBegin().Remove(handle);
    }
}

}  // namespace Vorn::Game::Hints
