/*
 * Builds UI elements by creating child objects with a RectTransform, or by adding components to an
 * element that already exists, and returns a reference so the caller can go on setting fields. The
 * helpers that create an element go through Node, and the RectTransform overloads pass their scene
 * object on to the SceneObject ones. Nothing is kept here between calls; the scene objects hold
 * the results.
 */
#include "engine/ui/UiBuilder.h"

#include <utility>

namespace Engine::Ui {

RectTransform& Node(SceneObject& parent, std::string_view name) {
    return parent.CreateChild(std::string(name)).AddComponent<RectTransform>();
}

RectTransform& Node(RectTransform& parent, std::string_view name) {
    return Node(parent.GetSceneObject(), name);
}

RectTransform& Stretch(SceneObject& parent, std::string_view name, Vec2 insetMin, Vec2 insetMax) {
    auto& rt = Node(parent, name);
    rt.Stretch(insetMin, insetMax);
    return rt;
}

RectTransform& Stretch(RectTransform& parent, std::string_view name, Vec2 insetMin, Vec2 insetMax) {
    return Stretch(parent.GetSceneObject(), name, insetMin, insetMax);
}

RectTransform& Place(SceneObject& parent, std::string_view name, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size) {
    auto& rt = Node(parent, name);
    rt.Place(anchor, pivot, position, size);
    return rt;
}

RectTransform& Place(RectTransform& parent, std::string_view name, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size) {
    return Place(parent.GetSceneObject(), name, anchor, pivot, position, size);
}

RectTransform& Rect(SceneObject& parent, std::string_view name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 position, Vec2 sizeDelta) {
    auto& rt = Node(parent, name);
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = sizeDelta;
    return rt;
}

RectTransform& Rect(RectTransform& parent, std::string_view name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 position, Vec2 sizeDelta) {
    return Rect(parent.GetSceneObject(), name, anchorMin, anchorMax, pivot, position, sizeDelta);
}

Image& AddImage(RectTransform& rt, Color color, std::shared_ptr<Sprite> sprite,
                float pixelsPerUnitMultiplier) {
    auto& image = rt.GetSceneObject().AddComponent<Image>();
    // The type must be chosen before the next line moves the sprite away, or the test would see a
    // null pointer. Without a sprite the image is Simple.
    image.type = sprite && sprite->HasBorder() ? Image::Type::Sliced : Image::Type::Simple;
    image.sprite = std::move(sprite);
    image.color = color;
    image.pixelsPerUnitMultiplier = pixelsPerUnitMultiplier;
    return image;
}

Text& AddText(RectTransform& rt, std::string_view text, float fontSize, Color color, TextAlign align,
              TextWrap wrap) {
    auto& t = rt.GetSceneObject().AddComponent<Text>();
    t.text = std::string(text);
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = align;
    t.wrap = wrap;
    return t;
}

Text& Label(RectTransform& parent, std::string_view name, std::string_view text, float fontSize, Color color,
            TextAlign align) {
    // The text gets its own child, so the parent can carry an image or a layout group of its own,
    // and the alignment works within the parent's whole rectangle.
    auto& rt = Stretch(parent, name);
    auto& t = AddText(rt, text, fontSize, color, align);
    t.raycastTarget = false;
    return t;
}

LayoutElement& PreferredSize(RectTransform& rt, float width, float height) {
    // An existing LayoutElement is reused, so a second call overwrites the two sizes instead of
    // adding a second component.
    auto* e = rt.GetSceneObject().GetComponent<LayoutElement>();
    if (!e)
        e = &rt.GetSceneObject().AddComponent<LayoutElement>();
    e->preferredWidth = width;
    e->preferredHeight = height;
    return *e;
}

Button& AddButton(RectTransform& rt) {
    // An image added earlier becomes the target, so give the element its image before calling
    // this; otherwise a clear one is added.
    auto* image = rt.GetSceneObject().GetComponent<Image>();
    if (!image)
        image = &AddImage(rt, Color::Clear());
    auto& b = rt.GetSceneObject().AddComponent<Button>();
    b.targetGraphic.Reset(image);
    return b;
}

Button& IconButton(RectTransform& parent, std::string_view name, std::shared_ptr<Sprite> icon, Vec2 size,
                   Color tint) {
    auto& rt = Node(parent, name);
    rt.sizeDelta = size;
    // AddButton finds this clear image and makes it the target graphic. The glyph sits on a child
    // with raycasts off, so a press on the icon lands here, on the full size of the element.
    AddImage(rt, Color::Clear());
    auto& b = AddButton(rt);
    auto& glyph = Stretch(rt, "Icon");
    auto& image = AddImage(glyph, tint, std::move(icon));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return b;
}

HorizontalOrVerticalLayoutGroup& Stack(RectTransform& rt, Direction direction, float spacing,
                                       RectOffset padding, TextAlign childAlignment) {
    // The base-class pointer lets both directions share the settings below. With child control
    // off, children need their own sizeDelta.
    HorizontalOrVerticalLayoutGroup* g = nullptr;
    if (direction == Direction::Horizontal)
        g = &rt.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    else
        g = &rt.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    g->spacing = spacing;
    g->padding = padding;
    g->childAlignment = childAlignment;
    g->childControlWidth = false;  // children keep their own sizes
    g->childControlHeight = false;
    return *g;
}

}  // namespace Engine::Ui
