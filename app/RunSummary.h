#pragma once

#include <cstdint>
#include <string>

#include "engine/trace/Trace.h"

namespace Zundrel::App {

// Counts, from the run's trace, what the line at the end of a run tells: games begun, days played and
// deaths; and whether the game came back to the menu (build index 1) after a game. Registers itself for
// its lifetime.
class RunSummary final : public Engine::TraceSink {
public:
    RunSummary();
    ~RunSummary() override;
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    void Write(const Engine::TraceEvent& event) override;

    // "zundrel: 6420 frames, 1 game, 3 days, 3 deaths; trace build/demo-trace.jsonl"
    std::string Line(int64_t frames, const std::string& tracePath) const;

    int games = 0;
    int days = 0;
    int deaths = 0;
    bool backAtMenuAfterGame = false;
};

}  // namespace Zundrel::App
