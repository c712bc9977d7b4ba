/*
 * Each builder adds components to a scene object and returns a reference to one, so the caller can
 * adjust it or wire it to others. Rect creates the child object; AddImage and AddText then attach
 * to the object behind the rectangle they are given.
 */
#pragma once
// Small builders for the shell's scenes: a child with a rectangle, an image, a text.

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace Vellumink::App::ShellUi {

// With equal anchors, size is the actual size; with stretched anchors it is added to the parent's,
// so negative values inset.
inline Engine::RectTransform& Rect(Engine::SceneObject& parent, const std::string& name,
                                   Engine::Vec2 anchorMin, Engine::Vec2 anchorMax, Engine::Vec2 pivot,
                                   Engine::Vec2 position, Engine::Vec2 size) {
    auto& o = parent.CreateChild(name);
    auto& rt = o.AddComponent<Engine::RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

inline Engine::RectTransform& Fill(Engine::SceneObject& parent, const std::string& name) {
    // Corner-to-corner anchors and no extra size follow the parent's rectangle exactly.
    auto& rt = Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rt;
}

inline Engine::Image& AddImage(Engine::RectTransform& rt, Engine::Color color,
                               std::shared_ptr<Engine::Sprite> sprite = nullptr, bool sliced = false) {
    auto& image = rt.GetSceneObject().AddComponent<Engine::Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    if (sliced)
        image.type = Engine::Image::Type::Sliced;
    return image;
}

inline Engine::Text& AddText(Engine::RectTransform& rt, const std::string& text, float size,
                             Engine::Color color, Engine::TextAlign align = Engine::TextAlign::MiddleLeft) {
    auto& t = rt.GetSceneObject().AddComponent<Engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = align;
    // Text stays on one line even when it is wider than its rectangle.
    t.wrap = Engine::TextWrap::None;
    return t;
}

}  // namespace Vellumink::App::ShellUi
