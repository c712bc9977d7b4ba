#pragma once
// Canvas: the root of a screen-space UI. Its rectangle is the screen divided by the scale
// factor (UI units); canvases draw in ascending sorting order, later ones on top.
// CanvasScaler sets the scale factor from a reference resolution, matching the width (0),
// the height (1) or a blend between them (in log space, so 0.5 is the geometric mean).
// CanvasGroup: alpha multiplied down the tree, and whether the subtree is interactable and
// blocks raycasts. RectMask2D clips its subtree (drawing and hits) to its rectangle.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class RectTransform;
class SceneObject;
class UiPainter;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    float scaleFactor = 1;

    // UI units.
    Vec2 Size() const;
    RectTransform& Rect() const { return *_rect; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Every enabled canvas in drawing order (ascending sorting order, then creation).
    static std::vector<Canvas*> Sorted();
    // Scalers, then layout, for every canvas; the draw and the event system call it.
    static void PrepareAll();
    void Prepare();
    // Draws every canvas through the painter.
    static void DrawAll(UiPainter& painter);
    // The topmost raycast target under a screen point, across canvases; null for none.
    static SceneObject* RaycastAll(Vec2 screen);

private:
    RectTransform* _rect = nullptr;
    std::uint64_t _order = 0;
};

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 = width, 1 = height
    float scaleFactor = 1;         // for ConstantPixelSize

    static float ScaleFor(Vec2 screen, Vec2 reference, float match);
    void Apply(Canvas& canvas) const;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

class RectMask2D : public Component {};

// The combined state of the canvas groups above (and on) an object.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const SceneObject& object);

}  // namespace Engine
