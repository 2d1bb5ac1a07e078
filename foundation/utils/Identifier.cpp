/*
 * Builds the device identifier from the first id source that yields text. On first use, unique
 * passes PlatformDeviceId through FromDeviceId, which hashes it and strips the dashes, and caches
 * the result.
 */
#include "foundation/utils/Identifier.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/crypto/Md5.h"
#include "engine/log/Log.h"

namespace Zundrel::Utils {

namespace {

// A file that cannot be opened gives an empty string, which makes PlatformDeviceId try its next
// source.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) {
        std::getline(in, line);
    }
    // Stray spaces and carriage returns would change the digest: "ab 12\r" becomes "ab12".
    line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r'; }),
               line.end());
    return line;
}

}  // namespace

std::string& Identifier::Cached() {
    static std::string cached;
    return cached;
}

const std::string& Identifier::unique() {
    std::string& cached = Cached();
    // Empty means not computed yet, so a failed digest is tried again on the next call.
    if (cached.empty()) {
        cached = FromDeviceId(PlatformDeviceId());
    }
    return cached;
}

std::string Identifier::FromDeviceId(std::string_view deviceId) {
    Engine::Result<std::string> digest = Engine::Crypto::Md5DashedHex(deviceId);
    if (!digest.Ok()) {
        Engine::Log::Error("Identifier: no MD5 digest for the device id (" + digest.Error() + ")");
        return {};
    }
    std::string hex = std::move(digest).Value();
    hex.erase(std::remove(hex.begin(), hex.end(), '-'), hex.end());
    return hex;
}

std::string Identifier::PlatformDeviceId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = FirstLine(path);
        if (!id.empty()) {
            return id;
        }
    }
    std::array<char, 256> host{};
    // One byte fewer than the zeroed buffer holds is offered, so the text stays terminated even if
    // the name is cut.
    if (gethostname(host.data(), host.size() - 1) == 0 && host[0] != '\0') {
        return std::string(host.data());
    }
    return "unknown-device";
}

}  // namespace Zundrel::Utils
