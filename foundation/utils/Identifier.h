#pragma once

#include <string>
#include <string_view>

namespace Zundrel::Utils {

// The device's identifier: the MD5 of the platform's device id as 32 upper-case hex digits, computed once
// per run.
class Identifier {
public:
    static const std::string& unique();

    // The identifier of a device id (MD5 of its ASCII text, dashes removed); empty when no digest is
    // available.
    static std::string FromDeviceId(std::string_view deviceId);
    // The platform's device id: the machine id of the system, else the host name, else "unknown-device".
    static std::string PlatformDeviceId();

private:
    static std::string& Cached();
};

}  // namespace Zundrel::Utils
