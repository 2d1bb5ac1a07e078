/*
 * Gives each object its own cancellation source, which neither copying nor assignment shares.
 */
#include "engine/async/AsyncOwner.h"

namespace Zundrel::Engine {

// lifetime_ is declared before token_, so it exists here.
AsyncOwner::AsyncOwner() : token_(lifetime_.Token()) {}

AsyncOwner::AsyncOwner(const AsyncOwner& /*other*/) : AsyncOwner() {}

AsyncOwner& AsyncOwner::operator=(const AsyncOwner& /*other*/) {
    return *this;
}

AsyncOwner::~AsyncOwner() {
    lifetime_.Cancel();
}

void AsyncOwner::CancelLifetime() {
    lifetime_.Cancel();
}

}  // namespace Zundrel::Engine
