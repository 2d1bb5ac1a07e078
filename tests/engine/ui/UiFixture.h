/*
 * Supplies the UI tests with a world, a screen, a root canvas and an event system, plus helpers to
 * build elements and send taps. Element places an object, Record attaches a Recorder to it, and
 * pointer calls on the event system then end up as strings in the fixture's trace. Tests that need
 * stacked canvases add them with MakeCanvas.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Zundrel::Engine::Testing {

// Writes every pointer event it gets to a shared trace as "<object>.<event>#<pointer>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Has to be set before the first event arrives, as Log dereferences it unchecked; Record does
    // so.
    std::vector<std::string>* trace = nullptr;
    std::vector<Vector2> dragDeltas;

    void OnPointerDown(PointerEventData& e) override { Log("down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Log("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Log("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("begindrag", e); }
    void OnDrag(PointerEventData& e) override {
        dragDeltas.push_back(e.delta);
        Log("drag", e);
    }
    void OnEndDrag(PointerEventData& e) override { Log("enddrag", e); }

private:
    void Log(const char* what, const PointerEventData& e) {
        trace->push_back(gameObject().name + "." + what + "#" + std::to_string(e.pointerId));
    }
};

// "t3": built piecewise, as GCC 12 at -O3 warns falsely about "t" + std::to_string(i).
inline std::string Named(const char* prefix, int i) {
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

// An 800x600 screen with one pixel-for-unit canvas; elements are placed by their screen rectangle.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        // The world gets the screen before the first canvas is made, since a canvas is fitted to
        // it.
        world.Set<Screen>(&screen);
        root = &MakeCanvas("Canvas", 0);
    }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
        SceneObject& o = world.CreateObject(name);
        o.AddComponent<RectTransform>();
        Canvas& c = o.AddComponent<Canvas>();
        c.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        c.sortingOrder = sortingOrder;
        // Comes last, so that the fit uses the scale mode set above.
        c.Refresh();
        return c;
    }

    // An element covering [x, x+w] x [y, y+h] on screen when its parent covers the whole screen
    // (or, below another element, relative to that element's lower-left corner).
    SceneObject& Element(const std::string& name, SceneObject& parent, float x, float y, float w, float h,
                         bool image = true) {
        SceneObject& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        // With anchors and pivot in the lower-left corners, anchored position and size are the
        // rectangle itself.
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.SetPivot({0.0f, 0.0f});
        rt.SetSizeDelta({w, h});
        rt.SetAnchoredPosition({x, y});
        // The image is what a pointer can hit; plain containers pass false.
        if (image) {
            o.AddComponent<Image>();
        }
        return o;
    }
    SceneObject& Element(const std::string& name, float x, float y, float w, float h, bool image = true) {
        return Element(name, root->gameObject(), x, y, w, h, image);
    }
    Recorder& Record(SceneObject& o) {
        auto& r = o.AddComponent<Recorder>();
        r.trace = &trace;
        return r;
    }
    void Tap(int id, Vector2 p) {
        // No move in between, so no drag starts and the pair counts as a click.
        events.PointerDown(id, p);
        events.PointerUp(id, p);
    }

    World world;
    Screen screen{800, 600, 160.0f};
    // Built from world, so it must be declared after it.
    EventSystem events{world};
    Canvas* root = nullptr;
    std::vector<std::string> trace;
};

}  // namespace Zundrel::Engine::Testing
