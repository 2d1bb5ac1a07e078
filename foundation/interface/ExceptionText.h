#pragma once

#include <exception>
#include <string>

namespace Zundrel::Utils {

// The message of a caught failure for a log line; a stand-in for exceptions not derived from
// std::exception.
inline std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace Zundrel::Utils
