/*
 * Turns OpenSSL's queued errors into message text and empties the queue.
 */
#include "engine/crypto/OpenSslError.h"

#include <openssl/err.h>

namespace Zundrel::Engine::Crypto::Detail {

std::string OpenSslFailure(std::string_view what) {
    std::string message(what);
    // Takes the oldest queued error; 0 means there was none, and the message stays as given.
    const unsigned long code = ERR_get_error();
    if (code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof(reason));
        message += ": ";
        message += reason;
    }
    ERR_clear_error();
    return message;
}

void ClearOpenSslErrors() {
    ERR_clear_error();
}

}  // namespace Zundrel::Engine::Crypto::Detail
