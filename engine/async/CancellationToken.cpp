/*
 * Delivers cancellation from a source to the callbacks registered on its tokens, and from parent
 * sources to linked children. Sources, tokens and registrations share one counted state, whose
 * callback list stays sorted because ids only rise. Cancel marks the state and then runs the list;
 * meanwhile removals blank entries instead of erasing them, so indexes stay valid. A linked child
 * holds registrations on its parents and gives them up when cancelled, disposed or destroyed.
 */
#include "engine/async/CancellationToken.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

namespace Detail {

namespace {

void RunLogged(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Cancellation callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Cancellation callback failed: unknown exception");
    }
}

}  // namespace

CancellationState::~CancellationState() {
    DropLinks();
}

void CancellationState::Cancel() {
    if (canceled_ || disposed_) {
        return;
    }
    // Set before any callback runs, so a nested Cancel returns at once and a nested Register runs
    // its callback directly.
    canceled_ = true;
    // A callback may drop the last handle to this source.
    CancellationStateRef keepAlive(this);
    notifying_ = true;
    // Registering while cancelled runs at once, so the list cannot grow during this loop.
    for (size_t i = 0; i < callbacks_.size(); ++i) {
        if (!callbacks_[i].run) {
            continue;
        }
        // Taken out of the entry first, so a callback that disposes its own registration does not
        // destroy the function being executed.
        const std::function<void()> run = std::move(callbacks_[i].run);
        callbacks_[i].run = nullptr;
        RunLogged(run);
    }
    notifying_ = false;
    callbacks_.clear();
    DropLinks();
}

void CancellationState::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    DropLinks();
    // A callback may dispose the source being cancelled: the loop in Cancel then skips the blanked
    // entries and clears the list afterwards.
    if (notifying_) {
        for (Callback& callback : callbacks_) {
            callback.run = nullptr;
        }
    } else {
        callbacks_.clear();
    }
}

uint64_t CancellationState::Register(std::function<void()> callback) {
    if (canceled_) {
        RunLogged(callback);
        return 0;
    }
    if (disposed_ || !callback) {
        return 0;
    }
    // Ids start at 1, which leaves 0 free to mean that nothing was registered.
    const uint64_t id = nextId_++;
    callbacks_.push_back({id, std::move(callback)});
    return id;
}

void CancellationState::Unregister(uint64_t id) noexcept {
    // With ids 1, 3 and 4 left, a search for 2 stops at 3, and the id check below rejects it.
    const auto it =
        std::lower_bound(callbacks_.begin(), callbacks_.end(), id,
                         [](const Callback& callback, uint64_t key) { return callback.id < key; });
    if (it == callbacks_.end() || it->id != id) {
        return;
    }
    if (notifying_) {
        it->run = nullptr;
    } else {
        callbacks_.erase(it);
    }
}

bool CancellationState::IsRegistered(uint64_t id) const noexcept {
    const auto it =
        std::lower_bound(callbacks_.begin(), callbacks_.end(), id,
                         [](const Callback& callback, uint64_t key) { return callback.id < key; });
    return it != callbacks_.end() && it->id == id && it->run;
}

void CancellationState::DropLinks() noexcept {
    // Emptied before the links are disposed, since that can release the last handle to a parent
    // and destroy it with its callbacks.
    std::vector<CancellationRegistration> links = std::move(links_);
    links_.clear();
    for (CancellationRegistration& link : links) {
        link.Dispose();
    }
}

}  // namespace Detail

void CancellationRegistration::Dispose() noexcept {
    if (state_) {
        state_->Unregister(id_);
        state_ = {};
        id_ = 0;
    }
}

bool CancellationRegistration::IsRegistered() const noexcept {
    return state_ && state_->IsRegistered(id_);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException(*this);
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) {
        return {};
    }
    const uint64_t id = state_->Register(std::move(callback));
    if (id == 0) {
        return {};
    }
    return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(new Detail::CancellationState()) {}

void CancellationTokenSource::LinkTo(const CancellationToken& parent) {
    if (!parent.CanBeCanceled()) {
        return;
    }
    if (parent.IsCancellationRequested()) {
        Cancel();
        return;
    }
    // A raw pointer: the child unlinks itself from its parents before it dies.
    Detail::CancellationState* child = state_.Get();
    // When the parent fires, the child's Cancel disposes this link while the parent is still
    // notifying, so the parent's list keeps its size.
    state_->AddLink(parent.Register([child] { child->Cancel(); }));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    for (const CancellationToken& token : tokens) {
        // Given a live token and then a cancelled one, the second cancels the source, which drops
        // the first link; stopping here keeps later tokens from adding new ones.
        if (source.IsCancellationRequested()) {
            break;
        }
        source.LinkTo(token);
    }
    return source;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    for (const CancellationToken& token : tokens) {
        if (source.IsCancellationRequested()) {
            break;
        }
        source.LinkTo(token);
    }
    return source;
}

}  // namespace Zundrel::Engine
