/*
 * Tests queue input, advance the application in frames of 1/60 s and then read the scene.
 * UiFixture owns the application and builds the canvas in its constructor, so a test hangs its own
 * objects under canvasObject and calls Step to let queued input take effect. RecordingPainter is
 * separate from it: passed as a UiPainter, it stores draw calls in order for a test to inspect.
 */
#pragma once
// A headless UI on the virtual clock: an application, input, a 540 × 960 screen, a canvas
// and an event system; a painter that records what is drawn.

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"

namespace Vk::Test {

struct RecordingPainter : Engine::UiPainter {
    // The kind decides which fields carry data: corners for Poly, whose rect stays empty,
    // borderScale for Slice, text and style for Text.
    struct Item {
        enum Kind { Quad, Poly, Slice, Text } kind;
        Engine::Rect rect;
        Engine::Color color;
        std::string text;
        Engine::TextStyle style;
        std::vector<Engine::Vec2> corners;
        float borderScale = 0;
    };
    std::vector<Item> items;
    int clips = 0, maxClipDepth = 0, depth = 0;

    void Quad(const Engine::Rect& r, const Engine::Texture2D*, const Engine::Rect&,
              Engine::Color c) override {
        // The braces fill Item in declaration order, here and in the three other drawing methods,
        // so a field moved there affects all four.
        items.push_back({Item::Quad, r, c, {}, {}, {}, 0});
    }
    void Quad(const Engine::Vec2 corners[4], const Engine::Texture2D*, const Engine::Rect&,
              Engine::Color c) override {
        items.push_back({Item::Poly, {}, c, {}, {}, {corners, corners + 4}, 0});
    }
    void NineSlice(const Engine::Rect& r, const Engine::Texture2D*, const Engine::Rect&, Engine::SliceBorder,
                   float s, Engine::Color c, bool) override {
        items.push_back({Item::Slice, r, c, {}, {}, {}, s});
    }
    void Text(const Engine::Rect& box, std::string_view t, const Engine::TextStyle& st) override {
        items.push_back({Item::Text, box, st.color, std::string(t), st, {}, 0});
    }
    void PushClip(const Engine::Rect&) override {
        ++clips;
        // Push, push, pop, push gives clips 3, maxClipDepth 2 and depth 1; balanced calls bring
        // depth back to 0.
        maxClipDepth = std::max(maxClipDepth, ++depth);
    }
    void PopClip() override { --depth; }
};

struct UiFixture {
    Engine::Application app;
    // Built from app, so it has to stay declared after it.
    Engine::InputSystem input{app, {540, 960}};
    Engine::SceneObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;

    explicit UiFixture(Engine::Vec2 screen = {540, 960}) {
        Engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The input system starts at 540 × 960 whatever size is asked for; this queued event tells
        // it the requested one.
        input.Queue(Engine::InputEvent::ResizeTo(screen));
        Engine::World::BuildScope scope(app.GetWorld());
        canvasObject = &app.GetWorld().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Engine::Canvas>();
        app.GetWorld().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    }
    // The screen size is static and outlives the fixture, so a test with another size must not
    // pass it on to the next.
    ~UiFixture() { Engine::Screen::SetSize(540, 960); }

    // A child with a rectangle placed by anchor, pivot, position and size.
    Engine::RectTransform& Child(Engine::SceneObject& parent, const std::string& name, Engine::Vec2 anchor,
                                 Engine::Vec2 pivot, Engine::Vec2 pos, Engine::Vec2 size) {
        auto& o = parent.CreateChild(name);
        auto& rt = o.AddComponent<Engine::RectTransform>();
        rt.Place(anchor, pivot, pos, size);
        return rt;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.Step(1.0 / 60.0);
    }
    // Touch in screen pixels (origin lower-left).
    void Touch(int id, Engine::PointerPhase ph, Engine::Vec2 screen) {
        input.Queue(Engine::InputEvent::TouchAt(id, ph, input.ScreenToWindow(screen)));
    }
};

}  // namespace Vk::Test
