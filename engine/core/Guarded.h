#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"

namespace Zundrel::Engine::Detail {

// A readable C++ type name for log lines.
std::string TypeName(const std::type_info& type);

// Logs an exception that escaped a component callback, naming the callback, type and object.
void ReportCallbackFailure(const Component& c, const char* callback, const char* what);

// Runs one component callback; an exception is logged and the frame goes on.
template <class Fn>
inline void Guarded(const Component& c, const char* callback, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportCallbackFailure(c, callback, e.what());
    } catch (...) {
        ReportCallbackFailure(c, callback, "unknown exception");
    }
}

}  // namespace Zundrel::Engine::Detail
