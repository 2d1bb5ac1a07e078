#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// A sound as data: its length drives headless timing, the file is only read by a real output.
class AudioClip : public Asset {
public:
    std::string name;     // shown in traces and logs
    float length = 0.0f;  // seconds at pitch 1
    std::string file;     // sound file relative to the data folder; empty when there is none

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &AudioClip::name);
        f.Field("length", &AudioClip::length);
        f.Field("file", &AudioClip::file);
    }
};

}  // namespace Zundrel::Engine
