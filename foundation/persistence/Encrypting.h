#pragma once

#include <string>
#include <string_view>

namespace Zundrel::Data::Persistence {

class Encrypting {
public:
    // The MD5 digest (RFC 1321) of the text as ASCII (other characters count as '?'), as upper-case hex
    // pairs joined by '-' (47 characters). Empty, with an error logged, when the crypto library has no MD5.
    static std::string MD5(std::string_view str);
};

}  // namespace Zundrel::Data::Persistence
