#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace Zundrel::Engine::Testing {

// Runs body(reportFd) in a child process and kills it (SIGKILL: no clean-up of any kind) once it has written
// `reports` bytes to reportFd and a further delayMicroseconds have passed; with reports 0 the child kills
// itself when body returns. Waits for the child.
template <class Body>
inline void RunAndKill(int reports, useconds_t delayMicroseconds, Body body) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        body(pipeFds[1]);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    for (int got = 0; got < reports;) {
        char progress[64];
        const ssize_t n = ::read(pipeFds[0], progress, std::min<size_t>(sizeof(progress), reports - got));
        ASSERT_GT(n, 0) << "the child stopped reporting";
        got += static_cast<int>(n);
    }
    if (reports > 0) {
        ::usleep(delayMicroseconds);
        ::kill(child, SIGKILL);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child must die by the signal, status " << status;
}

}  // namespace Zundrel::Engine::Testing
