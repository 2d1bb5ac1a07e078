/*
 * Measures how fast pointer events find their button on a screen of several hundred UI elements,
 * and how much they allocate. One routine builds the screen, warms it up with a first round of
 * taps and then repeats the same ten events. Its two variants differ in whether the frame number
 * moves on between rounds, which separates the cost of routing from that of recomputing the hit
 * rectangles.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Zundrel::Engine {
namespace {

// A menu-like screen of 500 UI elements: 20 panels under a root canvas, each with a canvas group and
// 12 buttons (image + label), and an overlay canvas on top of part of the screen.
struct Screenful {
    World world;
    Screen screen{1920, 1080, 326.0f};
    EventSystem events{world};
    int clicks = 0;
    int elements = 0;

    Screenful() {
        world.Set<Screen>(&screen);
        SceneObject& root = MakeCanvas("Canvas", 0);
        for (int p = 0; p < 20; ++p) {
            // Two rows of ten panels, each 96 x 540, fill the left half of the screen, x from 0 to
            // 960. Panel 13 sits at (288, 540).
            SceneObject& panel = Element("panel", root, 96.0f * static_cast<float>(p % 10),
                                         p < 10 ? 0.0f : 540.0f, 96.0f, 540.0f);
            panel.AddComponent<CanvasGroup>();
            for (int b = 0; b < 12; ++b) {
                SceneObject& button =
                    Element("button", panel, 8.0f, 8.0f + 44.0f * static_cast<float>(b), 80.0f, 40.0f);
                // The listener captures this, so the struct must stay where it was built; Route
                // keeps it as a local and doesn't copy it.
                button.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
                // The label lies on top of its button, so it is taken out of hit testing and the
                // tap falls through to the button.
                Element("label", button, 4.0f, 4.0f, 72.0f, 32.0f).GetComponent<Image>()->raycastTarget =
                    false;
            }
        }
        SceneObject& overlay = MakeCanvas("Overlay", 10);
        for (int i = 0; i < 8; ++i) {
            // The badges span x = 1200 to 1670, to the right of the panels, so they add elements
            // to test without covering a tapped button.
            Element("badge", overlay, 1200.0f + 60.0f * static_cast<float>(i), 900.0f, 50.0f, 50.0f);
        }
    }
    SceneObject& MakeCanvas(const std::string& name, int order) {
        SceneObject& o = world.CreateObject(name);
        o.AddComponent<RectTransform>();
        Canvas& c = o.AddComponent<Canvas>();
        c.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        c.sortingOrder = order;
        c.Refresh();
        // Counted here and in Element, which gives 510 in all: 2 canvases, 20 panels, 240 buttons,
        // 240 labels and 8 badges.
        ++elements;
        return o;
    }
    SceneObject& Element(const std::string& name, SceneObject& parent, float x, float y, float w, float h) {
        SceneObject& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        // With anchors and pivot at zero, x and y are plain offsets from the parent's zero corner
        // and w and h are the plain size.
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.SetPivot({0.0f, 0.0f});
        rt.SetSizeDelta({w, h});
        rt.SetAnchoredPosition({x, y});
        o.AddComponent<Image>();
        ++elements;
        return o;
    }
    // Five taps (ten events) on buttons spread over the screen.
    void TenEvents() {
        for (int i = 0; i < 5; ++i) {
            // Taps every second panel, 40 units in from its side, each time 120 further along y.
            // Tap 2 is at (424, 260), inside the panel that starts at x = 384. Each tap has its
            // own pointer id, so five pointer slots are in use.
            const Vector2 p{96.0f * static_cast<float>(i * 2) + 40.0f,
                            20.0f + 120.0f * static_cast<float>(i)};
            events.PointerDown(i, p);
            events.PointerUp(i, p);
        }
    }
};

void Route(benchmark::State& state, bool newFrameEachTime) {
    Screenful ui;
    ui.TenEvents();  // warm the pointer slots and scratch lists
    // Read after the warm-up, so the first-time growth of the lists isn't charged to the events.
    const long long before = Bench::HeapAllocationCount();
    for (auto _ : state) {
        if (newFrameEachTime) {
            // No frame loop runs here, so the frame number is moved on by hand.
            ++ui.world.clock.frameCount;  // hit rectangles are recomputed once per frame
        }
        ui.TenEvents();
    }
    const long long allocated = Bench::HeapAllocationCount() - before;
    const double events = 10.0 * static_cast<double>(state.iterations());
    state.counters["elements"] = ui.elements;
    state.counters["allocs_per_event"] = static_cast<double>(allocated) / events;
    state.counters["events/s"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
    // Guards against measuring taps that hit nothing. The warm-up clicks count too, so this shows
    // that the layout and the tap points fit together, not that each tap landed.
    if (ui.clicks == 0) {
        state.SkipWithError("no button was clicked");
    }
}

void BM_RouteTenEventsSameFrame(benchmark::State& state) {
    Route(state, false);
}
void BM_RouteTenEventsNewFrame(benchmark::State& state) {
    Route(state, true);
}
BENCHMARK(BM_RouteTenEventsSameFrame);
BENCHMARK(BM_RouteTenEventsNewFrame);

}  // namespace
}  // namespace Zundrel::Engine

BENCHMARK_MAIN();
