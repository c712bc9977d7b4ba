// Drawing and hit-testing walk each canvas's tree in the same order: parents before
// children, siblings in order. What is drawn later is on top, so the last hit is the topmost.
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

namespace {

// No clip yet means the new rectangle alone. For rectangles that don't overlap, the maximum is
// raised to the minimum, so the result has no area instead of being inside out: spans 0 to 10 and
// 20 to 30 become 20 to 20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    Vec2 mn = glm::max(a->Min(), b.Min()), mx = glm::min(a->Max(), b.Max());
    mx = glm::max(mn, mx);
    return Rect::MinMax(mn, mx);
}

// Returns the alpha and hands back the blocking state through the reference. A missing or disabled
// group passes the parent's values on; one that ignores its parents starts again from alpha 1 and
// blocking.
float GroupAlpha(const SceneObject& o, float parentAlpha, bool& blocks, bool parentBlocks) {
    auto* g = o.GetComponent<CanvasGroup>();
    blocks = parentBlocks;
    if (!g || !g->IsEnabled())
        return parentAlpha;
    blocks = (g->ignoreParentGroups ? true : parentBlocks) && g->blocksRaycasts;
    return (g->ignoreParentGroups ? 1.0f : parentAlpha) * g->alpha;
}

void Draw(SceneObject& o, UiPainter& painter, float parentAlpha) {
    if (!o.ActiveSelf())
        return;
    bool blocks = true;
    float alpha = GroupAlpha(o, parentAlpha, blocks, true);
    if (alpha <= 0)
        return;  // an invisible group draws nothing below it
    bool clipped = false;
    for (const auto& c : o.Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            if (g->IsEnabled())
                g->Populate(painter, alpha);
        } else if (auto* m = dynamic_cast<RectMask2D*>(c.get()); m && m->IsEnabled() && !clipped) {
            if (auto* rt = o.GetComponent<RectTransform>()) {
                painter.PushClip(rt->ScreenRect());
                // Remembers that a clip was pushed, so at most one is pushed per object and it is
                // popped only after the children are drawn.
                clipped = true;
            }
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i)
        Draw(o.Child(i), painter, alpha);
    if (clipped)
        painter.PopClip();
}

void Hit(SceneObject& o, Vec2 p, std::optional<Rect> clip, bool parentBlocks, SceneObject*& top) {
    if (!o.ActiveSelf())
        return;
    bool blocks = true;
    // Only the blocking state matters for hits, so the returned alpha is dropped.
    GroupAlpha(o, 1, blocks, parentBlocks);
    if (!blocks)
        return;
    auto* rt = o.GetComponent<RectTransform>();
    if (auto* m = o.GetComponent<RectMask2D>(); m && m->IsEnabled() && rt) {
        // The clip is passed by value, so narrowing it here affects this object and its children
        // but not its siblings.
        clip = Intersect(clip, rt->ScreenRect());
        if (!clip->Contains(p))
            return;  // nothing below a mask is hit outside it
    }
    if (!clip || clip->Contains(p)) {
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->IsEnabled() && g->raycastTarget && g->Raycast(p)) {
                // Overwrites an earlier hit, and the children visited below may overwrite this one
                // in turn.
                top = &o;
                break;
            }
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i)
        Hit(o.Child(i), p, clip, blocks, top);
}

}  // namespace

void Canvas::DrawAll(UiPainter& painter) {
    // Scales and layout must be current before any rectangle is drawn.
    PrepareAll();
    for (Canvas* c : Sorted()) {
        // Canvas groups above the canvas's own object still count.
        float alpha = 1;
        // Starts from the parent because Draw applies the canvas object's own group itself;
        // starting at the object would count an alpha of 0.5 twice, giving 0.25.
        if (SceneObject* parent = c->GetSceneObject().Parent())
            alpha = GroupStateOf(*parent).alpha;
        Draw(c->GetSceneObject(), painter, alpha);
    }
}

// Works on the layout as it stands, without preparing the canvases first.
SceneObject* Canvas::RaycastAll(Vec2 screen) {
    SceneObject* top = nullptr;
    for (Canvas* c : Sorted()) {
        SceneObject* hit = nullptr;
        bool blocks = true;
        if (SceneObject* parent = c->GetSceneObject().Parent())
            blocks = GroupStateOf(*parent).blocksRaycasts;
        Hit(c->GetSceneObject(), screen, std::nullopt, blocks, hit);
        // Canvases come in drawing order, so a later hit wins, while a miss leaves the hit from a
        // lower canvas in place.
        if (hit)
            top = hit;
    }
    return top;
}

}  // namespace Engine
