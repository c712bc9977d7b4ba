#pragma once
// UiBuilder: the one way scenes build UI in code. Each helper creates or decorates one
// element and returns it, so a scene description reads top to bottom:
//
//   auto& bar = Ui::Place(canvas, "TopBar", {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 160});
//   bar.SetAnchors({0, 1}, {1, 1});
//   Ui::AddImage(bar, skin.surface, skin.rounded);
//   auto& back = Ui::IconButton(bar, "Back", icon, {96, 96});
//
// Composite widgets of a scene (a card, a cell, a dialog) are functions of that scene built
// from these; the builder itself stays small.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::Ui {

// A child element with a rectangle (centred, 100 × 100 until placed).
RectTransform& Node(SceneObject& parent, std::string_view name);
RectTransform& Node(RectTransform& parent, std::string_view name);
// A child that fills its parent, inset by the given margins (left-bottom, right-top).
RectTransform& Stretch(SceneObject& parent, std::string_view name, Vec2 insetMin = {0, 0},
                       Vec2 insetMax = {0, 0});
RectTransform& Stretch(RectTransform& parent, std::string_view name, Vec2 insetMin = {0, 0},
                       Vec2 insetMax = {0, 0});
// A child anchored at one point of its parent: its pivot sits at the anchor plus position.
RectTransform& Place(SceneObject& parent, std::string_view name, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size);
RectTransform& Place(RectTransform& parent, std::string_view name, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size);

// A child with both anchors, a pivot, an anchored position and a size delta: the general form.
RectTransform& Rect(SceneObject& parent, std::string_view name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 position, Vec2 sizeDelta);
RectTransform& Rect(RectTransform& parent, std::string_view name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 position, Vec2 sizeDelta);

// An image on the element; a sprite with a border is drawn nine-sliced.
Image& AddImage(RectTransform& rt, Color color, std::shared_ptr<Sprite> sprite = nullptr,
                float pixelsPerUnitMultiplier = 1);
// Text on the element, one line unless wrapping is asked for.
Text& AddText(RectTransform& rt, std::string_view text, float fontSize, Color color,
              TextAlign align = TextAlign::MiddleLeft, TextWrap wrap = TextWrap::None);
// A text element filling its parent.
Text& Label(RectTransform& parent, std::string_view name, std::string_view text, float fontSize, Color color,
            TextAlign align = TextAlign::MiddleCenter);
// The size a layout group gives the element (−1 leaves an axis to the group).
LayoutElement& PreferredSize(RectTransform& rt, float width, float height);

// A button whose target graphic is the element's image (added, clear, when it has none).
Button& AddButton(RectTransform& rt);
// A square button of one sprite tinted by colour, with a clear hit area of the element's size.
Button& IconButton(RectTransform& parent, std::string_view name, std::shared_ptr<Sprite> icon, Vec2 size,
                   Color tint = Color::White());

enum class Direction { Horizontal, Vertical };
// A layout group on the element: children placed in a row or a column at their own sizes.
HorizontalOrVerticalLayoutGroup& Stack(RectTransform& rt, Direction direction, float spacing = 0,
                                       RectOffset padding = {},
                                       TextAlign childAlignment = TextAlign::MiddleCenter);

}  // namespace Engine::Ui
