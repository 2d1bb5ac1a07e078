#pragma once

#include <string>
#include <string_view>

namespace Zundrel::Engine::Crypto::Detail {

// "what: <first queued OpenSSL reason>", draining the thread's error queue so a later call starts clean.
std::string OpenSslFailure(std::string_view what);

// Drops errors a failed call left queued when the caller reports its own message.
void ClearOpenSslErrors();

}  // namespace Zundrel::Engine::Crypto::Detail
