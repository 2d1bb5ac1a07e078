#pragma once

// The GL entry points: ES 3.0 names, which desktop GL 3.3 core also exports through the same loader.
#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace Zundrel::Engine {

// What the current context speaks: shaders are written once in the common subset and get the
// version line of the context they are compiled for.
struct GlProfile {
    bool es = true;  // false: desktop GL 3.3 core
};

// `body` with the version line (and, for ES, default precisions) in front.
inline std::string ShaderSource(const GlProfile& profile, std::string_view body) {
    std::string s = profile.es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                               : "#version 330 core\n";
    s.append(body);
    return s;
}

}  // namespace Zundrel::Engine
