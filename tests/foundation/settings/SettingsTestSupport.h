#pragma once

#include "tests/engine/storage/ChildProcess.h"
#include "tests/engine/storage/TempDirectory.h"

namespace Zundrel::Data::Testing {

using Engine::Testing::TempDirectory;

// Runs body in a child process that is then killed with SIGKILL: no destructor, no flush, no clean-up.
template <class Body>
void RunAndKill(Body body) {
    Engine::Testing::RunAndKill(0, 0, [&](int) { body(); });
}

}  // namespace Zundrel::Data::Testing
