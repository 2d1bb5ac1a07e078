/*
 * Tallies a run from its trace events: construction registers the object as a sink, Write sorts
 * the events it receives by kind, and Line turns the totals into text.
 */
#include "app/RunSummary.h"

namespace Zundrel::App {

namespace {

constexpr int kMenuBuildIndex = 1;

std::string Count(int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

RunSummary::RunSummary() {
    Engine::Trace::AddSink(this);
}

RunSummary::~RunSummary() {
    Engine::Trace::RemoveSink(this);
}

void RunSummary::Write(const Engine::TraceEvent& event) {
    if (event.kind == "loop" && event.name == "OnMainGameStart") {
        ++games;
    } else if (event.kind == "day" && event.name == "start") {
        ++days;
    } else if (event.kind == "death") {
        ++deaths;
    } else if (event.kind == "scene" && games > 0 && event.values.value("action", "") == "loaded" &&
               event.values.value("buildIndex", -1) == kMenuBuildIndex) {
        // A menu load before the first game does not get here, as games is still 0. An event
        // without a buildIndex reads as -1 and cannot match.
        backAtMenuAfterGame = true;
    }
}

// The frame count comes from the caller, since Write does not count frames.
std::string RunSummary::Line(int64_t frames, const std::string& tracePath) const {
    return "zundrel: " + Count(frames, "frame", "frames") + ", " + Count(games, "game", "games") + ", " +
           Count(days, "day", "days") + ", " + Count(deaths, "death", "deaths") + "; trace " +
           (tracePath.empty() ? std::string("none (--trace FILE)") : tracePath);
}

}  // namespace Zundrel::App
