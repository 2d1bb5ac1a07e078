/*
 * Wraps the crypto library's MD5 call so that callers get a plain string instead of a Result; they
 * have to test for empty to notice a failure.
 */
#include "foundation/persistence/Encrypting.h"

#include "engine/crypto/Md5.h"
#include "engine/log/Log.h"

namespace Zundrel::Data::Persistence {

std::string Encrypting::MD5(std::string_view str) {
    Engine::Result<std::string> digest = Engine::Crypto::Md5DashedHex(str);
    if (!digest) {
        Engine::Log::Error("MD5: " + digest.Error());
        return {};
    }
    return std::move(digest).Value();
}

}  // namespace Zundrel::Data::Persistence
